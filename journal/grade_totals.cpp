/*
 * Grade totals come from two places: the judged hands still kept in the journal and one folded row
 * holding those folded away. SumJudgedHands has SQL sum the kept hands up to an id, and ReadGrade
 * adds the folded row to that sum. FoldGrade adds totals into the folded row.
 */
#include "journal/grade_totals.h"

#include <limits>

#include "journal/judged_hands.h"

namespace quibo {

namespace {

// A row of the six totals, in the order of GradeTotals.
GradeTotals GradeOf(Statement& row) {
    // No row gives all-zero totals, as a journal without the folded row would.
    if (!row.Step()) return {};
    return {row.Integer(0), row.Integer(1), row.Integer(2), row.Real(3), row.Real(4), row.Real(5)};
}

}  // namespace

GradeTotals SumJudgedHands(Database& db, std::int64_t upToId) {
    // coalesce turns an empty table's NULL sums into 0, and count(*) is then 0 as well.
    Statement sums(db,
                   "SELECT count(*), coalesce(sum(mistake), 0), coalesce(sum(major), 0), "
                   "coalesce(sum(best_credits), 0), coalesce(sum(kept_credits), 0), "
                   "coalesce(sum(cost_credits), 0) FROM judged_hands WHERE id <= ?");
    sums.Bind(1, upToId);
    return GradeOf(sums);
}

GradeTotals ReadGrade(Database& db) {
    if (!KeepsJudgedHands(db)) return {};
    // The largest id takes in every kept hand.
    GradeTotals grade = SumJudgedHands(db, std::numeric_limits<std::int64_t>::max());
    Statement folded(db,
                     "SELECT hands, mistakes, major_mistakes, best_credits, kept_credits, "
                     "cost_credits FROM folded_judged WHERE id = 1");
    const GradeTotals more = GradeOf(folded);
    grade.handsJudged += more.handsJudged;
    grade.mistakes += more.mistakes;
    grade.majorMistakes += more.majorMistakes;
    grade.bestInCredits += more.bestInCredits;
    grade.keptInCredits += more.keptInCredits;
    grade.costInCredits += more.costInCredits;
    return grade;
}

void FoldGrade(Database& db, const GradeTotals& totals) {
    // Parameters ?1 to ?6 follow the order of GradeTotals; without a row of id 1 nothing changes.
    Statement add(db,
                  "UPDATE folded_judged SET hands = hands + ?1, mistakes = mistakes + ?2, "
                  "major_mistakes = major_mistakes + ?3, best_credits = best_credits + ?4, "
                  "kept_credits = kept_credits + ?5, cost_credits = cost_credits + ?6 "
                  "WHERE id = 1");
    add.Bind(1, totals.handsJudged).Bind(2, totals.mistakes).Bind(3, totals.majorMistakes);
    add.BindReal(4, totals.bestInCredits).BindReal(5, totals.keptInCredits);
    add.BindReal(6, totals.costInCredits).Run();
}

}  // namespace quibo

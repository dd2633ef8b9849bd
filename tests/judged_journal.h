// A journal of judged hands made by hand, for the tests of the journal's
// judged hands and of the commands that read them: hands whose worths are
// chosen fractions, written as the game window's steps write them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "journal/journal_file.h"
#include "journal/journal_store.h"
#include "temp_folder.h"

namespace quibo::testing {

// "n/d" as the journal keeps a fraction, for fractions the tests choose in
// lowest terms.
inline PerUnit Worth(int numerator, int denominator) {
    const std::string exact = numerator == 0 ? "0"
                              : numerator == denominator
                                  ? "1"
                                  : std::to_string(numerator) + "/" + std::to_string(denominator);
    return {exact, static_cast<double>(numerator) / denominator};
}

// A hand of stake `stake` whose best hold is worth 1 a unit and whose holds
// gave up `costNumerator / costDenominator` of it (0: held the best).
inline JudgedHand Judged(int costNumerator, int costDenominator, Money stake, bool major = false) {
    JudgedHand hand;
    hand.stake = stake;
    hand.dealt = {1, 14, 31, 48, 15};  // AS AC 5D 9H 2C
    hand.best = 0b00011;
    hand.suggested = 0b00011;
    hand.held = costNumerator == 0 ? 0b00011 : 0;
    hand.bestPerUnit = Worth(1, 1);
    hand.costPerUnit = Worth(costNumerator, costDenominator);
    hand.keptPerUnit = Worth(costDenominator - costNumerator, costDenominator);
    hand.bestInCredits = static_cast<double>(stake);
    hand.keptInCredits = hand.keptPerUnit.value * static_cast<double>(stake);
    hand.costInCredits = hand.costPerUnit.value * static_cast<double>(stake);
    hand.mistake = costNumerator != 0;
    hand.major = major;
    return hand;
}

// A journal in a folder of its own, opened as the game opens it, with a run
// to write steps in.
struct JudgedJournal {
    TempFolder folder;
    Database db = OpenJournalFile(folder.path).db;
    std::int64_t runId = InsertRun(db, 0, Checkpoint{}, "none");
    std::int64_t judged = 0;  // the run's count

    // Each hand a step of its own, as the window writes them.
    void Write(const std::vector<JudgedHand>& hands, std::int64_t kept = kGamesKept) {
        for (const JudgedHand& hand : hands) {
            StepWrite step;
            step.judged.push_back({hand, ++judged});
            WriteStep(db, runId, step, 0, kept);
        }
    }
};

}  // namespace quibo::testing

#include "journal/game_audit.h"

namespace quibo {

namespace {

Money ExpectedCreditAfter(const GameRecord& g) {
    Money credit = g.creditBefore - g.stake + g.topUps;
    Money onTable = g.win + g.bonus;
    // Arming moves money between the table and the credit: key 1 takes half
    // back, key 5 stakes as much again; the guess then settles what is at risk.
    for (const DoubleUpRecord& d : g.doubleUps) {
        credit += onTable - d.risk;
        onTable = d.stakeAfter;
    }
    return credit + onTable + g.nPoolAward + g.wPoolAward;
}

Money LostStakes(const GameRecord& g) {
    Money lost = 0;
    for (const DoubleUpRecord& d : g.doubleUps)
        if (d.outcome == "lost") lost += d.risk;
    return lost;
}

}  // namespace

std::vector<AuditFinding> AuditGame(const FinishedGame& game) {
    const GameRecord& g = game.record;
    std::vector<AuditFinding> findings;
    if (!g.complete) return findings;
    if (Money expected = ExpectedCreditAfter(g); expected != g.creditAfter)
        findings.push_back({"credit after", expected, g.creditAfter});
    // Ten units of lost stakes make one of the pool; the odd units wait.
    const Money fed = LostStakes(g) + game.wPoolUnitsBefore - game.wPoolUnitsAfter;
    const Money grown = 10 * (g.wPoolAfter - g.wPoolBefore + g.wPoolAward);
    if (fed != grown) findings.push_back({"W pool fed, in units", fed, grown});
    return findings;
}

}  // namespace quibo

#include "reading/announcements.h"

namespace quibo {
namespace {

bool Counted(TablePartKind kind) {
    switch (kind) {
        case TablePartKind::Credit:
        case TablePartKind::Stake:
        case TablePartKind::Win:
        case TablePartKind::NPool:
        case TablePartKind::WPool:
        case TablePartKind::Bonus:
            return true;
        default:
            return false;
    }
}

// Whether a part that differs from what was last told is told now; a part
// passed over silently is taken as told when `Settled` says so.
bool Tells(const TablePart& now, const TablePart& told, int still) {
    if (!now.shown) return false;
    if (now.kind == TablePartKind::PayRow) return now.lit && !told.lit;
    if (Counted(now.kind)) return still >= kFigureSettleSteps;
    return true;
}

// A part that left the screen, or a row rewritten but not newly lit, stands
// as told: it is told again only once it changes again. A moving figure waits.
bool Settled(const TablePart& now) {
    return !now.shown || !Counted(now.kind);
}

}  // namespace

std::vector<TablePart> Announce(Announcer& a, const std::vector<TablePart>& now) {
    std::vector<TablePart> telling;
    if (a.told.size() != now.size()) {
        a.told = a.last = now;
        a.still.assign(now.size(), 0);
        return telling;
    }
    for (std::size_t i = 0; i < now.size(); ++i) {
        a.still[i] = now[i] == a.last[i] ? a.still[i] + 1 : 0;
        a.last[i] = now[i];
        if (now[i] == a.told[i]) continue;
        const bool tells = Tells(now[i], a.told[i], a.still[i]);
        if (tells) telling.push_back(now[i]);
        if (tells || Settled(now[i])) a.told[i] = now[i];
    }
    return telling;
}

}  // namespace quibo

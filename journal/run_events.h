// The event log's entries for what a run meets: the machine's notices, the
// operator's credit, audit findings, and at the start, a save that another
// hand changed since the game last left it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/machine.h"
#include "journal/game_audit.h"
#include "journal/records.h"
#include "journal/sqlite_db.h"

namespace quibo {

EventRecord Event(JournalTime time, std::string kind, std::string detail = {});
EventRecord CreditEvent(JournalTime time, std::string kind, std::string detail,
                        std::optional<Money> before, std::optional<Money> after);

// The machine's notices as events; the machine's list is left empty.
void TakeNotices(Machine& m, JournalTime time, std::vector<EventRecord>& events);

void AddFindingEvents(const std::vector<AuditFinding>& findings, JournalTime time,
                      std::vector<EventRecord>& events);

// At a start, before anything touches the save: an event when the save is
// not the one the newest run's end left, with the credit the run left and
// the credit the save holds now (none when there is none to read).
std::optional<EventRecord> SaveChangedOutside(Database& db, const Machine& m, JournalTime time);

}  // namespace quibo

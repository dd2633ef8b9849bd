/*
 * Builds the event log's entries: Event sets time, kind and detail, and CreditEvent adds the
 * credit before and after. The other functions turn machine notices, audit findings and a save
 * changed since the newest run's end into entries appended to the caller's list or returned to it.
 */
#include "journal/run_events.h"

#include "core/lettered.h"
#include "journal/journal_store.h"
#include "journal/save_fingerprint.h"
#include "storage/start_up.h"

namespace quibo {

namespace {

const char* NoticeEventKind(NoticeKind kind) {
    switch (kind) {
        case NoticeKind::DialogOpened:
            return LETTERED("Events", "operator dialog opened");
        case NoticeKind::WrongCode:
            return LETTERED("Events", "wrong access code");
        case NoticeKind::SaveNotWritten:
            return LETTERED("Events", "save not written");
        case NoticeKind::SaveNotDeleted:
            return LETTERED("Events", "save not deleted");
    }
    // Reached only for a kind the switch does not list; the entry then gets an empty kind.
    return "";
}

}  // namespace

EventRecord Event(JournalTime time, std::string kind, std::string detail) {
    EventRecord event;
    event.time = time;
    event.kind = std::move(kind);
    event.detail = std::move(detail);
    return event;
}

EventRecord CreditEvent(JournalTime time, std::string kind, std::string detail,
                        std::optional<Money> before, std::optional<Money> after) {
    EventRecord event = Event(time, std::move(kind), std::move(detail));
    event.creditBefore = before;
    event.creditAfter = after;
    return event;
}

void TakeNotices(Machine& m, JournalTime time, std::vector<EventRecord>& events) {
    for (const MachineNotice& notice : m.notices)
        events.push_back(Event(time, NoticeEventKind(notice.kind), notice.detail));
    // The list is cleared so that a later call does not log the same notices again.
    m.notices.clear();
}

void AddFindingEvents(const std::vector<AuditFinding>& findings, JournalTime time,
                      std::vector<EventRecord>& events) {
    for (const AuditFinding& f : findings)
        events.push_back(Event(time, LETTERED("Events", "audit mismatch"),
                               f.what + ": expected " + std::to_string(f.expected) + ", found " +
                                   std::to_string(f.found)));
}

std::optional<EventRecord> SaveChangedOutside(Database& db, const Machine& m, JournalTime time) {
    const std::optional<SaveLeft> left = FindSaveLeft(db);
    // No event when no run left a save fingerprint, or when the save is still the one it left.
    if (!left || left->fingerprint == SaveFingerprint(m)) return std::nullopt;
    // Before is the credit the run left, and after is what the save holds now.
    return CreditEvent(time, LETTERED("Events", "save changed outside the game"), "", left->credit,
                       CreditInSave(m));
}

}  // namespace quibo

/*
 * Reads the newest rows of the events table and formats the credit change an event recorded for
 * display.
 */
#include "journal/events.h"

namespace quibo {

namespace {

std::optional<std::int64_t> OptionalInteger(const Statement& read, int column) {
    // SQL NULL becomes an empty optional, so a missing run id or credit can be told apart from 0.
    if (read.IsNull(column)) return std::nullopt;
    return read.Integer(column);
}

}  // namespace

std::string EventCreditText(const EventRecord& e) {
    std::string text;
    // With only an after value, the text still starts with two blanks, so it lines up with the
    // before-and-after form.
    if (e.creditBefore) text += "  " + std::to_string(*e.creditBefore) + " ->";
    if (e.creditAfter) text += (e.creditBefore ? " " : "  ") + std::to_string(*e.creditAfter);
    return text;
}

std::vector<EventRecord> ReadRecentEvents(Database& db, std::int64_t count) {
    Statement read(db,
                   "SELECT id, run_id, time, kind, detail, credit_before, credit_after "
                   "FROM events ORDER BY id DESC LIMIT ?");
    // Binds the row limit. Rows arrive by descending id, so the newest event comes first.
    read.Bind(1, count);
    std::vector<EventRecord> events;
    while (read.Step())
        events.push_back({read.Integer(0), OptionalInteger(read, 1), read.Integer(2), read.Text(3),
                          read.Text(4), OptionalInteger(read, 5), OptionalInteger(read, 6)});
    return events;
}

}  // namespace quibo

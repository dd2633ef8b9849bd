/*
 * Turns event records into display lines, one for each record in the order given: the time, two
 * spaces, the kind translated in the Events context, then the credit text.
 */
#include "ui/event_lines.h"

#include <QCoreApplication>

#include "journal/events.h"
#include "journal/time_text.h"

namespace quibo {

std::vector<QString> EventLines(const std::vector<EventRecord>& events) {
    std::vector<QString> lines;
    for (const EventRecord& e : events) {
        QString line = QString::fromStdString(TimeText(e.time)) + "  " +
                       QCoreApplication::translate("Events", e.kind.c_str());
        // An empty detail adds no colon.
        if (!e.detail.empty()) line += ": " + QString::fromStdString(e.detail);
        lines.push_back(line + QString::fromStdString(EventCreditText(e)));
    }
    return lines;
}

}  // namespace quibo

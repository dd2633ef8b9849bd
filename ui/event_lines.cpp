#include "ui/event_lines.h"

#include <QCoreApplication>

#include "journal/time_text.h"

namespace quibo {

std::vector<QString> EventLines(const std::vector<EventRecord>& events) {
    std::vector<QString> lines;
    for (const EventRecord& e : events) {
        QString line = QString::fromStdString(TimeText(e.time)) + "  " +
                       QCoreApplication::translate("Events", e.kind.c_str());
        if (!e.detail.empty()) line += ": " + QString::fromStdString(e.detail);
        if (e.creditBefore) line += QString("  %1 ->").arg(*e.creditBefore);
        if (e.creditAfter)
            line += (e.creditBefore ? QString(" %1") : QString("  %1")).arg(*e.creditAfter);
        lines.push_back(line);
    }
    return lines;
}

}  // namespace quibo

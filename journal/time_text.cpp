/*
 * Turns a journal time, counted in milliseconds since the epoch, into local date and time to the
 * second.
 */
#include "journal/time_text.h"

#include <ctime>

namespace quibo {

std::string TimeText(JournalTime time) {
    std::time_t seconds = static_cast<std::time_t>(time / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

}  // namespace quibo

// The end of the desktop session, or a plain `kill`: SIGTERM, SIGHUP and
// SIGINT close the game as its window's close does, on the event loop's own
// thread, so the credit and a hand in play are kept and never half-written.
#pragma once

#include <functional>

namespace quibo {

// Once per program, after the event loop's application exists.
void CloseOnTermination(std::function<void()> close);

}  // namespace quibo

/*
 * Turns SIGTERM, SIGHUP and SIGINT into a call of `close` on the event loop's thread, through a
 * pipe. The signal handler only writes one byte to the pipe's write end. A QSocketNotifier on the
 * read end wakes the loop, and its slot drains the pipe and calls `close`. The application must
 * already exist, because it becomes the notifier's parent, and the pipe is made before any handler
 * is installed.
 */
#include "ui/termination.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>

namespace quibo {

namespace {

// Read end first, write end second; both stay -1 until pipe2 succeeds.
int signalPipe[2] = {-1, -1};

// A signal handler may do almost nothing: it wakes the event loop.
extern "C" void OnTerminationSignal(int) {
    const char byte = 1;
    // The write end is non-blocking, so with a full pipe this fails at once instead of stalling
    // the handler; a byte already waiting wakes the loop anyway.
    [[maybe_unused]] ssize_t written = write(signalPipe[1], &byte, 1);
}

}  // namespace

void CloseOnTermination(std::function<void()> close) {
    // On failure no handler is installed, and the three signals keep whatever handling they had.
    if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    auto* notifier =
        new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [close = std::move(close)] {
        char bytes[16];
        // The read end is non-blocking, so the loop stops once the pipe is empty; several signals
        // waiting together lead to one `close`.
        while (read(signalPipe[0], bytes, sizeof bytes) > 0) {
        }
        close();
    });
    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART restarts system calls the signal interrupted instead of making them fail with
    // EINTR.
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP, SIGINT})
        sigaction(signal, &action, nullptr);
}

}  // namespace quibo

/*
 * Draws a 40-cell bar with a percentage on standard error, redrawing the same line through a
 * carriage return. The destructor erases the line once anything has been drawn, so later output
 * starts clean.
 */
#include "tools/progress.h"

#include <unistd.h>

#include <cstdio>

namespace quibo {

ProgressBar::ProgressBar(std::uint64_t total)
    : total_(total), start_(std::chrono::steady_clock::now()), terminal_(isatty(STDERR_FILENO)) {}

ProgressBar::~ProgressBar() {
    if (drawn_) std::fputs("\r\033[K", stderr);
}

void ProgressBar::Update(std::uint64_t done) {
    auto elapsed = std::chrono::steady_clock::now() - start_;
    if (!terminal_ || elapsed < std::chrono::seconds(1) || total_ == 0) return;
    constexpr int kWidth = 40;
    // For done 25 of total 100 this fills 10 cells and prints " 25%".
    int filled = static_cast<int>(kWidth * done / total_);
    char bar[kWidth + 1];
    for (int i = 0; i < kWidth; ++i)
        bar[i] = i < filled ? '#' : '.';
    bar[kWidth] = '\0';
    std::fprintf(stderr, "\r[%s] %3d%%", bar, static_cast<int>(100 * done / total_));
    std::fflush(stderr);
    drawn_ = true;
}

}  // namespace quibo

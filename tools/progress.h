// A progress bar on standard error, for long runs on a terminal only.
#pragma once

#include <chrono>
#include <cstdint>

namespace quibo {

class ProgressBar {
public:
    explicit ProgressBar(std::uint64_t total);
    ~ProgressBar();
    // Draws nothing during the first second, or when standard error is not a terminal.
    void Update(std::uint64_t done);

private:
    std::uint64_t total_;
    std::chrono::steady_clock::time_point start_;
    bool terminal_;
    bool drawn_ = false;
};

}  // namespace quibo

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

// Runs `work`, handing it the function to report its steps done to, under a
// bar of `total` steps, gone before this returns; `seconds` is the time taken.
template <typename Work>
auto RunWithProgress(std::uint64_t total, double& seconds, const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    ProgressBar bar(total);
    auto result = work([&bar](std::uint64_t done) { bar.Update(done); });
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}

}  // namespace quibo

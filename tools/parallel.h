// Work split over threads, with a progress report from the calling thread.
#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace quibo {

// Threads enough for every core the machine says it has, and one at least.
inline int AllCores() {
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// Runs work(t) for t = 0 .. threads-1, each on a thread of its own, and
// calls poll() from the calling thread, at least once and now and then until
// all have finished. The first exception any of them throws is rethrown here,
// once every thread has stopped.
inline void RunInParallel(int threads, const std::function<void(int)>& work,
                          const std::function<void()>& poll = {}) {
    std::mutex lock;
    std::condition_variable finished;
    int running = threads;
    std::exception_ptr failure;
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            std::exception_ptr error;
            try {
                work(t);
            } catch (...) {
                error = std::current_exception();
            }
            std::lock_guard guard(lock);
            if (error && !failure) failure = error;
            --running;
            finished.notify_all();
        });
    {
        // At least one poll, even when the work is done before the first one:
        // a caller's report then still sees the finished state.
        std::unique_lock guard(lock);
        do {
            guard.unlock();
            if (poll) poll();
            guard.lock();
        } while (!finished.wait_for(guard, std::chrono::milliseconds(100),
                                    [&] { return running == 0; }));
    }
    for (std::thread& t : pool)
        t.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace quibo

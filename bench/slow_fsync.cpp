// A disk whose every sync takes 5 ms (QUIBO_FSYNC_MS to change it), for the
// journal's benchmark: LD_PRELOAD=libquibo_slow_fsync.so quibo_bench ...
#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

void Wait() {
    const char* text = std::getenv("QUIBO_FSYNC_MS");
    std::this_thread::sleep_for(std::chrono::milliseconds(text ? std::atol(text) : 5));
}

template <typename Call>
Call Real(const char* name) {
    return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int fsync(int fd) {
    static auto real = Real<int (*)(int)>("fsync");
    Wait();
    return real(fd);
}

extern "C" int fdatasync(int fd) {
    static auto real = Real<int (*)(int)>("fdatasync");
    Wait();
    return real(fd);
}

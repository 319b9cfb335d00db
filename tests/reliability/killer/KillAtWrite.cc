// Preloaded into the game by the crash tests: counts the write calls made to files whose path
// holds VARNO_KILL_FILE and, at the VARNO_KILL_AT-th (from 1), kills the process with SIGKILL
// before the call happens, as a power cut at that moment would. Without VARNO_KILL_AT it only
// counts, and writes the count to VARNO_KILL_COUNT (a file path) at exit.
#include <dlfcn.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::atomic<long> g_writes{0};

bool isWatched(int fd) {
    static const char* watched = std::getenv("VARNO_KILL_FILE");
    if (!watched || !*watched) return false;
    char link[64];
    char target[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
    if (n <= 0) return false;
    target[n] = '\0';
    return std::strstr(target, watched) != nullptr;
}

void beforeWrite(int fd) {
    if (!isWatched(fd)) return;
    static const long killAt = [] {
        const char* text = std::getenv("VARNO_KILL_AT");
        return text ? std::atol(text) : 0L;
    }();
    if (++g_writes == killAt) ::kill(::getpid(), SIGKILL);
}

template <class F>
F next(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

struct CountAtExit {
    ~CountAtExit() {
        const char* path = std::getenv("VARNO_KILL_COUNT");
        if (!path) return;
        if (std::FILE* out = std::fopen(path, "w")) {
            std::fprintf(out, "%ld\n", g_writes.load());
            std::fclose(out);
        }
    }
} g_countAtExit;

}  // namespace

extern "C" {

ssize_t write(int fd, const void* data, size_t size) {
    static const auto real = next<ssize_t (*)(int, const void*, size_t)>("write");
    beforeWrite(fd);
    return real(fd, data, size);
}

ssize_t pwrite(int fd, const void* data, size_t size, off_t at) {
    static const auto real = next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    beforeWrite(fd);
    return real(fd, data, size, at);
}

ssize_t pwrite64(int fd, const void* data, size_t size, off64_t at) {
    static const auto real = next<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    beforeWrite(fd);
    return real(fd, data, size, at);
}

ssize_t writev(int fd, const iovec* parts, int count) {
    static const auto real = next<ssize_t (*)(int, const iovec*, int)>("writev");
    beforeWrite(fd);
    return real(fd, parts, count);
}

}  // extern "C"

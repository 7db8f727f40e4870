// Preloaded into the game by the save-kill test: counts the steps of writing "saves.ini"
// (temporary file made, half written, written, synced, closed, renamed, folder synced) and
// kills the process right after step MORVASK_KILL_AT_SAVE_STEP, as a phone losing power
// would. Other files pass through untouched.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

long kill_at() {
    static const long at = [] {
        const char* s = std::getenv("MORVASK_KILL_AT_SAVE_STEP");
        return s ? std::atol(s) : 0L;
    }();
    return at;
}

long steps = 0;
int temp_fd = -1;
bool renamed = false;

// Counts a step; dies when it is the chosen one.
void step() {
    if (++steps == kill_at()) ::kill(::getpid(), SIGKILL);
}
bool next_step_kills() {
    return steps + 1 == kill_at();
}

bool is_save_temp(const char* path) {
    return path && std::strstr(path, "/.saves.ini.tmp-") != nullptr;
}
bool is_save(const char* path) {
    const size_t n = path ? std::strlen(path) : 0;
    return n >= 10 && std::strcmp(path + n - 10, "/saves.ini") == 0;
}

template <class F>
F real(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

int mkstemp(char* tmpl) {
    static auto next = real<int (*)(char*)>("mkstemp");
    const int fd = next(tmpl);
    if (fd >= 0 && is_save_temp(tmpl)) {
        temp_fd = fd;
        step();
    }
    return fd;
}

ssize_t write(int fd, const void* buf, size_t n) {
    static auto next = real<ssize_t (*)(int, const void*, size_t)>("write");
    if (fd != temp_fd || fd < 0) return next(fd, buf, n);
    if (n > 1 && next_step_kills()) {
        next(fd, buf, n / 2);
        step();
    }
    const ssize_t r = next(fd, buf, n);
    if (n > 1) ++steps;  // the half-written step, passed by
    step();
    return r;
}

int fsync(int fd) {
    static auto next = real<int (*)(int)>("fsync");
    const int r = next(fd);
    if (fd >= 0 && fd == temp_fd) {
        step();
    } else if (renamed) {
        renamed = false;
        step();
    }
    return r;
}

int close(int fd) {
    static auto next = real<int (*)(int)>("close");
    const int r = next(fd);
    if (fd >= 0 && fd == temp_fd) {
        temp_fd = -1;
        step();
    }
    return r;
}

int rename(const char* from, const char* to) {
    static auto next = real<int (*)(const char*, const char*)>("rename");
    const int r = next(from, to);
    if (is_save_temp(from) && is_save(to)) {
        renamed = true;
        step();
    }
    return r;
}

}  // extern "C"

// Preloaded into the game by the save-kill tests: counts the steps of writing the game's
// kept files ("saves.ini", the copies it sets aside, "leaderboards.ini": temporary file made,
// half written, written, synced, closed, renamed, folder synced) and of taking the data
// folder's lock (opened, locked), and sends MORVASK_KILL_SIGNAL (SIGKILL unless set) right
// after step MORVASK_KILL_AT_SAVE_STEP, as a phone losing power or a system ending the game
// would. MORVASK_SAVE_LOG, when set, names a file that gets one line per "saves.ini"
// renamed into place; MORVASK_FAIL_SAVES=1 makes every one of those renames fail, as a full
// or read-only disk would. Other files pass through untouched.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

long env_number(const char* name, long def) {
    const char* s = std::getenv(name);
    return s && *s ? std::atol(s) : def;
}

long kill_at() {
    static const long at = env_number("MORVASK_KILL_AT_SAVE_STEP", 0);
    return at;
}

long steps = 0;
int temp_fd = -1;
int lock_fd = -1;
bool renamed = false;

template <class F>
F real(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

// Counts a step; signals when it is the chosen one.
void step() {
    if (++steps == kill_at())
        ::kill(::getpid(), static_cast<int>(env_number("MORVASK_KILL_SIGNAL", SIGKILL)));
}
bool next_step_kills() {
    return steps + 1 == kill_at();
}

bool ends_with(const char* s, const char* tail) {
    const size_t n = s ? std::strlen(s) : 0, t = std::strlen(tail);
    return n >= t && std::strcmp(s + n - t, tail) == 0;
}
bool is_kept_temp(const char* path) {
    return path && (std::strstr(path, "/.saves.ini") || std::strstr(path, "/.leaderboards.ini")) &&
           std::strstr(path, ".tmp-");
}
bool is_save(const char* path) {
    return ends_with(path, "/saves.ini");
}
bool is_lock(const char* path) {
    return ends_with(path, "/morvask.lock");
}

void log_save() {
    const char* log = std::getenv("MORVASK_SAVE_LOG");
    if (!log) return;
    if (std::FILE* f = std::fopen(log, "a")) {
        std::fputs("saved\n", f);
        std::fclose(f);
    }
}

int opened(const char* path, int fd) {
    if (fd >= 0 && is_lock(path)) {
        lock_fd = fd;
        step();
    }
    return fd;
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    static auto next = real<int (*)(const char*, int, ...)>("open");
    va_list ap;
    va_start(ap, flags);
    const mode_t mode = (flags & O_CREAT) ? static_cast<mode_t>(va_arg(ap, int)) : 0;
    va_end(ap);
    return opened(path, next(path, flags, mode));
}

int open64(const char* path, int flags, ...) {
    static auto next = real<int (*)(const char*, int, ...)>("open64");
    va_list ap;
    va_start(ap, flags);
    const mode_t mode = (flags & O_CREAT) ? static_cast<mode_t>(va_arg(ap, int)) : 0;
    va_end(ap);
    return opened(path, next(path, flags, mode));
}

int flock(int fd, int op) {
    static auto next = real<int (*)(int, int)>("flock");
    const int r = next(fd, op);
    if (fd >= 0 && fd == lock_fd && (op & LOCK_EX)) step();
    return r;
}

int mkstemp(char* tmpl) {
    static auto next = real<int (*)(char*)>("mkstemp");
    const int fd = next(tmpl);
    if (fd >= 0 && is_kept_temp(tmpl)) {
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
    if (is_kept_temp(from) && is_save(to) && env_number("MORVASK_FAIL_SAVES", 0) == 1) {
        errno = ENOSPC;
        return -1;
    }
    const int r = next(from, to);
    if (is_kept_temp(from)) {
        if (r == 0 && is_save(to)) log_save();
        renamed = true;
        step();
    }
    return r;
}

}  // extern "C"

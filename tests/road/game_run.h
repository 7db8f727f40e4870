#pragma once
// The built game run as a player's system runs it: its own process on a data folder, ended
// by itself, by a signal or by a kill, its files read back afterwards.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/ini_store.h"
#include "state/game_state.h"
#include "state/save_file.h"
#include "support/harness.h"

namespace road {

namespace fs = std::filesystem;

// 2026-04-01 09:00, the clock of every launch here, as a date-time value; a Wednesday.
inline constexpr double kLaunchDay = 20544.375;
inline constexpr int kWednesday = 3;

// A game past the agreement, the tutorial and today's reward, with gold for a few skills.
inline std::string seeded_save() {
    const fs::path empty = testing_support::make_temp_dir("seed");
    auto g = std::make_unique<GameState>();
    state::load(*g, empty, kLaunchDay);
    fs::remove_all(empty);
    g->eula_accepted = 1;
    g->tutorial_level = 11;
    g->daily_reward_claimed = 1;
    g->daily_reward_claimed_last_time = kWednesday;
    g->money = 1000;
    return state::save_text(*g);
}

inline double value(const std::string& save, const char* section, const char* key) {
    platform::IniStore ini;
    ini.set_text(save);
    return ini.read(section, key, -12345);
}

// The files set aside beside `name` ("saves.ini.damaged-..." and the like).
inline std::vector<fs::path> aside_files(const fs::path& dir, const std::string& name) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind(name + ".damaged-", 0) == 0) out.push_back(e.path());
    return out;
}

inline std::string file_text(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline void write_text(const fs::path& f, const std::string& text) {
    std::ofstream out(f, std::ios::binary);
    out << text;
}

struct Launch {
    Launch(fs::path d, fs::path s = {}, int f = 400)
        : dir(std::move(d)), script(std::move(s)), frames(f) {}
    Launch& with(std::vector<std::pair<std::string, std::string>> settings) {
        shim = std::move(settings);
        return *this;
    }
    Launch& err_to(fs::path file) {
        err = std::move(file);
        return *this;
    }

    fs::path dir;
    fs::path script;  // none when empty
    int frames = 400;
    // Preloads the save shim with these settings (its variables without the prefix).
    std::vector<std::pair<std::string, std::string>> shim;
    fs::path err;  // where stderr goes; /dev/null when empty
    std::string clock = "2026-04-01T09:00:00";
};

struct Ended {
    int signal = 0;  // the signal that ended it, 0 when it exited
    int code = -1;   // its exit status
    bool exited(int c) const { return signal == 0 && code == c; }
};

inline pid_t start_game(const Launch& l) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    if (!l.shim.empty()) {
        ::setenv("LD_PRELOAD", SAVE_KILL_SHIM, 1);
        for (const auto& [k, v] : l.shim) ::setenv(("MORVASK_" + k).c_str(), v.c_str(), 1);
        // A sanitized game wants its runtime first; the shim only wraps a few calls.
        std::string asan = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
        ::setenv("ASAN_OPTIONS", (asan + ":verify_asan_link_order=0").c_str(), 1);
    }
    // As a desktop starts it: the quit signals in their default hands.
    ::signal(SIGINT, SIG_DFL);
    ::signal(SIGTERM, SIG_DFL);
    const std::string frames_text = std::to_string(l.frames), dir_text = l.dir.string(),
                      script_text = l.script.string();
    std::vector<const char*> args{MORVASK_BINARY, "--headless",     "--frames", frames_text.c_str(),
                                  "--data-dir",   dir_text.c_str(), "--seed",   "3",
                                  "--clock",      l.clock.c_str()};
    if (!l.script.empty()) {
        args.push_back("--script");
        args.push_back(script_text.c_str());
    }
    args.push_back(nullptr);
    const std::string err = l.err.empty() ? "/dev/null" : l.err.string();
    if (!std::freopen("/dev/null", "w", stdout) || !std::freopen(err.c_str(), "w", stderr))
        ::_exit(126);
    ::execv(MORVASK_BINARY, const_cast<char* const*>(args.data()));
    ::_exit(127);
}

inline Ended wait_game(pid_t pid) {
    Ended e;
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return e;
    if (WIFSIGNALED(status)) e.signal = WTERMSIG(status);
    if (WIFEXITED(status)) e.code = WEXITSTATUS(status);
    return e;
}

inline Ended run_game(const Launch& l) {
    return wait_game(start_game(l));
}

}  // namespace road

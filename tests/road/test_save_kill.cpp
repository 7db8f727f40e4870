// The game killed at every step of writing its save, as a phone losing power would be:
// "saves.ini" is always a whole save (or, before the first save, absent), and the next
// launch leaves no temporary file behind.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/harness.h"
#include "support/save_check.h"

namespace {

namespace fs = std::filesystem;

std::string file_text(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

enum class Ended { normally, killed, otherwise };

// Runs the game headless on `dir`, killed after save step `kill_at` (0: never).
Ended run_game(const fs::path& dir, const fs::path& script, int frames, long kill_at) {
    const pid_t pid = ::fork();
    if (pid < 0) return Ended::otherwise;
    if (pid == 0) {
        if (kill_at > 0) {
            ::setenv("LD_PRELOAD", SAVE_KILL_SHIM, 1);
            ::setenv("MORVASK_KILL_AT_SAVE_STEP", std::to_string(kill_at).c_str(), 1);
            // A sanitized game wants its runtime first; the shim only wraps five calls.
            std::string asan = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
            ::setenv("ASAN_OPTIONS", (asan + ":verify_asan_link_order=0").c_str(), 1);
        }
        const std::string frames_text = std::to_string(frames), dir_text = dir.string(),
                          script_text = script.string();
        std::vector<const char*> args{
            MORVASK_BINARY,   "--headless", "--frames", frames_text.c_str(), "--data-dir",
            dir_text.c_str(), "--seed",     "3",        "--clock",           "2026-04-01T09:00:00"};
        if (!script.empty()) {
            args.push_back("--script");
            args.push_back(script_text.c_str());
        }
        args.push_back(nullptr);
        if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr))
            ::_exit(126);
        ::execv(MORVASK_BINARY, const_cast<char* const*>(args.data()));
        ::_exit(127);
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return Ended::otherwise;
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return Ended::killed;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return Ended::normally;
    return Ended::otherwise;
}

std::vector<std::string> temp_files(const fs::path& dir) {
    std::vector<std::string> found;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(".tmp-") != std::string::npos)
            found.push_back(e.path().filename().string());
    return found;
}

class SaveKill : public ::testing::Test {
  protected:
    void SetUp() override { root = testing_support::make_temp_dir("save-kill"); }
    void TearDown() override { fs::remove_all(root); }

    fs::path script(const std::string& name, const std::string& text) const {
        const fs::path f = root / name;
        std::ofstream(f) << text;
        return f;
    }

    // Kills a run at each save step in turn, from `start` (a folder to copy, or none), and
    // checks the save after each kill and after the launch that follows. Returns the number
    // of kills.
    int kill_at_every_step(const fs::path& start, const fs::path& play, int frames) {
        int kills = 0;
        for (long step = 1; step < 400; ++step) {
            SCOPED_TRACE("killed at save step " + std::to_string(step));
            const fs::path dir = root / ("run-" + std::to_string(step));
            fs::create_directories(dir);
            if (!start.empty()) fs::copy(start, dir, fs::copy_options::recursive);
            const std::string before =
                fs::exists(dir / "saves.ini") ? file_text(dir / "saves.ini") : "";

            const Ended ended = run_game(dir, play, frames, step);
            if (ended == Ended::normally) break;
            EXPECT_EQ(ended, Ended::killed);
            if (ended != Ended::killed) break;
            ++kills;
            if (fs::exists(dir / "saves.ini")) {
                const std::string text = file_text(dir / "saves.ini");
                EXPECT_EQ(testing_support::whole_save_problem(text), "");
            } else {
                EXPECT_TRUE(before.empty()) << "a save that was there has gone";
            }

            // The next launch: no temporary file left, the save still whole.
            EXPECT_EQ(run_game(dir, {}, 5, 0), Ended::normally);
            EXPECT_EQ(temp_files(dir), std::vector<std::string>{});
            if (fs::exists(dir / "saves.ini")) {
                EXPECT_EQ(testing_support::whole_save_problem(file_text(dir / "saves.ini")), "");
            }
            fs::remove_all(dir);
            if (::testing::Test::HasFailure()) break;
        }
        return kills;
    }

    fs::path root;
};

// Agrees, then the back key in the hub saves and ends.
constexpr const char* kAgreeAndLeave = "60 tap 300 462\n200 back\n";

TEST_F(SaveKill, AFirstSaveIsWholeOrAbsentWhereverItIsKilled) {
    const fs::path play = script("first.txt", kAgreeAndLeave);
    // Every save has at least seven steps; a run that is never killed would test nothing.
    EXPECT_GE(kill_at_every_step({}, play, 400), 7);
}

TEST_F(SaveKill, AnOlderSaveStaysWholeWhileANewOneIsKilled) {
    const fs::path start = root / "start";
    fs::create_directories(start);
    ASSERT_EQ(run_game(start, script("first.txt", kAgreeAndLeave), 400, 0), Ended::normally);
    ASSERT_EQ(testing_support::whole_save_problem(file_text(start / "saves.ini")), "");
    // Into the first mine and a walk, an autosave on the way, then home and out.
    const fs::path play = script("again.txt",
                                 "30 tap 180 400\n90 tap 60 420\n400 tap 300 420\n"
                                 "1000 back\n1100 back\n");
    EXPECT_GE(kill_at_every_step(start, play, 1200), 7);
}

}  // namespace

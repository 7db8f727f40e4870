// The game killed at every step of writing its save, as a phone losing power would be:
// "saves.ini" is always a whole save (or, before the first save, absent), and the next
// launch leaves no temporary file behind.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "road/game_run.h"
#include "support/harness.h"
#include "support/save_check.h"

namespace {

namespace fs = std::filesystem;

using road::file_text;

enum class Ended { normally, killed, otherwise };

// Runs the game headless on `dir`, killed after save step `kill_at` (0: never).
Ended run_game(const fs::path& dir, const fs::path& script, int frames, long kill_at) {
    road::Launch l(dir, script, frames);
    if (kill_at > 0) l.with({{"KILL_AT_SAVE_STEP", std::to_string(kill_at)}});
    const road::Ended e = road::run_game(l);
    if (e.signal == SIGKILL) return Ended::killed;
    return e.exited(0) ? Ended::normally : Ended::otherwise;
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
        std::printf("killed at %d steps (the folder's lock, the saves and their copies)\n", kills);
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

// Whether `bytes` are still in the folder, as `name` itself or as a copy kept beside it.
bool still_there(const fs::path& dir, const std::string& name, const std::string& bytes) {
    bool kept = file_text(dir / name) == bytes;
    for (const fs::path& copy : road::aside_files(dir, name))
        kept = kept || file_text(copy) == bytes;
    return kept;
}

// A save torn in half and scores with a NUL byte are copied aside before the game replaces
// them; killed at every step of those copies and of the saves after them, the damaged files'
// bytes are always in the folder (as themselves or as copies beside them), and whatever
// "saves.ini" holds besides is whole.
TEST_F(SaveKill, ATornSaveIsNeverLostWhereverItsCopyOrTheNextSaveIsKilled) {
    const std::string torn = road::seeded_save().substr(0, 6300);
    const std::string scores =
        std::string("[hours_played]\nbest=2\n[prestige_level]\nbest=") + '\0' + "\n";
    int kills = 0, lost = 0;
    for (long step = 1; step < 400; ++step) {
        SCOPED_TRACE("killed at step " + std::to_string(step));
        const fs::path dir = root / ("torn-" + std::to_string(step));
        fs::create_directories(dir);
        road::write_text(dir / "saves.ini", torn);
        road::write_text(dir / "leaderboards.ini", scores);
        const Ended ended = run_game(dir, {}, 200, step);
        if (ended == Ended::normally) break;
        ASSERT_EQ(ended, Ended::killed);
        ++kills;
        for (int launch = 0; launch < 2; ++launch) {
            const bool kept =
                still_there(dir, "saves.ini", torn) && still_there(dir, "leaderboards.ini", scores);
            if (!kept) ++lost;
            EXPECT_TRUE(kept) << (launch ? "after the next launch" : "after the kill");
            if (file_text(dir / "saves.ini") != torn) {
                EXPECT_EQ(testing_support::whole_save_problem(file_text(dir / "saves.ini")), "");
            }
            if (launch == 0) {
                EXPECT_EQ(run_game(dir, {}, 5, 0), Ended::normally);
            }
        }
        EXPECT_EQ(temp_files(dir), std::vector<std::string>{});
        fs::remove_all(dir);
        if (::testing::Test::HasFailure()) break;
    }
    std::printf("torn save and scores: killed at %d steps, lost %d\n", kills, lost);
    EXPECT_GE(kills, 28) << "two copies and two saves of seven steps each";
}

}  // namespace

// The game ended every way a player's system ends it, from outside its process: a quit, the
// quit signals (arriving in the middle of a save), the back key with a save that fails. What
// was played since the last autosave is in "saves.ini" afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ini_store.h"
#include "road/game_run.h"
#include "state/game_state.h"
#include "state/save_file.h"
#include "support/harness.h"
#include "support/save_check.h"

namespace {

namespace fs = std::filesystem;
using road::file_text;
using road::Launch;

using road::value;

class Leaving : public ::testing::Test {
  protected:
    void SetUp() override {
        root = testing_support::make_temp_dir("leaving");
        dir = root / "data";
        fs::create_directories(dir);
        road::write_text(dir / "saves.ini", road::seeded_save());
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path script(const std::string& text) const {
        road::write_text(root / "play.txt", text);
        return root / "play.txt";
    }
    int saves_logged() const {
        const std::string log = file_text(root / "saves.log");
        return int(std::count(log.begin(), log.end(), '\n'));
    }

    fs::path root, dir;
};

// The mining skill's button in the hub, 11 gold a level.
constexpr const char* kBuyASkill = "100 tap 90 562\n";

TEST_F(Leaving, AQuitKeepsWhatWasBoughtAndPlayedSinceTheLastAutosave) {
    // The first autosave comes at frame 60; the skill is bought at 100, the quit comes at 500.
    const road::Ended e =
        road::run_game(Launch(dir, script(std::string(kBuyASkill) + "500 quit\n"), 100000));
    EXPECT_TRUE(e.exited(0)) << e.signal << " " << e.code;
    const std::string save = file_text(dir / "saves.ini");
    EXPECT_EQ(testing_support::whole_save_problem(save), "");
    EXPECT_EQ(value(save, "power", "dig"), 2);
    EXPECT_EQ(value(save, "global", "money"), 1000 - 11);
    EXPECT_GE(value(save, "play", "time"), 16);
}

// SIGTERM or SIGINT in the middle of the first autosave (or of the scores written in its
// frame): that write is finished, one more save follows at once, and the game ends. One while
// the folder's lock is taken ends the game before play, with nothing to save.
TEST_F(Leaving, AQuitSignalInTheMiddleOfASaveEndsAfterOneMoreSave) {
    const struct {
        int at_step, saves;
    } cases[] = {{1, 0}, {2, 0}, {3, 2}, {5, 2}, {9, 2}, {12, 2}};
    for (const int sig : {SIGTERM, SIGINT}) {
        for (const auto [at_step, saves] : cases) {
            SCOPED_TRACE("signal " + std::to_string(sig) + " at save step " +
                         std::to_string(at_step));
            fs::remove(root / "saves.log");
            fs::remove_all(dir);
            fs::create_directories(dir);
            road::write_text(dir / "saves.ini", road::seeded_save());
            const road::Ended e =
                road::run_game(Launch(dir, script(kBuyASkill), 100000)
                                   .with({{"KILL_AT_SAVE_STEP", std::to_string(at_step)},
                                          {"KILL_SIGNAL", std::to_string(sig)},
                                          {"SAVE_LOG", (root / "saves.log").string()}}));
            EXPECT_TRUE(e.exited(0)) << e.signal << " " << e.code;
            EXPECT_EQ(saves_logged(), saves);
            const std::string save = file_text(dir / "saves.ini");
            EXPECT_EQ(testing_support::whole_save_problem(save), "");
        }
    }
}

// A later signal, at any moment of play: the game ends saved, within a frame or two.
TEST_F(Leaving, ASignalDuringPlayEndsTheGameSaved) {
    const pid_t pid = road::start_game(Launch(dir, script(kBuyASkill), 100000000));
    ::usleep(1500 * 1000);
    ::kill(pid, SIGTERM);
    const road::Ended e = road::wait_game(pid);
    EXPECT_TRUE(e.exited(0)) << e.signal << " " << e.code;
    const std::string save = file_text(dir / "saves.ini");
    EXPECT_EQ(testing_support::whole_save_problem(save), "");
    EXPECT_EQ(value(save, "power", "dig"), 2);
}

// A disk that takes no save: the back key in the hub tells and the game stays; a second back
// key ends it. Both are said on stderr too, and the old save is left as it was.
TEST_F(Leaving, TheBackKeyWithAFailedSaveStaysUntilASecondBack) {
    const std::string before = file_text(dir / "saves.ini");
    const std::vector<std::pair<std::string, std::string>> full_disk{{"FAIL_SAVES", "1"}};
    // A picture after the back key is only taken by a game that is still running.
    road::run_game(
        Launch(dir, script("200 back\n350 screenshot " + (root / "a.png").string() + "\n"))
            .with(full_disk)
            .err_to(root / "err.txt"));
    EXPECT_TRUE(fs::exists(root / "a.png"));
    EXPECT_NE(file_text(root / "err.txt").find("could not save"), std::string::npos);
    const road::Ended e = road::run_game(Launch(dir, script("200 back\n300 back\n350 screenshot " +
                                                            (root / "b.png").string() + "\n"))
                                             .with(full_disk));
    EXPECT_TRUE(e.exited(0));
    EXPECT_FALSE(fs::exists(root / "b.png"));
    EXPECT_EQ(file_text(dir / "saves.ini"), before);
}

// A quit whose save fails says so and still ends, with a failure status.
TEST_F(Leaving, AQuitWithAFailedSaveIsToldAndEndsWithAFailure) {
    const road::Ended e = road::run_game(Launch(dir, script("300 quit\n"), 100000)
                                             .with({{"FAIL_SAVES", "1"}})
                                             .err_to(root / "err.txt"));
    EXPECT_TRUE(e.exited(1)) << e.signal << " " << e.code;
    EXPECT_NE(file_text(root / "err.txt").find("could not save"), std::string::npos);
}

// Two starts on one data folder: the second says so in one line and ends with status 2,
// touching nothing; once the first is gone, even killed, the folder starts again.
TEST_F(Leaving, ASecondGameOnTheSameFolderStopsAndTheFirstKeepsItsFiles) {
    const pid_t first = road::start_game(Launch(dir, script(kBuyASkill), 100000000));
    // Until the first has made its first save, so it surely holds the folder.
    for (int i = 0; i < 200 && file_text(dir / "saves.ini") == road::seeded_save(); ++i)
        ::usleep(20 * 1000);
    const road::Ended second =
        road::run_game(Launch(dir, script("10 back\n"), 100).err_to(root / "err.txt"));
    EXPECT_TRUE(second.exited(2)) << second.signal << " " << second.code;
    const std::string err = file_text(root / "err.txt");
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("another game"), std::string::npos) << err;
    ::kill(first, SIGKILL);
    EXPECT_EQ(road::wait_game(first).signal, SIGKILL);
    EXPECT_EQ(testing_support::whole_save_problem(file_text(dir / "saves.ini")), "");
    // The killed game's lock went with it.
    EXPECT_TRUE(road::run_game(Launch(dir, script("100 quit\n"), 1000)).exited(0));
}

}  // namespace

// Damaged files met from outside the game's process: the game started on a seeded data folder
// whose files were torn, edited or filled with NUL bytes, run past its first autosave, and
// the folder read back. The original bytes are always still there, beside a whole save.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "road/game_run.h"
#include "support/save_check.h"

namespace {

namespace fs = std::filesystem;
using road::file_text;
using road::Launch;

// The text with the letter at `at` replaced by `with`.
std::string with_letter(const std::string& t, std::size_t at, char with) {
    return t.substr(0, at) + with + t.substr(at + 1);
}

struct Damage {
    const char* name;
    std::function<std::string(std::string)> make;
};

void PrintTo(const Damage& d, std::ostream* os) {
    *os << d.name;
}

class DamagedSaveFromOutside : public testing::TestWithParam<Damage> {
  protected:
    void SetUp() override { dir = testing_support::make_temp_dir("damaged"); }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_P(DamagedSaveFromOutside, IsKeptAsideByteForByteAndTold) {
    const std::string original = GetParam().make(road::seeded_save());
    road::write_text(dir / "saves.ini", original);
    const fs::path err = dir.parent_path() / (dir.filename().string() + ".err");
    // Past the first autosave at frame 60 and into the next, 900 frames on.
    const road::Ended e = road::run_game(Launch(dir, {}, 1000).err_to(err));
    EXPECT_TRUE(e.exited(0));
    const auto aside = road::aside_files(dir, "saves.ini");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(file_text(aside[0]), original);
    // A file with nothing readable starts a new game, which saves only once agreed to.
    if (fs::exists(dir / "saves.ini")) {
        EXPECT_EQ(testing_support::whole_save_problem(file_text(dir / "saves.ini")), "");
    }
    EXPECT_NE(file_text(err).find(aside[0].filename().string()), std::string::npos)
        << file_text(err);
    fs::remove(err);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSaveFromOutside,
    testing::Values(
        Damage{"TornAtByte6300", [](std::string t) { return t.substr(0, 6300); }},
        Damage{"ALetterInTheGold",
               [](std::string t) { return with_letter(t, t.find("money=1000") + 7, 'O'); }},
        Damage{"OneLineWithANul",
               [](std::string t) { return with_letter(t, t.find("money=1000") + 7, '\0'); }},
        Damage{"AllNul", [](std::string t) { return std::string(t.size(), '\0'); }},
        Damage{"AJunkLine",
               [](std::string t) {
                   const std::size_t at = t.find("[global]");
                   return t.substr(0, at) + "§§§\n" + t.substr(at);
               }}),
    [](const testing::TestParamInfo<Damage>& i) { return std::string(i.param.name); });

// The other files the game reads and writes again: a damaged one is kept aside byte for
// byte before it is replaced, and what it still holds counts.
TEST(DamagedFilesFromOutside, AreKeptAsideByteForByteBeforeTheyAreReplaced) {
    const std::string nul_line = std::string("[daily_mine_floor]\nbest=") + '\0' + "\n";
    const struct {
        const char* file;
        std::string text;
        const char *section, *key;
        double after;  // at least what the file holds afterwards
    } cases[] = {
        {"leaderboards.ini", "[hours_played]\nbest=2\n" + nul_line, "hours_played", "best", 2},
        {"leaderboards.ini", std::string(40, '\0'), "hours_played", "best", 0},
        // The cool-down counts on down from where it was, a second at a time.
        {"local.ini", "[cloud]\ntimer=800\njunk\n", "cloud", "timer", 790},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.text);
        const fs::path dir = testing_support::make_temp_dir("damaged-other");
        road::write_text(dir / "saves.ini", road::seeded_save());
        road::write_text(dir / c.file, c.text);
        // Past the first scores, posted 60 frames in, and a save.
        EXPECT_TRUE(road::run_game(Launch(dir, {}, 400)).exited(0));
        const auto aside = road::aside_files(dir, c.file);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(file_text(aside[0]), c.text);
        const std::string now = file_text(dir / c.file);
        EXPECT_EQ(now.find('\0'), std::string::npos);
        EXPECT_LE(c.after, road::value(now, c.section, c.key));
        fs::remove_all(dir);
    }
}

// Hand-edited numbers far beyond play, in a game that trades: every save the game writes
// holds only finite numbers, and the levels below their first are bought at the first price.
class EditedNumbersFromOutside : public testing::Test {
  protected:
    void SetUp() override { dir = testing_support::make_temp_dir("edited"); }
    void TearDown() override { fs::remove_all(dir); }

    // The seeded save with `edits` over it, trading a stock when `trading`.
    void seed(const std::vector<std::pair<std::pair<const char*, const char*>, double>>& edits,
              bool trading = true) {
        platform::IniStore ini;
        ini.set_text(road::seeded_save());
        if (trading) {
            for (const char* key : {"ores", "lumber", "leather"}) ini.write("autosell", key, 1);
            ini.write("global", "autosell", 1);
            for (const char* key : {"ore", "lumber", "leather"}) ini.write("global", key, 1e6);
        }
        for (const auto& [key, v] : edits) ini.write(key.first, key.second, v);
        road::write_text(dir / "saves.ini", ini.text());
    }
    fs::path script(const std::string& text) const {
        const fs::path f = dir.parent_path() / (dir.filename().string() + ".txt");
        road::write_text(f, text);
        return f;
    }
    fs::path dir;
};

TEST_F(EditedNumbersFromOutside, HugeLevelsNeverPutANonFiniteNumberInTheSave) {
    seed({{{"craft1", "level"}, 1e308},
          {{"craft2", "level"}, 1e308},
          {{"petlevel", "10"}, -1e308},
          {{"materiallvl", "dig"}, 1.797e308},
          {{"shop3item1", "level"}, -1e308},
          {{"craftleveldmg", "dig"}, 1.797e308}});
    const road::Ended e = road::run_game(Launch(dir, script("1500 quit\n"), 100000));
    EXPECT_TRUE(e.exited(0));
    const std::string save = file_text(dir / "saves.ini");
    // Every key a finite number: the gold and the stock read back as what play made them.
    EXPECT_EQ(testing_support::whole_save_problem(save), "");
    EXPECT_GE(road::value(save, "global", "money"), 1000);
}

TEST_F(EditedNumbersFromOutside, ASkillLevelBelowTheFirstCostsTheFirstPrice) {
    seed({{{"power", "dig"}, -5}}, false);
    const road::Ended e = road::run_game(Launch(dir, script("100 tap 90 562\n200 quit\n"), 1000));
    EXPECT_TRUE(e.exited(0));
    const std::string save = file_text(dir / "saves.ini");
    EXPECT_EQ(road::value(save, "power", "dig"), 2);
    EXPECT_EQ(road::value(save, "global", "money"), 1000 - 11);
}

// A game once played with the clock in 2030 keeps that moment as its reference; the next
// launches at the real time pay ten hours away all the same.
TEST_F(EditedNumbersFromOutside, AReferenceTimeInTheFutureStillPaysTimeAway) {
    seed({{{"nykyaika2", "aika"}, road::kLaunchDay + 4 * 365}});
    ASSERT_TRUE(road::run_game(Launch(dir, script("100 quit\n"), 1000)).exited(0));
    const double gold = road::value(file_text(dir / "saves.ini"), "global", "money");
    EXPECT_LT(road::value(file_text(dir / "saves.ini"), "nykyaika2", "aika"), road::kLaunchDay + 1)
        << "the reference came back to the clock";
    Launch later(dir, script("100 quit\n"), 1000);
    later.clock = "2026-04-01T19:00:00";
    ASSERT_TRUE(road::run_game(later).exited(0));
    // A sale a second of each of the three stocks, for ten hours.
    EXPECT_GE(road::value(file_text(dir / "saves.ini"), "global", "money"), gold + 3 * 36000 - 30);
}

}  // namespace

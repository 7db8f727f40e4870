// A save the game cannot read is never written over, and a failed save is told.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/game.h"
#include "save_test_util.h"
#include "state/game_state.h"
#include "state/save_keeper.h"
#include "state/scene_ids.h"
#include "support/harness.h"

namespace {

namespace fs = std::filesystem;
using save_test::TempDir;
using testing_support::Harness;

constexpr int kAutosaveFrames = 60;  // the first autosave after a scene start

// A save whose values tell it from a new game: particles is 0 here and 1 in a new game. Tests also
// search the text for "money=4242" and "7=12", so those two values must change together with the
// searches.
std::string played_text() {
    auto g = save_test::new_game();
    g->eula_accepted = 1;
    g->money = 4242;
    g->options_particles = 0;
    g->pet_level_[7] = 12;
    return state::save_text(*g);
}

// The generator's sequence is fixed by the standard, so a seed gives the same bytes everywhere.
// With nul false each zero byte becomes an x; the other control bytes and those above 127 stay in.
std::string random_bytes(uint64_t seed, std::size_t n, bool nul) {
    std::mt19937_64 rng(seed);
    std::string s(n, ' ');
    for (char& c : s) {
        c = static_cast<char>(rng() % 256);
        if (!nul && c == '\0') c = 'x';
    }
    return s;
}

// rfind with position 0 looks at the start of the name alone, so this is a prefix test. Folders
// are listed too, which the case of a folder moved aside relies on.
std::vector<fs::path> aside_files(const fs::path& dir) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind("saves.ini.damaged-", 0) == 0)
            out.push_back(e.path());
    return out;
}

// Boots on the folder, lets any message time out, agrees and waits for the first autosave.
struct Launch {
    explicit Launch(const fs::path& dir) : h(options(dir)) {
        h.run(1);
        // The message is read after a single frame because the 120 frames that follow let it time
        // out. A launch without a message leaves an empty string.
        first_message = h.game().services().device().message_showing()
                            ? h.game().services().device().message()
                            : "";
        h.run(120);
        // The tap is sent only while the agreement is on screen; a launch that is already past it
        // gets no stray tap. The frames that follow run a little past the first autosave, so tests
        // can look at what it wrote.
        if (h.world().scene_index() == scenes::rm_EULA) h.tap(300, 462);
        h.run(kAutosaveFrames + 5);
    }
    static Harness::Options options(const fs::path& dir) {
        Harness::Options o;
        o.data_dir = dir;
        return o;
    }
    Harness h;
    std::string first_message;
};

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
// The function puts the bad save at the given path, as a file or as a folder.
struct Unreadable {
    const char* name;
    std::function<void(const fs::path& file)> make;
};

// Found by the test framework through the argument's type; without it a failing case would be
// printed as raw bytes.
void PrintTo(const Unreadable& c, std::ostream* os) {
    *os << c.name;
}

class UnreadableSave : public testing::TestWithParam<Unreadable> {};

TEST_P(UnreadableSave, IsMovedAsideWholeAndThePlayerIsTold) {
    TempDir dir;
    const fs::path file = dir.file("saves.ini");
    GetParam().make(file);
    // A folder has no bytes to compare, so for that case the later check is that the moved entry
    // is still a folder.
    const bool is_dir = fs::is_directory(file);
    const std::string before = is_dir ? "" : save_test::read_file(file);

    Launch l(dir.path());

    EXPECT_NE(l.first_message.find("could not be read"), std::string::npos) << l.first_message;
    EXPECT_EQ(l.h.g().money, 0) << "a new game begins";
    const auto aside = aside_files(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    // The suffix is the launch clock written as digits, date then time, so this match depends on
    // the harness starting from a fixed clock.
    EXPECT_EQ(aside[0].filename(), "saves.ini.damaged-20260302-120000");
    if (is_dir)
        EXPECT_TRUE(fs::is_directory(aside[0]));
    else
        EXPECT_EQ(save_test::read_file(aside[0]), before) << "the old bytes are kept whole";
    // The new game's own save is written beside it.
    ASSERT_TRUE(fs::is_regular_file(file));
    EXPECT_NE(save_test::read_file(file).find("[global]"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableSave,
    testing::Values(
        Unreadable{"AFolderInItsPlace", [](const fs::path& f) { fs::create_directories(f / "x"); }},
        Unreadable{"TwentyMegabytes",
                   [](const fs::path& f) {
                       // The shift makes 20971520 line breaks after a good save. Blank lines carry
                       // no data, so it is size alone that puts this file among the unreadable
                       // ones.
                       save_test::write_file(f, played_text() + std::string(20u << 20, '\n'));
                   }},
        Unreadable{
            "RandomBytes",
            [](const fs::path& f) { save_test::write_file(f, random_bytes(5, 4000, true)); }},
        Unreadable{
            "RandomText",
            [](const fs::path& f) { save_test::write_file(f, random_bytes(6, 4000, false)); }},
        Unreadable{"NoKeyOfTheSaveTable",
                   [](const fs::path& f) { save_test::write_file(f, "[notes]\nsomething=1\n"); }}),
    [](const testing::TestParamInfo<Unreadable>& i) { return std::string(i.param.name); });

TEST(UnreadableSave, WithoutReadPermissionIsMovedAside) {
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser reads any file";
    TempDir dir;
    const fs::path file = dir.file("saves.ini");
    save_test::write_file(file, played_text());
    fs::permissions(file, fs::perms::none);
    Launch l(dir.path());
    EXPECT_EQ(l.h.g().money, 0);
    // Renaming needs rights on the folder and not on the file, so the move works where reading
    // does not. The bytes cannot be read back here, so just the presence of the copy is checked.
    ASSERT_EQ(aside_files(dir.path()).size(), 1u);
}

TEST(UnreadableSave, NeverReplacesAnEarlierCopy) {
    TempDir dir;
    const fs::path file = dir.file("saves.ini");
    // The plain name and the one ending in -2 are both taken, so the new copy has to go on to -3.
    save_test::write_file(dir.file("saves.ini.damaged-20260302-120000"), "first");
    save_test::write_file(dir.file("saves.ini.damaged-20260302-120000-2"), "second");
    save_test::write_file(file, "third");
    Launch l(dir.path());
    EXPECT_EQ(save_test::read_file(dir.file("saves.ini.damaged-20260302-120000")), "first");
    EXPECT_EQ(save_test::read_file(dir.file("saves.ini.damaged-20260302-120000-2")), "second");
    EXPECT_EQ(save_test::read_file(dir.file("saves.ini.damaged-20260302-120000-3")), "third");
}

TEST(UnreadableSave, ThatCannotBeMovedIsNeverWritten) {
    // A folder so deep that "saves.ini" fits the path limit and its aside name does not.
    TempDir top;
    fs::path dir = top.path();
    // With a PATH_MAX of 4096 the folder gets 4077 characters. Adding "/saves.ini" makes 4087,
    // within the 4095 that fit beside the terminator, while the aside name needs 24 more and comes
    // to 4111.
    const std::size_t want = PATH_MAX - 1 - std::string("/saves.ini").size() - 8;
    while (dir.native().size() + 201 < want) dir /= std::string(200, 'd');
    // The last part fills what is left exactly: one character for the slash and the rest in
    // letters. Parts are kept to 200 characters because a single file name has a limit of its own,
    // commonly 255 bytes.
    dir /= std::string(want - dir.native().size() - 1, 'e');
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) GTEST_SKIP() << "cannot make the deep folder: " << ec.message();
    const fs::path file = dir / "saves.ini";
    const std::string garbage = random_bytes(7, 3000, false);
    save_test::write_file(file, garbage);
    // Proves that the deep path can be written and read, so that the later matches mean the file
    // was left alone.
    ASSERT_EQ(save_test::read_file(file), garbage);

    Launch l(dir);

    EXPECT_NE(l.first_message.find("Nothing will be saved"), std::string::npos) << l.first_message;
    EXPECT_TRUE(l.h.game().extension<state::SaveKeeper>().refused);
    EXPECT_EQ(save_test::read_file(file), garbage) << "the autosave left it alone";
    // The refusal outlasts the launch: a save asked for directly is turned down just as the
    // autosave was.
    EXPECT_FALSE(state::save(l.h.game()).saves_written);
    EXPECT_EQ(save_test::read_file(file), garbage);
}

TEST(DamagedSave, NulBytesDropOnlyTheirLinesAndACopyIsKept) {
    TempDir dir;
    const fs::path file = dir.file("saves.ini");
    std::string text = played_text();
    const std::size_t at = text.find("7=12");
    ASSERT_NE(at, std::string::npos);
    // Position at + 2 is just behind "7=", so the zero byte lands between the equals sign and the
    // 12.
    text.insert(at + 2, 1, '\0');  // the line of pet 7's level
    save_test::write_file(file, text);

    Launch l(dir.path());

    EXPECT_EQ(l.h.g().options_particles, 0) << "the other lines load";
    EXPECT_EQ(l.h.g().eula_accepted, 1);
    EXPECT_EQ(l.h.g().pet_level_[7], 1) << "the damaged line takes its new-game value";
    EXPECT_NE(l.first_message.find("damaged"), std::string::npos) << l.first_message;
    const auto aside = aside_files(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(save_test::read_file(aside[0]), text);
}

std::string crlf(std::string text) {
    // After the insert the line feed sits at at + 1, so the search goes on from at + 2. Starting
    // any earlier would find the same line feed again and never end.
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
        text.insert(at, 1, '\r');
    return text;
}

// A file that loads short: copied aside byte for byte before the first autosave writes over
// it, the player told, and what it still holds played on.
struct Short {
    const char* name;
    // Takes the text of a whole save and returns the damaged text.
    std::function<std::string(std::string)> damage;
};

void PrintTo(const Short& c, std::ostream* os) {
    *os << c.name;
}

class ShortSave : public testing::TestWithParam<Short> {};

TEST_P(ShortSave, IsCopiedAsideWholeAndThePlayerIsTold) {
    TempDir dir;
    const std::string text = GetParam().damage(played_text());
    // Guards the cases themselves: a damage function that changed nothing would be testing a whole
    // save.
    ASSERT_NE(text, played_text());
    save_test::write_file(dir.file("saves.ini"), text);

    Launch l(dir.path());

    EXPECT_NE(l.first_message.find("damaged"), std::string::npos) << l.first_message;
    const auto aside = aside_files(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(save_test::read_file(aside[0]), text);
    EXPECT_EQ(l.h.g().options_particles, 0) << "what it holds loads";
    EXPECT_EQ(l.h.g().eula_accepted, 1);
    // The autosave has written a whole file; the next launch finds nothing to keep.
    Launch again(dir.path());
    EXPECT_EQ(again.first_message, "");
    EXPECT_EQ(aside_files(dir.path()).size(), 1u);
}

// CutShort keeps 14 characters from "[petlevel]" on: the header, its line break and "1=1". The
// options section stands before the cut and loads, but eula comes after it, so in that case the
// acceptance has to come from the tap in Launch.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShortSave,
    testing::Values(Short{"CutShort",
                          [](std::string t) { return t.substr(0, t.find("[petlevel]") + 14); }},
                    Short{"ALetterInANumber",
                          [](std::string t) {
                              // "money=" is 6 characters, so 7 further on is the second digit, and
                              // the line becomes money=4O42 with a letter O.
                              const std::size_t at = t.find("money=4242") + 7;
                              return t.substr(0, at) + "O" + t.substr(at + 1);
                          }},
                    Short{"AKeyMissing",
                          [](std::string t) {
                              // Cuts from the line break before the key up to the one after its
                              // value, so one break remains and the neighbouring lines do not run
                              // together.
                              const std::size_t at = t.find("\nmoney=");
                              return t.substr(0, at) + t.substr(t.find('\n', at + 1));
                          }},
                    Short{"AJunkLine", [](std::string t) { return t + "gold is here\n"; }}),
    [](const testing::TestParamInfo<Short>& i) { return std::string(i.param.name); });

struct Quiet {
    const char* name;
    std::string text;
    double particles;  // what loads
};

void PrintTo(const Quiet& c, std::ostream* os) {
    *os << c.name;
}

class QuietSave : public testing::TestWithParam<Quiet> {};

TEST_P(QuietSave, LoadsWithNothingMovedOrSaid) {
    TempDir dir;
    // One side is made a std::string because two char pointers would be compared by address and
    // not by text.
    if (GetParam().name != std::string("Missing"))
        save_test::write_file(dir.file("saves.ini"), GetParam().text);
    Launch l(dir.path());
    EXPECT_EQ(l.first_message, "");
    EXPECT_TRUE(aside_files(dir.path()).empty());
    EXPECT_EQ(l.h.g().options_particles, GetParam().particles);
    EXPECT_TRUE(fs::is_regular_file(dir.file("saves.ini")));
}

// An empty or blank file counts as having no save, not as a damaged one: a new game starts, with
// particles at 1, and no copy is made.
INSTANTIATE_TEST_SUITE_P(Cases, QuietSave,
                         testing::Values(Quiet{"Missing", "", 1}, Quiet{"Empty", "", 1},
                                         Quiet{"OnlyBlankSpace", " \n\r\n\t \n", 1},
                                         Quiet{"Whole", played_text(), 0},
                                         Quiet{"WithCommentsAndWindowsLineEnds",
                                               "; kept by hand\r\n" + crlf(played_text()), 0}),
                         [](const testing::TestParamInfo<Quiet>& i) {
                             return std::string(i.param.name);
                         });

// A damaged scores file is told as a damaged save is, beside a whole save that says nothing.
TEST(DamagedScores, AreToldInTheWindowWithTheCopysName) {
    TempDir dir;
    save_test::write_file(dir.file("saves.ini"), played_text());
    // The zero byte is added as a char, since a string built from a literal would end at it.
    save_test::write_file(dir.file("leaderboards.ini"),
                          std::string("[hours_played]\nbest=2\n[x]\nbest=") + '\0' + "\n");
    Launch l(dir.path());
    std::vector<fs::path> aside;
    for (const auto& e : fs::directory_iterator(dir.path()))
        if (e.path().filename().string().rfind("leaderboards.ini.damaged-", 0) == 0)
            aside.push_back(e.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(l.first_message, "The leaderboards file was damaged. A copy of it is kept as " +
                                   aside[0].filename().string() + ".");
}

TEST(SaveFailure, KeepsTheOldFileAndIsToldOnceInTheWindow) {
    TempDir dir;
    save_test::write_file(dir.file("saves.ini"), played_text());
    Launch l(dir.path());
    auto& device = l.h.game().services().device();
    l.h.run(120);  // any message has gone
    ASSERT_FALSE(device.message_showing());

    // A folder with something in it cannot be renamed over, as a full disk refuses a write.
    fs::remove(dir.file("saves.ini"));
    fs::create_directories(dir.file("saves.ini") / "kept");
    EXPECT_FALSE(state::save(l.h.game()).saves_written);
    ASSERT_TRUE(device.message_showing());
    EXPECT_EQ(device.message(), "The game could not be saved. Your last save is kept.");
    EXPECT_TRUE(fs::is_directory(dir.file("saves.ini") / "kept"));

    // Lets the first message time out, so that one showing after the next failed save could only
    // be new.
    l.h.run(120);
    EXPECT_FALSE(state::save(l.h.game()).saves_written);
    EXPECT_FALSE(device.message_showing()) << "told once, not at every autosave";

    // Once saving works again, the file is written as usual.
    fs::remove_all(dir.file("saves.ini"));
    EXPECT_TRUE(state::save(l.h.game()).ok());
    EXPECT_TRUE(fs::is_regular_file(dir.file("saves.ini")));
}

TEST(StaleTempFiles, ALaunchRemovesTheGamesOwnAndNothingElse) {
    TempDir dir;
    // The names to remove are a dot, one of the game's file names, ".tmp-" and six letters or
    // digits. Those to keep each miss some part of that: a suffix of five characters, no leading
    // dot, another file's name, or an underscore in the suffix.
    const std::vector<std::string> stale = {".saves.ini.tmp-Ab12Cd", ".local.ini.tmp-zz9zz9",
                                            ".cloud_save.ini.tmp-000000"};
    const std::vector<std::string> kept = {".saves.ini.tmp-short",  "saves.ini.tmp-abcdef",
                                           ".other.ini.tmp-abcdef", "notes.txt",
                                           ".saves.ini.tmp-abc_ef", "saves.ini.damaged-1"};
    for (const auto& n : stale) save_test::write_file(dir.file(n), "x");
    for (const auto& n : kept) save_test::write_file(dir.file(n), "x");
    // The name fits the pattern in full, but it is a folder, and so it has to stay.
    fs::create_directories(dir.file(".saves.ini.tmp-DIRDIR"));

    Harness::Options o;
    o.data_dir = dir.path();
    Harness h(o);
    h.run(1);

    for (const auto& n : stale) EXPECT_FALSE(fs::exists(dir.file(n))) << n;
    for (const auto& n : kept) EXPECT_TRUE(fs::exists(dir.file(n))) << n;
    EXPECT_TRUE(fs::is_directory(dir.file(".saves.ini.tmp-DIRDIR")));
}

TEST(AsideName, TakesTheClockAndCountsOnWhenTaken) {
    TempDir dir;
    double days = 0;
    ASSERT_TRUE(platform::Clock::parse_text("2027-12-31T23:59:59", days));
    EXPECT_EQ(state::aside_name(dir.file("saves.ini"), days).filename(),
              "saves.ini.damaged-20271231-235959");
    ASSERT_TRUE(platform::Clock::parse_text("2000-02-29T00:00:00", days));
    // An empty file is enough to take the name, and the count then starts at 2. The day used is a
    // leap day in a century year, which exists because 400 divides the year.
    save_test::write_file(dir.file("saves.ini.damaged-20000229-000000"), "");
    EXPECT_EQ(state::aside_name(dir.file("saves.ini"), days).filename(),
              "saves.ini.damaged-20000229-000000-2");
}

}  // namespace

// The executable run headless, and the play-script reader it uses.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/script.h"
#include "support/harness.h"

namespace {

namespace fs = std::filesystem;

// Starts the built program through a shell, collects its exit status and everything it prints, and
// inspects the files it leaves in a temporary folder made for each test. Runs that should succeed
// are judged by their pictures and saves, runs that should be refused by a status other than zero
// together with the message. The script reader is also tested directly, without starting the
// program: first the parsing of text into actions, then the input that a player of those actions
// reports frame by frame.
struct RunResult {
    int status;
    std::string output;
};

RunResult run_game(const std::string& args) {
    // Error output is merged into the same pipe, so messages can be found in it. The arguments
    // pass through the shell, which is why a case can write '' to hand over an empty value.
    std::string cmd = std::string(MORVASK_BINARY) + " " + args + " 2>&1";
    // If the program cannot be started the status stays -1 and the output empty. Tests that expect
    // a refusal also look for its message, so they do not pass by accident.
    RunResult r{-1, {}};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) r.output.append(buf, n);
    // This is a wait status and not the exit code itself. Zero still means a normal exit with 0,
    // but any other code has to be taken out with WEXITSTATUS.
    r.status = pclose(p);
    return r;
}

std::string slurp(const fs::path& f) {
    // Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string,
    // so callers comparing two files should first check that one has content.
    std::ifstream in(f, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class AppTest : public ::testing::Test {
  protected:
    void SetUp() override { dir = testing_support::make_temp_dir("app"); }
    void TearDown() override { fs::remove_all(dir); }
    std::string path(const std::string& name) const { return (dir / name).string(); }
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(dir / name) << text;
    }
    fs::path dir;
};

TEST_F(AppTest, HeadlessRunWritesA360By640Png) {
    RunResult r = run_game("--headless --frames 30 --data-dir " + path("data") + " --screenshot " +
                           path("out.png"));
    ASSERT_EQ(r.status, 0) << r.output;
    std::string png = slurp(dir / "out.png");
    // A PNG has an 8 byte signature, then the length and name of its first chunk. The width
    // follows at byte 16 and the height at byte 20, so both end within the first 24 bytes.
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    auto be32 = [&](size_t o) {
        // High byte first, as PNG stores numbers. The casts stop a char above 127 from being
        // widened as a negative number.
        return (uint8_t(png[o]) << 24) | (uint8_t(png[o + 1]) << 16) | (uint8_t(png[o + 2]) << 8) |
               uint8_t(png[o + 3]);
    };
    EXPECT_EQ(be32(16), 360u);
    EXPECT_EQ(be32(20), 640u);
}

TEST_F(AppTest, SameSeedClockAndScriptGiveIdenticalFrames) {
    write("play.txt",
          "5 tap 180 320\n20 hold 100 500 10\n40 back\n45 screenshot " + path("mid-%.png") + "\n");
    // Seed and clock are fixed because either could change what is drawn.
    std::string common =
        " --headless --frames 60 --seed 7 --clock 2026-05-01T08:30:00 --script " + path("play.txt");
    // Each run has its own data folder, otherwise the second would start from the save of the
    // first.
    RunResult a = run_game(common + " --data-dir " + path("a") + " --screenshot " + path("a.png"));
    RunResult b = run_game(common + " --data-dir " + path("b") + " --screenshot " + path("b.png"));
    ASSERT_EQ(a.status, 0) << a.output;
    ASSERT_EQ(b.status, 0) << b.output;
    std::string pa = slurp(dir / "a.png"), pb = slurp(dir / "b.png");
    ASSERT_FALSE(pa.empty());
    EXPECT_TRUE(pa == pb) << "two runs of one script must draw the same frame";
    // The percent sign has to reach the file name unchanged and must not be read as a format.
    EXPECT_TRUE(fs::exists(dir / "mid-%.png")) << "the script's own screenshot";
}

TEST_F(AppTest, MalformedScriptLineStopsTheRunAndIsNamed) {
    write("bad.txt", "5 tap 180 320\n7 jump 1 2\n");
    RunResult r =
        run_game("--headless --frames 10 --data-dir " + path("d") + " --script " + path("bad.txt"));
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.output.find("line 2"), std::string::npos) << r.output;
}

TEST_F(AppTest, BadClockIsRefused) {
    // One value that is no date at all and two of the right shape with an impossible day or hour,
    // so checking the shape alone is not enough.
    for (const char* bad : {"yesterday", "2024-02-31T10:00:00", "2024-01-01T25:00:00"}) {
        RunResult r = run_game(std::string("--headless --frames 3 --clock ") + bad +
                               " --data-dir " + path("d"));
        EXPECT_NE(r.status, 0) << bad;
        EXPECT_NE(r.output.find("--clock"), std::string::npos) << r.output;
    }
}

TEST_F(AppTest, AFrameCountMustBeAWholeNumberOfOneOrMore) {
    const struct {
        const char* value;
        const char* says;
    } cases[] = {
        {"0", "frames must be a whole number of 1 or more"},
        {"-5", "frames must be a whole number of 1 or more"},
        {"abc", "frames must be a whole number of 1 or more"},
        {"1.5", "frames must be a whole number of 1 or more"},
        {"3x", "frames must be a whole number of 1 or more"},
        {"''", "frames must be a whole number of 1 or more"},
        {"-99999999999", "frames must be a whole number of 1 or more"},
        {"99999999999", "frames must be at most 2147483647"},
    };
    // Values too large for an int are split by sign: the negative one counts as below 1, the
    // positive one gets the message about the maximum. Both modes must answer alike, and comparing
    // the whole output shows that nothing else is printed.
    for (const auto& c : cases)
        for (const char* mode : {"--headless ", ""}) {
            RunResult r =
                run_game(std::string(mode) + "--frames " + c.value + " --data-dir " + path("d"));
            EXPECT_NE(r.status, 0) << mode << c.value;
            EXPECT_EQ(r.output, std::string(c.says) + "\n") << mode << c.value;
        }
    // The smallest allowed count, to show that the limit itself is accepted.
    EXPECT_EQ(run_game("--headless --frames 1 --data-dir " + path("d")).status, 0);
}

TEST(Script, ReadsEveryActionAndNamesTheFirstBadLine) {
    auto ok = platform::parse_script(
        "# comment\n\n30 tap 180 320\n31 press 10 10\n40 release 10 10\n41 hold 5 6 12\n50 back\n"
        "60 rtap 20 20\n90 screenshot out.png\n99 quit\n");
    ASSERT_EQ(ok.error, "");
    // Ten lines give eight actions, because the comment and the blank line are skipped. Index 3 is
    // the hold and index 6 the screenshot.
    ASSERT_EQ(ok.actions.size(), 8u);
    EXPECT_EQ(ok.actions[3].frames, 12);
    EXPECT_EQ(ok.actions[6].file, "out.png");

    struct Bad {
        const char* text;
        const char* line;
    };
    // In order: a missing coordinate, a frame that is no number, an unknown action, frame 0
    // although frames count from 1, a hold of no frames and a coordinate in words.
    for (Bad b : {Bad{"1 tap 1\n", "line 1"}, Bad{"1 back\nx tap 1 2\n", "line 2"},
                  Bad{"1 back\n2 back\n3 fly\n", "line 3"}, Bad{"0 back\n", "line 1"},
                  Bad{"4 hold 1 2 0\n", "line 1"}, Bad{"4 tap 1 two\n", "line 1"}}) {
        auto r = platform::parse_script(b.text);
        EXPECT_NE(r.error.find(b.line), std::string::npos) << b.text << " -> " << r.error;
        // Good lines before the bad one are dropped too, so half a script is never played.
        EXPECT_TRUE(r.actions.empty());
    }
}

TEST_F(AppTest, AnUnusableDataFolderStopsBeforeTheFirstFrame) {
    write("plain-file", "not a folder");
    struct Case {
        std::string dir;
        const char* says;
    };
    // A file where the folder should be, a folder below a file, and a name of 300 characters,
    // longer than common file systems allow.
    for (const Case& c : {Case{path("plain-file"), "is not a folder"},
                          Case{path("plain-file") + "/below", "cannot be made"},
                          Case{path(std::string(300, 'd')), "cannot be made"}}) {
        RunResult r = run_game("--headless --frames 5 --data-dir " + c.dir + " --screenshot " +
                               path("never.png"));
        EXPECT_EQ(WEXITSTATUS(r.status), 2) << c.dir;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
        // Exactly one line break means one message, with no further errors following from the
        // first.
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
        EXPECT_FALSE(fs::exists(dir / "never.png"));
    }
}

TEST_F(AppTest, AnUnreadableSaveOutlivesTheFirstAutosave) {
    fs::create_directories(dir / "data");
    std::string garbage(5000, '\0');
    // A fixed pattern of bytes from 0 to 250, the same in every run, so the moved file can be
    // compared byte for byte.
    for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = char((i * 7919) % 251);
    { std::ofstream(dir / "data" / "saves.ini", std::ios::binary) << garbage; }
    // Past the message box's time, the agreement, then the hub's first autosave.
    write("play.txt", "100 tap 300 462\n");
    RunResult r = run_game("--headless --frames 200 --clock 2026-05-01T08:30:00 --data-dir " +
                           path("data") + " --script " + path("play.txt"));
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("moved to"), std::string::npos) << r.output;
    // The ending is the time given with --clock, which makes the name of the moved file
    // predictable.
    EXPECT_EQ(slurp(dir / "data" / "saves.ini.damaged-20260501-083000"), garbage);
    // Shows that a new save was really written, without which the old file would have survived for
    // no reason worth testing.
    EXPECT_NE(slurp(dir / "data" / "saves.ini").find("[eula]\naccepted=1"), std::string::npos);
}

TEST(Script, TapPressesInItsFrameAndReleasesInTheNext) {
    auto r = platform::parse_script("2 tap 7 8\n5 hold 1 1 3\n");
    platform::ScriptPlayer p(r.actions);
    std::string seen;
    for (int f = 1; f <= 9; ++f) {
        auto in = p.at(f);
        seen += std::string(in.pressed ? "P" : "") + (in.held ? "H" : "") +
                (in.released ? "R" : "") + ".";
    }
    // One dot ends each frame. The tap presses in frame 2 and releases in 3. The hold of 3 presses
    // in frame 5, is held through 5, 6 and 7, and releases in 8.
    EXPECT_EQ(seen, ".PH.R..PH.H.H.R..");
}

}  // namespace

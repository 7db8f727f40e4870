/*
 * Checks a store of numbers kept under section and key, from writing through close() to reading
 * the file back. Values must survive bit for bit in any locale, sections and keys keep the order
 * of their first write, and damaged input costs only what cannot be read. A save replaces the old
 * file in one step, so a writer that is killed or runs out of room leaves the previous save whole.
 * The helpers set up what these tests need: throwaway folders, a decimal comma locale and a
 * process with a file size limit.
 */
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <ostream>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ini_store.h"

// POSIX leaves this declaration to the program; localedef is started with the same environment as
// the test.
extern char** environ;

namespace fs = std::filesystem;
using platform::IniStore;

namespace {

class TempDir {
  public:
    TempDir() {
        std::string tmpl = (fs::temp_directory_path() / "morvask-ini-XXXXXX").string();
        path_ = ::mkdtemp(tmpl.data());
    }
    ~TempDir() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }
    fs::path operator/(const char* name) const { return path_ / name; }

  private:
    fs::path path_;
};

// Binary mode and an explicit length put the bytes on disk as given, including "\r\n" and NUL
// characters.
void put_file(const fs::path& p, std::string_view text) {
    std::ofstream out(p, std::ios::binary);
    out.write(text.data(), std::streamsize(text.size()));
}

std::string get_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Directory order is unspecified, so compare the result directly only when one name is expected.
std::vector<std::string> names_in(const fs::path& dir) {
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    return out;
}

// Decimal comma for C++ streams, whatever C locale is found.
struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with value 3 means groups of three digits, so a stream using this facet prints
    // 12345 as 12.345.
    std::string do_grouping() const override { return "\3"; }
};

// A locale may load and still use a decimal point, so the separator itself is checked. After a
// failed match the C library is back in "C", ready for the next name.
bool try_c_locale(const char* name) {
    if (!std::setlocale(LC_ALL, name)) return false;
    if (std::strcmp(std::localeconv()->decimal_point, ",") == 0) return true;
    std::setlocale(LC_ALL, "C");
    return false;
}

// Builds a German locale with localedef when the machine has none, and points LOCPATH at it.
bool build_comma_locale() {
    // The fixed name lets later runs reuse the locale instead of building it again.
    fs::path cache = fs::temp_directory_path() / "morvask-comma-locale";
    if (!fs::exists(cache / "de_DE.UTF-8")) {
        // Built in a private folder and renamed into place, so another process never finds a
        // half-written locale under the shared name.
        std::string tmpl = (fs::temp_directory_path() / "morvask-locale-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) return false;
        std::string out = tmpl + "/de_DE.UTF-8";
        const char* argv[] = {"localedef", "-i", "de_DE", "-f", "UTF-8", out.c_str(), nullptr};
        pid_t pid = 0;
        if (posix_spawnp(&pid, "localedef", nullptr, nullptr, const_cast<char**>(argv), environ) !=
            0)
            return false;
        int status = 0;
        // The exit status is not consulted; try_c_locale() at the end decides whether a usable
        // locale came out.
        waitpid(pid, &status, 0);
        std::error_code ec;
        // Another test process may have won the race; either copy will do.
        fs::rename(tmpl, cache, ec);
        // After a successful rename nothing is left under this name. If another process got there
        // first, this clears away the copy that lost.
        fs::remove_all(tmpl, ec);
    }
    ::setenv("LOCPATH", cache.c_str(), 1);
    return try_c_locale("de_DE.UTF-8");
}

// Switches the C library and the C++ global locale to a decimal comma for one test.
class CommaLocale {
  public:
    CommaLocale() {
        for (const char* n : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE", "nl_NL.UTF-8"})
            if ((c_level_ = try_c_locale(n))) break;
        if (!c_level_) c_level_ = build_comma_locale();
        if (!c_level_)
            std::fprintf(stderr, "note: no comma C locale here; only the C++ locale uses one\n");
        // The new locale owns the facet and deletes it with its last reference, so there is no
        // delete here.
        std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    }
    ~CommaLocale() {
        // Both locales belong to the whole process, so without this the tests that run afterwards
        // would also format with commas.
        std::setlocale(LC_ALL, "C");
        std::locale::global(std::locale::classic());
    }
    bool c_level() const { return c_level_; }

  private:
    // False means only C++ streams use the comma, and the printf check in the test is skipped.
    bool c_level_ = false;
};

}  // namespace

TEST(IniStoreNumbers, EveryValueReadsBackExactlyUnderACommaLocale) {
    CommaLocale comma;
    {
        // A stream takes the global locale when it is constructed, so the probe has to be made
        // after CommaLocale.
        std::ostringstream probe;
        probe << 0.5;
        ASSERT_EQ(probe.str(), "0,5") << "the comma locale did not take effect";
        if (comma.c_level()) {
            char buf[16];
            std::snprintf(buf, sizeof buf, "%.1f", 0.5);
            ASSERT_STREQ(buf, "0,5");
        }
    }
    // These values strain formatting: integers past 2^53, where doubles are spaced 2 apart,
    // fractions with no exact binary form, and both ends of the range down to the smallest
    // subnormal.
    const std::vector<double> values = {-1,
                                        0,
                                        0.1,
                                        9007199254740994.0,  // 2^53 + 2
                                        2.5e16,
                                        5e101,
                                        9.99999e101,
                                        45678.123456789012,  // a date-time in days
                                        45678.123456789012 * 86400,
                                        1.0 / 3.0,
                                        -123456.5,
                                        DBL_MAX,
                                        DBL_MIN,
                                        DBL_TRUE_MIN,
                                        1e-300};
    TempDir dir;
    IniStore s;
    s.open(dir / "saves.ini");
    for (size_t i = 0; i < values.size(); ++i) s.write("numbers", std::to_string(i), values[i]);
    ASSERT_TRUE(s.close());

    std::string text = get_file(dir / "saves.ini");
    // The shortest text that reads back exactly is wanted: 0.1, not 0.10000000000000001.
    EXPECT_NE(text.find("=0.1\n"), std::string::npos) << text;
    EXPECT_EQ(text.find(','), std::string::npos) << text;

    IniStore r;
    r.open(dir / "saves.ini");
    for (size_t i = 0; i < values.size(); ++i) {
        // The default is not among the values, so a lost key cannot pass for a good read.
        double got = r.read("numbers", std::to_string(i), 12345);
        // Comparing bytes is stricter than ==, which would accept -0 for 0.
        EXPECT_EQ(std::memcmp(&got, &values[i], sizeof got), 0)
            << "value " << values[i] << " came back as " << got;
    }
}

TEST(IniStoreOrder, SectionsAndKeysKeepFirstWriteOrderAndExactNames) {
    TempDir dir;
    IniStore s;
    s.open(dir / "o.ini");
    s.write("global", "money", 1);
    s.write("canreset", "SM", 2);
    // Names are case-sensitive: SM and sm are two keys, and Global below is a section apart from
    // global.
    s.write("canreset", "sm", 3);
    s.write("global", "ore", 4);
    s.write("Global", "money", 5);
    s.write("global", "money", 6);  // replaced in place
    // Two blank lines separate sections, and none follow the last.
    EXPECT_EQ(s.text(),
              "[global]\nmoney=6\nore=4\n\n\n[canreset]\nSM=2\nsm=3\n\n\n[Global]\nmoney=5\n");
    EXPECT_EQ(s.section_count(), 3);
    EXPECT_EQ(s.key_count(), 5);
    ASSERT_TRUE(s.close());

    // Reopened, the file keeps its order and new keys go after the old ones.
    s.open(dir / "o.ini");
    EXPECT_EQ(s.read("canreset", "SM", 0), 2);
    EXPECT_EQ(s.read("canreset", "sm", 0), 3);
    s.write("canreset", "SM", 7);
    s.write("canreset", "new", 8);
    s.write("global", "money", 9);
    EXPECT_EQ(
        s.text(),
        "[global]\nmoney=9\nore=4\n\n\n[canreset]\nSM=7\nsm=3\nnew=8\n\n\n[Global]\nmoney=5\n");
}

// Each name would change meaning in the file. Key "k=v" would be written as k=v=1, which no longer
// shows where the key ends, and " padded" would lose its space, since reading trims around names.
TEST(IniStoreOrder, NamesThatCouldNotReadBackAreRefused) {
    IniStore s;
    s.write("a]b", "k", 1);
    s.write("s", "k=v", 1);
    s.write("s", "line\nbreak", 1);
    s.write("s", "", 1);
    s.write("s", " padded", 1);
    EXPECT_EQ(s.key_count(), 0);
    EXPECT_EQ(s.text(), "");
}

struct BadInput {
    // Also used as the gtest case name, so only letters, digits and underscores will do.
    const char* name;
    std::string content;
    double money;  // expected read of global/money with default -7
};

// gtest finds this through the type's namespace, so it has to stay beside BadInput; failures then
// show the case name instead of raw bytes.
void PrintTo(const BadInput& b, std::ostream* os) {
    *os << b.name;
}

class IniStoreBadInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(IniStoreBadInput, LoadsWhatItCanAndDefaultsTheRest) {
    TempDir dir;
    put_file(dir / "saves.ini", GetParam().content);
    IniStore s;
    s.open(dir / "saves.ini");
    // No case stores -7, so getting it back means the value was refused or never found.
    EXPECT_EQ(s.read("global", "money", -7), GetParam().money);
    EXPECT_EQ(s.read("global", "absent", -7), -7);
    // Whatever was read, writing and closing still produces a file that reads back.
    s.write("global", "ore", 3);
    ASSERT_TRUE(s.close());
    s.open(dir / "saves.ini");
    EXPECT_EQ(s.read("global", "ore", 0), 3);
}

std::string binary_junk() {
    std::string s;
    unsigned x = 12345;
    for (int i = 0; i < 4096; ++i) {
        // Unsigned arithmetic wraps, and the seed is fixed, so each run gets the same bytes. Bits
        // 16 to 23 are used because the low bits of such a generator repeat quickly.
        x = x * 1103515245u + 12345u;
        s.push_back(char(x >> 16));
    }
    return s;
}

// A value must be a finite number from end to end, so 12abc, 1,5 and 1e400 all give the default,
// while a last line without a newline still counts. Lines a megabyte long must not hide money=2
// between them. The count 25 in nul_bytes takes in 17 bytes of good text, three NULs, "junk" and
// the literal's closing NUL; there even the sound money=5 line is not used. The byte order mark
// has to be skipped, or the first line would not be seen as a section.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniStoreBadInput,
    ::testing::Values(
        BadInput{"plain", "[global]\nmoney=12.5\n", 12.5},
        BadInput{"truncated_mid_key", "[global]\nmoney=12\nor", 12},
        BadInput{"truncated_mid_value", "[global]\nore=1\nmoney=1.2", 1.2},
        BadInput{"truncated_mid_section", "[global]\nmoney=4\n[glo", 4},
        BadInput{"crlf_line_ends", "[global]\r\nmoney=8\r\n", 8},
        BadInput{"quoted_and_plus", "[global]\nmoney=\"+5\"\n", 5},
        BadInput{"spaces_around", "[global]\n  money  =  9  \n", 9},
        BadInput{"lines_not_ini", "hello world\n===\n[global]\nnot a pair\nmoney=3\n", 3},
        BadInput{"text_value", "[global]\nmoney=lots\n", -7},
        BadInput{"partly_a_number", "[global]\nmoney=12abc\n", -7},
        BadInput{"comma_decimal", "[global]\nmoney=1,5\n", -7},
        BadInput{"nan", "[global]\nmoney=nan\n", -7}, BadInput{"inf", "[global]\nmoney=inf\n", -7},
        BadInput{"minus_inf", "[global]\nmoney=-inf\n", -7},
        BadInput{"overflow", "[global]\nmoney=1e400\n", -7},
        BadInput{"hex", "[global]\nmoney=0x10\n", -7},
        BadInput{"empty_value", "[global]\nmoney=\n", -7}, BadInput{"empty_file", "", -7},
        BadInput{"over_long_line",
                 "[global]\n" + std::string(1 << 20, 'k') + "=1\nmoney=2\n" +
                     "x=" + std::string(1 << 20, '9') + "\n",
                 2},
        BadInput{"nul_bytes", std::string("[global]\nmoney=5\n\0\0\0junk", 25), -7},
        BadInput{"binary_junk", binary_junk(), -7},
        BadInput{"utf8_bom", "\xEF\xBB\xBF[global]\nmoney=6\n", 6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IniStoreFiles, MissingFileIsAnEmptyStoreAndReadingWritesNothing) {
    TempDir dir;
    IniStore s;
    s.open(dir / "local.ini");
    EXPECT_EQ(s.section_count(), 0);
    EXPECT_EQ(s.read("cloud", "timer", 0), 0);
    EXPECT_FALSE(s.has("cloud", "timer"));
    // With nothing written, closing succeeds and creates no file.
    EXPECT_TRUE(s.close());
    EXPECT_FALSE(fs::exists(dir / "local.ini"));

    s.open(dir / "local.ini");
    s.write("cloud", "timer", 900);
    EXPECT_TRUE(s.has("cloud", "timer"));
    EXPECT_TRUE(s.close());
    EXPECT_EQ(get_file(dir / "local.ini"), "[cloud]\ntimer=900\n");
    // Closing empties the store.
    EXPECT_EQ(s.key_count(), 0);
    EXPECT_EQ(s.read("cloud", "timer", -1), -1);
}

TEST(IniStoreFiles, MissingFolderOrUnreadableTargetIsReportedAndHarmless) {
    TempDir dir;
    IniStore s;
    s.open(dir / "no" / "such" / "saves.ini");
    EXPECT_EQ(s.read("global", "money", 1), 1);
    s.write("global", "money", 2);
    // Missing folders are not created, so the save fails and close() says so.
    EXPECT_FALSE(s.close());
    EXPECT_FALSE(fs::exists(dir / "no"));

    // A folder where the file should be is neither read nor replaced.
    fs::create_directories(dir / "saves.ini" / "inner");
    s.open(dir / "saves.ini");
    EXPECT_EQ(s.section_count(), 0);
    s.write("global", "money", 2);
    EXPECT_FALSE(s.close());
    EXPECT_TRUE(fs::is_directory(dir / "saves.ini" / "inner"));
    // Also shows that the failed save left no temporary file behind.
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"saves.ini"});
}

TEST(IniStoreFiles, WholeTextHelpersReplaceAtomicallyAndLeaveNoTemporaryFile) {
    TempDir dir;
    // A missing file gives no value at all, which callers can tell apart from an empty file.
    EXPECT_FALSE(platform::read_text_file(dir / "saves.ini").has_value());
    ASSERT_TRUE(platform::write_text_file_atomic(dir / "saves.ini", "[a]\nb=1\n"));
    ASSERT_TRUE(platform::write_text_file_atomic(dir / "saves.ini", "[a]\nb=2\n"));
    EXPECT_EQ(platform::read_text_file(dir / "saves.ini").value_or(""), "[a]\nb=2\n");
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"saves.ini"});

    IniStore s;
    s.set_text("[x]\ny=3\n[x]\nz=4\n");
    // The repeated section is merged into the first one.
    EXPECT_EQ(s.text(), "[x]\ny=3\nz=4\n");
}

// What a load keeps is what reads back the same: numbers in our own form under sound names.
// Keys after a broken section line belong to no section we could name, so they go too.
TEST(IniStoreFiles, LoadingKeepsOnlyWhatReadsBackTheSame) {
    IniStore s;
    // Here x loses its plus sign, z its quotes and trailing zero, and y goes because it is no
    // number. Section b has no keys and is not written. "[c" is broken, so k=1 is dropped until
    // [e] starts a sound section. A key may begin with a bracket, so ]f stays.
    s.set_text("; a note\n[a]\nx = +5\ny=lots\nz=\"0.50\"\n[b]\n[c\n]d]\nk=1\n[e]\n]f=2\n");
    EXPECT_EQ(s.text(), "[a]\nx=5\nz=0.5\n\n\n[e]\n]f=2\n");
    EXPECT_FALSE(s.has("a", "y"));
    IniStore again;
    again.set_text(s.text());
    // Loading the store's own text must change nothing more.
    EXPECT_EQ(again.text(), s.text());
}

namespace {

// Fills a store with far more than the file-size limit lets through.
void write_big_save(const fs::path& file) {
    IniStore s;
    s.open(file);
    // 20000 lines of at least six bytes each come to over 120000 bytes, far past the 4096 limit.
    for (int i = 0; i < 20000; ++i) s.write("big", std::to_string(i), i + 0.5);
    // Ends the child at once, without destructors or exit handlers; code 3 tells the parent that
    // close() reported failure.
    std::_Exit(s.close() ? 0 : 3);
}

void limit_file_size(rlim_t bytes) {
    // The limit holds for the whole process, so this is called only inside EXPECT_EXIT, whose
    // statement runs in a child; the parent can still write freely.
    rlimit lim{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &lim);
}

}  // namespace

// gtest runs suites whose names end in DeathTest before the others.
TEST(IniStoreCrashDeathTest, CrashWhileWritingLeavesTheOldFileWhole) {
    TempDir dir;
    const std::string old_text = "[global]\nmoney=42\n";
    put_file(dir / "saves.ini", old_text);

    // The kernel kills the writer once the new file passes 4 KiB, before any rename.
    EXPECT_EXIT(
        {
            limit_file_size(4096);
            write_big_save(dir / "saves.ini");
        },
        ::testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(get_file(dir / "saves.ini"), old_text);

    // The same failure with the signal ignored is reported by close().
    EXPECT_EXIT(
        {
            std::signal(SIGXFSZ, SIG_IGN);
            limit_file_size(4096);
            write_big_save(dir / "saves.ini");
        },
        ::testing::ExitedWithCode(3), "");
    // With the signal ignored, the write fails with an error instead, and the old save must
    // survive that as well.
    EXPECT_EQ(get_file(dir / "saves.ini"), old_text);

    // A temporary file the crash left behind does not disturb later saves.
    IniStore s;
    s.open(dir / "saves.ini");
    EXPECT_EQ(s.read("global", "money", 0), 42);
    s.write("global", "money", 43);
    ASSERT_TRUE(s.close());
    s.open(dir / "saves.ini");
    EXPECT_EQ(s.read("global", "money", 0), 43);
}

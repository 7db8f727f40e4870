/*
 * Checks what state::save puts on disk and what state::load takes back, through missing files, odd
 * values and failed writes. The layout is spelled out by hand and compared with a golden file,
 * which a new game's save must match byte for byte. Other tests build a state with the save_test
 * helpers, save it into a TempDir and read the result through the store, through layout_of or into
 * a second state. One save call writes both saves.ini and local.ini, but load reads back only the
 * first; the cloud timer has its own reader.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <charconv>
#include <csignal>
#include <cstring>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/debug_log.h"
#include "platform/ini_store.h"
#include "platform/services.h"
#include "save_test_util.h"
#include "state/save_file.h"
#include "state/saved_fields.h"

namespace {

using save_test::kNow;
using save_test::TempDir;

// One ini section with its keys in file order. The defaulted comparison makes order count, so the
// same keys in another order are a mismatch.
struct Section {
    std::string name;
    std::vector<std::string> keys;
    bool operator==(const Section&) const = default;
};

// Both ends are included: numbers(1, 3) gives "1", "2", "3". A first above last gives an empty
// list.
std::vector<std::string> numbers(int first, int last) {
    std::vector<std::string> out;
    for (int i = first; i <= last; ++i) out.push_back(std::to_string(i));
    return out;
}

// The file as the game lays it out: sections in order of first write, each with its keys in
// order of first write. Spelled out here on its own so that a slip in the save table shows.
std::vector<Section> expected_layout() {
    std::vector<Section> s;
    auto add = [&](std::string name, std::vector<std::string> keys) {
        s.push_back({std::move(name), std::move(keys)});
    };
    // An item is a section of its own with a single key, so items("shop1item", 999, 999) adds just
    // [shop1item999].
    auto items = [&](const std::string& prefix, int first, int last) {
        for (int i = first; i <= last; ++i) add(prefix + std::to_string(i), {"level"});
    };
    const std::vector<std::string> parts = {"chain",    "gem",    "enchant",
                                            "chainrar", "gemrar", "enchantrar"};
    const std::vector<std::string> tools = {"dig", "lumber", "attack"};
    const std::vector<std::string> resources = {"ore", "lumber", "leather"};

    add("canreset", {"SM"});
    add("au", {"killed"});
    add("options", {"particles", "dmgtext"});
    add("petxpcur", numbers(1, 39));
    add("petlevel", numbers(1, 39));
    add("hat", {"equipped"});
    add("strangeminerals", {"collected"});
    // Keys 9 and 10 do not exist here, which is why the list is written out instead of built by
    // numbers.
    add("leg2collected", {"1", "2", "3", "4", "5", "6", "7", "8", "11"});
    add("sizeenemy", {"killed"});
    add("richenemy", {"killed"});
    add("legendaryenemy", {"killed"});
    add("amuletslot", {"selected"});
    add("tomeslot", {"selected"});
    add("eula", {"accepted"});
    add("pet", {"ID"});
    add("daily", {"floor", "open", "reward", "rewardclaimed", "claimedlasttime"});
    for (const char* name :
         {"amulet", "amulet1", "amulet2", "amulet3", "tome", "tome1", "tome2", "tome3"})
        add(name, parts);
    add("curr", {"enchants"});
    add("multi", {"buy"});
    add("cheat", {"clicked"});
    add("time", {"now", "shown"});
    add("nykyaika1", {"aika"});
    add("nykyaika2", {"aika"});
    add("highest", {"craftlevels"});
    add("tutorial", {"level"});
    add("prestige", {"curtotal"});
    add("wealth", {"level"});
    add("ores", {"foundtotal"});
    add("trees", {"foundtotal"});
    add("enemies", {"foundtotal"});
    add("amber", {"collected"});
    add("sold", {"ores", "lumber", "leather"});
    add("play", {"time"});
    add("times", {"retired"});
    add("ore", {"depleted"});
    add("tree", {"depleted"});
    add("enemy", {"depleted"});
    add("orecollected", numbers(1, 49));
    add("treecollected", numbers(1, 49));
    add("enemycollected", numbers(1, 49));
    add("ad", {"timer"});
    add("global", {"money", "ore", "lumber", "leather", "music", "autosell", "language"});
    add("selllvl", resources);
    add("power", tools);
    add("speed", tools);
    add("materiallvl", tools);
    add("armor", {"lvl"});
    add("autosell", {"ores", "lumber", "leather"});
    items("shop1item", 1, 24);
    items("shop1item", 999, 999);
    items("shop2item", 1, 59);
    // The three calls for this shop leave gaps at 23 to 25 and at 27 to 29; filling them in would
    // add sections that the save does not have.
    items("shop3item", 1, 22);
    items("shop3item", 26, 26);
    items("shop3item", 30, 36);
    items("shop4item", 1, 14);
    // The five ranges hold 37, 39, 49, 49 and 49 items, 223 sections in all.
    items("shopthitem", 1, 37);
    items("shopthitem", 101, 139);
    items("shopthitem", 201, 249);
    items("shopthitem", 301, 349);
    items("shopthitem", 401, 449);
    add("craftleveldmg", {"dig", "lumber", "leather"});
    add("universal", {"dmglvl"});
    add("legacy", {"money"});
    add("legacy2", {"money"});
    add("premium", {"money"});
    add("craft1", {"xpcur", "level"});
    add("craft2", {"xpcur", "level"});
    add("craft3", {"xpcur", "level"});
    // The whole block for prefix 2 comes before the block for 3, eight sections each. The prefixed
    // global section has four keys, without the music, autosell and language settings, which exist
    // once.
    for (std::string p : {"2", "3"}) {
        add(p + "craftleveldmg", {"dig", "lumber", "leather"});
        add(p + "universal", {"dmglvl"});
        add(p + "global", {"money", "ore", "lumber", "leather"});
        add(p + "selllvl", resources);
        add(p + "power", tools);
        add(p + "speed", tools);
        add(p + "materiallvl", tools);
        add(p + "armor", {"lvl"});
    }
    add("alt", {"universe"});
    return s;
}

// Reads ini text line by line, without the store, to see exactly what is on disk.
std::vector<Section> layout_of(const std::string& text, std::vector<std::string>* values) {
    std::vector<Section> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        if (line.front() == '[') {
            // The substring drops both brackets: "[global]" has 8 characters, so 6 are taken from
            // position 1.
            out.push_back({line.substr(1, line.size() - 2), {}});
            continue;
        }
        const auto eq = line.find('=');
        // A key line needs a section before it, since out.back() on an empty vector is undefined.
        // Such a line, or one without an equals sign, is reported as a failure and skipped so that
        // the rest is still read.
        if (out.empty() || eq == std::string::npos) {
            ADD_FAILURE() << "stray line: " << line;
            continue;
        }
        out.back().keys.push_back(line.substr(0, eq));
        // Values go into one flat list across all sections, in file order; a caller that passes
        // null gets the layout alone.
        if (values) values->push_back(line.substr(eq + 1));
    }
    return out;
}

std::string golden() {
    return save_test::read_file(save_test::data_folder() / "new_game_saves.ini");
}

TEST(SaveFile, NewGameMatchesGoldenFile) {
    TempDir dir;
    auto g = save_test::new_game(kNow);
    ASSERT_TRUE(state::save(*g, dir.path()).ok());
    const std::string written = save_test::read_file(dir.file("saves.ini"));
    // Checked before the comparison, so that a missing golden file is reported as such and not as
    // a difference over the whole text.
    ASSERT_FALSE(golden().empty()) << "golden file missing";
    EXPECT_EQ(written, golden());
}

TEST(SaveFile, GoldenFileHoldsEverySectionAndKeyInOrder) {
    std::vector<std::string> values;
    const auto layout = layout_of(golden(), &values);
    const auto expected = expected_layout();

    std::size_t keys = 0;
    for (const auto& s : layout) keys += s.keys.size();
    // The fixed totals guard against the golden file and the list above losing the same section
    // together. Of the 431 sections, 351 are shop items with one key each.
    EXPECT_EQ(layout.size(), 431u);
    EXPECT_EQ(keys, 754u);
    EXPECT_EQ(expected.size(), 431u);

    // The bound is the shorter list, so neither index runs past its end; the size check after the
    // loop catches a tail. The assert stops at the first mismatch, because one missing section
    // shifts all that follow it.
    for (std::size_t i = 0; i < std::min(layout.size(), expected.size()); ++i)
        ASSERT_EQ(layout[i], expected[i]) << "section " << i << " is [" << layout[i].name << "]";
    EXPECT_EQ(layout.size(), expected.size());

    std::set<std::string> names;
    for (const auto& s : layout) EXPECT_TRUE(names.insert(s.name).second) << s.name << " twice";
    for (const auto& v : values) {
        double d = 0;
        // The parse has to use up the whole value. "12x" would give 12 without an error but stop
        // one character short of the end, and so fails on the pointer check.
        auto res = std::from_chars(v.data(), v.data() + v.size(), d);
        EXPECT_TRUE(res.ec == std::errc() && res.ptr == v.data() + v.size()) << v;
    }
}

TEST(SaveFile, LocalFileHoldsOnlyTheCloudTimer) {
    TempDir dir;
    auto g = save_test::new_game();
    g->cloudtimer = 612.5;
    ASSERT_TRUE(state::save(*g, dir.path()).ok());

    const auto layout = layout_of(save_test::read_file(dir.file("local.ini")), nullptr);
    EXPECT_EQ(layout, (std::vector<Section>{{"cloud", {"timer"}}}));
    EXPECT_EQ(state::read_cloud_timer(dir.path()), 612.5);

    // A damaged local.ini is written whole again by the next save.
    save_test::write_file(dir.file("local.ini"), "[cloud]\ntimer=612.5\njunk=1\n");
    ASSERT_TRUE(state::save(*g, dir.path()).ok());
    EXPECT_EQ(layout_of(save_test::read_file(dir.file("local.ini")), nullptr),
              (std::vector<Section>{{"cloud", {"timer"}}}));
    g->cloudtimer = 899;
    ASSERT_TRUE(state::save(*g, dir.path()).ok());
    EXPECT_EQ(state::read_cloud_timer(dir.path()), 899);

    // load never touches the cool-down: it stays with the device through a cloud download.
    g->cloudtimer = 77;
    // local.ini holds 899 at this point, so a load that read it would turn the 77 into 899.
    state::load(*g, dir.path(), kNow);
    EXPECT_EQ(g->cloudtimer, 77);
}

TEST(SaveFile, MissingLocalFileGivesNoCooldown) {
    TempDir dir;
    EXPECT_EQ(state::read_cloud_timer(dir.path()), 0);
    // A timer that is no number counts the same as no file: the cool-down is 0, and no NaN gets
    // into later arithmetic.
    save_test::write_file(dir.file("local.ini"), "[cloud]\ntimer=nan\n");
    EXPECT_EQ(state::read_cloud_timer(dir.path()), 0);
}

TEST(SaveFile, EverySavedFieldRoundTripsExactly) {
    // The seeds are fixed, so a failure names values that come back on the next run.
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
        auto g = save_test::fresh_state();
        save_test::scramble_saved_fields(*g, seed);
        // Keep slot 1 holding a part so the old-amulet move cannot apply.
        g->amulet_chain_[1] = 7;

        TempDir dir;
        ASSERT_TRUE(state::save(*g, dir.path()).ok());
        auto back = save_test::fresh_state();
        // The clock given to load is 100 days past kNow, so a field filled from the clock instead
        // of from the file would stand out.
        state::load(*back, dir.path(), kNow + 100);

        for (const auto& f : state::saved_fields()) {
            const double a = f.get(*g), b = f.get(*back);
            // Compares the bytes of the doubles. With == a value of -0.0 would pass for 0.0, and a
            // last digit lost in the text is caught here as well.
            EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0)
                << "[" << f.section << "] " << f.key << ": wrote " << a << ", read " << b;
        }
    }
}

// Keys that look alike but belong to different fields.
TEST(SaveFile, EachFieldGoesToItsOwnKey) {
    using G = GameState;
    // Ties a member pointer to the section and key it must be written under, so one loop can set
    // the fields and another can look them up.
    struct Case {
        double G::*field;
        const char* section;
        const char* key;
    };
    const Case cases[] = {
        {&G::ores, "global", "ore"},
        {&G::sold_ores, "sold", "ores"},
        {&G::auto_sell_ores, "autosell", "ores"},
        {&G::auto_sell, "global", "autosell"},
        {&G::sell_level_ore, "selllvl", "ore"},
        {&G::ukko_power_attack, "power", "attack"},
        {&G::ukko_speed_attack, "speed", "attack"},
        {&G::ukko_material_attack, "materiallvl", "attack"},
        {&G::ukko_damage_level_leather, "craftleveldmg", "leather"},
        {&G::ukko_speed_lumber, "speed", "lumber"},
        {&G::daily_can_reset_SM, "canreset", "SM"},
        {&G::pet_id, "pet", "ID"},
        {&G::time, "time", "shown"},
        {&G::timenow, "time", "now"},
        {&G::playtime, "play", "time"},
        {&G::nyky_aika, "nykyaika1", "aika"},
        {&G::nyky_aika2, "nykyaika2", "aika"},
        {&G::daily_cave_floor_reached, "daily", "floor"},
        {&G::DAILY_mine_open, "daily", "open"},
        {&G::daily_reward_claimed_last_time, "daily", "claimedlasttime"},
        {&G::legacy, "legacy", "money"},
        {&G::legacy2, "legacy2", "money"},
        {&G::premiummoney, "premium", "money"},
        {&G::enchants, "curr", "enchants"},
        {&G::craft_xp_cur_2, "craft2", "xpcur"},
        {&G::craft_level_3, "craft3", "level"},
        {&G::amulet_gem_rarity, "amulet", "gemrar"},
        {&G::tome_enchant, "tome", "enchant"},
        {&G::depleted_tree_total, "tree", "depleted"},
        {&G::trees_found_total, "trees", "foundtotal"},
        {&G::sizeable_enemies_killed, "sizeenemy", "killed"},
        {&G::money_2, "2global", "money"},
        {&G::money_3, "3global", "money"},
        {&G::leather_2, "2global", "leather"},
        {&G::ukko_damage_level_dig_2, "2craftleveldmg", "dig"},
        {&G::universal_damage_level_3, "3universal", "dmglvl"},
        {&G::sell_level_lumber_3, "3selllvl", "lumber"},
        {&G::ukko_material_lumber_2, "2materiallvl", "lumber"},
        {&G::ukko_speed_attack_3, "3speed", "attack"},
        {&G::armor_level_2, "2armor", "lvl"},
        {&G::armor_level_3, "3armor", "lvl"},
        {&G::universe, "alt", "universe"},
    };
    auto g = save_test::new_game();
    double v = 1000;
    // The fields get 1001, 1002 and so on, all different, so two fields that swapped keys both
    // fail. The reading loop restarts at 1000 and must walk the cases in the same order.
    for (const Case& c : cases) (*g).*c.field = ++v;
    g->shop1_item_level_[999] = 1;
    g->shopth_item_level_[449] = 3;
    g->legacy_2_collected_[11] = 1;
    g->amulet_enchant_rarity_[3] = 9;
    g->tome_gem_[2] = 17;
    // 5e20 is beyond the range of a 64-bit integer, so it survives only if the text keeps it as a
    // floating-point value.
    g->collected_enemy_[49] = 5e20;

    platform::IniStore ini;
    // Goes through the text alone, so a wrong key is not mixed up with trouble in writing files.
    ini.set_text(state::save_text(*g));
    v = 1000;
    for (const Case& c : cases)
        EXPECT_EQ(ini.read(c.section, c.key, 0), ++v) << c.section << " " << c.key;
    EXPECT_EQ(ini.read("shop1item999", "level", 0), 1);
    EXPECT_EQ(ini.read("shopthitem449", "level", 0), 3);
    EXPECT_EQ(ini.read("leg2collected", "11", 0), 1);
    EXPECT_EQ(ini.read("amulet3", "enchantrar", 0), 9);
    EXPECT_EQ(ini.read("tome2", "gem", 0), 17);
    EXPECT_EQ(ini.read("enemycollected", "49", 0), 5e20);
}

// Every saved field that a new game does not start at 0, read from a missing file.
TEST(SaveFile, MissingFileGivesEveryNewGameValue) {
    // Holds the exceptions: a saved field whose section and key are not in this map is expected to
    // be 0.
    std::map<std::pair<std::string, std::string>, double> non_zero;
    auto one = [&](const std::string& s, const std::string& k) { non_zero[{s, k}] = 1; };
    // The empty prefix is the unprefixed set of sections. The speed and materiallvl sections are
    // left out on purpose, as they start at 0 in all three sets.
    for (std::string p : {"", "2", "3"}) {
        for (const char* r : {"ore", "lumber", "leather"}) one(p + "selllvl", r);
        for (const char* t : {"dig", "lumber", "attack"}) one(p + "power", t);
        one(p + "armor", "lvl");
        one(p + "universal", "dmglvl");
    }
    for (const char* c : {"craft1", "craft2", "craft3"}) one(c, "level");
    for (int p = 1; p <= 39; ++p) one("petlevel", std::to_string(p));
    one("pet", "ID");
    one("shopthitem101", "level");
    // Item 18 is missing from this run of numbers because it starts at 0, which is checked again
    // by index below.
    for (int i : {12, 13, 14, 15, 16, 17, 19, 31, 32, 36})
        one("shop3item" + std::to_string(i), "level");
    one("amuletslot", "selected");
    one("tomeslot", "selected");
    one("multi", "buy");
    one("daily", "reward");
    one("global", "music");
    one("options", "particles");
    one("options", "dmgtext");
    one("global", "language");
    for (const char* r : {"ores", "lumber", "leather"}) one("autosell", r);
    non_zero[{"daily", "claimedlasttime"}] = -1;
    // Two units are in use: time/now and nykyaika1 count seconds, nykyaika2 counts days, hence the
    // factor of 86400 on the first two.
    non_zero[{"time", "now"}] = kNow * 86400;
    non_zero[{"nykyaika1", "aika"}] = kNow * 86400;
    non_zero[{"nykyaika2", "aika"}] = kNow;

    auto g = save_test::new_game(kNow);
    std::size_t seen = 0;
    for (const auto& f : state::saved_fields()) {
        auto it = non_zero.find({f.section, f.key});
        const double want = it == non_zero.end() ? 0 : it->second;
        // Adds 1 for each field found in the map. A misspelt key in the list would never be looked
        // up and its mistake would go unnoticed, so the count has to reach the size of the map.
        seen += it != non_zero.end();
        EXPECT_EQ(f.get(*g), want) << "[" << f.section << "] " << f.key;
    }
    EXPECT_EQ(seen, non_zero.size()) << "a listed key is not in the save table";

    EXPECT_EQ(g->pet_level_[39], 1);
    EXPECT_EQ(g->shop3_item_level_[18], 0);  // owned only by the controller's derivation
    EXPECT_EQ(g->shopth_item_level_[101], 1);
    EXPECT_EQ(g->eula_accepted, 0);
}

TEST(SaveFile, KeysMissingFromAFileLoadNewGameValuesAndAreWrittenBack) {
    TempDir dir;
    // Two known keys and one stranger. Everything else has to be filled in by load, and the
    // stranger must be gone after the save, as the full key count and the has check show.
    save_test::write_file(dir.file("saves.ini"),
                          "[global]\nmoney=500\n[petlevel]\n3=12\n[stray]\nkey=4\n");
    auto g = save_test::fresh_state();
    state::load(*g, dir.path(), kNow);
    EXPECT_EQ(g->money, 500);
    EXPECT_EQ(g->pet_level_[3], 12);
    EXPECT_EQ(g->pet_level_[4], 1);
    EXPECT_EQ(g->nyky_aika2, kNow);  // no time away is counted
    EXPECT_EQ(g->timenow, kNow * 86400);

    ASSERT_TRUE(state::save(*g, dir.path()).ok());
    platform::IniStore ini;
    ini.open(dir.file("saves.ini"));
    EXPECT_EQ(ini.section_count(), 431);
    EXPECT_EQ(ini.key_count(), 754);
    EXPECT_EQ(ini.read("global", "money", 0), 500);
    EXPECT_EQ(ini.read("petlevel", "4", 0), 1);
    EXPECT_FALSE(ini.has("stray", "key"));
}

TEST(SaveFile, CheatFlagIsWrittenBackAsRead) {
    TempDir dir;
    // A fractional value shows that the field is carried as a number: squeezing it to 0 or 1, or
    // to a whole number, would change it.
    save_test::write_file(dir.file("saves.ini"), "[cheat]\nclicked=42.5\n");
    auto g = save_test::fresh_state();
    state::load(*g, dir.path(), kNow);
    ASSERT_TRUE(state::save(*g, dir.path()).ok());
    platform::IniStore ini;
    ini.open(dir.file("saves.ini"));
    EXPECT_EQ(ini.read("cheat", "clicked", 0), 42.5);
}

TEST(SaveFile, SaveCreatesAMissingDataFolder) {
    TempDir dir;
    // Two levels are missing, so creating just the last folder would not be enough.
    const auto nested = dir.path() / "a" / "b";
    auto g = save_test::new_game();
    EXPECT_TRUE(state::save(*g, nested).ok());
    EXPECT_TRUE(std::filesystem::exists(nested / "saves.ini"));
}

// A disk that fills up mid-write: the file size limit makes every write past it fail.
class FullDisk {
  public:
    // By default SIGXFSZ ends the process, so it is ignored before the limit drops; a write past
    // the limit then returns an error as a full disk would. The limit covers the whole process,
    // test output to a file included, so keep the object's life short.
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit l = old_;
        // Only the soft limit is lowered. The hard limit stays, which lets the destructor raise
        // the soft one again without special rights.
        l.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &l);
    }
    // Undoes the steps in reverse: the limit is lifted while the signal is still ignored, so no
    // write in between can end the process.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, old_handler_);
    }

  private:
    rlimit old_{};
    void (*old_handler_)(int) = nullptr;
};

// A value that is no number is never written: it would read back as missing, the gold or
// stock lost. The last good file stays, and the game's own guard saturates what play made.
TEST(SaveFile, ANonFiniteValueKeepsTheLastGoodFile) {
    for (const double bad :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()}) {
        TempDir dir;
        auto g = save_test::new_game();
        g->money = 123;
        ASSERT_TRUE(state::save(*g, dir.path()).ok());
        const std::string before = save_test::read_file(dir.file("saves.ini"));
        // Money changes along with the bad value. If save merely skipped the bad key, the file
        // would show 456; unchanged bytes prove that the whole write was refused.
        g->lumber = bad;
        g->money = 456;
        EXPECT_FALSE(state::save(*g, dir.path()).saves_written) << bad;
        EXPECT_EQ(save_test::read_file(dir.file("saves.ini")), before) << bad;
    }
}

TEST(SaveFile, FailedSaveLeavesThePreviousFileWhole) {
    TempDir dir;
    auto g = save_test::new_game();
    g->money = 123;
    g->cloudtimer = 5;
    ASSERT_TRUE(state::save(*g, dir.path()).ok());
    const std::string before = save_test::read_file(dir.file("saves.ini"));
    const std::string local_before = save_test::read_file(dir.file("local.ini"));

    g->money = 456;
    g->cloudtimer = 900;
    state::SaveResult r;
    platform::DebugLog log;
    {
        // Lives just for the one save call. The checks below run after the limit is lifted, and r
        // and log are declared outside so that they outlast it.
        FullDisk full(10);  // fewer bytes than either file needs
        r = state::save(*g, dir.path(), &log);
    }
    EXPECT_FALSE(r.saves_written);
    EXPECT_FALSE(r.local_written);
    // True if some log line mentions the file name. Both files fail in this one save, and each
    // failure has to be logged.
    auto logged = [&](std::string_view name) {
        for (const auto& line : log.lines())
            if (line.find(name) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(logged("saves.ini"));
    EXPECT_TRUE(logged("local.ini"));
    EXPECT_EQ(save_test::read_file(dir.file("saves.ini")), before);
    EXPECT_EQ(save_test::read_file(dir.file("local.ini")), local_before);
    // Nothing half-written is left lying beside it either.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path()))
        ++entries;
    // The two are saves.ini and local.ini; a leftover temporary file would make it three.
    EXPECT_EQ(entries, 2);

    auto back = save_test::fresh_state();
    state::load(*back, dir.path(), kNow);
    EXPECT_EQ(back->money, 123);
}

}  // namespace

namespace {

// Covers the overloads that take their folder and clock from Services. The first load finds an
// empty folder, so its clock fields come straight from the service's clock.
TEST(SaveFile, ServicesGiveTheFolderClockAndLog) {
    TempDir dir;
    platform::ServicesConfig cfg;
    cfg.data_dir = dir.path();
    cfg.clock = "2026-03-02T12:00:00";
    platform::Services services(cfg);

    auto g = save_test::fresh_state();
    state::load(*g, services);
    EXPECT_EQ(g->nyky_aika2, services.clock().now_days());
    EXPECT_EQ(g->timenow, services.clock().now_seconds());

    g->money = 77;
    ASSERT_TRUE(state::save(*g, services).ok());
    // Moves the clock on an hour, so that the reset's time differs from that of the first load.
    services.clock().advance(3600);
    state::reset(*g, services);
    EXPECT_EQ(g->money, 0);
    EXPECT_EQ(g->nyky_aika2, services.clock().now_days());

    // The reset has not been saved, so the file still holds the 77 written before it.
    state::load(*g, services);
    EXPECT_EQ(g->money, 77);
}

}  // namespace

/*
 * Feeds broken save files to the loader and checks that the game can go on from what comes out.
 * Each case pairs a text with a check: the text is written as saves.ini in a fresh folder and
 * loaded, and the check looks at the resulting state. The shared test body then runs the stored
 * indices through their lookups, requires finite values in the saved fields, and saves again to
 * see that a complete file results. A directory standing where the file should be is tried
 * separately, since no text can be written there.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "platform/ini_store.h"
#include "save_test_util.h"
#include "state/save_file.h"
#include "state/saved_fields.h"
#include "state/saved_indices.h"

namespace {

using save_test::kNow;
using save_test::TempDir;

// A save of a game well into play, for cutting up.
std::string played_text() {
    // The values set here differ from those of a new game, so a check can tell a field that was
    // read from one that fell back. The text is made in memory; no file is involved until a case
    // writes it.
    auto g = save_test::new_game();
    g->money = 123456789;
    g->pet_id = 7;
    g->pet_level_[7] = 40;
    g->shop2_item_level_[1] = 50;
    g->universe = 1;
    return state::save_text(*g);
}

// The generator's sequence is fixed by the C++ standard, so a seed gives the same bytes on every
// run and a failure can be repeated.
std::string garbage(uint64_t seed, std::size_t n, bool with_nul) {
    std::mt19937_64 rng(seed);
    std::string s(n, ' ');
    for (auto& c : s) {
        c = static_cast<char>(rng() % 256);
        // A NUL becomes an opening bracket, which keeps the text free of NULs and adds more broken
        // section starts.
        if (!with_nul && c == '\0') c = '[';
    }
    return s;
}

// Everything the game does with a stored index, run over a loaded state: a damaged index
// must give nothing rather than a read outside a table.
void use_every_stored_index(const GameState& g) {
    if (auto p = state::active_pet(g)) {
        // The volatile target obliges the compiler to keep the computation, and with it the table
        // reads this function exists to make.
        volatile double d = g.pet_diet_[*p] + g.pet_level_[*p] + g.pet_effect_total_[*p];
        (void)d;
    }
    // Here the raw pet_id goes straight to get, without active_pet in front, so get itself has to
    // cope with values such as -5 or 1e300.
    volatile double sink = g.pet_level_.get(g.pet_id) + g.pet_xp_cur_.get(g.pet_id);
    // Each slot that passes its lookup is used on both the amulet and the tome tables, whichever
    // selection it came from.
    for (auto slot : {state::selected_amulet_slot(g), state::selected_tome_slot(g)}) {
        if (!slot) continue;
        // The part values inside a slot come from the file too and are indices in their turn, so
        // they need the same check as the slot.
        for (double part : {g.amulet_chain_[*slot], g.amulet_gem_[*slot], g.tome_enchant_[*slot]})
            if (auto t = state::part_type(part)) sink = sink + *t;
        for (double r : {g.amulet_chain_rarity_[*slot], g.tome_gem_rarity_[*slot]})
            if (auto t = state::part_rarity(r)) sink = sink + *t;
    }
    if (auto h = state::worn_hat(g)) sink = sink + g.shop2_item_level_[*h];
    // The level after the stored one is looked up as well, so a stored level at the end of the
    // table also tries the step past it.
    for (double lvl : {g.armor_level, g.armor_level + 1})
        if (auto t = state::armor_tier(lvl)) sink = sink + *t;
    for (int line = 1; line <= 12; ++line)
        if (auto v = state::next_rank_threshold(g, line)) sink = sink + *v;
    (void)sink;
}

// The text is a function, so it is built when the test runs and not while the cases are being
// registered; played_text alone needs a whole new game loaded.
struct Damaged {
    const char* name;
    std::function<std::string()> text;
    std::function<void(const GameState&)> check;
};

// googletest finds this by argument-dependent lookup and prints the case name; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const Damaged& c, std::ostream* os) {
    *os << c.name;
}

class DamagedSave : public testing::TestWithParam<Damaged> {};

// The check runs straight after the load, before the save. The save then goes over the damaged
// file in the same folder, so the final counts also show that nothing of the damage is carried
// along.
TEST_P(DamagedSave, LoadsAndPlaysOnWithoutACrash) {
    const Damaged& c = GetParam();
    TempDir dir;
    save_test::write_file(dir.file("saves.ini"), c.text());

    auto g = save_test::fresh_state();
    state::load(*g, dir.path(), kNow);
    c.check(*g);
    use_every_stored_index(*g);

    for (const auto& f : state::saved_fields())
        EXPECT_TRUE(std::isfinite(f.get(*g))) << "[" << f.section << "] " << f.key;
    // The tables are whole whatever the file held.
    EXPECT_EQ(g->ach_value_(12, 6), 999999999);
    // 999 is the highest shop 1 entry, at the far end of its table.
    EXPECT_EQ(g->shop1_item_levelmax_[999], 1);

    // And the next save writes a whole file again.
    ASSERT_TRUE(state::save(*g, dir.path()).ok());
    platform::IniStore ini;
    ini.open(dir.file("saves.ini"));
    // The totals are the same for every case, garbage or empty: stray sections are gone and lost
    // ones are back. A change to the set of saved fields changes these numbers.
    EXPECT_EQ(ini.section_count(), 431);
    EXPECT_EQ(ini.key_count(), 754);
}

// For garbage whose outcome is not pinned down: such a case relies on the shared checks in the
// test body.
void nothing(const GameState&) {}

// new_game loads at kNow by default, the same time the tests pass to load, so fields that start
// from the clock compare equal too.
void all_new_game(const GameState& g) {
    auto fresh = save_test::new_game();
    for (const auto& f : state::saved_fields())
        EXPECT_EQ(f.get(g), f.get(*fresh)) << "[" << f.section << "] " << f.key;
}

// The last argument turns each row's name into a test name, so names must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSave,
    testing::Values(
        Damaged{"TruncatedMidLine",
                [] {
                    const std::string t = played_text();
                    // The header and its line end take 11 characters and the lines "1=1" and "2=1"
                    // take 4 each, 19 in all; the twentieth is the 3 of the next line, left
                    // without an equals sign.
                    return t.substr(0, t.find("[petlevel]") + 20);  // inside "3=1"
                },
                [](const GameState& g) {
                    EXPECT_EQ(g.pet_level_[1], 1);
                    EXPECT_EQ(g.pet_level_[7], 1);  // cut off: new-game value
                    // money and universe were set in the played game but stand after the cut, so
                    // they are back at their new-game values.
                    EXPECT_EQ(g.money, 0);
                    EXPECT_EQ(g.universe, 0);
                }},
        Damaged{"TruncatedInASectionName",
                [] {
                    const std::string t = played_text();
                    // Six characters keep "[shop2" without its closing bracket, so the level of 50
                    // that followed is lost.
                    return t.substr(0, t.find("[shop2item1]") + 6);
                },
                [](const GameState& g) {
                    EXPECT_EQ(g.money, 123456789);  // everything before the cut is read
                    EXPECT_EQ(g.pet_id, 7);
                    EXPECT_EQ(g.shop2_item_level_[1], 0);
                }},
        Damaged{"GarbageWithNulBytes", [] { return garbage(1, 20000, true); }, all_new_game},
        Damaged{"GarbageText", [] { return garbage(2, 20000, false); }, nothing},
        Damaged{"GarbageAfterAGoodFile", [] { return played_text() + garbage(3, 5000, false); },
                nothing},
        Damaged{"NotFiniteNumbers",
                [] {
                    return std::string(
                        "[global]\nmoney=nan\nore=inf\nlumber=-inf\nleather=1e999\n"
                        "[pet]\nID=NaN\n[petlevel]\n1=-1e999\n2=0x10\n3=\n4= 12 \n5=+8\n6=1e308\n"
                        "[daily]\nclaimedlasttime=nan(0x7ff)\n[nykyaika2]\naika=inf\n");
                },
                [](const GameState& g) {
                    EXPECT_EQ(g.money, 0);
                    EXPECT_EQ(g.ores, 0);
                    EXPECT_EQ(g.lumber, 0);
                    EXPECT_EQ(g.leather, 0);
                    EXPECT_EQ(g.pet_id, 1);
                    // 1 is the new-game level. Levels 1, 2 and 3 fall back to it: -1e999
                    // overflows, 0x10 is not taken as 16, and an empty value is no number.
                    EXPECT_EQ(g.pet_level_[1], 1);
                    EXPECT_EQ(g.pet_level_[2], 1);
                    EXPECT_EQ(g.pet_level_[3], 1);
                    // Blanks around a number and a leading plus are accepted, and 1e308 is kept
                    // because it is still finite.
                    EXPECT_EQ(g.pet_level_[4], 12);
                    EXPECT_EQ(g.pet_level_[5], 8);
                    EXPECT_EQ(g.pet_level_[6], 1e308);
                    EXPECT_EQ(g.daily_reward_claimed_last_time, -1);
                    // The new-game value of this field is the time of the load, not a constant.
                    EXPECT_EQ(g.nyky_aika2, kNow);
                }},
        Damaged{"IndicesOutOfRange",
                [] {
                    return std::string(
                        "[pet]\nID=-5\n[amuletslot]\nselected=1e300\n[tomeslot]\nselected=2.5\n"
                        "[hat]\nequipped=-35\n[armor]\nlvl=1e20\n[amulet1]\nchain=99\ngem=-3\n"
                        "enchant=1e9\nchainrar=-1\ngemrar=11\nenchantrar=0.5\n"
                        "[shopthitem1]\nlevel=-3\n[shopthitem2]\nlevel=1e15\n"
                        "[shopthitem3]\nlevel=5\n");
                },
                [](const GameState& g) {
                    // Kept as stored; every lookup through them gives nothing.
                    EXPECT_EQ(g.pet_id, -5);
                    EXPECT_EQ(g.amulet_slot_selected, 1e300);
                    EXPECT_EQ(g.armor_level, 1e20);
                    EXPECT_FALSE(state::active_pet(g));
                    EXPECT_FALSE(state::selected_amulet_slot(g));
                    EXPECT_FALSE(state::selected_tome_slot(g));
                    EXPECT_FALSE(state::worn_hat(g));
                    EXPECT_FALSE(state::armor_tier(g.armor_level));
                    EXPECT_FALSE(state::part_type(g.amulet_chain_[1]));
                    EXPECT_FALSE(state::part_type(g.amulet_gem_[1]));
                    EXPECT_FALSE(state::part_type(g.amulet_enchant_[1]));
                    EXPECT_FALSE(state::part_rarity(g.amulet_chain_rarity_[1]));
                    EXPECT_FALSE(state::part_rarity(g.amulet_gem_rarity_[1]));
                    EXPECT_FALSE(state::part_rarity(g.amulet_enchant_rarity_[1]));
                    EXPECT_FALSE(state::next_rank_threshold(g, 1));
                    EXPECT_FALSE(state::next_rank_threshold(g, 2));
                    EXPECT_EQ(state::next_rank_threshold(g, 3), 999999999);
                    // The fallback of -7 is passed in by the test, so getting it back shows that
                    // no table cell was read.
                    EXPECT_EQ(g.pet_level_.get(g.pet_id, -7), -7);
                }},
        Damaged{"HugeIndicesAtTheEdges",
                [] {
                    return std::string(
                        "[pet]\nID=1.7976931348623157e308\n[hat]\nequipped=46.000001\n"
                        "[amuletslot]\nselected=-0\n[tomeslot]\nselected=3\n");
                },
                [](const GameState& g) {
                    EXPECT_FALSE(state::active_pet(g));
                    // 46.000001 is not cut down to 46: an index that is not a whole number gives
                    // nothing.
                    EXPECT_FALSE(state::worn_hat(g));
                    // Minus zero counts as zero, which is not a slot, while the 3 stored for the
                    // tome in the same file is accepted.
                    EXPECT_FALSE(state::selected_amulet_slot(g));
                    EXPECT_EQ(state::selected_tome_slot(g), 3);
                }},
        Damaged{"DuplicateKeysAndSections",
                [] {
                    return std::string(
                        "[pet]\nID=3\nID=5\n[global]\nmoney=10\n[pet]\nID=4\n[global]\nmoney=20\n");
                },
                [](const GameState& g) {
                    // Which duplicate wins is left open; the value only has to be one of those
                    // written, not a new-game value.
                    EXPECT_TRUE(g.pet_id == 3 || g.pet_id == 4 || g.pet_id == 5) << g.pet_id;
                    EXPECT_TRUE(g.money == 10 || g.money == 20) << g.money;
                }},
        Damaged{"WindowsLineEnds",
                [] { return std::string("[pet]\r\nID=7\r\n[global]\r\nmoney=9\r\n"); },
                [](const GameState& g) {
                    // The carriage return must not become part of the section name or the number,
                    // or the pet would be back at 1.
                    EXPECT_EQ(g.pet_id, 7);
                    EXPECT_EQ(g.money, 9);
                }},
        Damaged{"OneVeryLongLine",
                [] { return "[global]\nmoney=" + std::string(1 << 20, '7') + "\n[pet]\nID=2\n"; },
                [](const GameState& g) { EXPECT_EQ(g.pet_id, 2); }},
        Damaged{"EmptyFile", [] { return std::string(); }, all_new_game}),
    [](const testing::TestParamInfo<Damaged>& i) { return std::string(i.param.name); });

TEST(DamagedSave, ADirectoryInPlaceOfTheFileLoadsANewGame) {
    TempDir dir;
    // Opening a directory as a file yields no save text, and the load has to treat that like a
    // first launch.
    std::filesystem::create_directories(dir.file("saves.ini"));
    auto g = save_test::fresh_state();
    state::load(*g, dir.path(), kNow);
    all_new_game(*g);
}

}  // namespace

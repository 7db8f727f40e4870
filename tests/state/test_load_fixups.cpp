/*
 * Checks what loading a save does beyond copying numbers out of the text. Each test builds save
 * text or a changed GameState, runs state::load_text on it and compares the result with fixed
 * values or with a new game. Between them they show that constant tables and derived values are
 * rebuilt on a load, that fields outside the save keep their values, and that an amulet from the
 * old section moves into slot 1 only under set conditions.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/ini_store.h"
#include "save_test_util.h"
#include "state/save_file.h"
#include "state/saved_fields.h"

namespace {

using save_test::kNow;
using save_test::TempDir;

// Loads into a state of its own, so nothing carries over between cases. The tests that need a load
// on top of a game in progress call state::load_text directly instead.
std::unique_ptr<GameState> load_text(const std::string& text) {
    auto g = save_test::fresh_state();
    state::load_text(*g, text, kNow);
    return g;
}

TEST(LoadFixups, ConstantTablesHoldTheGameValues) {
    auto g = save_test::new_game();

    struct Pet {
        int id;
        double base, diet;
    };
    for (Pet p : {Pet{1, 1, 2},
                  {4, 0.2, 1},
                  {9, 2, 1},
                  {19, 0.001, 3},
                  {20, 5, 2},
                  {21, 10, 2},
                  {25, 0.5, 3},
                  {26, 1, 4},
                  {32, 0.05, 4},
                  {36, 0.2, 3},
                  {38, 0.1, 4},
                  {39, 0.05, 4}}) {
        EXPECT_EQ(g->pet_effect_per_level_base_[p.id], p.base) << "pet " << p.id;
        EXPECT_EQ(g->pet_diet_[p.id], p.diet) << "pet " << p.id;
    }
    // These rules hold for all 39 pets, including the ones not sampled above: in a new game the
    // effect per level equals its base and the total is the neutral factor 1.
    for (int p = 1; p <= 39; ++p) {
        EXPECT_GT(g->pet_effect_per_level_base_[p], 0) << "pet " << p;
        EXPECT_EQ(g->pet_effect_per_level_[p], g->pet_effect_per_level_base_[p]) << "pet " << p;
        EXPECT_EQ(g->pet_effect_total_[p], 1) << "pet " << p;
        EXPECT_GE(g->pet_diet_[p], 1);
        EXPECT_LE(g->pet_diet_[p], 4);
    }

    const std::array<double, 5> amber = {10, 30, 50, 70, 100};
    // The game's table counts from 1 and the array here from 0, so entry 1 must be amber[0] = 10
    // and entry 5 amber[4] = 100.
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(g->ambertocome_[r], amber[r - 1]);

    struct Line {
        int line;
        std::array<double, 5> tiers;
    };
    for (const Line& l :
         {Line{1, {100, 500, 2500, 10000, 100000}}, Line{4, {3, 10, 50, 100, 500}},
          Line{5, {2, 8, 24, 168, 672}}, Line{8, {4000, 40000, 500000, 2500000, 10000000}},
          Line{9, {50, 250, 1000, 4000, 20000}}, Line{12, {5, 10, 15, 20, 25}}})
        for (int t = 1; t <= 5; ++t) EXPECT_EQ(g->ach_value_(l.line, t), l.tiers[t - 1]);
    // Column 6 lies past the five tiers compared above and must hold this same huge value on all
    // twelve lines.
    for (int a = 1; a <= 12; ++a) EXPECT_EQ(g->ach_value_(a, 6), 999999999) << "line " << a;

    struct Cap {
        const char* table;
        double actual, expected;
    };
    // Several samples are neighbours with different caps, such as s2 3 at 99999999 beside s2 4 at
    // 1, or s3 7 beside s3 8. A table filled one entry off therefore fails here.
    for (const Cap& c : {
             Cap{"th 12", g->shopth_item_levelmax_[12], 5},
             Cap{"th 13", g->shopth_item_levelmax_[13], 1},
             Cap{"th 37", g->shopth_item_levelmax_[37], 1},
             Cap{"th 101", g->shopth_item_levelmax_[101], 1},
             Cap{"th 139", g->shopth_item_levelmax_[139], 1},
             Cap{"th 201", g->shopth_item_levelmax_[201], 999999999},
             Cap{"th 449", g->shopth_item_levelmax_[449], 999999999},
             Cap{"th 150", g->shopth_item_levelmax_[150], 0},
             Cap{"s1 24", g->shop1_item_levelmax_[24], 1},
             Cap{"s1 999", g->shop1_item_levelmax_[999], 1},
             Cap{"s1 500", g->shop1_item_levelmax_[500], 0},
             Cap{"s2 3", g->shop2_item_levelmax_[3], 99999999},
             Cap{"s2 4", g->shop2_item_levelmax_[4], 1},
             Cap{"s2 34", g->shop2_item_levelmax_[34], 99999999},
             Cap{"s2 59", g->shop2_item_levelmax_[59], 1},
             Cap{"s3 7", g->shop3_item_levelmax_[7], 999999},
             Cap{"s3 8", g->shop3_item_levelmax_[8], 1},
             Cap{"s3 20", g->shop3_item_levelmax_[20], 999999},
             Cap{"s3 26", g->shop3_item_levelmax_[26], 1},
             Cap{"s3 25", g->shop3_item_levelmax_[25], 0},
             Cap{"s3 36", g->shop3_item_levelmax_[36], 1},
             Cap{"s4 3", g->shop4_item_levelmax_[3], 10},
             Cap{"s4 12", g->shop4_item_levelmax_[12], 999999},
             Cap{"s4 14", g->shop4_item_levelmax_[14], 1},
         })
        EXPECT_EQ(c.actual, c.expected) << c.table;

    // The items a new game owns are maxed from the start.
    for (int i : {12, 13, 14, 15, 16, 17, 19, 31, 32, 36})
        EXPECT_GE(g->shop3_item_level_[i], g->shop3_item_levelmax_[i]) << "shop 3 item " << i;
    // The cap checked above for this item is 1, so a new game must start with it at level 1 or
    // higher.
    EXPECT_GE(g->shopth_item_level_[101], g->shopth_item_levelmax_[101]);
}

TEST(LoadFixups, TablesDoNotDependOnTheFile) {
    auto from_nothing = save_test::new_game();

    auto scrambled = save_test::fresh_state();
    save_test::scramble_saved_fields(*scrambled, 11);
    // The text comes from a state whose saved fields were all scrambled. A table that took even
    // one value from the file would differ from that of a new game.
    auto from_file = load_text(state::save_text(*scrambled));

    EXPECT_EQ(from_file->pet_effect_per_level_base_, from_nothing->pet_effect_per_level_base_);
    EXPECT_EQ(from_file->pet_effect_per_level_, from_nothing->pet_effect_per_level_);
    EXPECT_EQ(from_file->pet_effect_total_, from_nothing->pet_effect_total_);
    EXPECT_EQ(from_file->pet_diet_, from_nothing->pet_diet_);
    EXPECT_EQ(from_file->ambertocome_, from_nothing->ambertocome_);
    EXPECT_EQ(from_file->ach_value_, from_nothing->ach_value_);
    EXPECT_EQ(from_file->shopth_item_levelmax_, from_nothing->shopth_item_levelmax_);
    EXPECT_EQ(from_file->shop1_item_levelmax_, from_nothing->shop1_item_levelmax_);
    EXPECT_EQ(from_file->shop2_item_levelmax_, from_nothing->shop2_item_levelmax_);
    EXPECT_EQ(from_file->shop3_item_levelmax_, from_nothing->shop3_item_levelmax_);
    EXPECT_EQ(from_file->shop4_item_levelmax_, from_nothing->shop4_item_levelmax_);
}

// Loads over a game whose derived values and tables were changed by hand, as happens when a save
// is loaded while playing. A value that the loader does not reset itself would survive from the
// previous game.
TEST(LoadFixups, EveryLoadPutsDerivedValuesBack) {
    auto g = save_test::new_game();
    g->splashable_extra_nodes_max = 12;
    g->offline_income_trade = 3000;
    g->playtime_hours = 7;
    g->tutorial_level_max = 11;  // what the tutorial panel sets while it runs
    g->craft_xp_needed_2 = 400;
    g->craft_level_3_effect = 55;
    g->craft_level_1_effectnext = 50;
    g->pet_effect_total_[5] = 1.49;
    g->pet_effect_per_level_[5] = 1.25;
    g->ach_value_(3, 2) = 1;
    g->shop2_item_levelmax_[34] = 0;

    // Empty text gives the loader nothing to copy, so every value checked below has to come from
    // its own resets. For example, ach_value_(3, 2) was overwritten with 1 and must be back at
    // 500.
    state::load_text(*g, "", kNow);

    EXPECT_EQ(g->splashable_extra_nodes_max, 0);
    EXPECT_EQ(g->offline_income_trade, 0);
    EXPECT_EQ(g->playtime_hours, 0);
    EXPECT_EQ(g->tutorial_level_max, 10);
    EXPECT_EQ(g->craft_xp_needed_2, 0);
    EXPECT_EQ(g->craft_level_3_effect, 0);
    EXPECT_EQ(g->craft_level_1_effectnext, 0);
    EXPECT_EQ(g->pet_effect_total_[5], 1);
    EXPECT_EQ(g->pet_effect_per_level_[5], 1);
    EXPECT_EQ(g->ach_value_(3, 2), 500);
    EXPECT_EQ(g->shop2_item_levelmax_[34], 99999999);
}

// The counterpart of the test above: these fields must survive a load even when the text is empty.
// Code that needs them cleared can't rely on load_text to do it.
TEST(LoadFixups, LoadLeavesUnsavedStateAlone) {
    auto g = save_test::new_game();
    g->cloudtimer = 300;
    g->dailycavereward = 40;
    g->cave_floor = 6;
    g->craft_menu_open = 1;
    g->prestige_level = 3;
    g->target_name = "Copper";
    state::load_text(*g, "", kNow);
    EXPECT_EQ(g->cloudtimer, 300);
    EXPECT_EQ(g->dailycavereward, 40);
    EXPECT_EQ(g->cave_floor, 6);
    EXPECT_EQ(g->craft_menu_open, 1);
    EXPECT_EQ(g->prestige_level, 3);
    EXPECT_EQ(g->target_name, "Copper");
}

// The member order matters: slot, old_amulet and the brace lists of the cases all fill it by
// position, the three parts first and then their rarities. The defaulted comparison covers all six
// values.
struct Amulet {
    double chain, gem, enchant, chainrar, gemrar, enchantrar;
    bool operator==(const Amulet&) const = default;
};

// std::to_string writes six decimals, so 4 becomes 4.000000. That is exact for the whole numbers
// used in the cases, but a value below a millionth would be written as zero.
std::string amulet_section(const std::string& name, const Amulet& a) {
    auto num = [](double v) { return std::to_string(v); };
    return "[" + name + "]\nchain=" + num(a.chain) + "\ngem=" + num(a.gem) +
           "\nenchant=" + num(a.enchant) + "\nchainrar=" + num(a.chainrar) +
           "\ngemrar=" + num(a.gemrar) + "\nenchantrar=" + num(a.enchantrar) + "\n";
}

// Gathers slot n from six parallel tables, so that a single comparison covers the whole amulet.
Amulet slot(const GameState& g, int n) {
    return {g.amulet_chain_[n],        g.amulet_gem_[n],        g.amulet_enchant_[n],
            g.amulet_chain_rarity_[n], g.amulet_gem_rarity_[n], g.amulet_enchant_rarity_[n]};
}

Amulet old_amulet(const GameState& g) {
    return {g.amulet_chain,        g.amulet_gem,        g.amulet_enchant,
            g.amulet_chain_rarity, g.amulet_gem_rarity, g.amulet_enchant_rarity};
}

struct MigrationCase {
    const char* name;
    Amulet old_one;
    Amulet slot1;
    Amulet expected_slot1;
};

// GoogleTest finds this by argument type and prints the case name in failures instead of the raw
// bytes of the struct.
void PrintTo(const MigrationCase& c, std::ostream* os) {
    *os << c.name;
}

class AmuletMigration : public testing::TestWithParam<MigrationCase> {};

// The move needs a nonzero part in the old amulet and a slot 1 whose chain, gem and enchant are
// all 0. Rarities don't count on either side: {0, 0, 0, 7, 7, 7} in the slot is overwritten, and
// an old {0, 0, 0, 8, 8, 8} moves nothing.
TEST_P(AmuletMigration, MovesTheOldAmuletOnlyIntoAnEmptySlot) {
    const MigrationCase& c = GetParam();
    // Slot 2 is both filled and selected, which shows that the move aims at slot 1 whatever the
    // player has selected and leaves the other slot as it was.
    const Amulet slot2 = {3, 4, 5, 6, 7, 8};
    auto g = load_text(amulet_section("amulet", c.old_one) + amulet_section("amulet1", c.slot1) +
                       amulet_section("amulet2", slot2) + "[amuletslot]\nselected=2\n");

    EXPECT_EQ(slot(*g, 1), c.expected_slot1);
    EXPECT_EQ(old_amulet(*g), c.old_one);  // kept as read
    EXPECT_EQ(slot(*g, 2), slot2);
    EXPECT_EQ(g->amulet_slot_selected, 2);

    // Written back: the old section unchanged, slot 1 as it now stands; a second load keeps it.
    platform::IniStore ini;
    ini.set_text(state::save_text(*g));
    EXPECT_EQ(ini.read("amulet", "chain", -1), c.old_one.chain);
    EXPECT_EQ(ini.read("amulet", "enchantrar", -1), c.old_one.enchantrar);
    EXPECT_EQ(ini.read("amulet1", "gemrar", -1), c.expected_slot1.gemrar);
    // The old section is still in the saved text, so the conditions for the move are tested again
    // on this load. A slot 1 that was filled the first time now counts as taken.
    auto again = load_text(state::save_text(*g));
    EXPECT_EQ(slot(*again, 1), c.expected_slot1);
}

// The three lists in each case are the old amulet, slot 1 before the load and slot 1 after it. The
// names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, AmuletMigration,
    testing::Values(
        MigrationCase{
            "OldPartsEmptySlot", {4, 9, 21, 2, 10, 5}, {0, 0, 0, 0, 0, 0}, {4, 9, 21, 2, 10, 5}},
        MigrationCase{
            "OneOldPartIsEnough", {0, 0, 1, 0, 0, 3}, {0, 0, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 3}},
        MigrationCase{
            "SlotHoldingAPartIsKept", {4, 9, 21, 2, 10, 5}, {0, 6, 0, 0, 1, 0}, {0, 6, 0, 0, 1, 0}},
        MigrationCase{"SlotRaritiesAloneCountAsEmpty",
                      {4, 9, 21, 2, 10, 5},
                      {0, 0, 0, 7, 7, 7},
                      {4, 9, 21, 2, 10, 5}},
        MigrationCase{"OldRaritiesAloneMoveNothing",
                      {0, 0, 0, 8, 8, 8},
                      {0, 0, 0, 1, 2, 3},
                      {0, 0, 0, 1, 2, 3}}),
    [](const testing::TestParamInfo<MigrationCase>& i) { return std::string(i.param.name); });

TEST(LoadFixups, NoFileLeavesAmuletSlotOneEmpty) {
    auto g = save_test::new_game();
    EXPECT_EQ(slot(*g, 1), (Amulet{0, 0, 0, 0, 0, 0}));
}

// Unlike the amulet, a tome in the old section is read into its own fields but slot 1 stays at 0,
// even though that slot is empty.
TEST(LoadFixups, OldTomeIsNeverMoved) {
    auto g = load_text("[tome]\nchain=3\ngem=4\nenchant=5\nchainrar=1\ngemrar=2\nenchantrar=3\n");
    EXPECT_EQ(g->tome_chain_[1] + g->tome_gem_[1] + g->tome_enchant_[1], 0);
    EXPECT_EQ(g->tome_enchant, 5);
}

// Each value of a run has an active, an alt and a home copy. Giving them three different amounts
// makes a swap during the load visible: an active value would come back as 2000 or 3000 instead of
// 1000.
TEST(LoadFixups, AlternativeUniverseLoadsWithoutASwap) {
    auto g = save_test::new_game();
    g->universe = 1;
    for (const auto& r : state::run_values()) {
        (*g).*r.active = 1000;
        (*g).*r.alt = 2000;
        (*g).*r.home = 3000;
    }
    // Set after the loop because money is itself one of the active values, and the loop would
    // overwrite it with 1000.
    g->money = 1.5e40;
    g->money_3 = 7;

    auto back = load_text(state::save_text(*g));
    EXPECT_EQ(back->universe, 1);
    EXPECT_EQ(back->money, 1.5e40);
    EXPECT_EQ(back->money_3, 7);
    for (const auto& r : state::run_values()) {
        // This row no longer holds the loop's amounts, so it is skipped whole and money is
        // compared by itself above.
        if (r.active == &GameState::money) continue;
        EXPECT_EQ((*back).*r.active, 1000);
        EXPECT_EQ((*back).*r.alt, 2000);
        EXPECT_EQ((*back).*r.home, 3000);
    }
}

}  // namespace

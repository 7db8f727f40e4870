/*
 * Checks state::reset against a freshly started game. The tests take a game from played_game,
 * reset it at a chosen clock time and compare fields, mostly by walking state::saved_fields(), so
 * a field added to that table is covered without an edit here. Fields outside the table must come
 * through unchanged, and a save folder on disk must not be touched.
 */
#include <gtest/gtest.h>

#include "save_test_util.h"
#include "state/save_file.h"
#include "state/saved_fields.h"
#include "state/start_values.h"

namespace {

using save_test::kNow;
using save_test::TempDir;

// A game some way into play: every saved field moved off its new-game value, and the
// unsaved fields holding what play left in them.
std::unique_ptr<GameState> played_game() {
    auto g = save_test::new_game(kNow - 30);
    state::start::set_before_load(*g);
    state::start::set_start_values(*g);
    state::start::set_session_values(*g);
    state::start::set_final_values(*g);
    save_test::scramble_saved_fields(*g, 99);
    g->cave_floor = 7;
    g->craft_menu_open = 1;
    g->dailycavereward = 30;
    g->cloudtimer = 450;
    g->prestige_level = 4;
    // No test names this field; the whole-state comparison in the first test is what notices if
    // reset moves it.
    g->hat_effect_44 = 10;
    g->splashable_extra_nodes_max = 15;
    g->craft_level_2_effect = 61;
    g->target_name = "Iron";
    return g;
}

TEST(Reset, SavedFieldsEqualANewGameAndNothingElseMoves) {
    auto g = played_game();
    const GameState before = *g;
    state::reset(*g, kNow);

    auto fresh = save_test::new_game(kNow);
    // The expected state is the played one with just the saved fields taken from the new game. One
    // comparison then catches both a saved field that was not reset and an unsaved one that was.
    GameState expected = before;
    for (const auto& f : state::saved_fields()) f.ref(expected) = f.get(*fresh);
    EXPECT_TRUE(*g == expected);

    // The struct comparison can say only that something differs; this loop names the section and
    // key.
    for (const auto& f : state::saved_fields())
        EXPECT_EQ(f.get(*g), f.get(*fresh)) << "[" << f.section << "] " << f.key;
    // Unsaved fields and constant tables as play left them.
    EXPECT_EQ(g->cave_floor, 7);
    EXPECT_EQ(g->craft_menu_open, 1);
    EXPECT_EQ(g->dailycavereward, 30);
    EXPECT_EQ(g->cloudtimer, 450);
    EXPECT_EQ(g->prestige_level, 4);
    EXPECT_EQ(g->splashable_extra_nodes_max, 15);
    EXPECT_EQ(g->craft_level_2_effect, 61);
    EXPECT_EQ(g->target_name, "Iron");
    EXPECT_EQ(g->ach_value_(1, 1), 100);
}

TEST(Reset, MovesNoOldAmulet) {
    auto g = played_game();
    state::reset(*g, kNow);
    EXPECT_EQ(g->amulet_chain, 0);
    EXPECT_EQ(g->amulet_chain_[1] + g->amulet_gem_[1] + g->amulet_enchant_[1], 0);
}

TEST(Reset, TouchesNoFile) {
    TempDir dir;
    auto g = played_game();
    ASSERT_TRUE(state::save(*g, dir.path()).ok());
    const std::string saves = save_test::read_file(dir.file("saves.ini"));
    const std::string local = save_test::read_file(dir.file("local.ini"));
    // The write time shows up a rewrite even when the bytes come out the same.
    const auto stamp = std::filesystem::last_write_time(dir.file("saves.ini"));

    state::reset(*g, kNow);

    EXPECT_EQ(save_test::read_file(dir.file("saves.ini")), saves);
    EXPECT_EQ(save_test::read_file(dir.file("local.ini")), local);
    EXPECT_EQ(std::filesystem::last_write_time(dir.file("saves.ini")), stamp);
    // A launch before the next save continues from the state before the reset.
    auto relaunch = save_test::fresh_state();
    state::load(*relaunch, dir.path(), kNow);
    EXPECT_EQ(relaunch->money, played_game()->money);
}

TEST(Reset, TwiceInARowGivesTheTimeOfTheSecond) {
    auto g = played_game();
    state::reset(*g, kNow);
    // Half a day later is 43200 seconds, so clock fields left from the first reset would differ.
    state::reset(*g, kNow + 0.5);
    auto fresh = save_test::new_game(kNow + 0.5);
    for (const auto& f : state::saved_fields()) EXPECT_EQ(f.get(*g), f.get(*fresh)) << f.section;
    EXPECT_EQ(g->timenow, (kNow + 0.5) * 86400);
    EXPECT_EQ(g->nyky_aika, (kNow + 0.5) * 86400);
    EXPECT_EQ(g->nyky_aika2, kNow + 0.5);
}

TEST(Reset, InTheAlternativeUniverseResetsEveryRunCopy) {
    auto g = played_game();
    g->universe = 1;
    state::reset(*g, kNow);
    EXPECT_EQ(g->universe, 0);
    // Each entry holds three member pointers for one value, and after a reset all three places
    // must agree.
    for (const auto& r : state::run_values()) {
        EXPECT_EQ((*g).*r.active, (*g).*r.alt);
        EXPECT_EQ((*g).*r.active, (*g).*r.home);
    }
    EXPECT_EQ(g->armor_level_2, 1);
    EXPECT_EQ(g->money_3, 0);
    EXPECT_EQ(g->ukko_power_lumber_3, 1);
}

}  // namespace

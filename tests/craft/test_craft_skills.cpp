// Crafting skills: the needs and cost factors by level, the level-ups one a frame in the side
// panel's draw, what the prices make of them, and the "CRAFTING LEVELS" panel itself.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "craft/craft_setup.h"
#include "craft/craft_skills.h"
#include "field/particles.h"
#include "platform/game.h"
#include "platform/sdl_canvas.h"
#include "player/ukko.h"
#include "scene/hud.h"
#include "scene/tutorial.h"
#include "state/game_state.h"
#include "state/save_file.h"
#include "state/scene_ids.h"
#include "support/golden.h"
#include "support/harness.h"

namespace {

using G = GameState;
using platform::RecordingCanvas;
using testing_support::Harness;

constexpr double kBoardW = 336;  // the board's width, whose quarter and eighth place things

// A new game in the hub, with the crafting panel open or closed.
struct Workshop {
    Harness h;
    explicit Workshop(bool open = true, Harness::Options opt = {}) : h(opt) {
        h.g().craft_menu_open = open ? 1 : 0;
        testing_support::starter_achievement_won(h);  // its shake would move the panel
        h.go(scenes::rm_main);
    }
    GameState& g() { return h.g(); }
    craftskills_tausta* panel() { return h.first<craftskills_tausta>(); }
    double screen_x() { return panel()->x - h.world().camera().x; }
    double screen_y() { return panel()->y - h.world().camera().y; }
};

// The topmost copy of an outlined text in the last frame: the one in its own colour.
const RecordingCanvas::Call* text_call(Harness& h, const std::string& text) {
    const RecordingCanvas::Call* found = nullptr;
    for (const auto& c : h.canvas().calls())
        if (c.kind == RecordingCanvas::Kind::text && c.text.text == text) found = &c;
    return found;
}

const RecordingCanvas::Call* sprite_call(Harness& h, const char* sprite) {
    const auto id = h.game().sprites().find(sprite);
    for (const auto& c : h.canvas().calls())
        if (c.kind == RecordingCanvas::Kind::sprite && c.sprite.sprite == id) return &c;
    return nullptr;
}

struct LevelRow {
    double level, need, factor, xp_from_level_1;
};

constexpr LevelRow kLevels[] = {
    {1, 200, 100, 0},
    {2, 320, 72.107232, 200},
    {3, 440, 60.510745, 520},
    {5, 680, 48.928673, 1520},
    {10, 1280, 36.980707, 6120},
    {100, 12080, 14.938046, 601920},
    {1000, 120080, 6.080370, 60019920},
};

std::optional<double> table_factor(double level) {
    for (const LevelRow& r : kLevels)
        if (r.level == level) return r.factor;
    return std::nullopt;
}

class SkillLevels : public testing::TestWithParam<LevelRow> {};

// The XP from level 1, given to each skill at once, is worked off one level a frame and ends
// exactly on the row's level with nothing left over, its need and factor derived.
TEST_P(SkillLevels, XpFromLevelOneReachesTheLevelWithItsNeedAndFactor) {
    const LevelRow& row = GetParam();
    EXPECT_EQ(row.xp_from_level_1, (row.level - 1) * (60 * row.level + 80));
    Workshop w(false);
    for (const craft::CraftSkill& s : craft::kCraftSkills) w.g().*s.xp = row.xp_from_level_1;
    w.h.run(int(row.level));
    for (const craft::CraftSkill& s : craft::kCraftSkills) {
        SCOPED_TRACE(s.heading);
        EXPECT_EQ(w.g().*s.level, row.level);
        EXPECT_EQ(w.g().*s.xp, 0);
        EXPECT_EQ(w.g().*s.xp_needed, row.need);
        EXPECT_NEAR(w.g().*s.factor, row.factor, 5e-7);
        if (auto next = table_factor(row.level + 1)) {
            EXPECT_NEAR(w.g().*s.factor_next, *next, 5e-7);
        }
        EXPECT_LT(w.g().*s.factor_next, w.g().*s.factor);
    }
    w.h.run(3);
    EXPECT_EQ(w.g().craft_level_1, row.level) << "no level without its need";
}

INSTANTIATE_TEST_SUITE_P(Table, SkillLevels, testing::ValuesIn(kLevels), [](const auto& info) {
    return "Level" + std::to_string(int(info.param.level));
});

struct ThresholdCase {
    const char* name;
    double xp;
    double level_after, xp_after;
    const char* bar_text;  // once the next frame has derived the need
    double filled;         // of the bar's width
};

class LevelUpThreshold : public testing::TestWithParam<ThresholdCase> {};

TEST_P(LevelUpThreshold, TheNeedExactlyLevelsUpAndOneLessFillsTheBar) {
    const ThresholdCase& c = GetParam();
    Workshop w;
    w.h.run(10);
    w.g().craft_xp_cur_1 = c.xp;
    w.h.run(1);
    EXPECT_EQ(w.g().craft_level_1, c.level_after);
    EXPECT_EQ(w.g().craft_xp_cur_1, c.xp_after);
    w.h.run(1);
    EXPECT_EQ(w.g().craft_level_1, c.level_after) << "one level at most";
    EXPECT_NE(text_call(w.h, c.bar_text), nullptr) << c.bar_text;
    const auto* fill = sprite_call(w.h, "spr_craftskills_bar_fill");
    if (c.filled == 0) {
        EXPECT_EQ(fill, nullptr) << "an empty bar shows no fill";
    } else {
        ASSERT_NE(fill, nullptr);
        EXPECT_DOUBLE_EQ(fill->sprite.xscale, 2 * c.filled);
        EXPECT_EQ(fill->sprite.yscale, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelUpThreshold,
                         testing::Values(ThresholdCase{"Exactly200", 200, 2, 0, "0/320", 0},
                                         ThresholdCase{"Only199", 199, 1, 199, "199/200", 0.995},
                                         ThresholdCase{"Beyond", 250, 2, 50, "50/320", 50.0 / 320}),
                         [](const auto& info) { return std::string(info.param.name); });

class MillionXp : public testing::TestWithParam<bool> {};

// One head purchase of a million levels: one level a frame for 127 frames, panel open or not.
TEST_P(MillionXp, OneLevelAFrameFor127FramesThenItWaitsForItsNeed) {
    Workshop w(GetParam());
    w.g().craft_xp_cur_1 = 1000000;
    for (int frame = 1; frame <= 127; ++frame) {
        w.h.run(1);
        ASSERT_EQ(w.g().craft_level_1, 1 + frame) << "frame " << frame;
    }
    w.h.run(1);
    EXPECT_EQ(w.g().craft_level_1, 128);
    EXPECT_EQ(w.g().craft_xp_cur_1, 14480);
    EXPECT_EQ(w.g().craft_xp_needed_1, 15440);
    EXPECT_EQ(w.g().highest_total_craft_levels, 130) << "the record follows the levels";
    EXPECT_EQ(w.g().craft_level_2, 1);
    EXPECT_EQ(w.g().craft_level_3, 1);
    w.h.run(30);
    EXPECT_EQ(w.g().craft_level_1, 128);
}

INSTANTIATE_TEST_SUITE_P(Panel, MillionXp, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Open" : "Closed"; });

class LevelUpPuffs : public testing::TestWithParam<int> {};

// Fifty sparkles at the heading of the skill that rose, each at its own offset, just in front
// of the panel.
TEST_P(LevelUpPuffs, FiftySparklesAtTheHeadingOfTheSkill) {
    const int k = GetParam();
    Workshop w;
    w.h.run(10);
    w.g().*craft::kCraftSkills[k].xp = 200;
    w.h.run(1);
    const craftskills_tausta* p = w.panel();
    const double hx = p->x + kBoardW / 4, hy = p->y + 20 + 40 * k;
    EXPECT_EQ(w.h.count<dust_4>(), 50);
    std::set<double> xs;
    w.h.world().each<dust_4>([&](const dust_4& d) {
        EXPECT_EQ(d.depth, p->depth - 1);
        // 30 either way of the heading, and the puff's own scatter of 8 and 2 to 18 down.
        EXPECT_LE(std::abs(d.x - hx), 38);
        EXPECT_GE(d.y - hy, 2);
        EXPECT_LE(d.y - hy, 18);
        xs.insert(d.x);
    });
    EXPECT_GT(xs.size(), 10u) << "each at its own offset";
}

INSTANTIATE_TEST_SUITE_P(Skills, LevelUpPuffs, testing::Values(0, 1, 2));

struct PriceCase {
    double G::*price;
    int skill;
};

constexpr PriceCase kParts[] = {
    {&G::damage_cost_dig, 0},   {&G::damage_cost_lumber, 0},   {&G::damage_cost_leather, 0},
    {&G::material_cost_dig, 1}, {&G::material_cost_lumber, 1}, {&G::material_cost_attack, 1},
    {&G::speed_cost_dig, 2},    {&G::speed_cost_lumber, 2},    {&G::speed_cost_attack, 2},
};

// The scene's price run comes after the panel has derived the factors; a level-up reaches
// the prices only at the next run.
TEST(CraftPrices, ANewGamePaysElevenAndSmithingLevelTwoSevenFromTheNextRun) {
    Workshop w(false);
    const double start = w.g().damage_cost_dig;
    w.h.run(2);
    EXPECT_EQ(w.g().damage_cost_dig, start) << "start value until the first run";
    w.h.run(1);
    for (const PriceCase& c : kParts) EXPECT_EQ(w.g().*c.price, 11);
    w.g().craft_xp_cur_1 = 200;
    w.h.run(5);
    ASSERT_EQ(w.g().craft_level_1, 2);
    EXPECT_NEAR(w.g().craft_level_1_effect, 72.107232, 5e-7);
    for (const PriceCase& c : kParts) EXPECT_EQ(w.g().*c.price, 11) << "no run since";
    w.h.go(scenes::rm_main);
    w.h.run(2);
    EXPECT_EQ(w.g().damage_cost_dig, 11);
    w.h.run(1);
    for (const PriceCase& c : kParts) EXPECT_EQ(w.g().*c.price, c.skill == 0 ? 7 : 11);
}

class DamagedLevel : public testing::TestWithParam<double> {};

// A save holding a level below 1 prices, needs and shows its factors as level 1; the stored
// level is left as loaded and rises with its XP as usual.
TEST_P(DamagedLevel, CountsAsLevelOne) {
    const double damaged = GetParam();
    const auto dir = testing_support::make_temp_dir("craftskills");
    {
        GameState saved;
        state::reset(saved, 0);
        saved.eula_accepted = 1;
        saved.craft_level_3 = damaged;
        ASSERT_TRUE(state::save(saved, dir).ok());
    }
    {
        Workshop w(true, {.data_dir = dir});
        ASSERT_EQ(w.g().craft_level_3, damaged);
        w.h.run(3);
        EXPECT_EQ(w.g().craft_xp_needed_3, 200);
        EXPECT_EQ(w.g().craft_level_3_effect, 100);
        EXPECT_NEAR(w.g().craft_level_3_effectnext, 72.107232, 5e-7);
        for (const PriceCase& c : kParts) EXPECT_EQ(w.g().*c.price, 11);
        EXPECT_NE(text_call(w.h, "Crafting costs: 100%"), nullptr);
        EXPECT_EQ(w.g().craft_level_3, damaged);
        w.g().craft_xp_cur_3 = 200;
        w.h.run(1);
        EXPECT_EQ(w.g().craft_level_3, damaged + 1);
        EXPECT_EQ(w.g().craft_xp_cur_3, 0);
    }
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Levels, DamagedLevel, testing::Values(0.0, -5.0));

// Parked off the scene until its first frame, then off the right edge while the crafting
// panel is closed; open, in from the right at 80 a frame to its place, and there it stays.
TEST(CraftSkillsPanel, ParksOffTheRightAndSlidesInWhileTheCraftingPanelIsOpen) {
    Workshop w(false);
    EXPECT_EQ(w.panel()->x, 1000);
    w.h.run(1);
    EXPECT_EQ(w.screen_x(), 361);
    EXPECT_EQ(w.screen_y(), craft::place::skills_y);
    EXPECT_EQ(sprite_call(w.h, "spr_craftskills_tausta"), nullptr);
    EXPECT_EQ(text_call(w.h, "CRAFTING LEVELS"), nullptr);
    EXPECT_EQ(sprite_call(w.h, "spr_craftskills_bar_back"), nullptr);
    w.g().craft_menu_open = 1;
    for (double expected :
         {281.0, 201.0, 121.0, 41.0, craft::place::skills_x, craft::place::skills_x}) {
        w.h.run(1);
        EXPECT_EQ(w.screen_x(), expected);
    }
    const auto* board = sprite_call(w.h, "spr_craftskills_tausta");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->sprite.x, craft::place::skills_x);
    EXPECT_EQ(board->sprite.y, craft::place::skills_y);
    w.g().craft_menu_open = 0;
    w.h.run(1);
    EXPECT_EQ(w.screen_x(), 361) << "a closing panel jumps off at once";
}

// The tutorial panel stays up while the player buys at its crafting steps, so the side panel
// keeps clear of it, on the screen and above the universal-damage button.
TEST(CraftSkillsPanel, OpenItStaysClearOfTheTutorialPanel) {
    Workshop w;
    w.h.run(10);
    const auto* tutorial = w.h.first<tutorial_tausta>();
    ASSERT_NE(tutorial, nullptr) << "a new game shows the tutorial";
    const platform::Box t = tutorial->bbox(), p = w.panel()->bbox();
    const auto& cam = w.h.world().camera();
    EXPECT_TRUE(p.y >= t.y + t.h || p.y + p.h <= t.y)
        << "panel " << p.y - cam.y << "-" << p.y + p.h - cam.y;
    EXPECT_GE(p.x - cam.x, 0);
    EXPECT_LE(p.x + p.w - cam.x, platform::kScreenW);
    EXPECT_LE(p.y + p.h - cam.y, scene::hud_place::unipower_y - scene::hud_place::skill_h / 2);
}

// A touch on the open panel is a touch on the interface: the player stays where it is.
TEST(CraftSkillsPanel, ATapOnItDoesNotWalkThePlayer) {
    for (bool open : {true, false}) {
        Workshop w(open);
        w.h.run(10);
        const ukko* u = w.h.first<ukko>();
        ASSERT_NE(u, nullptr);
        const double tx = u->target_x, ty = u->target_y;
        // Over open ground on the square, where a tap walks once the panel is closed.
        w.h.tap(craft::place::skills_x + 100, craft::place::skills_y + 90);
        w.h.run(2);
        EXPECT_EQ(u->target_x == tx && u->target_y == ty, open) << (open ? "open" : "closed");
    }
}

// What the open panel shows, where the texts stand, and pictures of it to look at.
struct Shown {
    std::string text;
    double dx, dy;  // from the panel's top-left corner
    platform::HAlign align;
};

void expect_shown(Workshop& w, const std::vector<Shown>& texts) {
    for (const Shown& s : texts) {
        const double x = w.screen_x() + s.dx, y = w.screen_y() + s.dy;
        const RecordingCanvas::Call* c = nullptr;
        for (const auto& call : w.h.canvas().calls())
            if (call.kind == RecordingCanvas::Kind::text && call.text.text == s.text &&
                call.text.x == x && call.text.y == y)
                c = &call;
        ASSERT_NE(c, nullptr) << s.text << " at " << s.dx << ", " << s.dy;
        EXPECT_EQ(c->text.halign, s.align) << s.text;
        EXPECT_EQ(c->text.font, platform::FontId::fnt_small) << s.text;
        EXPECT_EQ(c->text.colour, platform::c_white) << s.text;
    }
}

std::filesystem::path picture(Workshop& w, const std::string& name) {
    platform::SdlCanvas pixels{w.h.game().sprites(), w.h.game().fonts(), platform::kScreenW,
                               platform::kScreenH};
    w.h.game().frame({}, pixels);
    const auto file = testing_support::picture_dir() / ("morvask-craftskills-" + name + ".png");
    EXPECT_TRUE(pixels.save_png(file.string())) << file;
    return file;
}

TEST(CraftSkillsPanel, ANewGameAndSmithingLevelTwo) {
    using platform::HAlign;
    const double q = kBoardW / 4;
    Workshop w;
    w.h.run(10);
    expect_shown(w, {{"CRAFTING LEVELS", kBoardW / 2, 4, HAlign::center},
                     {"SMITHING level 1", q, 20, HAlign::center},
                     {"WOODCRAFT level 1", q, 60, HAlign::center},
                     {"LEATHERWORKING level 1", q, 100, HAlign::center},
                     {"Crafting costs: 100%", 10, 32, HAlign::left},
                     {"Next level: 72.11%", 10, 44, HAlign::left},
                     {"0/200", kBoardW * 5 / 8 + 42, 32, HAlign::center}});
    const auto* back = sprite_call(w.h, "spr_craftskills_bar_back");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->sprite.x, w.screen_x() + kBoardW * 5 / 8);
    EXPECT_EQ(back->sprite.xscale, 2);
    picture(w, "new-game");

    w.g().craft_xp_cur_1 = 200;
    w.g().craft_xp_cur_2 = 120;
    w.h.run(3);
    picture(w, "level-up");
    w.h.run(40);  // the sparkles are gone
    expect_shown(w, {{"SMITHING level 2", q, 20, HAlign::center},
                     {"Crafting costs: 72.11%", 10, 32, HAlign::left},
                     {"Next level: 60.51%", 10, 44, HAlign::left},
                     {"0/320", kBoardW * 5 / 8 + 42, 32, HAlign::center},
                     {"WOODCRAFT level 1", q, 60, HAlign::center},
                     {"Crafting costs: 100%", 10, 72, HAlign::left},
                     {"120/200", kBoardW * 5 / 8 + 42, 72, HAlign::center}});
    picture(w, "level-2");
}

}  // namespace

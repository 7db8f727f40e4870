// The tutorial: its steps and what moves them, SKIP, the highlight sparkles, the end that
// returns to the hub, and what the panel and its buttons draw where.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "field/particles.h"
#include "field/room_changer.h"
#include "platform/game.h"
#include "player/field_buttons.h"
#include "scene/hud.h"
#include "scene/tutorial.h"
#include "scene_test_util.h"
#include "state/game_state.h"
#include "state/scene_ids.h"

namespace {

using platform::HAlign;
using platform::RecordingCanvas;
namespace tp = scene::tutorial_place;

// Screen points of the two buttons.
constexpr double kYesX = tp::panel_x + tp::yes_dx, kYesY = tp::panel_y + tp::yes_dy;
constexpr double kNoX = tp::panel_x + tp::no_dx, kNoY = tp::panel_y + tp::no_dy;

// A settled new game in a scene: the derived values have run, the step is where the case
// puts it and nothing else would move it.
struct Tutorial : scene_test::Hub {
    // Five frames let the first price run settle the derived values, and only then is the mining
    // damage set to 1. Step 2 waits for a damage of 2, so a start-up value left standing could
    // move the step under a case that means to hold it.
    explicit Tutorial(int scene = scenes::rm_main) : Hub(scene) {
        h.run(5);
        g().damage_dig = 1;
    }
    double step() { return g().tutorial_level; }
    // Reads 0 while no scene change has been asked for. The scene must hold a room_changer, since
    // the result is dereferenced.
    int target() { return h.first<room_changer>()->targetroom; }
};

// The topmost copy of an outlined text in the last frame.
const RecordingCanvas::Call* text_call(testing_support::Harness& h, const std::string& text) {
    // Each match overwrites the one before, so the last draw of the text wins, which in an
    // outlined text is the copy on top. The pointer leads into the canvas's record of the frame,
    // so callers read it before they run another one. Null means the text was not drawn.
    const RecordingCanvas::Call* found = nullptr;
    for (const auto& c : h.canvas().calls())
        if (c.kind == RecordingCanvas::Kind::text && c.text.text == text) found = &c;
    return found;
}

// Stands in for a HUD control the tutorial marks, found by its kind name.
struct marked_control : platform::Entity {
    // A depth of its own gives expect_on something definite to compare with: sparkles on this
    // control must stand at -11.
    void create() override { depth = -10; }
};

// One row: start at step `from`, apply `meet`, run a frame, expect step `to`. Rows where both
// steps are equal check that the change is not enough, or belongs to another step.
struct Condition {
    const char* what;
    double from;
    std::function<void(GameState&)> meet;
    double to;
};

// The stock limits are strict: 11 ores move step 1 while 10 do not, and 10.5 gold still holds step
// 3. Levels and damage move their step on reaching 2.
TEST(TutorialSteps, EachStepWaitsForItsStockOrLevel) {
    const Condition cases[] = {
        {"11 ores", 1, [](GameState& g) { g.ores = 11; }, 2},
        {"10 ores", 1, [](GameState& g) { g.ores = 10; }, 1},
        {"mining damage 2", 2, [](GameState& g) { g.damage_dig = 2; }, 3},
        {"11 gold", 3, [](GameState& g) { g.money = 11; }, 4},
        {"10.5 gold", 3, [](GameState& g) { g.money = 10.5; }, 3},
        {"strength level 2", 4, [](GameState& g) { g.universal_damage_level = 2; }, 5},
        {"11 ores at step 5", 5, [](GameState& g) { g.ores = 11; }, 5},
        {"11 lumber", 7, [](GameState& g) { g.lumber = 11; }, 8},
        {"10 lumber", 7, [](GameState& g) { g.lumber = 10; }, 7},
        {"a pickaxe wood", 8, [](GameState& g) { g.ukko_material_dig = 1; }, 9},
        {"an axe wood", 8, [](GameState& g) { g.ukko_material_lumber = 1; }, 9},
        {"a weapon wood", 8, [](GameState& g) { g.ukko_material_attack = 1; }, 9},
        {"11 lumber at step 1", 1, [](GameState& g) { g.lumber = 11; }, 1},
        {"nothing at step 6 outside the forest", 6, [](GameState&) {}, 6},
    };
    for (const Condition& c : cases) {
        // A fresh game for each row keeps the stock given in one row from meeting the condition of
        // the next.
        Tutorial t;
        t.g().tutorial_level = c.from;
        c.meet(t.g());
        t.h.run(1);
        EXPECT_EQ(t.step(), c.to) << c.what;
    }
}

TEST(TutorialSteps, AGameLoadedAtStepTwoWaitsForTheRealMiningDamage) {
    // Until the first price run the tool effects hold their start-up values, which with
    // universal damage already make 2.
    testing_support::Harness h;
    h.g().tutorial_level = 2;
    h.go(scenes::rm_main);
    h.run(1);
    ASSERT_GE(h.g().damage_dig, 2) << "the case needs the start-up damage";
    // Ten frames take in the price run that brings the damage down to 1. The step must still be 2
    // afterwards, which shows that the start-up value was not taken for a real upgrade.
    h.run(10);
    EXPECT_EQ(h.g().tutorial_level, 2);
    EXPECT_EQ(h.g().damage_dig, 1);
    h.g().ukko_damage_level_dig = 1;  // the pickaxe head, as crafting would buy it
    h.g().damage_dig = 2;
    h.run(1);
    EXPECT_EQ(h.g().tutorial_level, 3);
}

// Step 6 looks at the scene the player is in. Here the scene is changed directly, without walking
// through an entrance, and the step must still move within one frame of arriving in the first
// forest.
TEST(TutorialSteps, TheFirstForestMovesStepSixWhicheverWayItIsEntered) {
    Tutorial t;
    t.g().tutorial_level = 6;
    t.h.go(scenes::forest(2));
    t.h.run(2);
    EXPECT_EQ(t.step(), 6) << "another forest";
    t.h.go(scenes::rm_forest1);
    t.h.run(1);
    EXPECT_EQ(t.step(), 7);
}

// Pairs with two equal numbers are steps where a press must do nothing at once: 1, 4, 6 and 8 wait
// for something else, and step 10 answers through a timer, which the TutorialEnd cases follow.
TEST(TutorialSteps, ButtonsActOnThePressAndOnlyAtTheStepsThatWaitForThem) {
    const struct {
        double from, to;
    } cases[] = {{0, 1}, {1, 1}, {4, 4}, {5, 6}, {6, 6}, {8, 8}, {9, 10}};
    for (const auto& c : cases) {
        Tutorial t;
        t.g().tutorial_level = c.from;
        // A frame at the chosen step lets the button take its place for that step before it is
        // touched.
        t.h.run(1);
        t.h.release(kYesX, kYesY);
        EXPECT_EQ(t.step(), c.from) << "a release alone at step " << c.from;
        t.h.press(kYesX, kYesY);
        EXPECT_EQ(t.step(), c.to) << "a press at step " << c.from;
        // The further frames would show a press that was counted again, such as step 0 running on
        // to 2.
        t.h.run(5);
        EXPECT_EQ(t.step(), c.to) << "one press moves one step from " << c.from;
    }
}

// The steps are worked through in order within a single frame. The press takes 0 to 1, the ores
// give 2, the damage 3, the gold 4, the strength 5, and the same press, still seen, gives 6. The
// hub stops there because step 6 needs the first forest.
TEST(TutorialSteps, StocksAlreadyHeldCarryOnePressThroughSeveralSteps) {
    auto ready = [](GameState& g) {
        g.ores = 11;
        g.damage_dig = 2;
        g.money = 11;
        g.universal_damage_level = 2;
    };
    Tutorial hub;
    ready(hub.g());
    hub.h.press(kYesX, kYesY);
    EXPECT_EQ(hub.step(), 6) << "the NEXT of step 5 sees the BEGIN press";

    // In the first forest the chain does not stop at 6: the scene gives 7, the lumber 8, the
    // weapon wood 9, and the one press also serves as the NEXT of step 9, which ends at 10.
    Tutorial forest(scenes::rm_forest1);
    ready(forest.g());
    forest.g().lumber = 11;
    forest.g().ukko_material_attack = 1;
    forest.h.press(kYesX, kYesY);
    EXPECT_EQ(forest.step(), 10);
}

TEST(TutorialSkip, EndsAtOnceWithoutSparklesOrASceneChange) {
    // Every step from 0 to 10 is tried, including those whose other button is out of reach, since
    // SKIP has to work at all of them.
    for (double from = 0; from <= 10; ++from) {
        Tutorial t(scenes::rm_mine1);
        t.g().tutorial_level = from;
        t.h.run(1);
        t.h.press(kNoX, kNoY);
        EXPECT_EQ(t.step(), 11) << "from step " << from;
        // Six frames outlast the three-frame wait of the highlight and end timers, so a timer
        // started by the skip would have shown its sparkles or its scene change by now.
        t.h.run(6);
        EXPECT_EQ(t.h.count<dust_2>(), 0) << "from step " << from;
        EXPECT_EQ(t.target(), 0) << "from step " << from;
        EXPECT_EQ(t.h.world().scene_index(), scenes::rm_mine1);
        const auto* title = text_call(t.h, "TUTORIAL");
        ASSERT_NE(title, nullptr);
        EXPECT_LT(title->text.x, 0) << "off the screen, from step " << from;
    }
}

// SKIP goes no further than tutorial_level_max. With 10 there it stops at step 10, and the same
// press leaves the limit at 11, so the player can still finish with NEXT.
TEST(TutorialSkip, JustAfterALoadItStopsAtStepTenWithItsNextButton) {
    Tutorial t;
    t.g().tutorial_level = 3;
    t.g().tutorial_level_max = 10;  // what every load leaves
    t.h.press(kNoX, kNoY);
    EXPECT_EQ(t.step(), 10);
    EXPECT_EQ(t.g().tutorial_level_max, 11);
    t.h.run(1);
    EXPECT_TRUE(t.h.canvas().drew_text("Congratulations! You know"));
    const auto* next = text_call(t.h, "NEXT");
    ASSERT_NE(next, nullptr);
    // This is the place within reach. Out of reach, the label would be drawn 1000 further left.
    EXPECT_EQ(next->text.x, kYesX - 18);
}

TEST(TutorialEnd, NextAtStepTenSparklesOnTheSettingsButtonAndGoesHome) {
    Tutorial t(scenes::rm_forest1);  // a view away from the scene's corner
    t.g().tutorial_level = 10;
    t.h.run(1);
    t.h.press(kYesX, kYesY);
    t.h.run(1);
    EXPECT_EQ(t.step(), 10) << "the step waits for the timer";
    t.h.press(kYesX, kYesY);  // pressed again: the wait starts over
    // Counting the first press as frame 1, its timer would fire in frame 4. The second press comes
    // in frame 3 and moves that to frame 6, so frames 4 and 5, run here, must leave the step at
    // 10.
    t.h.run(2);
    EXPECT_EQ(t.step(), 10);
    EXPECT_EQ(t.h.count<dust_2>(), 0);
    t.h.run(1);
    EXPECT_EQ(t.step(), 11);
    EXPECT_EQ(t.target(), scenes::rm_main);

    // Ten on each of the controls the end brings in, where they will show.
    const auto& cam = t.h.world().camera();
    const struct {
        const char* kind;
        double x, y;
    } marked[] = {
        {"options", scene::hud_place::options_x, scene::hud_place::options_y},
        {"AD", player::button_place::boost_x, player::button_place::boost_y},
    };
    int sparkles = 0;
    for (const auto& m : marked) {
        // One less than the control's depth puts the sparkles in front of it. The depth is read
        // from the entity, so the check follows the control if its depth changes.
        const double depth = t.h.world().first_named(m.kind)->depth - 1;
        int on = 0;
        t.h.world().each<dust_2>([&](dust_2& d) {
            // The sparkles of both controls are in one list, and their height tells them apart.
            // The places are screen offsets, so the camera's corner is added to compare them with
            // positions in the scene.
            if (d.ystart != cam.y + m.y) return;
            ++on;
            EXPECT_LE(std::abs(d.xstart - (cam.x + m.x)), 15) << m.kind;
            EXPECT_EQ(std::floor(d.xstart), d.xstart) << "whole offsets";
            EXPECT_EQ(d.depth, depth) << m.kind;
        });
        EXPECT_EQ(on, 10) << m.kind;
        sparkles += on;
    }
    // Ten and ten must make up the whole count, so a sparkle anywhere else fails here.
    EXPECT_EQ(sparkles, t.h.count<dust_2>());
    // The scene changes some frames after it is asked for. The limit of 40 makes a change that
    // does not come a failed check instead of an endless loop.
    for (int i = 0; i < 40 && t.h.world().scene_index() != scenes::rm_main; ++i) t.h.run(1);
    EXPECT_EQ(t.h.world().scene_index(), scenes::rm_main);
}

// The skip sets step 11 at once but does not stop the timer that NEXT started. It fires three
// frames after the NEXT press, which is the second frame run here, and brings the sparkles and the
// way home that a plain skip leaves out.
TEST(TutorialEnd, SkipWhileTheEndIsPendingStillGoesHome) {
    Tutorial t(scenes::rm_mine1);
    t.g().tutorial_level = 10;
    t.h.run(1);
    t.h.press(kYesX, kYesY);
    t.h.press(kNoX, kNoY);
    EXPECT_EQ(t.step(), 11);
    t.h.run(2);
    EXPECT_EQ(t.target(), scenes::rm_main);
    EXPECT_GT(t.h.count<dust_2>(), 0);
}

// The sparkles of a step stand on the control it brings in, in front of it.
void expect_on(Tutorial& t, const platform::Entity& control, int count, int spread) {
    // All the sparkles in the world are counted, not just those near the control, so the scene
    // must hold no others when this is called. The height must match exactly, while x may differ
    // by up to `spread` to either side.
    int n = 0;
    t.h.world().each<dust_2>([&](dust_2& d) {
        ++n;
        EXPECT_EQ(d.ystart, control.y);
        EXPECT_LE(std::abs(d.xstart - control.x), spread);
        EXPECT_EQ(d.depth, control.depth - 1);
    });
    EXPECT_EQ(n, count) << control.kind_name();
}

TEST(TutorialHighlight, SparklesOnTheControlEachStepBringsInThreeFramesLater) {
    const struct {
        const char* kind;
        double from;
        std::function<void(GameState&)> meet;
        int count, spread;
    } cases[] = {
        {"GUI_button_craft", 1, [](GameState& g) { g.ores = 11; }, 30, 30},
        {"universal_dmg_upgrade", 3, [](GameState& g) { g.money = 11; }, 20, 15},
    };
    for (const auto& c : cases) {
        // As in the end's test, the view here is away from the corner, so mixing up screen and
        // scene positions would show.
        Tutorial t(scenes::rm_forest1);
        // The scene's own control where it is built, else a stand-in of that name.
        platform::Entity* control = t.h.world().first_named(c.kind);
        if (!control) {
            // The kind is registered under the name being looked for, because the control is found
            // by its kind name and not by its type.
            t.h.world().kinds().add<marked_control>(c.kind);
            const auto& cam = t.h.world().camera();
            control = t.h.world().create(c.kind, cam.x + 120, cam.y + 560);
        }
        t.g().tutorial_level = c.from;
        c.meet(t.g());
        // The step moves in the first of these frames and starts the timer. Three frames later, in
        // the fourth, the sparkles appear.
        t.h.run(3);
        EXPECT_EQ(t.h.count<dust_2>(), 0) << c.kind;
        t.h.run(1);
        expect_on(t, *control, c.count, c.spread);
    }
}

TEST(TutorialHighlight, StepThreeClosesTheCraftingPanelAndMarksTheSellSwitch) {
    Tutorial t;
    t.g().tutorial_level = 3;  // the switch shows before the sparkles come
    t.h.run(1);
    // Back at step 2 with the damage already met, the next frame moves to 3 again, this time
    // through the change that starts the timer.
    t.g().tutorial_level = 2;
    t.g().craft_menu_open = 1;
    t.g().damage_dig = 2;
    t.h.run(3);
    EXPECT_EQ(t.g().craft_menu_open, 1);
    t.h.run(1);
    EXPECT_EQ(t.g().craft_menu_open, 0);
    expect_on(t, *t.h.first<sell_all>(), 20, 15);
}

TEST(TutorialHighlight, TheTimerActsForTheStepCurrentWhenItFires) {
    // Step 8 to 9 closes the crafting panel; NEXT before it fires leaves step 10 open.
    Tutorial moved_on;
    moved_on.g().tutorial_level = 8;
    moved_on.g().ukko_material_dig = 1;
    moved_on.g().craft_menu_open = 1;
    // This frame moves 8 to 9 and starts the timer. The press then moves on to 10 in the second
    // frame, so when the timer fires in the fourth it finds step 10 and leaves the panel open.
    moved_on.h.run(1);
    moved_on.h.press(kYesX, kYesY);
    EXPECT_EQ(moved_on.step(), 10);
    moved_on.h.run(4);
    EXPECT_EQ(moved_on.g().craft_menu_open, 1);

    Tutorial stayed;
    stayed.g().tutorial_level = 8;
    stayed.g().ukko_material_dig = 1;
    stayed.g().craft_menu_open = 1;
    stayed.h.run(4);
    EXPECT_EQ(stayed.step(), 9);
    EXPECT_EQ(stayed.g().craft_menu_open, 0);

    // Skipped before it fires: no sparkles on the switch.
    Tutorial skipped;
    skipped.g().tutorial_level = 2;
    skipped.g().craft_menu_open = 1;
    skipped.g().damage_dig = 2;
    skipped.h.run(1);
    skipped.h.press(kNoX, kNoY);
    // The timer started by the change from 2 to 3 runs out in these frames, but finds the tutorial
    // at 11. It then neither closes the crafting panel nor draws attention to the switch.
    skipped.h.run(4);
    EXPECT_EQ(skipped.h.count<dust_2>(), 0);
    EXPECT_EQ(skipped.g().craft_menu_open, 1);
}

TEST(TutorialPanel, DrawsTheStepsTextUnderItsTitle) {
    Tutorial t;
    t.g().tutorial_level = 3;
    t.h.run(1);
    const char* lines[] = {"Great! It's time trade ores.", "Collect 11 gold by selling",
                           "ores. Click the auto-trade", "button on the bottom to start",
                           "selling materials."};
    // The lines stand 10 apart from 30 below the panel's top, so the fifth is at 70.
    for (int i = 0; i < 5; ++i) {
        const auto* c = text_call(t.h, lines[i]);
        ASSERT_NE(c, nullptr) << lines[i];
        EXPECT_EQ(c->text.x, tp::panel_x + 20);
        EXPECT_EQ(c->text.y, tp::panel_y + 30 + 10 * i);
        EXPECT_EQ(c->text.halign, HAlign::left);
        EXPECT_EQ(c->text.font, platform::FontId::fnt_small);
    }
    // The buttons' second lines read "TUTORIAL" too; the title is the centred one.
    bool centred_title = false;
    // Colour and alignment pick the title out from its outline and from the labels on the buttons.
    // The place is compared only for such a draw, and the flag stays false if there is none.
    for (const auto& c : t.h.canvas().calls())
        if (c.kind == RecordingCanvas::Kind::text && c.text.text == "TUTORIAL" &&
            c.text.colour == platform::c_white && c.text.halign == HAlign::center)
            centred_title = c.text.x == tp::panel_x + 80 && c.text.y == tp::panel_y + 6;
    EXPECT_TRUE(centred_title);
    // After the last step the text is six empty lines, not an empty list.
    EXPECT_EQ(scene::tutorial_lines(11), std::vector<std::string>(6, ""));
}

TEST(TutorialPanel, ButtonLabelsAndWhereTheyStand) {
    const struct {
        double step;
        const char* yes_label;  // null: the button is out of reach
    } cases[] = {{0, "BEGIN"}, {1, nullptr}, {5, "NEXT"}, {7, nullptr}, {9, "NEXT"}, {10, "NEXT"}};
    for (const auto& c : cases) {
        Tutorial t(scenes::rm_forest1);
        t.g().tutorial_level = c.step;
        t.h.run(1);
        const auto* skip = text_call(t.h, "SKIP");
        ASSERT_NE(skip, nullptr) << "step " << c.step;
        EXPECT_EQ(skip->text.x, kNoX + 18);
        EXPECT_EQ(skip->text.y, kNoY - 11);
        EXPECT_EQ(skip->text.halign, HAlign::left);
        // A button out of reach still draws its NEXT label, only 1000 to the left, so the text can
        // be looked up at those steps too.
        const auto* yes = text_call(t.h, c.yes_label ? c.yes_label : "NEXT");
        ASSERT_NE(yes, nullptr) << "step " << c.step;
        EXPECT_EQ(yes->text.x, c.yes_label ? kYesX - 18 : kYesX - 18 - 1000) << c.step;
        EXPECT_EQ(yes->text.y, kYesY - 11);
        EXPECT_EQ(yes->text.halign, HAlign::right);
        if (c.step == 0) {
            EXPECT_FALSE(t.h.canvas().drew_text("NEXT"));
        }
    }
}

TEST(TutorialPanel, LeavesTheScreenOnceFinishedAndDrawsOnlyWhileOpen) {
    Tutorial t(scenes::rm_forest1);
    t.g().tutorial_level = 0;
    t.h.run(1);
    const auto& cam = t.h.world().camera();
    const struct {
        const char* kind;
        double dx, dy;
    } standing[] = {{"tutorial_tausta", tp::panel_x, tp::panel_y},
                    {"TUTORIAL_ukko", tp::panel_x + tp::ukko_dx, tp::panel_y + tp::ukko_dy},
                    {"tutorial_yes", kYesX, kYesY},
                    {"tutorial_no", kNoX, kNoY}};
    for (double step : {0.0, 11.0}) {
        t.g().tutorial_level = step;
        t.h.run(1);
        for (const auto& e : standing) {
            const platform::Entity* found = t.h.world().first_named(e.kind);
            ASSERT_NE(found, nullptr) << e.kind;
            // Finished, the panel stands 1000 left of the view's edge and the rest keep
            // their offsets to it; NEXT is out of reach 1000 further.
            double x = cam.x + e.dx;
            // For SKIP this gives cam.x - 1000 + no_dx. The other button first gets cam.x - 1000 +
            // yes_dx, and the next line takes it to cam.x - 2000 + yes_dx. Heights stay as they
            // were.
            if (step == 11) x = cam.x - 1000 + (e.dx - tp::panel_x);
            if (step == 11 && e.dx == kYesX) x -= 1000;
            EXPECT_EQ(found->x, x) << e.kind << " at step " << step;
            EXPECT_EQ(found->y, cam.y + e.dy) << e.kind << " at step " << step;
        }
    }
    t.g().tutorial_level = 4;
    t.h.run(1);
    // Seeing the text while the panel is open shows that its absence after the flag is cleared
    // comes from the flag.
    EXPECT_TRUE(t.h.canvas().drew_text("Training strength increases"));
    t.g().tutorial_menu_open = 0;
    t.h.run(1);
    EXPECT_FALSE(t.h.canvas().drew_text("Training strength increases"));
    EXPECT_TRUE(t.h.canvas().drew_text("SKIP")) << "the buttons draw regardless";
}

TEST(TutorialPanel, ButtonsPulseOnAReleaseAndSettleBack) {
    Tutorial t;
    t.h.run(1);
    const auto* no = t.h.first<tutorial_no>();
    t.h.release(kNoX, kNoY);
    EXPECT_DOUBLE_EQ(no->image_xscale, 1.2);
    EXPECT_EQ(t.step(), 0) << "a release is no press";
    t.h.run(1);
    EXPECT_DOUBLE_EQ(no->image_xscale, 1.2 / 1.03);
    // Dividing 1.2 by 1.03 each frame gives about 1.005 after six frames and would give 0.976
    // after seven, so ending at exactly 1 also shows that the shrinking stops there. Twenty frames
    // are more than enough.
    t.h.run(20);
    EXPECT_DOUBLE_EQ(no->image_xscale, 1);
}

TEST(TutorialPanel, ATapOnThePanelDoesNotWalkThePlayer) {
    Tutorial t;
    const platform::Entity* p = t.h.world().first_named("ukko");
    ASSERT_NE(p, nullptr);
    const double x = p->x, y = p->y;
    // Over open ground between the shops, where a tap walks once nothing covers it.
    constexpr double kTapX = tp::panel_x + 100, kTapY = tp::panel_y + 60;
    t.h.tap(kTapX, kTapY);
    t.h.run(20);
    EXPECT_EQ(p->x, x);
    EXPECT_EQ(p->y, y);
    // With the panel gone the same point must lead to a walk. Without this half, a spot where no
    // tap walks would pass the first half for the wrong reason.
    t.g().tutorial_level = 11;
    t.h.run(1);
    t.h.tap(kTapX, kTapY);
    t.h.run(20);
    EXPECT_TRUE(p->x != x || p->y != y) << "the same tap walks once the panel has gone";
}

// The buttons act on the press and may leave the screen before the release: that touch is
// theirs to its end, however long it is held.
TEST(TutorialPanel, ATapOnItsButtonsDoesNotWalkThePlayer) {
    const struct {
        const char* what;
        double step, x, y;
        int held;
    } cases[] = {
        {"SKIP", 0, kNoX, kNoY, 0},       {"SKIP at step 10", 10, kNoX, kNoY, 0},
        {"SKIP held", 4, kNoX, kNoY, 10}, {"BEGIN", 0, kYesX, kYesY, 0},
        {"NEXT", 5, kYesX, kYesY, 0},     {"NEXT at step 9", 9, kYesX, kYesY, 0},
    };
    for (const auto& c : cases) {
        Tutorial t;
        t.g().tutorial_level = c.step;
        t.h.run(1);
        const platform::Entity* p = t.h.world().first_named("ukko");
        ASSERT_NE(p, nullptr);
        const double x = p->x, y = p->y;
        // Press, hold for the given number of frames, then release at the same point. The button
        // may have moved away by the release, which must still not count as a tap on the ground.
        t.h.hold(c.x, c.y, c.held);
        EXPECT_NE(t.step(), c.step) << c.what << ": the press acts";
        t.h.run(30);
        EXPECT_EQ(p->x, x) << c.what;
        EXPECT_EQ(p->y, y) << c.what;
        t.g().tutorial_level = 11;
        // Today's reward already taken: its panel would stand over the tutorial's place.
        t.g().daily_reward_claimed = 1;
        t.g().daily_reward_claimed_last_time = t.h.game().services().clock().weekday();
        t.h.run(1);
        t.h.tap(c.x, c.y);
        t.h.run(30);
        EXPECT_TRUE(p->x != x || p->y != y) << c.what << ": the next tap there walks";
    }
}

}  // namespace

namespace {

// Asks tutorial_shows directly with a bare state, so no scene is needed. The comparison works both
// ways: a control shown a step too early fails just like one shown too late. With the limit at 10,
// step 10 already counts as over.
TEST(TutorialControls, EachShowsFromTheStepThatBringsItIn) {
    struct Case {
        const char* control;
        int first_step;  // 10 = once the tutorial is over
    };
    const Case cases[] = {
        {"GUI_button_craft", 2},
        {"sell_all", 3},
        {"sell_all_icon", 3},
        {"universal_dmg_upgrade", 4},
        {"upg_unipower_possible", 4},
        {"GUI_button_trade", 5},
        {"AD", 10},
        {"AD2", 10},
        {"pet_menu", 10},
        {"options", 10},
    };
    GameState g;
    g.tutorial_level_max = 10;  // as every load leaves it
    for (const Case& c : cases)
        for (int step = 0; step <= 11; ++step) {
            g.tutorial_level = step;
            EXPECT_EQ(scene::tutorial_shows(g, c.control), step >= c.first_step)
                << c.control << " at step " << step;
        }
}

}  // namespace

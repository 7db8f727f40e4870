// The labels over the hub's entrances and the buildings' exit door: their texts, growing and
// shrinking with the player's distance, where they stand and where they are drawn at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "field/hub_layout.h"
#include "field/nodes.h"
#include "platform/game.h"
#include "scene/credits.h"
#include "scene/hud.h"
#include "scene/rm_main_controller.h"
#include "scene_test_util.h"
#include "state/game_state.h"
#include "state/scene_ids.h"

namespace {

using platform::RecordingCanvas;
using Call = RecordingCanvas::Call;

// Pairs an entrance's kind name with the exact text drawn over it. The texts are compared letter
// by letter, so their mixed capitals matter.
struct Row {
    const char* kind;
    const char* text;
};

const Row kHubRows[] = {
    {"entrance_mine_1", "SILVER MINE"},       {"entrance_mine_2", "HAUNTED MINE"},
    {"entrance_mine_3", "GLOWING MINE"},      {"entrance_mine_4", "VOLTAIC MINE"},
    {"entrance_mine_5", "ARCTIC MINE"},       {"entrance_mine_6", "MOON BIOME"},
    {"entrance_mine_7", "MARS BIOME"},        {"entrance_mine_8", "NEPTUNE BIOME"},
    {"entrance_mine_9", "Abandoned Lab"},     {"entrance_mine_10", "The sunken city"},
    {"entrance_mine_11", "The Dark Room"},    {"entrance_mine_12", "Forbidden Mine"},
    {"entrance_mine_13", "Fungi Cave"},       {"entrance_mine_14", "Earth Core"},
    {"entrance_portal", "Another universe"},  {"entrance_DAILY", "DAILY MINE"},
    {"entrance_forest_1", "VENNARI FOREST"},  {"entrance_forest_2", "HAUNTED forest"},
    {"entrance_forest_3", "Autumn forest"},   {"entrance_forest_4", "Enchanted forest"},
    {"entrance_forest_5", "Howling forest"},  {"entrance_shop", "Willy's wares"},
    {"entrance_shop2", "Amir's Antique"},     {"entrance_shop3", "Adler's Relic Shop"},
    {"entrance_shop4", "Bob's Lab Supplies"}, {"entrance_retire", "Rusty's Retirement Inc."},
    {"entrance_townhall", "Mayor's House"},   {"entrance_researchcenter", "forbidden area"},
};

// Entrances that lead somewhere but carry no name.
const char* const kUnlabelled[] = {"entrance_forest_6", "entrance_forest_7", "entrance_forest_8",
                                   "entrance_cave"};

constexpr double kEx = 800, kEy = 800;  // the fixture's entrance

// A play scene of the test's making, large enough that the view never stops at its edge.
struct Labels {
    testing_support::Harness h;

    void start(int scene, std::vector<platform::Placement> placed) {
        // Copying the registered definition keeps the scene's other settings; only its size and
        // contents are replaced. It has to be registered again before go, which builds the scene
        // from it.
        platform::SceneDef s = *h.world().scene_def(scene);
        s.width = s.height = 3200;
        s.placements = std::move(placed);
        h.world().add_scene(std::move(s));
        testing_support::starter_achievement_won(h);  // its shake would move the labels
        h.go(scene);
    }
    // A hub with one entrance at (kEx, kEy) and the player at the given point.
    void hub(const char* kind, double px, double py) {
        start(scenes::rm_main, {{kind, kEx, kEy}, {"ukko", px, py}});
    }
    // The result is dereferenced unchecked, so every scene passed to start must place a player.
    platform::Entity& player() { return *h.world().first_named("ukko"); }
    void move_player(double px, double py) {
        player().x = px;
        player().y = py;
    }
    // Looked up at each call instead of being stored, because the scales live in the controller of
    // the scene that is running, and a scene change brings a new one.
    scene::LabelScales& scales() { return h.first<rm_main_controller>()->labels; }

    // The white copy of a text drawn last frame, or null.
    const Call* label(const std::string& text) {
        // The colour test skips the black outline copies, and the last match wins. The result
        // points into the canvas's own list of calls, so read it before running another frame.
        const Call* found = nullptr;
        for (const Call& c : h.canvas().calls())
            if (c.kind == RecordingCanvas::Kind::text && c.text.text == text &&
                c.text.colour == platform::c_white)
                found = &c;
        return found;
    }
    // The position in the frame's list of calls, or -1 if the text was not drawn. A higher index
    // means drawn later and so lying on top.
    int label_index(const std::string& text) {
        const auto& calls = h.canvas().calls();
        for (int i = 0; i < int(calls.size()); ++i)
            if (calls[i].kind == RecordingCanvas::Kind::text && calls[i].text.text == text &&
                calls[i].text.colour == platform::c_white)
                return i;
        return -1;
    }
    // Filled half-dark rectangles whose bottom edge lies on a screen row.
    std::vector<Call> backdrops_on(double screen_y) {
        // A backdrop is recognised by its fill, its colour and its lower edge, which sits on the
        // label's anchor row. Its opacity is not looked at here; the growth test checks that
        // itself.
        std::vector<Call> out;
        for (const Call& c : h.canvas().calls())
            if (c.kind == RecordingCanvas::Kind::rect && !c.outline &&
                c.colour == platform::c_black && std::abs(c.y2 - screen_y) < 1e-9)
                out.push_back(c);
        return out;
    }
    // The camera may move with the player, so convert after the frame whose drawing is being
    // compared, not before it.
    double to_screen_x(double x) { return x - h.world().camera().x; }
    double to_screen_y(double y) { return y - h.world().camera().y; }
    // Any label text of the hub or the door drawn last frame.
    std::vector<std::string> labels_drawn() {
        // The names come out in the order of kHubRows, whatever order they were drawn in, so a
        // result can be compared with a plain list.
        std::vector<std::string> out;
        for (const Row& r : kHubRows)
            if (label(r.text)) out.push_back(r.text);
        if (label("Exit")) out.push_back("Exit");
        return out;
    }
};

TEST(EntranceLabels, GrowsFromNothingAtSceneStartAndGetsItsBackdropAtFullSize) {
    Labels t;
    t.hub("entrance_mine_1", kEx + 16, kEy + 100);
    // A scale grows by 0.2 a frame and reaches full size in the fifth. The two further frames
    // check that it stays there instead of growing on.
    const double grown[] = {0.2, 0.4, 0.6, 0.8, 1, 1, 1};
    for (int f = 0; f < int(std::size(grown)); ++f) {
        t.h.run(1);
        const Call* c = t.label("SILVER MINE");
        ASSERT_NE(c, nullptr) << "frame " << f + 1;
        EXPECT_NEAR(c->text.xscale, grown[f], 1e-9) << "frame " << f + 1;
        EXPECT_NEAR(c->text.yscale, grown[f], 1e-9) << "frame " << f + 1;
        EXPECT_EQ(c->text.font, platform::FontId::fnt_main);
        EXPECT_EQ(c->text.halign, platform::HAlign::center);
        EXPECT_EQ(c->text.valign, platform::VAlign::bottom);

        // The anchor is 16 right of the entrance's origin, shifted by a tenth of the player's
        // offset the other way. With the player 16 to the right it lies at 800 - 1.6 + 16 = 814.4
        // in the scene.
        const double ax = t.to_screen_x(kEx + (kEx - (kEx + 16)) / 10 + 16);
        const double ay = t.to_screen_y(kEy - 8);
        EXPECT_NEAR(c->text.x, ax, 1e-9);
        EXPECT_NEAR(c->text.y, ay, 1e-9);
        const auto backdrops = t.backdrops_on(ay);
        // The backdrop waits for exactly full size; even at 0.8 there must be none.
        if (grown[f] < 1) {
            EXPECT_TRUE(backdrops.empty()) << "frame " << f + 1;
            continue;
        }
        ASSERT_EQ(backdrops.size(), 1u) << "frame " << f + 1;
        // The unscaled width is the right one here, as this point is reached at scale 1 only.
        const double w = t.h.game().fonts().measure(platform::FontId::fnt_main, "SILVER MINE").w;
        EXPECT_GT(w, 0);
        EXPECT_NEAR(backdrops[0].x1, ax - w / 2, 1e-9);
        EXPECT_NEAR(backdrops[0].x2, ax + w / 2, 1e-9);
        // The box is 20 high and stands on the same row as the bottom-aligned text, centred on it.
        EXPECT_NEAR(backdrops[0].y1, ay - 20, 1e-9);
        EXPECT_NEAR(backdrops[0].alpha, 0.5, 1e-9);
    }
}

TEST(EntranceLabels, OutlinedInBlackUnderTheWhiteText) {
    Labels t;
    t.hub("entrance_DAILY", kEx + 16, kEy + 100);
    // Five frames bring the label to full size, so the outline is compared with text at its final
    // scale.
    t.h.run(5);
    const Call* white = t.label("DAILY MINE");
    ASSERT_NE(white, nullptr);
    std::vector<std::pair<double, double>> offsets;
    for (const Call& c : t.h.canvas().calls())
        if (c.kind == RecordingCanvas::Kind::text && c.text.text == "DAILY MINE" &&
            c.text.colour == platform::c_black) {
            // Both addresses point into the same list of calls, so the lower one was drawn
            // earlier. Outlines drawn afterwards would cover the white text.
            EXPECT_LT(&c, white) << "the outline lies under the text";
            EXPECT_EQ(c.text.xscale, white->text.xscale);
            offsets.push_back({c.text.x - white->text.x, c.text.y - white->text.y});
        }
    // One pixel to the left, right, top and bottom. Comparing whole lists also fixes the order and
    // rules out a fifth copy.
    const std::vector<std::pair<double, double>> expected = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    EXPECT_EQ(offsets, expected);
}

TEST(EntranceLabels, ReachIsMeasuredBetweenOriginsUpTo160Pixels) {
    struct Case {
        double dx, dy;
        bool shows;
    };
    // The reach is a circle with its edge included. 96 and 128 make exactly 160, while 113 both
    // ways makes about 159.8 and 113.2 about 160.1. A square reach would wrongly accept the last
    // pair.
    const Case cases[] = {
        {160, 0, true},    {160.5, 0, false},  {0, -160, true},
        {0, 160.5, false}, {96, 128, true},    {96, 128.5, false},
        {-160, 0, true},   {-113, -113, true}, {-113.2, -113.2, false},
    };
    for (const Case& c : cases) {
        // A fixture of its own for each case starts the scale at zero, so a label in reach must
        // stand at one step, 0.2.
        Labels t;
        t.hub("entrance_shop3", kEx + c.dx, kEy + c.dy);
        t.h.run(1);
        const Call* shown = t.label("Adler's Relic Shop");
        EXPECT_EQ(shown != nullptr, c.shows) << c.dx << "," << c.dy;
        if (shown) {
            EXPECT_NEAR(shown->text.xscale, 0.2, 1e-9) << c.dx << "," << c.dy;
        }
    }
}

TEST(EntranceLabels, ShrinksAwayAndGrowsBackFromWhereItStands) {
    Labels t;
    t.hub("entrance_forest_2", kEx, kEy + 64);
    t.h.run(5);
    ASSERT_NE(t.label("HAUNTED forest"), nullptr);
    ASSERT_EQ(t.label("HAUNTED forest")->text.xscale, 1);

    t.move_player(kEx, kEy + 400);
    // Shrinking takes 0.3 a frame, faster than the growth of 0.2: 1, 0.7, 0.4.
    for (double s : {0.7, 0.4}) {
        t.h.run(1);
        const Call* c = t.label("HAUNTED forest");
        ASSERT_NE(c, nullptr);
        EXPECT_NEAR(c->text.xscale, s, 1e-9);
        EXPECT_TRUE(t.backdrops_on(c->text.y).empty()) << "no backdrop below full size";
    }
    t.h.run(1);
    EXPECT_EQ(t.label("HAUNTED forest"), nullptr) << "about 0.1 is out of sight";
    // The hidden label's scale keeps falling, so it has to be read from the controller. From about
    // 0.1 one more full step passes zero and ends at -0.2.
    t.h.run(1);
    EXPECT_NEAR(t.scales().forest2_text_scale, -0.2, 1e-9) << "dips below nothing for a frame";
    t.h.run(1);
    EXPECT_EQ(t.scales().forest2_text_scale, 0);
    // Further frames out of reach must leave it at 0. If it went on falling, the label would take
    // longer to appear when the player returned.
    t.h.run(3);
    EXPECT_EQ(t.scales().forest2_text_scale, 0);
    EXPECT_EQ(t.label("HAUNTED forest"), nullptr);

    // Back up to full size, then off for one frame and back again.
    t.move_player(kEx, kEy + 64);
    t.h.run(5);
    t.move_player(kEx, kEy + 400);
    // One frame out of reach costs a single step, from 1 to 0.7. The next frame in reach adds 0.2
    // to that, so growth resumes from the present scale and does not restart.
    t.h.run(1);
    t.move_player(kEx, kEy + 64);
    t.h.run(1);
    ASSERT_NE(t.label("HAUNTED forest"), nullptr);
    EXPECT_NEAR(t.label("HAUNTED forest")->text.xscale, 0.9, 1e-9);
    // 0.9 + 0.2 would pass full size. The check comes after the second of these frames, when the
    // scale must stand at exactly 1, as the backdrop requires.
    t.h.run(1);
    t.h.run(1);
    ASSERT_NE(t.label("HAUNTED forest"), nullptr);
    EXPECT_EQ(t.label("HAUNTED forest")->text.xscale, 1) << "held at full size";
    EXPECT_EQ(t.backdrops_on(t.label("HAUNTED forest")->text.y).size(), 1u);
}

TEST(EntranceLabels, DriftsSidewaysAwayFromThePlayerOnly) {
    struct Case {
        double dx, dy;  // the player, from the entrance's origin
        double label_dx;
    };
    // Close enough that every label stays inside the view.
    const Case cases[] = {
        {60, 0, 16 - 6},    {-60, 0, 16 + 6},        {0, 120, 16}, {0, -120, 16}, {50, 30, 16 - 5},
        {-40, -90, 16 + 4}, {16, 16 + 40, 16 - 1.6},
    };
    for (const Case& c : cases) {
        Labels t;
        t.hub("entrance_mine_5", kEx + c.dx, kEy + c.dy);
        t.h.run(1);
        const Call* shown = t.label("ARCTIC MINE");
        ASSERT_NE(shown, nullptr) << c.dx << "," << c.dy;
        EXPECT_NEAR(shown->text.x, t.to_screen_x(kEx + c.label_dx), 1e-9) << c.dx << "," << c.dy;
        EXPECT_NEAR(shown->text.y, t.to_screen_y(kEy - 8), 1e-9) << c.dx << "," << c.dy;
    }
}

TEST(EntranceLabels, StayWholeOnTheScreenBySceneEdges) {
    struct Case {
        double ex, px;  // the entrance and the player, along a row
    };
    // Two entrances at the right edge of the 3200 wide scene and two at the left, with the player
    // on either side, so that the drift pushes both towards the edge and away from it.
    const Case cases[] = {{3168, 3100}, {3168, 3190}, {0, 60}, {32, 0}};
    for (const Case& c : cases) {
        Labels t;
        t.start(scenes::rm_main, {{"entrance_forest_4", c.ex, kEy}, {"ukko", c.px, kEy + 80}});
        t.h.run(5);
        const Call* shown = t.label("Enchanted forest");
        ASSERT_NE(shown, nullptr) << c.ex;
        const double w =
            t.h.game().fonts().measure(platform::FontId::fnt_main, "Enchanted forest").w;
        // Where the label would stand without being held back. For the entrance at 3168 with the
        // player at 3100 that is 3168 + 6.8 + 16 = 3190.8, too close to the edge for half the
        // text.
        const double unclamped = t.to_screen_x(c.ex + (c.ex - c.px) / 10 + 16);
        const bool right = c.ex > 1600;
        // Guards the test itself: if the text became narrow enough to fit, the case would no
        // longer exercise the clamping.
        EXPECT_TRUE(right ? unclamped + w / 2 > platform::kScreenW : unclamped - w / 2 < 0)
            << "the case must reach past the edge";
        // A clamped label keeps 2 pixels between its text and the edge of the screen, so its
        // centre lies half a width plus 2 inside.
        EXPECT_NEAR(shown->text.x, right ? platform::kScreenW - w / 2 - 2 : w / 2 + 2, 1e-9)
            << c.ex;
        const auto backdrops = t.backdrops_on(t.to_screen_y(kEy - 8));
        ASSERT_EQ(backdrops.size(), 1u) << c.ex;
        // The backdrop must follow the text's clamped position, not the unclamped anchor.
        EXPECT_NEAR(backdrops[0].x1, shown->text.x - w / 2, 1e-9);
        EXPECT_NEAR(backdrops[0].x2, shown->text.x + w / 2, 1e-9);
    }
}

struct Rect {
    double x1, y1, x2, y2;
    // The comparisons are strict, so boxes that merely share an edge do not overlap.
    bool overlaps(const Rect& o) const { return x1 < o.x2 && o.x1 < x2 && y1 < o.y2 && o.y1 < y2; }
};

// Turns a drawn text into the screen box it covers, undoing its alignment and applying its scale.
// A text of 100 by 20 at (200, 100), centred and bottom-aligned, covers 150 to 250 across and 80
// to 100 down.
Rect text_box(const platform::Game& game, const platform::TextDraw& d) {
    const auto size = game.fonts().measure(d.font, d.text);
    const double w = size.w * d.xscale, h = size.h * d.yscale;
    const double x = d.halign == platform::HAlign::center  ? d.x - w / 2
                     : d.halign == platform::HAlign::right ? d.x - w
                                                           : d.x;
    const double y = d.valign == platform::VAlign::middle   ? d.y - h / 2
                     : d.valign == platform::VAlign::bottom ? d.y - h
                                                            : d.y;
    return {x, y, x + w, y + h};
}

TEST(EntranceLabels, TheMinesLabelsKeepClearOfTheCountersAtTheTopOfTheHub) {
    // Wide counters, and the player on each side of the mines' row under the cliff.
    const char* const kinds[] = {"entrance_portal", "entrance_mine_2", "entrance_mine_9"};
    for (const char* kind : kinds)
        for (double dx : {-140.0, -80.0, 16.0, 100.0, 140.0}) {
            testing_support::Harness h;
            testing_support::past_tutorial_and_daily_reward(h);
            h.go(scenes::rm_main);
            h.g().draw_money = h.g().draw_ores = "888.88 Qa";
            h.g().draw_lumber = h.g().draw_leather = "888.88 Qa";
            const platform::Entity* e = h.world().first_named(kind);
            platform::Entity* player = h.world().first_named("ukko");
            player->x = e->x + dx;
            // At the widest offset, 140 across and 64 down, the player is about 154 pixels from
            // the entrance, still within the reach of 160, so its label is sure to show.
            player->y = e->y + 64;
            h.run(5);
            // Only with the view at the very top do the labels come as close to the counters as
            // they can.
            ASSERT_LE(h.world().camera().y, 0) << "the view reaches the top of the hub";

            std::vector<Rect> labels, hud;
            for (const Call& c : h.canvas().calls()) {
                if (c.kind != RecordingCanvas::Kind::text || c.text.colour != platform::c_white)
                    continue;
                // White texts are sorted by their wording: a known entrance name is a label, and
                // whatever else is white counts as HUD. A renamed entrance missing from kHubRows
                // would be taken for HUD text.
                const bool is_label =
                    std::any_of(std::begin(kHubRows), std::end(kHubRows),
                                [&](const Row& r) { return c.text.text == r.text; });
                (is_label ? labels : hud).push_back(text_box(h.game(), c.text));
            }
            for (const Call& c : h.canvas().calls())
                if (c.kind == RecordingCanvas::Kind::rect && !c.outline && c.alpha == 0.5)
                    labels.push_back({c.x1, c.y1, c.x2, c.y2});
            // Without a label and its backdrop the loops below would compare nothing and pass.
            ASSERT_GE(labels.size(), 2u) << kind << " " << dx << ": a label and its backdrop";
            for (const Rect& l : labels)
                for (const Rect& t : hud)
                    EXPECT_FALSE(l.overlaps(t))
                        << kind << " " << dx << ": label at " << l.x1 << "," << l.y1
                        << " over a HUD text at " << t.x1 << "," << t.y1;
        }
}

TEST(EntranceLabels, EachEntranceNamesItsDestination) {
    // Every labelled and unlabelled entrance in a row of its own, far apart.
    std::vector<platform::Placement> placed;
    // A grid of seven columns, 400 pixels apart both ways: entrance 8 stands at (600, 600). With a
    // reach of 160, a player beside one entrance is too far from the rest.
    auto spot = [](int i) { return 200.0 + 400 * (i % 7); };
    auto row = [](int i) { return 200.0 + 400 * (i / 7); };
    const int n = int(std::size(kHubRows));
    for (int i = 0; i < n; ++i) placed.push_back({kHubRows[i].kind, spot(i), row(i)});
    for (int i = 0; i < int(std::size(kUnlabelled)); ++i)
        placed.push_back({kUnlabelled[i], spot(n + i), row(n + i)});
    // Index n + 4 is the slot after the four unlabelled kinds. It and the loop's n + 5 must grow
    // if kUnlabelled does.
    placed.push_back({"entrance_exit_shops", spot(n + 4), row(n + 4)});
    // The corner is about 260 pixels from the nearest entrance, so no label starts growing there.
    placed.push_back({"ukko", 16, 16});

    Labels t;
    t.start(scenes::rm_main, placed);
    // The launch's intro credits run over the hub first; the names wait for them.
    while (t.h.count<intro_texts>() > 0) t.h.run(1);
    for (int i = 0; i < n + 5; ++i) {
        t.move_player(spot(i) + 16, row(i) + 80);
        // One frame is enough, as a label is already drawn at 0.2.
        t.h.run(1);
        const std::vector<std::string> drawn = t.labels_drawn();
        if (i < n) {
            EXPECT_EQ(drawn, std::vector<std::string>{kHubRows[i].text}) << kHubRows[i].kind;
        } else {
            EXPECT_TRUE(drawn.empty()) << (i < n + 4 ? kUnlabelled[i - n] : "exit door");
        }
        // From 0.2 a single step out of reach hides the label, and the remaining frames settle its
        // scale at 0, so the next entrance is judged on its own.
        t.move_player(16, 16);
        t.h.run(4);  // hidden again before the next
    }
}

TEST(EntranceLabels, NearbyLabelsShowTogetherTheLaterOnTop) {
    Labels t;
    // The entrances are placed in the reverse of the drawing order expected below, so drawing them
    // simply in the order they were placed would fail.
    t.start(scenes::rm_main, {{"entrance_townhall", kEx + 32, kEy},
                              {"entrance_shop", kEx, kEy},
                              {"entrance_mine_1", kEx - 32, kEy},
                              {"entrance_mine_9", kEx + 400, kEy},
                              {"ukko", kEx + 16, kEy + 96}});
    t.h.run(2);
    const int mine1 = t.label_index("SILVER MINE");
    const int shop = t.label_index("Willy's wares");
    const int townhall = t.label_index("Mayor's House");
    ASSERT_GE(mine1, 0);
    ASSERT_GE(shop, 0);
    ASSERT_GE(townhall, 0);
    EXPECT_LT(mine1, shop);
    EXPECT_LT(shop, townhall);
    EXPECT_EQ(t.label("Abandoned Lab"), nullptr) << "too far";

    // The controller's HUD texts come first: the labels lie over the scene title.
    const auto& calls = t.h.canvas().calls();
    const auto title = std::find_if(calls.begin(), calls.end(), [](const Call& c) {
        return c.kind == RecordingCanvas::Kind::text && c.text.text.starts_with("The Village");
    });
    // Has to stop the test: measured from the end of the list, the distance below would mean
    // nothing.
    ASSERT_NE(title, calls.end());
    EXPECT_LT(title - calls.begin(), mine1);
}

TEST(EntranceLabels, DailyAndPortalLabelsDoNotDependOnTheirState) {
    struct Case {
        double daily_open, universe;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{0, 1}, Case{1, 1}}) {
        Labels t;
        // Both values are set before the scene starts, so it is built with them and not merely
        // updated afterwards.
        t.h.g().DAILY_mine_open = c.daily_open;
        t.h.g().universe = c.universe;
        t.start(scenes::rm_main, {{"entrance_DAILY", kEx, kEy},
                                  {"entrance_portal", kEx + 64, kEy},
                                  {"ukko", kEx + 48, kEy + 96}});
        t.h.run(1);
        EXPECT_NE(t.label("DAILY MINE"), nullptr) << c.daily_open << " " << c.universe;
        EXPECT_NE(t.label("Another universe"), nullptr) << c.daily_open << " " << c.universe;
    }
}

TEST(EntranceLabels, ExitLabelOnlyInTheShopsAndTheRetirementOffice) {
    struct Case {
        int scene;
        bool exit_label;
    };
    const Case cases[] = {
        {scenes::rm_shop1, true},    {scenes::shop(2), true},        {scenes::shop(3), true},
        {scenes::rm_shop4, true},    {scenes::rm_retire, true},      {scenes::rm_townhall, false},
        {scenes::rm_mine1, false},   {scenes::rm_mine14, false},     {scenes::rm_forest1, false},
        {scenes::rm_forest8, false}, {scenes::rm_mine_DAILY, false},
    };
    for (const Case& c : cases) {
        Labels t;
        // A hub entrance beside the door: no scene but the hub names it.
        t.start(c.scene, {{"entrance_exit_shops", kEx, kEy},
                          {"entrance_mine_1", kEx + 64, kEy},
                          {"ukko", kEx + 32, kEy + 96}});
        // A mine's or forest's floor puts the player at its own start: bring him back.
        t.h.run(1);
        // At 32 across and 96 down the player is about 101 pixels from the door and equally far
        // from the mine's entrance, so distance cannot be why a label stays away.
        t.move_player(kEx + 32, kEy + 96);
        t.h.run(1);
        // Confirms that the mine's entrance still stands where it was placed. Otherwise its label
        // could be absent because the entrance had moved.
        ASSERT_EQ(t.h.world().first_named("entrance_mine_1")->x, kEx + 64) << "scene " << c.scene;
        EXPECT_EQ(t.label("Exit") != nullptr, c.exit_label) << "scene " << c.scene;
        EXPECT_EQ(t.label("SILVER MINE"), nullptr) << "scene " << c.scene;
    }
}

TEST(EntranceLabels, ANewSceneStartsWithEveryLabelHidden) {
    Labels t;
    t.hub("entrance_mine_3", kEx, kEy + 64);
    t.h.run(6);
    ASSERT_NE(t.label("GLOWING MINE"), nullptr);
    // The same scene again, the player now out of reach: a kept scale would still show.
    t.hub("entrance_mine_3", kEx, kEy + 400);
    t.h.run(1);
    EXPECT_EQ(t.label("GLOWING MINE"), nullptr);
    // Exactly 0, since a fresh scale out of reach does not move. A scale kept at 1 would have
    // shrunk to 0.7 and still been drawn.
    EXPECT_EQ(t.scales().mine3_text_scale, 0);
}

// The places a new player goes in the first hour (the silver mine and the forest while the
// tutorial leads there, the others once it is over and the boost captions show), and the
// later mines and forest along the hub's top and bottom walls, whose gates and guardians
// stand in front of their doors. The player stands on the side he walks up from and a few
// steps to either side. Each door stands on
// the screen between the HUD and the skill buttons' dock, clear of the dock by a margin it
// may yet grow into; its name lies over no ore, tree or enemy, and a tap on it lands on
// none, so it walks towards the door instead of picking a node.
TEST(EntranceLabels, TheDoorsShowClearOfTheHudAndTheDockAndTheirNamesOverNoNode) {
    constexpr double kDockMargin = 40;
    const struct {
        const char* kind;
        double dy;  // of the player from the door, on the side it is entered from
        bool tutorial;
    } doors[] = {
        {"entrance_mine_1", -32, true},    {"entrance_forest_1", -32, true},
        {"entrance_mine_2", 64, false},    {"entrance_mine_3", 64, false},
        {"entrance_mine_4", 64, false},    {"entrance_forest_2", -32, false},
        {"entrance_forest_3", -32, false}, {"entrance_forest_4", -32, false},
        {"entrance_shop", 32, false},      {"entrance_shop2", 32, false},
        {"entrance_shop3", 32, false},     {"entrance_townhall", 32, false},
        {"entrance_DAILY", -64, false},    {"entrance_portal", 64, false},
        {"entrance_mine_5", 64, false},    {"entrance_mine_6", 64, false},
        {"entrance_mine_7", 64, false},    {"entrance_mine_8", 64, false},
        {"entrance_mine_9", 64, false},    {"entrance_forest_5", -64, false},
        {"entrance_mine_11", -64, false},  {"entrance_mine_12", -64, false},
        {"entrance_mine_13", -64, false},  {"entrance_mine_14", -64, false},
    };
    for (const auto& d : doors)
        for (double dx : {-112.0, 0.0, 112.0}) {
            testing_support::Harness h;
            if (d.tutorial)
                testing_support::starter_achievement_won(h);
            else
                testing_support::past_tutorial_and_daily_reward(h);
            h.go(scenes::rm_main);
            const platform::Entity* door = h.world().first_named(d.kind);
            ASSERT_NE(door, nullptr) << d.kind;
            platform::Entity* player = h.world().first_named("ukko");
            player->x = door->x + 16 + dx;
            player->y = door->y + 16 + d.dy;
            // Five frames bring the name to full size; the sixth leaves it there, so the box
            // measured below is the largest it takes.
            h.run(6);
            const auto& cam = h.world().camera();
            const platform::Box b = door->bbox();
            // The door's upper edge is held to a different limit while the tutorial runs than once
            // it is over.
            EXPECT_GE(b.y - cam.y,
                      d.tutorial ? scene::hud_place::icon_row_y[3] : scene::hud_place::band_top)
                << d.kind << " " << dx << ": the door below the HUD";
            EXPECT_LE(b.y + b.h - cam.y, scene::hud_place::dock_top - kDockMargin)
                << d.kind << " " << dx << ": the door above the dock";
            const Row* row = nullptr;
            for (const Row& r : kHubRows)
                if (std::string(r.kind) == d.kind) row = &r;
            ASSERT_NE(row, nullptr);
            std::vector<Rect> label;
            for (const Call& c : h.canvas().calls())
                if (c.kind == RecordingCanvas::Kind::text && c.text.text == row->text)
                    label.push_back(text_box(h.game(), c.text));
            ASSERT_FALSE(label.empty()) << d.kind << " " << dx << ": its name shows";
            // Where a finger on the name lands: its middle and towards either end.
            const Rect& name = label.back();
            for (const platform::Entity* node : h.world().all_named({"ore_1", "tree_1", "enemy"})) {
                const platform::Box n = node->bbox();
                // Entities live in scene coordinates and the name's box in screen coordinates, so
                // the camera is subtracted before the two are compared.
                const Rect over{n.x - cam.x, n.y - cam.y, n.x + n.w - cam.x, n.y + n.h - cam.y};
                EXPECT_FALSE(name.overlaps(over))
                    << d.kind << " " << dx << ": \"" << row->text << "\" over the "
                    << node->kind_name() << " at " << node->x << "," << node->y;
            }
            // On a name 120 pixels wide the taps land 20, 60 and 100 pixels from its left end.
            for (double at : {1.0 / 6, 0.5, 5.0 / 6}) {
                // The opposite conversion: picking works in the scene, so the camera is added back
                // to the screen position.
                const double x = cam.x + name.x1 + (name.x2 - name.x1) * at;
                const double y = cam.y + (name.y1 + name.y2) / 2;
                const platform::Entity* node = h.world().at_point_any<ore_1, tree_1, enemy>(x, y);
                EXPECT_EQ(node, nullptr) << d.kind << " " << dx << ": a tap on \"" << row->text
                                         << "\" at " << x << "," << y << " picks a node";
            }
        }
}

// The fixture's scenes are made up, so this runs the game's own hub and a shop to show that labels
// appear with the real placements as well.
TEST(EntranceLabels, TheRealHubAndShopShowTheirLabels) {
    scene_test::Hub hub;
    auto& player = *hub.h.world().first_named("ukko");
    const platform::Entity* lab = hub.h.world().first_named("entrance_researchcenter");
    ASSERT_NE(lab, nullptr);
    hub.h.run(1);
    EXPECT_FALSE(hub.h.canvas().drew_text("forbidden area")) << "far from the start";
    // The player ends up about 97 pixels from the entrance, and the single frame that follows
    // already draws the text at its first step.
    player.x = lab->x + 16;
    player.y = lab->y + 96;
    hub.h.run(1);
    EXPECT_TRUE(hub.h.canvas().drew_text("forbidden area"));

    scene_test::Hub shop(scenes::shop(2));
    shop.h.run(1);
    EXPECT_TRUE(shop.h.canvas().drew_text("Exit")) << "the player starts by the door";
}

}  // namespace

// The intro credits: they wait for the hub, play three captions and go.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/game_setup.h"
#include "platform/game.h"
#include "scene/credits.h"
#include "state/save_test_util.h"
#include "state/scene_ids.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;

// Boots with or without an accepted agreement; returns after the launch frame.
void launch(Harness& h, bool accepted) {
    if (accepted) std::ofstream(h.data_dir() / "saves.ini") << "[eula]\naccepted=1\n";
    game::boot(h.game());
    h.run(1);
}

TEST(Credits, StraightToTheHubTheyMoveAfter30FramesAndGoAfter250) {
    Harness h({.boot = false});
    launch(h, true);
    ASSERT_EQ(h.world().scene_index(), scenes::rm_main);
    auto* c = h.first<intro_texts>();
    ASSERT_NE(c, nullptr);
    const double start = c->x;
    EXPECT_GT(start, 360) << "waiting out of sight";
    h.run(30);  // hub frames 1-30: the timer fires in the 31st
    EXPECT_EQ(c->x, start);
    EXPECT_EQ(c->counter, 0);
    h.run(1);
    EXPECT_EQ(c->counter, 2);
    EXPECT_DOUBLE_EQ(c->x, start + (180 - start) / 5);
    h.run(250 - 31);  // through hub frame 250; the count reaches 222 in frame 251
    ASSERT_EQ(h.count<intro_texts>(), 1);
    h.run(1);
    EXPECT_EQ(h.count<intro_texts>(), 0);
    // Not made again on later visits.
    h.go(scenes::rm_main);
    h.run(300);
    EXPECT_EQ(h.count<intro_texts>(), 0);
}

TEST(Credits, CaptionsFollowTheirTable) {
    Harness h({.boot = false});
    launch(h, true);
    auto* c = h.first<intro_texts>();
    ASSERT_NE(c, nullptr);
    const double start = c->xorig;
    h.run(31);  // count 2
    std::vector<std::pair<std::string, double>> seen(223);
    for (int count = 3; count <= 221; ++count) {
        h.run(1);
        ASSERT_EQ(c->counter, count);
        seen[count] = {c->text, c->x};
    }
    EXPECT_EQ(seen[60].first, "Quillfen Games LLC &");
    EXPECT_NEAR(seen[60].second, 180, 1e-3) << "settled on the centre";
    EXPECT_NEAR(seen[61].second, seen[60].second + (-180 - seen[60].second) / 5, 1e-9);
    EXPECT_EQ(seen[62].second, start);
    EXPECT_EQ(seen[80].first, "Quillfen Games LLC &") << "old lines wait at the start";
    EXPECT_EQ(seen[81].first, "Morvask");
    EXPECT_EQ(seen[142].second, start);
    EXPECT_EQ(seen[161].first, "MUSIC BY HALVARD OSTENMERE");
    EXPECT_EQ(c->textl2, "");
    EXPECT_NEAR(seen[221].second, 108, 1e-3);
}

TEST(Credits, ThroughTheAgreementTheyWaitForTheAgreeTap) {
    Harness h({.boot = false});
    launch(h, false);
    ASSERT_EQ(h.world().scene_index(), scenes::rm_EULA);
    h.run(400);
    auto* c = h.first<intro_texts>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->alarm_started, 0);
    EXPECT_TRUE(h.canvas().drew_text("Quillfen Games LLC &")) << "drawn at its start point";
    h.tap(300, 462);  // agree; the hub starts at the end of the release frame
    ASSERT_EQ(h.world().scene_index(), scenes::rm_main);
    h.run(250);  // hub frames 1-250: gone at the end of the 251st
    EXPECT_EQ(h.count<intro_texts>(), 1);
    h.run(1);
    EXPECT_EQ(h.count<intro_texts>(), 0);
}

// Where a recorded text stands on the screen.
platform::Box text_box(const platform::Canvas& c, const platform::TextDraw& t) {
    using platform::HAlign;
    using platform::VAlign;
    const platform::TextSize size = c.measure(t.font, t.text);
    const double w = size.w * t.xscale, h = size.h * t.yscale;
    const double x = t.x - (t.halign == HAlign::center ? w / 2 : t.halign == HAlign::right ? w : 0);
    const double y = t.y - (t.valign == VAlign::middle   ? h / 2
                            : t.valign == VAlign::bottom ? h
                                                         : 0);
    return {x, y, w, h};
}

// A returning player walks about the hub while the credits play: the names over the buildings
// that come up as he nears them are never under a caption.
TEST(Credits, TheyNeverCoverTheBuildingsNames) {
    Harness h({.boot = false});
    auto saved = save_test::new_game();
    saved->eula_accepted = 1;
    saved->tutorial_level = 11;
    // Today's daily reward taken, a Monday.
    saved->daily_reward_claimed = 1;
    saved->daily_reward_claimed_last_time = 1;
    std::ofstream(h.data_dir() / "saves.ini") << state::save_text(*saved);
    game::boot(h.game());
    h.run(1);
    ASSERT_EQ(h.game().services().clock().weekday(), 1);
    const auto* c = h.first<intro_texts>();
    ASSERT_NE(c, nullptr);
    const std::set<std::string> captions = {c->text_1, c->text_1_2, c->text_2, c->text_3};
    const std::set<std::string> names = {"Willy's wares", "Amir's Antique", "Adler's Relic Shop",
                                         "Rusty's Retirement Inc.", "Mayor's House"};
    // Along the row above the lower buildings, stopping over each one's door: their names
    // come up as low on the screen as a name can.
    // The taps aim at points of the scene, each on the screen as near to it as it reaches.
    const struct {
        int frame;
        double x, y;
    } taps[] = {{35, 864, 848}, {90, 864, 848}, {195, 1000, 848}, {245, 1088, 848}};
    std::set<std::string> seen;
    for (int frame = 1; frame <= 310; ++frame) {
        bool tapped = false;
        for (const auto& t : taps)
            if (t.frame == frame) {
                const auto& cam = h.world().camera();
                h.tap(std::clamp(t.x - cam.x, 4.0, platform::kScreenW - 4.0), t.y - cam.y);
                tapped = true;
            }
        if (!tapped) h.run(1);
        std::vector<platform::Box> lines, labels;
        for (const auto& call : h.canvas().calls()) {
            if (call.kind != platform::RecordingCanvas::Kind::text) continue;
            if (captions.count(call.text.text)) lines.push_back(text_box(h.canvas(), call.text));
            if (names.count(call.text.text) && call.text.xscale >= 1) {
                labels.push_back(text_box(h.canvas(), call.text));
                seen.insert(call.text.text);
            }
        }
        for (const auto& l : labels)
            for (const auto& b : lines)
                ASSERT_FALSE(l.overlaps(b)) << "frame " << frame << ": a caption at y " << b.y
                                            << " covers a name at y " << l.y;
    }
    ASSERT_EQ(h.count<intro_texts>(), 0);
    h.run(10);
    EXPECT_TRUE(h.canvas().drew_text("Rusty's Retirement Inc.") ||
                h.canvas().drew_text("Adler's Relic Shop"))
        << "and come up once they are done, by the lower buildings";
}

}  // namespace

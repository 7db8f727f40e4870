// The achievement banner: one show of 120 frames a grant, its growth, its five bursts of
// sparkles and its fixed place on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "field/particles.h"
#include "platform/game.h"
#include "platform/sdl_canvas.h"
#include "player/ukko.h"
#include "state/game_state.h"
#include "state/scene_ids.h"
#include "support/golden.h"
#include "support/harness.h"
#include "townhall/ach_tausta.h"

namespace {

using platform::RecordingCanvas;
using testing_support::Harness;
namespace place = townhall::ach_place;

// A game past its first frame in a play scene; `grant()` wins the next rank of a line, as an
// update that counted a hundred ore stacks would.
struct Banner {
    Harness h;
    // The starter set's win comes first and the scene starts after it: a show ends with its scene,
    // so the banner under test begins idle at size 0, with no shake left over.
    explicit Banner(int scene = scenes::rm_main) {
        testing_support::starter_achievement_won(h);
        h.go(scene);
        h.run(1);
    }
    // Looked up afresh at each call, because a scene change brings a new banner. The scene must
    // hold one.
    ach_tausta& banner() { return *h.first<ach_tausta>(); }
    void grant(int line = 1) {
        const double counts[] = {100, 500, 2500, 10000, 100000};
        const double rank = h.g().shopth_item_level_[line];
        double* counter[] = {&h.g().depleted_ore_total, &h.g().depleted_tree_total,
                             &h.g().depleted_enemy_total};
        *counter[line - 1] = counts[int(rank)];
    }
    // Null when the last frame did not draw the banner. The pointer goes into the canvas's
    // recorded calls, so ask again after running a frame.
    const RecordingCanvas::Call* sprite() {
        const auto id = h.game().sprites().find("spr_ach_tausta");
        for (const auto& c : h.canvas().calls())
            if (c.kind == RecordingCanvas::Kind::sprite && c.sprite.sprite == id) return &c;
        return nullptr;
    }
    // The topmost copy of a line: the white one over its outline.
    const RecordingCanvas::Call* line(const std::string& text) {
        const RecordingCanvas::Call* found = nullptr;
        // No early return: later calls are drawn over earlier ones, so the last match is the one
        // on top.
        for (const auto& c : h.canvas().calls())
            if (c.kind == RecordingCanvas::Kind::text && c.text.text == text) found = &c;
        return found;
    }
    // The banner's sparkles, in front of it; hidden amber sparkles behind.
    int sparkles() {
        int n = 0;
        h.world().each<dust_3>([&n](dust_3& d) { n += d.depth == -16; });
        return n;
    }
};

TEST(AchievementBanner, GrowsShowsFor120FramesAndShrinksAway) {
    Banner b;
    EXPECT_EQ(b.sprite(), nullptr);
    EXPECT_EQ(b.line("UNLOCKED"), nullptr);
    b.grant();
    b.h.run(1);
    EXPECT_EQ(b.banner().triggered, 1);
    EXPECT_EQ(b.sprite(), nullptr) << "still at last frame's size, 0";
    const auto* first = b.line("NEW ACHIEVEMENT");
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(first->text.xscale, 0.2, 1e-12);
    EXPECT_NEAR(first->text.yscale, 0.2, 1e-12);
    EXPECT_EQ(first->text.font, platform::FontId::fnt_small);
    EXPECT_EQ(first->text.halign, platform::HAlign::center);
    EXPECT_EQ(first->text.colour, platform::c_white);
    EXPECT_EQ(first->text.x, place::banner_x + 6);
    EXPECT_EQ(first->text.y, place::banner_y - 10);
    EXPECT_EQ(b.line("UNLOCKED")->text.y, place::banner_y);
    // The sprite follows one frame behind the lines, 0.4 a frame up to full size.
    const double full = place::banner_scale;
    // In frame 2 the sprite is at 0.4 while the lines are already at 0.8 / 2 = 0.4, since they are
    // drawn at half the banner's new scale.
    for (int f = 2; f <= 8; ++f) {
        b.h.run(1);
        ASSERT_NE(b.sprite(), nullptr);
        EXPECT_NEAR(b.sprite()->sprite.xscale, std::min(0.4 * (f - 1), full), 1e-12) << f;
        EXPECT_NEAR(b.sprite()->sprite.yscale, std::min(0.4 * (f - 1), full), 1e-12) << f;
        EXPECT_NEAR(b.line("UNLOCKED")->text.xscale, std::min(0.4 * f, full) / 2, 1e-12) << f;
    }
    // Eight frames have run, so 111 more stop at frame 119, the last one with the show still on.
    b.h.run(120 - 8 - 1);
    EXPECT_EQ(b.banner().counter, 119);
    b.h.run(1);
    EXPECT_EQ(b.banner().triggered, 0) << "120 frames, growth included";
    EXPECT_EQ(b.banner().counter, 0);
    // The bound lies half a step below zero so that rounding in the repeated subtraction cannot
    // drop the step that lands on 0.
    for (double s = full - 0.4; s > -0.2; s -= 0.4) {
        b.h.run(1);
        EXPECT_NEAR(b.banner().image_xscale, std::max(s, 0.0), 1e-9);
    }
    EXPECT_EQ(b.line("UNLOCKED"), nullptr) << "nothing to see at scale 0";
}

TEST(AchievementBanner, FiveBurstsOfSparklesInFrontOfItAtTheirFrames) {
    Banner b;
    b.grant();
    // Totals are of sparkles alive at that frame, counted from the grant. Neighbouring rows pin a
    // burst to its frame: none at 4 and 16 at 5, 16 at 7 and 24 at 8, 32 at 14 and 62 at 15. They
    // also need the early sparkles to live until frame 15.
    const struct {
        int frame, total;
    } bursts[] = {{4, 0}, {5, 16}, {7, 16}, {8, 24}, {12, 32}, {14, 32}, {15, 62}};
    int frame = 0;
    for (const auto& s : bursts) {
        // Runs just the frames between two rows, so the rows must stand in rising order.
        b.h.run(s.frame - frame);
        frame = s.frame;
        EXPECT_EQ(b.sparkles(), s.total) << "frame " << frame;
    }
    EXPECT_EQ(b.banner().depth, -15);
}

TEST(AchievementBanner, ASecondGrantFiftyFramesInChangesNothing) {
    Banner b;
    b.grant(1);
    b.h.run(50);
    ASSERT_EQ(b.sparkles(), 0) << "the first bursts have gone";
    // Another line is used so that its own counter and rank move: the rank is won as usual, while
    // the show goes on from 50 to 51 instead of starting over.
    b.grant(2);
    b.h.run(1);
    EXPECT_EQ(b.h.g().shopth_item_level_[2], 1);
    EXPECT_EQ(b.banner().counter, 51);
    // Frame 71 is 21 frames after the second grant, past the fifteenth, by which a restarted show
    // would have thrown its sparkles.
    b.h.run(20);
    EXPECT_EQ(b.sparkles(), 0);
    b.h.run(120 - 71);
    EXPECT_EQ(b.banner().triggered, 0) << "ends 120 frames after it began";
}

TEST(AchievementBanner, AGrantWhileItShrinksGrowsItBackWithAllItsBursts) {
    Banner b;
    b.grant(1);
    // 120 frames of show and two of shrinking, which take 2 * 0.4 = 0.8 off the full scale.
    b.h.run(122);
    ASSERT_EQ(b.banner().triggered, 0);
    const double shrunk = b.banner().image_xscale;
    ASSERT_NEAR(shrunk, place::banner_scale - 0.8, 1e-12);
    b.grant(2);
    b.h.run(1);
    EXPECT_EQ(b.banner().counter, 1);
    // Growth goes on from the size the banner had shrunk to, not from 0, while the counter starts
    // again at 1.
    EXPECT_NEAR(b.banner().image_xscale, shrunk + 0.4, 1e-12);
    b.h.run(14);
    EXPECT_EQ(b.sparkles(), 62);
}

TEST(AchievementBanner, KeepsItsScreenPlaceWhileTheViewShakes) {
    Banner b(scenes::mine(2));
    b.grant();
    bool shaken = false;
    for (int f = 0; f < 10; ++f) {
        b.h.run(1);
        const auto& cam = b.h.world().camera();
        // Noted over all ten frames, because the fixed position proves something only if the view
        // really moved.
        shaken |= cam.shake_x != 0 || cam.shake_y != 0;
        // The sprite is missing in the first frame, when its size is still 0; the lines are there
        // from the start.
        if (const auto* s = b.sprite()) {
            EXPECT_EQ(s->sprite.x, place::banner_x) << f;
            EXPECT_EQ(s->sprite.y, place::banner_y) << f;
        }
        EXPECT_EQ(b.line("UNLOCKED")->text.y, place::banner_y) << f;
    }
    EXPECT_TRUE(shaken);
}

TEST(AchievementBanner, AGrantJustBeforeASceneChangeEndsWithItsScene) {
    Banner b;
    b.grant();
    b.h.run(1);
    // The banner and the shake must both be running before the change, or the zeros checked after
    // it would show nothing.
    ASSERT_EQ(b.banner().triggered, 1);
    ASSERT_GT(b.h.first<ukko>()->shakecounter, 0);
    b.h.go(scenes::mine(1));
    b.h.run(1);
    EXPECT_EQ(b.banner().triggered, 0);
    EXPECT_EQ(b.sprite(), nullptr);
    EXPECT_EQ(b.line("UNLOCKED"), nullptr);
    EXPECT_EQ(b.h.first<ukko>()->shakecounter, 0);
    EXPECT_EQ(b.h.world().camera().shake_x, 0);
    EXPECT_EQ(b.h.world().camera().shake_y, 0);
}

TEST(AchievementBanner, StandsInEveryPlayScene) {
    Banner b;
    for (int scene = scenes::rm_main; scene <= scenes::rm_townhall; ++scene) {
        // No frame is run: the banner has to be there as soon as the scene starts. The loop relies
        // on the play scenes having consecutive indices.
        b.h.go(scene);
        EXPECT_EQ(b.h.count<ach_tausta>(), 1) << scene;
    }
}

// Pictures of the full banner in the hub and a mine, in the temporary folder for a look.
TEST(AchievementBanner, PicturesAtFullSize) {
    for (int scene : {scenes::rm_main, scenes::mine(3)}) {
        Banner b(scene);
        b.grant();
        b.h.run(40);  // the sparkles have gone
        platform::SdlCanvas pixels(b.h.game().sprites(), b.h.game().fonts(), 360, 640);
        ASSERT_TRUE(pixels.ok());
        // This advances the game by one more frame, drawn to the pixel canvas instead of the
        // recording one.
        b.h.game().frame({}, pixels);
        EXPECT_NEAR(b.banner().image_xscale, place::banner_scale, 1e-12);
        // The scene's index in the name keeps the second picture from overwriting the first.
        const auto f = testing_support::picture_dir() /
                       ("morvask-achievement-" + std::to_string(scene) + ".png");
        EXPECT_TRUE(pixels.save_png(f.string())) << f;
    }
}

}  // namespace

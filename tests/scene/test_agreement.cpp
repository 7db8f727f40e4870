// The agreement screen frame by frame: pop-in, delayed buttons, wiggle, links and agree.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/game.h"
#include "state/game_state.h"
#include "state/scene_ids.h"
#include "support/harness.h"

namespace {

using platform::RecordingCanvas;

constexpr double kAgreeX = 300, kAgreeY = 462;
constexpr double kEulaX = 44, kPpX = 316, kLinkY = 400;

class Agreement : public ::testing::Test {
  protected:
    // The launch frame is spent here, so the first frame a test runs is frame 1 of the agreement
    // screen. A tap takes two frames, press and release, and has to be counted in.
    void SetUp() override {
        h.run(1);  // the launch frame; the agreement screen starts at its end
        ASSERT_EQ(h.world().scene_index(), scenes::rm_EULA);
    }
    platform::SpriteId sprite(const char* name) { return h.game().sprites().find(name); }
    // The first draw of a sprite in the last frame.
    const RecordingCanvas::Call* drawn(const char* name) {
        for (const auto& c : h.canvas().calls())
            if (c.kind == RecordingCanvas::Kind::sprite && c.sprite.sprite == sprite(name))
                return &c;
        return nullptr;
    }
    // A missing text gives -1 and not 0, because the pop-in test expects the heading to be drawn
    // at scale 0 in its first three frames.
    double text_scale(const char* text) {
        for (const auto& c : h.canvas().calls())
            if (c.kind == RecordingCanvas::Kind::text && c.text.text == text) return c.text.xscale;
        return -1;
    }
    const std::vector<std::string>& opened() { return h.game().services().device().opened_urls(); }

    testing_support::Harness h;
};

TEST_F(Agreement, PanelPopsInThenItsTextGrows) {
    // The panel grows by a factor of 1.2 a frame and is capped: 0.864 * 1.2 = 1.0368 becomes 1 in
    // frame 5. The text adds 0.2 a frame from frame 4 and is full in frame 8.
    const double panel[] = {0.5, 0.6, 0.72, 0.864, 1, 1, 1, 1, 1};
    const double text[] = {0, 0, 0, 0.2, 0.4, 0.6, 0.8, 1, 1};
    for (int f = 0; f < 9; ++f) {
        h.run(1);
        const auto* p = drawn("spr_eula_tausta");
        ASSERT_NE(p, nullptr);
        EXPECT_NEAR(p->sprite.xscale, panel[f], 1e-9) << "frame " << f + 1;
        EXPECT_NEAR(p->sprite.yscale, panel[f], 1e-9) << "frame " << f + 1;
        EXPECT_NEAR(text_scale("Agreement"), text[f], 1e-9) << "frame " << f + 1;
    }
    EXPECT_TRUE(h.canvas().drew_text("please reade our privacy policy and end user"));
}

TEST_F(Agreement, ButtonsStayHiddenAndDeafForNineFrames) {
    // After these 7 frames the first tap is pressed in frame 8 and released in frame 9, while the
    // button still ignores it.
    h.run(7);
    EXPECT_EQ(drawn("spr_eula_agree"), nullptr);
    EXPECT_EQ(drawn("spr_eula_eula"), nullptr);
    h.tap(kAgreeX, kAgreeY);  // released in frame 9
    h.tap(kEulaX, kLinkY);    // pressed in frame 10, released in 11: counts
    EXPECT_EQ(h.g().eula_accepted, 0);
    ASSERT_EQ(opened().size(), 1u);
    EXPECT_EQ(opened()[0], "https://example.com/eula");
    EXPECT_NE(drawn("spr_eula_agree"), nullptr);
}

TEST_F(Agreement, LinksOpenTheirPagesAsOftenAsTapped) {
    h.run(12);
    h.tap(kPpX, kLinkY);
    h.tap(kEulaX, kLinkY);
    h.tap(kPpX, kLinkY);
    // Comparing the whole list below also shows that this tap opened nothing and that the second
    // visit to the privacy page was not swallowed.
    h.tap(180, 560);  // outside every button
    EXPECT_EQ(opened(), (std::vector<std::string>{"https://example.com/privacy-policy",
                                                  "https://example.com/eula",
                                                  "https://example.com/privacy-policy"}));
    EXPECT_EQ(h.world().scene_index(), scenes::rm_EULA);
}

TEST_F(Agreement, AgreeWiggleAnglesFrameByFrame) {
    std::vector<double> angles;
    for (int f = 1; f <= 60; ++f) {
        h.run(1);
        const auto* a = drawn("spr_eula_agree");
        // 99 stands for a frame without the button; the wiggle itself stays between -9 and 9.
        angles.push_back(a ? a->sprite.angle : 99);
    }
    for (int f = 1; f <= 9; ++f) EXPECT_EQ(angles[f - 1], 99) << "frame " << f;
    for (int f = 10; f <= 20; ++f) EXPECT_EQ(angles[f - 1], 0) << "frame " << f;
    // The first swing jumps to -9 and comes back one degree a frame: -(30 - 21) = -9 in frame 21,
    // -1 in frame 29. Twenty frames later the same swing runs with the other sign.
    for (int f = 21; f <= 29; ++f) EXPECT_EQ(angles[f - 1], -(30 - f)) << "frame " << f;
    for (int f = 30; f <= 40; ++f) EXPECT_EQ(angles[f - 1], 0) << "frame " << f;
    for (int f = 41; f <= 49; ++f) EXPECT_EQ(angles[f - 1], 50 - f) << "frame " << f;
    for (int f = 50; f <= 60; ++f) EXPECT_EQ(angles[f - 1], 0) << "frame " << f;
}

TEST_F(Agreement, AgreeFromATouchStartedElsewhereGoesStraightToTheHubWithoutSaving) {
    h.run(15);
    // The press lands away from the button and the release on it, so the release point alone
    // decides.
    h.press(20, 600);
    h.release(kAgreeX + 10, kAgreeY - 10);
    EXPECT_EQ(h.g().eula_accepted, 1);
    EXPECT_EQ(h.world().scene_index(), scenes::rm_main) << "no curtain: the next frame is the hub";
    // Acceptance is held in memory at this point; the hub's autosave comes sixty frames into the
    // scene.
    EXPECT_FALSE(std::filesystem::exists(h.data_dir() / "saves.ini"));
}

// Start-up logs in while the agreement shows; its answer must still count the player in,
// or SAVE TO CLOUD would stay deaf the whole first session.
TEST_F(Agreement, TheLoginAnsweredWhileItShowsCountsThePlayerIn) {
    h.run(15);
    ASSERT_EQ(h.world().scene_index(), scenes::rm_EULA);
    // The service's own state is checked before the tap, so a failure at the end points to the
    // game's PlayerConnected and not to a login still under way.
    ASSERT_TRUE(h.game().services().games().logged_in());
    h.tap(kAgreeX, kAgreeY);
    h.run(2);
    ASSERT_EQ(h.world().scene_index(), scenes::rm_main);
    EXPECT_EQ(h.g().PlayerConnected, 1);
}

}  // namespace

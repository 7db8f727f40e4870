// The overlays: the darkness masks by lamps, mine and universe; the shade in the daylit
// scenes; the see-through copy of the player, their armor, hat and pet, with the hit flash.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/game.h"
#include "platform/sdl_canvas.h"
#include "player/overlays.h"
#include "player/pet_follower.h"
#include "player/ukko.h"
#include "state/game_state.h"
#include "state/item_ids.h"
#include "state/scene_ids.h"
#include "state/universe.h"
#include "support/golden.h"
#include "support/harness.h"

namespace {

using platform::RecordingCanvas;
using testing_support::Harness;

// Sets up lamps, universe or worn items, enters a scene, runs a few frames and then checks which
// overlay sprites were recorded, in what order and at what depth. The mask and shade tests walk
// tables with a fresh game for each case, since scene and shop state would carry over. The
// see-through tests share a fixture room that holds just the player, the pet and the copy, so
// half-transparent draws can be told apart by alpha and flash alone. The final test draws real
// pixels and compares their brightness.
const char* const kMasks[] = {"spr_black_kehys_light", "spr_black_kehys_mediumlight",
                              "spr_black_kehys"};

// The masks drawn in the last frame, in drawing order.
std::vector<std::string> masks_drawn(Harness& h) {
    // Walks the recorded calls in the outer loop, so the result keeps the drawing order and lists
    // a mask twice if it was drawn twice. Comparing whole vectors therefore checks presence, order
    // and count together.
    std::vector<std::string> out;
    const auto& sprites = h.game().sprites();
    for (const auto& c : h.canvas().calls())
        for (const char* m : kMasks)
            if (c.kind == RecordingCanvas::Kind::sprite && c.sprite.sprite == sprites.find(m))
                out.push_back(m);
    return out;
}

// An unscoped enum, so the failure message can print it as a number, from 0 for none to 3 for
// both.
enum Lamps { none, oil, head, both };

// In the usual universe the light mask is there in every case, and a mine may add a second one:
// the black mask without a lamp, the medium one with the oil lamp, nothing with the head lamp,
// which wins when both are owned. Mine 11 stays black whatever the lamps. The hub, forests, shops
// and the daily mine add nothing. In the other universe the medium mask stands alone, regardless
// of scene and lamps.
TEST(Darkness, MasksFollowTheLampsTheMineAndTheUniverse) {
    const std::vector<std::string> vignette = {"spr_black_kehys_light"};
    const std::vector<std::string> dark = {"spr_black_kehys_light", "spr_black_kehys"};
    const std::vector<std::string> medium = {"spr_black_kehys_light",
                                             "spr_black_kehys_mediumlight"};
    const std::vector<std::string> other = {"spr_black_kehys_mediumlight"};
    struct Case {
        int scene;
        Lamps lamps;
        bool alternative;
        std::vector<std::string> want;
    } cases[] = {
        {scenes::mine(1), none, false, dark},       {scenes::mine(1), oil, false, medium},
        {scenes::mine(1), head, false, vignette},   {scenes::mine(10), both, false, vignette},
        {scenes::mine(12), oil, false, medium},     {scenes::mine(14), none, false, dark},
        {scenes::mine(11), none, false, dark},      {scenes::mine(11), oil, false, dark},
        {scenes::mine(11), both, false, dark},      {scenes::rm_main, none, false, vignette},
        {scenes::forest(1), none, false, vignette}, {scenes::rm_mine_DAILY, none, false, vignette},
        {scenes::shop(1), none, false, vignette},   {scenes::rm_main, none, true, other},
        {scenes::forest(2), both, true, other},     {scenes::mine(1), none, true, other},
        {scenes::mine(11), head, true, other},
    };
    for (const Case& c : cases) {
        Harness h;
        GameState& g = h.g();
        testing_support::past_tutorial_and_daily_reward(h);
        // The levels are numbers, so true is stored as 1 and false as 0. They are set before the
        // scene is entered, as is the universe.
        g.shop1_item_level_[item::shop1::oil_lamp] = c.lamps == oil || c.lamps == both;
        g.shop1_item_level_[item::shop1::head_lamp] = c.lamps == head || c.lamps == both;
        if (c.alternative) {  // as the portal swaps it
            g.universe = 1;
            scene::universe_enter(g);
        }
        h.go(c.scene);
        h.run(2);
        EXPECT_EQ(masks_drawn(h), c.want)
            << "scene " << c.scene << " lamps " << c.lamps << (c.alternative ? " alternative" : "");
    }
}

// No lamp is owned in this mine, so the black mask is the one to look for.
TEST(Darkness, CentredOnThePlayerAtFourTimesInFrontOfTheField) {
    Harness h;
    testing_support::past_tutorial_and_daily_reward(h);
    h.go(scenes::mine(3));
    h.run(2);
    const ukko* me = h.first<ukko>();
    const auto& cam = h.world().camera();
    const auto dark = h.game().sprites().find("spr_black_kehys");
    int seen = 0;
    for (const auto& c : h.canvas().calls()) {
        if (c.kind != RecordingCanvas::Kind::sprite || c.sprite.sprite != dark) continue;
        seen += 1;
        // Recorded positions are on the screen and the player's is in the world, so the camera
        // offset is taken off first.
        EXPECT_EQ(c.sprite.x, me->x - cam.x);
        EXPECT_EQ(c.sprite.y, me->y - cam.y);
        EXPECT_EQ(c.sprite.xscale, 4);
    }
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(h.first<draw_black>()->depth, -4);
    // Its picture reaches past the view wherever in it the player stands.
    const platform::SpriteDef* d = h.game().sprites().get(dark);
    // The player may stand at the very edge of the view, so half of the scaled picture has to
    // cover the whole view: at four times its size it must be at least 180 px wide and 320 px
    // high.
    EXPECT_GE(d->width * 4 / 2, 360);
    EXPECT_GE(d->height * 4 / 2, 640);
}

// The shops are split: 1 and 2 are shaded, 3 and 4 are not. A position of 0,0 on the screen shows
// that the shade does not move with the camera.
TEST(Shade, OnlyInTheDaylitScenesPinnedToTheView) {
    struct Case {
        int scene;
        bool shows;
    } cases[] = {
        {scenes::rm_main, true},  {scenes::forest(1), true}, {scenes::forest(8), true},
        {scenes::shop(1), true},  {scenes::shop(2), true},   {scenes::rm_retire, true},
        {scenes::mine(1), false}, {scenes::mine(14), false}, {scenes::rm_mine_DAILY, false},
        {scenes::shop(3), false}, {scenes::shop(4), false},  {scenes::rm_townhall, false},
    };
    for (const Case& c : cases) {
        Harness h;
        testing_support::past_tutorial_and_daily_reward(h);
        h.go(c.scene);
        h.run(2);
        const auto shade = h.game().sprites().find("spr_lightdarkblur_shade");
        int drawn = 0;
        for (const auto& call : h.canvas().calls())
            if (call.kind == RecordingCanvas::Kind::sprite && call.sprite.sprite == shade) {
                drawn += 1;
                EXPECT_EQ(call.sprite.x, 0) << c.scene;
                EXPECT_EQ(call.sprite.y, 0) << c.scene;
            }
        // Compares a count and not just presence, so a shade drawn twice would fail as well.
        EXPECT_EQ(drawn, c.shows ? 1 : 0) << "scene " << c.scene;
    }
}

TEST(Shade, LiesOverTheAgreementScreen) {
    Harness h;
    // No scene is chosen here: three frames after the start the game must be on the agreement
    // screen by itself, which the assertion confirms before the shade is looked for.
    h.run(3);
    ASSERT_EQ(h.world().scene_index(), scenes::rm_EULA);
    EXPECT_TRUE(h.canvas().drew_sprite(h.game().sprites().find("spr_lightdarkblur_shade")));
}

// A plain room: the player, the follower and the see-through copy.
class SeeThrough : public ::testing::Test {
  protected:
    // Runs one frame of the normal start before replacing the scene with a room that holds only
    // the listed objects.
    void SetUp() override {
        h.run(1);
        h.enter(scenes::rm_retire, 1024, 1024,
                {{"ukko", 496, 496}, {"pet", 0, 0}, {"create_ukko_transparency", 0, 0}});
        h.run(2);
    }
    // The copy's draws of the last frame: everything it draws is at half strength.
    std::vector<platform::SpriteDraw> copies(bool flash) {
        // 0.5 is exact in binary, so comparing alpha with == is reliable. The flash argument
        // separates the normal copies from the ones drawn over them after a hit, and drawing order
        // is kept because the tests index the result.
        std::vector<platform::SpriteDraw> out;
        for (const auto& c : h.canvas().calls())
            if (c.kind == RecordingCanvas::Kind::sprite && c.sprite.alpha == 0.5 &&
                c.sprite.flash == flash)
                out.push_back(c.sprite);
        return out;
    }
    platform::SpriteId sprite(const char* name) { return h.game().sprites().find(name); }
    ukko& me() { return *h.first<ukko>(); }
    Harness h;
};

// A smaller depth is in front, so the copy lies 100 steps before the player. The order is player,
// armor, pet, and the armor frame is the level minus one.
TEST_F(SeeThrough, PlayerArmorAndPetAtHalfStrengthInFrontOfThePlayer) {
    EXPECT_EQ(h.first<create_ukko_transparency>()->depth, me().depth - 100);
    ASSERT_EQ(h.g().armor_level, 1);
    const auto drawn = copies(false);
    ASSERT_EQ(drawn.size(), 3u) << "player, armor and pet; no hat is worn";
    EXPECT_EQ(drawn[0].sprite, me().sprite_index);
    EXPECT_EQ(drawn[0].xscale, me().image_xscale);
    EXPECT_EQ(drawn[1].sprite, sprite("spr_ukko_armor"));
    EXPECT_EQ(drawn[1].frame, 0) << "armor level 1 is the first picture";
    const pet& follower = *h.first<pet>();
    EXPECT_EQ(drawn[2].sprite, follower.sprite_index);
    EXPECT_EQ(drawn[2].xscale, follower.image_xscale);
    EXPECT_TRUE(copies(true).empty()) << "no flash without a hit";
}

TEST_F(SeeThrough, AHatWornIsMirroredWhileThePlayerFacesLeft) {
    GameState& g = h.g();
    g.shop2_item_level_[38] = 1;
    g.hat_equipped = 38;
    g.armor_level = 4;
    h.run(1);
    // Searches the latest frame on each call, so it can be used again after the player turns. A
    // missing hat records a failure and returns an empty draw, which lets the remaining checks
    // run.
    auto hat = [&]() -> platform::SpriteDraw {
        for (const auto& d : copies(false))
            if (d.sprite == sprite("spr_hats")) return d;
        ADD_FAILURE() << "no hat drawn";
        return {};
    };
    EXPECT_EQ(hat().xscale, 2);
    EXPECT_EQ(hat().yscale, 2);
    EXPECT_EQ(hat().frame, 3);
    EXPECT_EQ(copies(false)[1].frame, 3) << "armor level 4";
    // Taps 200 px to the left of the player's starting point, converted to screen coordinates, so
    // that the player walks and faces left. The mirroring shows only in the sign of xscale, and
    // yscale stays 2.
    h.tap(496 - 200 - h.world().camera().x, 496 - h.world().camera().y);
    h.run(3);
    ASSERT_EQ(me().sprite_index, sprite("spr_ukko_left"));
    EXPECT_EQ(hat().xscale, -2);
    EXPECT_EQ(hat().yscale, 2);
    // Out of the range of hats, none is drawn.
    g.hat_equipped = 47;
    h.run(1);
    // Player, armor and pet remain, so an unknown hat number leaves out only the hat.
    EXPECT_EQ(copies(false).size(), 3u);
}

TEST_F(SeeThrough, TheFlashCopyOnlyWhileTheHitFlashLasts) {
    GameState& g = h.g();
    g.shop2_item_level_[36] = 1;
    g.hat_equipped = 36;
    me().red -= 100;  // as an enemy's strike does
    int flashed_frames = 0;
    // Ten frames are more than the five that red needs to climb from 155 back to 255, so the loop
    // also sees the flash end and the frames after it.
    for (int i = 0; i < 10; ++i) {
        h.run(1);
        const auto flashed = copies(true);
        if (flashed.empty()) continue;
        flashed_frames += 1;
        ASSERT_EQ(flashed.size(), 3u) << "player, armor and hat; never the pet";
        EXPECT_EQ(flashed[0].sprite, me().sprite_index);
        EXPECT_EQ(flashed[1].sprite, sprite("spr_ukko_armor"));
        EXPECT_EQ(flashed[2].sprite, sprite("spr_hats"));
    }
    // 155 climbs by 20 in each of the player's draws, which come first: 175 to 235 flash.
    EXPECT_EQ(flashed_frames, 4);
    EXPECT_EQ(me().red, 255);
}

// ---- Pictures to look at -------------------------------------------------------------------

int brightness(int bgr) {
    // Adds the three 8-bit channels, giving 0 for black and 765 for white. The order of the
    // channels makes no difference to the sum.
    return (bgr & 0xFF) + ((bgr >> 8) & 0xFF) + ((bgr >> 16) & 0xFF);
}

// A dark mine, a mine by the Oil Lamp and the other universe's hub, each with the follower on
// its way after the player; the pictures stay in the temporary folder.
TEST(OverlayPictures, ADarkMineALampLitMineAndTheOtherHub) {
    struct Case {
        const char* file;
        int scene;
        bool oil, alternative;
        bool darker_corners;
    } cases[] = {
        {"morvask-overlay-dark-mine.png", scenes::mine(5), false, false, true},
        {"morvask-overlay-lamp-mine.png", scenes::mine(5), true, false, true},
        {"morvask-overlay-other-hub.png", scenes::rm_main, false, true, true},
        {"morvask-overlay-hub.png", scenes::rm_main, false, false, false},
    };
    // Holds one sum for each case in table order. The last check reads entries 0 and 1, the same
    // mine without and with the lamp, so those two rows have to stay first.
    std::vector<int> corner_light;
    for (const Case& c : cases) {
        Harness h;
        GameState& g = h.g();
        testing_support::past_tutorial_and_daily_reward(h);
        g.shop1_item_level_[item::shop1::oil_lamp] = c.oil;
        if (c.alternative) {
            g.universe = 1;
            scene::universe_enter(g);
        }
        h.go(c.scene);
        h.run(3);
        // A walk of a few cells down and to the left; the follower sets off after it.
        const ukko* me = h.first<ukko>();
        const auto& cam = h.world().camera();
        h.tap(me->x - cam.x - 96, me->y - cam.y + 64);
        const pet* follower = h.first<pet>();
        // Runs at least 10 frames, then on until the pet has left its rest, up to 60. The
        // assertion after it catches a pet that never set off.
        for (int i = 0; i < 60 && (i < 10 || follower->at_rest()); ++i) h.run(1);
        EXPECT_FALSE(follower->at_rest()) << c.file << ": the follower is on its way";
        platform::SdlCanvas pixels{h.game().sprites(), h.game().fonts(), 360, 640};
        ASSERT_TRUE(pixels.ok());
        // The frames so far went to the recording canvas, so one more frame without input is drawn
        // into real pixels. Positions are read after it, since player and camera may have moved.
        h.game().frame({}, pixels);
        const auto file = testing_support::picture_dir() / c.file;
        EXPECT_TRUE(pixels.save_png(file.string())) << file;
        const double px = me->x - h.world().camera().x, py = me->y - h.world().camera().y;
        // Open field far out to the right, clear of the HUD, against the ground by the player.
        int corners = 0, middle = 0;
        // Sums eight samples for each spot to even out the ground's texture: a diagonal from (310,
        // 390) to (338, 418), and a row of eight pixels 24 px below the player's position.
        for (int d = 0; d < 8; ++d) {
            corners += brightness(pixels.pixel(310 + 4 * d, 390 + 4 * d));
            middle += brightness(pixels.pixel(int(px) + d - 4, int(py) + 24));
        }
        if (c.darker_corners) {
            EXPECT_LT(corners / 2, middle) << c.file;
        }
        corner_light.push_back(corners);
    }
    EXPECT_LT(corner_light[0], corner_light[1]) << "the lamp pushes the dark back";
}

}  // namespace

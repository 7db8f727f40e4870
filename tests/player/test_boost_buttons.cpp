// The boost and bonus buttons: the boost's start, countdown and end with the hit speed and
// the selling, its wiggle, the bonus's wait and payment, and both waiting for the tutorial.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "field/popups.h"
#include "platform/game.h"
#include "player/boost_buttons.h"
#include "player/field_buttons.h"
#include "player/ukko.h"
#include "state/game_state.h"
#include "state/save_keeper.h"
#include "state/scene_ids.h"
#include "support/harness.h"

namespace {

using platform::RecordingCanvas;
using testing_support::Harness;
namespace place = player::button_place;

// A settled new game in a play scene, its tutorial skipped unless the case says otherwise.
struct Boosts {
    Harness h;
    explicit Boosts(int scene = scenes::rm_mine1, bool skip_tutorial = true) {
        h.go(scene);
        h.run(1);  // the tutorial panel sets the step it ends at
        // Skipped, and today's reward taken, so its panel leaves the buttons free.
        if (skip_tutorial) testing_support::past_tutorial_and_daily_reward(h);
        // Together with the frame above, the fixture ends 20 frames into the scene, so a case
        // starts before the buttons' clocks have made their first step of a second.
        h.run(19);  // prices three frames in, the pets' totals 15 frames in
    }
    GameState& g() { return h.g(); }
    // Looked up at each call instead of kept, so a case that changes scene reads the button of the
    // scene it is in.
    AD2* bonus() { return h.first<AD2>(); }
};

// Compares the whole text, so "AND TRADE BOOST " with its trailing blank finds the title without a
// time and not "AND TRADE BOOST 9:59". Gives the last match, or null if there is none. The pointer
// leads into the canvas's own list, so use it before running another frame.
const RecordingCanvas::Call* text_call(Harness& h, const std::string& text) {
    const RecordingCanvas::Call* found = nullptr;
    for (const auto& c : h.canvas().calls())
        if (c.kind == RecordingCanvas::Kind::text && c.text.text == text) found = &c;
    return found;
}

// Returns copies, unlike text_call, so a result can be kept while further frames run. It is empty
// if the sprite was not drawn, so taking [0] needs a button that is known to be drawn.
std::vector<RecordingCanvas::Call> drawn(Harness& h, const char* sprite) {
    const auto id = h.game().sprites().find(sprite);
    std::vector<RecordingCanvas::Call> out;
    for (const auto& c : h.canvas().calls())
        if (c.kind == RecordingCanvas::Kind::sprite && c.sprite.sprite == id) out.push_back(c);
    return out;
}

// The tools' seconds per hit and the selling as a new game has them, to tell a running boost
// by. The hit speed follows the seconds per hit at the controller's next update.
struct Normal {
    double seconds_per_hit, ore_selling;
    explicit Normal(const GameState& g)
        : seconds_per_hit(g.ukko_speed_dig_effect), ore_selling(g.oreselleffect) {}
    // Plain == is enough: halving or doubling such a value is exact in binary floating point, so
    // no rounding enters.
    bool faster(const GameState& g) const { return g.ukko_speed_dig_effect == seconds_per_hit / 2; }
    // Not the opposite of faster(): a speed that is neither halved nor normal, such as one halved
    // twice, fails both.
    bool slower_again(const GameState& g) const {
        return g.ukko_speed_dig_effect == seconds_per_hit;
    }
    bool selling_doubled(const GameState& g) const { return g.oreselleffect == 2 * ore_selling; }
};

// Minutes are unpadded and seconds take two digits: 545 is 9 x 60 + 5, so "9:05". At 0 and below
// the line is empty, which leaves the button's title without a time. A value like -0.5 comes up
// when a saved half second is counted down by a whole one.
TEST(BoostTime, MinutesAndSecondsLeft) {
    const struct {
        double left;
        std::string shown;
    } cases[] = {{600, "10:00"}, {599, "9:59"}, {545, "9:05"}, {60, "1:00"},
                 {9, "0:09"},    {1, "0:01"},   {0, ""},       {-0.5, ""}};
    for (const auto& c : cases) EXPECT_EQ(player::boost_time_line(c.left), c.shown) << c.left;
}

TEST(Boost, ATapStartsTenMinutesOfDoubleSpeedAndSelling) {
    Boosts b;
    GameState& g = b.g();
    g.sell_level_ore = 3;  // a selling that shows its doubling
    // Normal has to be read after this frame, once the new level has reached oreselleffect.
    b.h.run(1);
    const Normal normal(g);
    // A selling of 0 equals its own double, so selling_doubled() would then hold with or without a
    // boost.
    ASSERT_GT(normal.ore_selling, 0);
    EXPECT_NE(text_call(b.h, "AND TRADE BOOST "), nullptr);
    const double frames_per_hit = g.dig_counter_max;
    b.h.tap(place::boost_x, place::boost_y);
    EXPECT_EQ(g.ad_timer, 600);
    // The price run of the tap and the controller's update of the same frame.
    EXPECT_TRUE(normal.faster(g));
    EXPECT_DOUBLE_EQ(g.dig_counter_max, frames_per_hit / 2);
    EXPECT_TRUE(normal.selling_doubled(g));
    b.h.run(1);
    EXPECT_NE(text_call(b.h, "AND TRADE BOOST 10:00"), nullptr);
    // 30 frames make a second, so one countdown step falls into this run and 600 becomes 599.
    b.h.run(30);
    EXPECT_NE(text_call(b.h, "AND TRADE BOOST 9:59"), nullptr);
    // A tap during the boost only pulses.
    const double left = g.ad_timer;
    b.h.tap(place::boost_x, place::boost_y);
    EXPECT_EQ(g.ad_timer, left);
    // The button rests at a scale of 2 and its wiggle reaches 2.2, so a value above 2.3 has to
    // come from the tap's pulse.
    EXPECT_GT(drawn(b.h, "spr_AD")[0].sprite.xscale, 2.3);
}

// Frame by frame: the speed is halved in exactly the frames the selling is doubled.
void expect_together(Harness& h, const Normal& normal, int frames, bool& ended) {
    // The result goes out through ended because gtest's ASSERT macros need a void function. A
    // failed one leaves this helper only, and the caller carries on with its own checks. ended is
    // set but not cleared here, so the caller starts it at false.
    for (int i = 0; i < frames; ++i) {
        h.run(1);
        const GameState& g = h.g();
        ASSERT_EQ(normal.faster(g), normal.selling_doubled(g)) << "frame " << i;
        if (!normal.faster(g)) {
            ASSERT_TRUE(normal.slower_again(g));
            ended = true;
        }
    }
}

TEST(Boost, TheLastCountdownStepEndsSpeedAndSellingTogether) {
    Boosts b;
    GameState& g = b.g();
    g.sell_level_ore = 3;
    b.h.run(1);
    const Normal normal(g);
    b.h.tap(place::boost_x, place::boost_y);
    // Two steps of 30 frames bring 2 to 0, so the 70 frames below cover the end of the boost and
    // some normal frames after it.
    g.ad_timer = 2;  // a boost near its end
    bool ended = false;
    expect_together(b.h, normal, 70, ended);
    EXPECT_TRUE(ended);
    EXPECT_EQ(g.ad_timer, 0);
    EXPECT_NE(text_call(b.h, "AND TRADE BOOST "), nullptr);
    EXPECT_EQ(text_call(b.h, "AND TRADE BOOST 0:00"), nullptr);
}

TEST(Boost, KeptAcrossScenesAndRestarts) {
    const auto dir = testing_support::make_temp_dir("boost-restart");
    double left = 0;
    {
        Harness::Options opt;
        opt.data_dir = dir;
        Harness h(opt);
        h.go(scenes::rm_mine1);
        // This frame has to come before the tutorial is skipped: the panel sets tutorial_level_max
        // in it, and the value is copied just below.
        h.run(1);
        h.g().eula_accepted = 1;
        h.g().tutorial_level = h.g().tutorial_level_max;
        h.run(9);
        const Normal normal(h.g());
        h.tap(place::boost_x, place::boost_y);
        h.run(65);
        EXPECT_EQ(h.g().ad_timer, 598);
        h.go(scenes::rm_forest1);
        // Four frames are enough for the new scene's prices, which run in its third, and too few
        // for its button to count a second. The time left must therefore still be 598.
        h.run(4);
        EXPECT_EQ(h.g().ad_timer, 598);
        EXPECT_TRUE(normal.faster(h.g())) << "halved again by the new scene's prices";
        EXPECT_TRUE(normal.selling_doubled(h.g()));
        h.run(30);
        left = h.g().ad_timer;
        EXPECT_EQ(left, 597) << "the new scene's button counts its own seconds";
        ASSERT_TRUE(state::save(h.game()).ok());
    }
    {
        Harness::Options opt;
        opt.data_dir = dir;
        Harness h(opt);
        for (int i = 0; i < 200 && h.world().scene_index() != scenes::rm_main; ++i) h.run(1);
        ASSERT_EQ(h.world().scene_index(), scenes::rm_main);
        // Compared on arrival in the hub: the launch scenes on the way there must not have used up
        // boost time.
        EXPECT_EQ(h.g().ad_timer, left);
        h.run(4);
        EXPECT_LT(h.g().ukko_speed_dig_effect, 0.6) << "the prices of the new start halve it";
    }
    // Both games ended with their blocks above, so neither still uses the folder when it is
    // deleted.
    std::filesystem::remove_all(dir);
}

// A game saved with its agreement accepted, its tutorial skipped and some selling, started
// again from that save and played into the hub.
struct Restarted {
    std::filesystem::path dir = testing_support::make_temp_dir("boost-saved");
    std::unique_ptr<Harness> h;
    explicit Restarted(double ad_timer) {
        {
            Harness::Options opt;
            opt.data_dir = dir;
            // Lives in its own block so that this game is closed before the second one opens the
            // same folder.
            Harness first(opt);
            GameState& g = first.g();
            g.eula_accepted = 1;
            // Written as a number because no scene frame has run yet in which the tutorial panel
            // could set its end step.
            g.tutorial_level = 11;  // skipped
            g.sell_level_ore = 3;
            g.ad_timer = ad_timer;
            // EXPECT and not ASSERT, as the fatal macros return from the function and cannot be
            // used in a constructor.
            EXPECT_TRUE(state::save(first.game()).ok());
        }
        Harness::Options opt;
        opt.data_dir = dir;
        h = std::make_unique<Harness>(opt);
        for (int i = 0; i < 200 && h->world().scene_index() != scenes::rm_main; ++i) h->run(1);
        EXPECT_EQ(h->world().scene_index(), scenes::rm_main);
    }
    ~Restarted() {
        // The game goes before its folder does; left to the member's own destruction, it would
        // still be open while the files are removed.
        h.reset();
        std::filesystem::remove_all(dir);
    }
};

TEST(Boost, ASavedFractionEndsAtTheNextCountdownStepSpeedAndSellingTogether) {
    // The normal values come from a second game restarted from the same kind of save without a
    // boost, since the boosted one shows them only after its boost is over.
    Restarted none(0);
    none.h->run(4);
    const Normal normal(none.h->g());

    Restarted saved(0.5);
    const GameState& g = saved.h->g();
    EXPECT_EQ(g.ad_timer, 0.5);
    int boosted = 0;
    bool ended = false;
    // Speed and selling are compared from the third frame on; before that frame's price run
    // neither has to show the boost yet.
    saved.h->run(2);  // the scene's prices run in its third frame
    for (int frame = 3; frame <= 40; ++frame) {
        saved.h->run(1);
        ASSERT_EQ(normal.faster(g), normal.selling_doubled(g)) << "frame " << frame;
        if (normal.faster(g)) {
            ASSERT_FALSE(ended) << "frame " << frame;
            ++boosted;
        } else {
            ASSERT_TRUE(normal.slower_again(g));
            if (!ended) {
                // At most 0 and not exactly 0: a whole second taken from 0.5 leaves -0.5.
                EXPECT_LE(g.ad_timer, 0) << "ended by the countdown, frame " << frame;
            }
            ended = true;
        }
    }
    EXPECT_TRUE(ended);
    // With the prices in frame 3 and the first step about frame 30, some 27 frames are boosted; 20
    // leaves a margin.
    EXPECT_GE(boosted, 20) << "from the price run three frames in to the first step";
    EXPECT_NE(text_call(*saved.h, "AND TRADE BOOST "), nullptr);
}

TEST(Boost, WigglesEveryTwentyFramesWhileNoBoostRuns) {
    // A bare harness, because Boosts would already have run 20 frames and the first tilt falls on
    // the 20th.
    Harness h;
    h.go(scenes::rm_mine1);
    std::vector<double> angles, xscales;
    for (int i = 0; i < 70; ++i) {
        h.run(1);
        const auto calls = drawn(h, "spr_AD");
        ASSERT_EQ(calls.size(), 1u);
        angles.push_back(calls[0].sprite.angle);
        xscales.push_back(calls[0].sprite.xscale);
    }
    size_t first = 0;
    while (first < angles.size() && angles[first] == 0) ++first;
    ASSERT_EQ(first, 19u) << "the 20th frame from its creation";
    // Guards the indexing below: 19 + 40 is 59, within the 70 frames recorded.
    ASSERT_LT(first + 40, angles.size());
    EXPECT_EQ(angles[first], -10) << "the first tilt is clockwise";
    EXPECT_DOUBLE_EQ(xscales[first], 2 * 1.1);
    EXPECT_EQ(angles[first + 1], -9);
    // The scale jumps to 2.2 and is divided by 1.03 a frame: 2.136 here, and at that rate it
    // passes 2 in the fourth frame. The tilt loses one degree a frame, so ten frames on both are
    // back at rest.
    EXPECT_DOUBLE_EQ(xscales[first + 1], 2 * 1.1 / 1.03);
    EXPECT_EQ(angles[first + 10], 0);
    EXPECT_EQ(xscales[first + 10], 2);
    // The tilts alternate in direction, so the same one comes back after 40 frames, not 20.
    EXPECT_EQ(angles[first + 20], 10);
    EXPECT_EQ(angles[first + 40], -10);

    // During a boost it settles and stays still.
    h.g().tutorial_level = h.g().tutorial_level_max;
    h.run(1);
    h.tap(place::boost_x, place::boost_y);
    ASSERT_GT(h.g().ad_timer, 0);
    // Leaves time for a tilt already begun, which needs 10 frames, and for the tap's pulse. The 45
    // frames after it span two wiggle intervals.
    h.run(15);
    for (int i = 0; i < 45; ++i) {
        h.run(1);
        EXPECT_EQ(drawn(h, "spr_AD")[0].sprite.angle, 0);
    }
}

TEST(Boosts, TitlesTellWhetherAVideoIsReady) {
    Boosts b;
    auto& ads = b.h.game().services().adverts();
    if (!ads.initialised()) ads.init("", "");
    ads.load_video();
    b.h.run(ads.load_frames() + 1);
    ASSERT_TRUE(ads.video_ready());
    // From 300 seconds on the bonus is drawn; below that its title would be missing whatever the
    // advert's state.
    b.bonus()->timer = 300;
    b.h.run(1);
    EXPECT_NE(text_call(b.h, "AD BOOST "), nullptr);
    EXPECT_NE(text_call(b.h, "BONUS AD! "), nullptr);
    // Watching uses the loaded video up, so both titles have to change to loading in the next
    // frame.
    ads.raise_watched();
    b.h.run(1);
    EXPECT_NE(text_call(b.h, "AD BOOST (Loading...)"), nullptr);
    EXPECT_NE(text_call(b.h, "BONUS AD! (Loading...)"), nullptr);
    EXPECT_NE(text_call(b.h, "Watch an AD for 2 X speed"), nullptr);
    EXPECT_NE(text_call(b.h, "Watch short AD to get"), nullptr);
}

TEST(Boosts, ParkedUntilTheTutorialEndsTheirClocksRunning) {
    Boosts b(scenes::rm_mine1, false);
    GameState& g = b.g();
    g.ad_timer = 10;
    b.bonus()->timer = 299;
    // One second passes for both clocks: the boost goes from 10 to 9 and the bonus from 299 to
    // 300, where it starts to show.
    b.h.run(31);
    EXPECT_EQ(g.ad_timer, 9);
    EXPECT_EQ(drawn(b.h, "spr_AD")[0].sprite.x, -1000);
    EXPECT_EQ(drawn(b.h, "spr_AD2")[0].sprite.x, -1000);
    const double amber = g.premiummoney;
    b.h.tap(place::bonus_x, place::bonus_y);
    b.h.tap(place::boost_x, place::boost_y);
    EXPECT_EQ(g.premiummoney, amber);
    EXPECT_EQ(g.ad_timer, 9);

    // Over 300 seconds in, the bonus shows in full the moment the tutorial ends.
    g.tutorial_level = g.tutorial_level_max;
    b.h.run(1);
    const auto bonus = drawn(b.h, "spr_AD2");
    ASSERT_EQ(bonus.size(), 1u);
    EXPECT_EQ(bonus[0].sprite.x, place::bonus_x);
    EXPECT_EQ(bonus[0].sprite.y, place::bonus_y);
    // The bonus passed 300 while parked and had more than the 10 frames it needs to grow by 0.2 a
    // frame, so no growing is left to see.
    EXPECT_EQ(bonus[0].sprite.yscale, 2);
    EXPECT_EQ(drawn(b.h, "spr_AD")[0].sprite.x, place::boost_x);
}

TEST(Bonus, HiddenForItsFirstThreeHundredSecondsThenGrowsIn) {
    Boosts b;
    GameState& g = b.g();
    b.bonus()->timer = 299;
    b.h.run(1);
    EXPECT_TRUE(drawn(b.h, "spr_AD2").empty());
    EXPECT_EQ(text_call(b.h, "Watch short AD to get"), nullptr);
    // over_control takes scene coordinates while tap takes screen ones, hence the camera is added
    // for the first and not for the second.
    const auto& cam = b.h.world().camera();
    EXPECT_FALSE(player::over_control(b.h.world(), cam.x + place::bonus_x, cam.y + place::bonus_y))
        << "a hidden bonus takes no touch";
    b.h.tap(place::bonus_x, place::bonus_y);
    EXPECT_EQ(g.premiummoney, 0);
    while (b.bonus()->timer < 300) b.h.run(1);
    // The first frame shown has a scale of 0.2 and the tenth reaches 2; the last two check that it
    // stops there.
    for (int i = 1; i <= 12; ++i) {
        const auto calls = drawn(b.h, "spr_AD2");
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_NEAR(calls[0].sprite.yscale, std::min(2.0, 0.2 * i), 1e-9) << i;
        b.h.run(1);
    }
    EXPECT_TRUE(player::over_control(b.h.world(), cam.x + place::bonus_x, cam.y + place::bonus_y));
}

TEST(Bonus, PaysItsAmberWithAtMostThirtyIconsAtThePlayerAndWaitsAgain) {
    // The base is 20 amber. The amulet's 10 is added before the hat doubles, so both together give
    // (20 + 10) x 2 = 60 and not 20 x 2 + 10 = 50. The icons follow the amount up to 30, while the
    // payment itself is not capped.
    const struct {
        double hat, ad_rarity;
        double amber;
        int icons;
    } cases[] = {
        {0, 0, 20, 20},
        {45, 0, 40, 30},  // the hat doubles it; the icons stop at 30
        {0, 10, 30, 30},  // the amulet's AD bonus adds its amount
        {45, 10, 60, 30},
    };
    for (const auto& c : cases) {
        Boosts b;
        GameState& g = b.g();
        g.hat_equipped = c.hat;
        if (c.ad_rarity > 0) {
            // The chain and its rarity go into index 1, the slot selected here, so that the bonus
            // counts.
            g.amulet_slot_selected = 1;
            g.amulet_chain_[1] = 19;
            g.amulet_chain_rarity_[1] = c.ad_rarity;
        }
        b.bonus()->timer = 300;
        b.h.run(12);
        const std::string line = std::to_string(int(c.amber)) + " amber";
        EXPECT_NE(text_call(b.h, line), nullptr) << line;
        const double before = g.premiummoney;
        b.h.tap(place::bonus_x, place::bonus_y);
        EXPECT_EQ(g.premiummoney, before + c.amber) << line;
        EXPECT_EQ(b.h.count<money_text_amber>(), c.icons) << line;
        const ukko* p = b.h.first<ukko>();
        b.h.world().each<money_text_amber>([&](money_text_amber& icon) {
            EXPECT_EQ(icon.xstart, p->x);
            EXPECT_EQ(icon.ystart, p->y);
            // A smaller depth is drawn in front, so the icons fly over the player.
            EXPECT_EQ(icon.depth, p->depth - 10);
        });
        EXPECT_EQ(b.bonus()->timer, 0);
        b.h.run(1);
        EXPECT_TRUE(drawn(b.h, "spr_AD2").empty()) << "gone at once";
    }
}

TEST(Bonus, EveryNewSceneOrFloorStartsTheWaitAgain) {
    for (bool descend : {false, true}) {
        Boosts b;
        b.bonus()->timer = 320;
        b.h.run(12);
        ASSERT_FALSE(drawn(b.h, "spr_AD2").empty());
        // Going to the scene the player is already in stands for a descent to its next floor.
        b.h.go(descend ? scenes::rm_mine1 : scenes::rm_forest1);
        b.h.run(2);
        EXPECT_EQ(b.bonus()->timer, 0);
        EXPECT_TRUE(drawn(b.h, "spr_AD2").empty());
        // The 2 frames above and these 30 hold one step of the new button's clock, so it reads 1
        // and not 321.
        b.h.run(30);
        EXPECT_EQ(b.bonus()->timer, 1);
    }
}

}  // namespace

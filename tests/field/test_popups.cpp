// Pop-ups: bursts and their caps, flight and rest, lives, and the texts they show.
#include <gtest/gtest.h>

#include <cmath>

#include "field/popups.h"
#include "platform/game.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;

// Creates pop-ups straight in a world that has not been booted, runs it a counted number of frames
// and reads back how many are alive and what their fields and drawn texts say. Caps and worth are
// mostly read right after creation, while flight, rest and death need frames. Case tables whose
// counts must begin at zero build a fresh Harness per case instead of using the fixture's. The
// empty kind registered as "dust" lets the tests count and inspect the puffs that resting icons
// make by that name.
struct dust_probe : platform::Entity {};

class Popups : public ::testing::Test {
  protected:
    void SetUp() override { h.world().kinds().add<dust_probe>("dust"); }
    platform::World& w() { return h.world(); }
    Harness h{{.boot = false}};
};

TEST_F(Popups, ABurstThrowsOneIconPerUnitOfRewardUpToThirty) {
    struct Case {
        double reward;
        int icons;
    };
    // 30 and 500 sit on and above the cap. 1e30 fits no integer type, so the limit has to take
    // hold before the count is narrowed.
    for (Case c : {Case{7, 7}, Case{30, 30}, Case{500, 30}, Case{1e30, 30}}) {
        Harness fresh({.boot = false});
        player::burst<money_text_ores>(fresh.world(), 100, 100, c.reward, c.reward);
        EXPECT_EQ(fresh.count<money_text_ores>(), c.icons) << c.reward;
        fresh.world().each<money_text_ores>(
            [&](money_text_ores& i) { EXPECT_EQ(i.worth_now(), c.reward); });
    }
}

// A burst's worth goes into every icon of its kind alive then, older ones and those set by
// hand included, and into none made after it nor of another kind.
TEST_F(Popups, ABurstWritesItsWorthIntoTheIconsAliveThen) {
    auto* by_hand = w().create<money_text_amber>(0, 0);
    by_hand->worth = 1;
    player::burst<money_text_amber>(w(), 0, 0, 2, 40);
    auto* other = w().create<money_text_ores>(0, 0);
    other->worth = 7;
    player::burst<money_text_amber>(w(), 0, 0, 3, 90);
    auto* after = w().create<money_text_amber>(0, 0);
    after->worth = 5;
    EXPECT_EQ(by_hand->worth_now(), 90);
    EXPECT_EQ(after->worth_now(), 5);
    EXPECT_EQ(other->worth_now(), 7);
    int bursting = 0;
    w().each<money_text_amber>([&](money_text_amber& i) {
        if (&i != after) bursting += i.worth_now() == 90;
    });
    // The icon set by hand, two from the first burst and three from the second make 1 + 2 + 3 = 6.
    // The first burst's worth of 40 has been overwritten by 90 in all of them.
    EXPECT_EQ(bursting, 6);
}

TEST_F(Popups, WorthDecidesHowFarAnIconFlies) {
    player::burst<money_text_lumber>(w(), 0, 0, 30, 500);
    // Worth is assigned once an icon already exists, so a distance that depends on it is read only
    // after a frame has run. The speed follows from the distance: 60 would give 10.
    h.run(1);
    w().each<money_text_lumber>([](money_text_lumber& i) {
        EXPECT_GE(i.dist, 33);
        EXPECT_LE(i.dist, 255);
        EXPECT_EQ(i.speed, std::ceil(i.dist / 6));
    });
    // A second kind keeps these worthless icons apart from the lumber ones, which may still be
    // flying.
    player::burst<money_text_leather>(w(), 0, 0, 30, 0);
    h.run(1);
    w().each<money_text_leather>([](money_text_leather& i) { EXPECT_LE(i.dist, 55); });
}

TEST_F(Popups, IconCapsHoldAtCreation) {
    struct Case {
        int alive_before;
        int after;
    };
    // No frame runs before the count, so the cap acts during creation: the 59th ore icon is kept
    // and the 60th is not. Lumber stops ten lower, at 49.
    for (Case c : {Case{58, 59}, Case{59, 59}}) {
        Harness fresh({.boot = false});
        for (int i = 0; i < c.alive_before; ++i) fresh.world().create<money_text_ores>(0, 0);
        fresh.world().create<money_text_ores>(0, 0);
        EXPECT_EQ(fresh.count<money_text_ores>(), c.after) << c.alive_before;
    }
    for (int i = 0; i < 60; ++i) w().create<money_text_lumber>(0, 0);
    EXPECT_EQ(h.count<money_text_lumber>(), 49);
}

TEST_F(Popups, AmberGivesWayToFiftyOreIcons) {
    for (int i = 0; i < 50; ++i) w().create<money_text_ores>(0, 0);
    w().create<money_text_amber>(0, 0);
    // Unlike the caps above, this rule does not act at creation, so the icon can be counted once
    // before the frame runs.
    EXPECT_EQ(h.count<money_text_amber>(), 1) << "made, then gone in its first update";
    h.run(1);
    EXPECT_EQ(h.count<money_text_amber>(), 0);
}

TEST_F(Popups, IconFliesThenRestsMakingOneDustPuffAndGoesAtTheEndOfItsLife) {
    auto* icon = w().create<money_text_ores>(200, 200);
    icon->worth = 0;
    // Taken before any frame runs, because the loop below counts up to the life the icon started
    // with.
    int life = icon->life;
    ASSERT_GE(life, 15);
    ASSERT_LE(life, 25);
    EXPECT_EQ(icon->depth, -2);
    int flying = 0;
    // Runs one frame fewer than the life: with a life of 15 the icon is still there after 14
    // frames, and the run after the loop is the 15th, which removes it.
    for (int f = 1; f < life; ++f) {
        h.run(1);
        flying += icon->speed > 0;
    }
    EXPECT_GE(flying, 5);
    EXPECT_LE(flying, 7);
    // The probe has no behaviour that would remove it, so this counts every puff made so far and
    // not just the recent ones.
    EXPECT_EQ(h.count<dust_probe>(), 1);
    EXPECT_EQ(w().first<dust_probe>()->depth, -3);
    EXPECT_EQ(h.count<money_text_ores>(), 1);
    h.run(1);
    EXPECT_EQ(h.count<money_text_ores>(), 0);
}

TEST_F(Popups, RewardTextShowsTheShortRuleAndXpTextIsNeverShortened) {
    struct Case {
        double worth;
        const char* reward;
    };
    // Below a million all digits are shown. From there a whole multiple drops its decimals and
    // others keep two. 9.99e50 is 999 times 1e48, the last step with a name; from 1e51 only the
    // plus sign is left.
    const Case cases[] = {{999999, "+999999"}, {1e6, "+1 mil"},   {1.5e6, "+1.50 mil"},
                          {2e9, "+2 bil"},     {1e45, "+1 quad"}, {9.99e50, "+999 quid"},
                          {1e51, "+"},         {1e80, "+"}};
    for (const Case& c : cases) {
        Harness fresh({.boot = false});
        auto* t = fresh.world().create<money_text_worth>(50, 50);
        t->worth = c.worth;
        fresh.run(1);
        EXPECT_TRUE(fresh.canvas().drew_text(c.reward)) << c.worth;
        EXPECT_EQ(t->depth, -3);
    }
    for (auto [worth, text] : {std::pair{12.0, "12 XP"}, std::pair{2500000.0, "2500000 XP"}}) {
        Harness fresh({.boot = false});
        fresh.world().create<money_text_worth_PET_XP>(0, 0)->worth = worth;
        fresh.run(1);
        EXPECT_TRUE(fresh.canvas().drew_text(text)) << worth;
    }
}

TEST_F(Popups, TextsDriftAShortWayAndLiveTheirRange) {
    auto* t = w().create<money_text_worth>(0, 0);
    auto* xp = w().create<money_text_worth_PET_XP>(0, 0);
    EXPECT_GE(t->life, 35);
    EXPECT_LE(t->life, 45);
    EXPECT_GE(xp->life, 55);
    EXPECT_LE(xp->life, 65);
    h.run(1);
    EXPECT_EQ(xp->speed, 1);
    EXPECT_EQ(t->speed, std::ceil(t->dist / 10));
    // With the frame before it this makes 71, more than the longest life of 65, so neither text
    // can be left. The pointers must not be used from here on.
    h.run(70);
    EXPECT_EQ(h.count<money_text_worth>() + h.count<money_text_worth_PET_XP>(), 0);
}

}  // namespace

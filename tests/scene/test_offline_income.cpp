// Offline income: time in which the game did not run, paid as the trading it would have
// done, and the banner that shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "field/particles.h"
#include "platform/game.h"
#include "scene/offline_income.h"
#include "scene_test_util.h"
#include "state/game_state.h"
#include "state/save_file.h"
#include "state/save_keeper.h"
#include "state/scene_ids.h"

namespace {

using scene_test::Hub;
namespace place = scene::offline_place;

// One frame in seconds. Clock advances are shortened by it where the next frame adds its own
// share.
constexpr double kFrame = 1.0 / 30;
// Seconds in a day, since the clock and the reference count in days.
constexpr double kDay = 86400;
// Frames between two refreshes of the reference, one second at this frame rate.
constexpr int kRefreshEvery = 30;

// A new game in the hub with automatic trading on and plenty of ores: one ore a sale, one sale
// a second, so the gold paid is the whole seconds away.
struct Away : Hub {
    Away() {
        g().auto_sell = 1;
        g().ores = 1e9;
        h.run(2);
    }
    offline_controller& controller() { return *h.first<offline_controller>(); }
    platform::Clock& clock() { return h.game().services().clock(); }
    int refresh_left() { return controller().alarm_left(offline_controller::refresh); }

    // Runs to the frame that has just refreshed the reference, so it reads the clock.
    void just_refreshed() {
        while (refresh_left() != kRefreshEvery) h.run(1);
        // The refresh alarm reads its full count in the frame that restarted it, so reference and
        // clock must match exactly here. A failed ASSERT leaves this helper, not the test that
        // called it.
        ASSERT_EQ(g().nyky_aika2, clock().now_days());
    }
    // Suspends the game so that its next frame finds `seconds` since the reference.
    void suspend(double seconds) {
        just_refreshed();
        // The next frame adds 1/30 second of its own, so for 100 seconds the clock moves 100 -
        // 1/30 here and the gap then reads 100.
        clock().advance(seconds - kFrame);
    }
    // Away and back: the frame that notices the gap, then the one that pays.
    double paid_for(double seconds) {
        suspend(seconds);
        h.run(2);
        return g().offline_income_trade;
    }
    bool banner_drawn() {
        return h.canvas().drew_sprite(h.game().sprites().find("spr_offline_tausta"));
    }
    const offline_tausta& banner() { return *h.first<offline_tausta>(); }
};

TEST(OfflineGap, MoreThanThreeSecondsIsTimeAwayEvenInTheFrameOfARefresh) {
    // The limit is strict: exactly 3.0 seconds pays nothing, while 3.1 seconds pays three sales
    // with the fraction dropped.
    const struct {
        double seconds;
        bool at_refresh;  // the refresh falls in the frame after the suspension
        double paid;
    } cases[] = {
        {3.0, true, 0},
        {3.1, true, 3},
        {3.1, false, 3},
        {600, true, 600},
    };
    for (const auto& c : cases) {
        Away a;
        if (c.at_refresh) {
            a.just_refreshed();
            while (a.refresh_left() != 1) a.h.run(1);
            // From 30 frames left to 1 left, 29 frames have already passed since the reference,
            // and the next adds one more. For 3.1 seconds that leaves 3.1 - 29/30 - 1/30 = 2.1 to
            // advance.
            a.clock().advance(c.seconds - (kRefreshEvery - 1) * kFrame - kFrame);
        } else {
            a.suspend(c.seconds);
        }
        const double money = a.g().money;
        a.h.run(5);
        EXPECT_EQ(a.g().offline_income_trade, c.paid) << c.seconds << " s";
        // At least, since live trading may add its own sales in these five frames.
        EXPECT_GE(a.g().money, money + c.paid) << c.seconds << " s";
        EXPECT_EQ(a.g().aikaa_kulunut_pausen_aikana, 0);
    }
}

TEST(OfflineGap, AGapAboveThreeSecondsIsNoticedInOneFrameAndPaidInTheNext) {
    const struct {
        double seconds, noticed, paid;
    } cases[] = {{3.0, 0, 0}, {3.1, 3.1, 3}, {100, 100, 100}};
    for (const auto& c : cases) {
        Away a;
        GameState& g = a.g();
        a.suspend(c.seconds);
        // Read after the suspension, because suspend runs frames in which live trading goes on.
        const double ores = g.ores, reference = g.nyky_aika2;
        a.h.run(1);
        EXPECT_EQ(g.aikaa_kulunut_pausen_aikana, c.noticed) << c.seconds << " s";
        // After 3.0 seconds the old reference stays, as the next regular refresh is still 29
        // frames off.
        EXPECT_EQ(g.nyky_aika2, c.noticed > 0 ? a.clock().now_days() : reference)
            << c.seconds << " s: renewed only for a gap";
        EXPECT_EQ(g.ores, ores);
        if (c.noticed == 0) continue;
        a.h.run(1);
        EXPECT_EQ(g.ores, ores - c.paid) << c.seconds << " s";
        EXPECT_EQ(g.offline_income_trade, c.paid) << c.seconds << " s";
        EXPECT_EQ(g.aikaa_kulunut_pausen_aikana, 0);
    }
}

TEST(OfflinePayment, WithTradingOffNothingIsSoldAndTheShownAmountStays) {
    Away a;
    GameState& g = a.g();
    // A first payment puts 100 on show, so there is an amount that could be lost.
    ASSERT_EQ(a.paid_for(100), 100);
    g.auto_sell = 0;
    const double ores = g.ores, money = g.money;
    a.suspend(50);
    a.h.run(1);
    EXPECT_EQ(g.nyky_aika2, a.clock().now_days()) << "renewed all the same";
    a.h.run(1);
    EXPECT_EQ(g.ores, ores);
    EXPECT_EQ(g.money, money);
    EXPECT_EQ(g.offline_income_trade, 100);
    // The gap is used up even though nothing was sold, so it is not left to be paid once trading
    // is switched on again.
    EXPECT_EQ(g.aikaa_kulunut_pausen_aikana, 0);
}

TEST(OfflinePayment, NothingToSellPaysZeroAndShowsNoBanner) {
    const struct {
        const char* name;
        std::function<void(GameState&)> setup;
    } cases[] = {
        {"empty stocks", [](GameState& g) { g.ores = g.lumber = g.leather = 0; }},
        {"every switch off",
         [](GameState& g) {
             // Stocks are full and auto_sell stays on, so it is the switches of the three
             // resources that must stop the sale.
             g.lumber = g.leather = 1e9;
             g.auto_sell_ores = g.auto_sell_lumber = g.auto_sell_leather = 0;
         }},
    };
    for (const auto& c : cases) {
        Away a;
        c.setup(a.g());
        const double money = a.g().money;
        EXPECT_EQ(a.paid_for(100), 0) << c.name;
        EXPECT_EQ(a.g().money, money) << c.name;
        for (int i = 0; i < 10; ++i) {
            a.h.run(1);
            EXPECT_FALSE(a.banner_drawn()) << c.name;
        }
    }
    // Nothing sold replaces the amount of a payment that sold.
    Away a;
    // Unlike with trading off, a gap that sells nothing writes 0 over the shown amount; this first
    // payment gives it something to overwrite.
    ASSERT_EQ(a.paid_for(100), 100);
    a.g().ores = a.g().lumber = a.g().leather = 0;
    EXPECT_EQ(a.paid_for(100), 0);
}

TEST(OfflinePayment, SalesPerSecondFollowTheTradingPeriodWithFractionsDropped) {
    // The period is in frames: 10.1 seconds are 303 frames, and 303 / 7.5 gives 40.4 sales, paid
    // as 40. Each further level in the cases halves the period.
    const struct {
        int shop1_book, shop2_book, shop3_statue;
        double period, paid;
    } cases[] = {
        {0, 0, 0, 30, 10},
        {1, 0, 0, 15, 20},
        {1, 1, 0, 7.5, 40},
        {1, 1, 1, 3.75, 80},
    };
    for (const auto& c : cases) {
        Away a;
        GameState& g = a.g();
        g.shop1_item_level_[16] = c.shop1_book;
        g.shop2_item_level_[15] = c.shop2_book;
        g.shop3_item_level_[9] = c.shop3_statue;
        // 10.1 seconds: 10.1, 20.2, 40.4 and 80.8 sales.
        EXPECT_EQ(a.paid_for(10.1), c.paid) << "period " << c.period;
        // Confirms that the levels set above had produced this row's period by the time of the
        // payment.
        EXPECT_EQ(g.sell_counter_max_ore, c.period);
    }
}

TEST(OfflinePayment, EachResourceStopsAtItsStockAndTheLiveCountersStay) {
    Away a;
    GameState& g = a.g();
    a.suspend(100);
    // Set after the suspension, so live trading cannot eat into the stocks while it waits. 5 ores
    // fall short of the 100 sales, 1000 lumber exceed them and there is no leather: 5 + 100 + 0 =
    // 105 gold.
    g.ores = 5;
    g.lumber = 1000;
    g.leather = 0;
    a.h.run(1);
    // Taken after the frame that notices the gap, so the differences below belong to the paying
    // frame alone.
    const double money = g.money;
    const double ore_count = g.sell_counter_cur_ore, lumber_count = g.sell_counter_cur_lumber;
    // A live sale in the paying frame would change stock, money and totals as well, so the count
    // must stand clear of its period of 30.
    ASSERT_LT(lumber_count, 28) << "no live sale is due";
    const double sold[] = {g.sold_ores, g.sold_lumber, g.sold_leather};
    a.h.run(1);
    EXPECT_EQ(g.ores, 0);
    EXPECT_EQ(g.lumber, 900);
    EXPECT_EQ(g.leather, 0);
    EXPECT_EQ(g.money, money + 105);
    EXPECT_EQ(g.offline_income_trade, 105);
    // The payment leaves the sold totals as they were; those rise with live trading.
    EXPECT_EQ(g.sold_ores, sold[0]);
    EXPECT_EQ(g.sold_lumber, sold[1]);
    EXPECT_EQ(g.sold_leather, sold[2]);
    // The live count goes on from where it was: ores stop with the empty stock.
    EXPECT_EQ(g.sell_counter_cur_ore, ore_count);
    EXPECT_EQ(g.sell_counter_cur_lumber, lumber_count + 1);
}

TEST(OfflineRestart, PaysInTheSecondFrameWithLoadedPetTotalsAndTheRunningBoost) {
    const auto dir = testing_support::make_temp_dir("offline-restart");
    {
        // This first game ends with the block, before a second one opens the same directory with a
        // clock one hour later.
        testing_support::Harness::Options opt;
        opt.data_dir = dir;
        opt.clock = "2026-03-02T12:00:00";
        testing_support::Harness before(opt);
        before.go(scenes::rm_main);
        GameState& g = before.g();
        g.eula_accepted = 1;
        g.auto_sell = 1;
        g.ores = 1e6;
        g.ad_timer = 600;  // a boost with ten minutes left
        // Trading pets that would raise the batch once their totals are worked out.
        g.shopth_item_level_[109] = g.shopth_item_level_[112] = 1;
        g.pet_level_[9] = g.pet_level_[12] = 51;
        ASSERT_TRUE(state::save(before.game()).ok());
    }
    testing_support::Harness::Options opt;
    opt.data_dir = dir;
    opt.clock = "2026-03-02T13:00:00";
    testing_support::Harness h(opt);
    GameState& g = h.g();
    // This frame brings the game to the hub. The gap is noticed in the next one and paid in the
    // one after.
    h.run(1);
    ASSERT_EQ(h.world().scene_index(), scenes::rm_main);
    h.run(1);
    EXPECT_EQ(g.ores, 1e6) << "the first frame only notices the gap";
    // A little over 3600, as the frames run since the start add to the hour; the payment drops
    // that fraction.
    EXPECT_GT(g.aikaa_kulunut_pausen_aikana, 3600);
    h.run(1);
    // Still 1 in the paying frame: the pets' levels are loaded, but the payment is made before
    // their bonus is worked out.
    EXPECT_EQ(g.pet_effect_total_[9], 1);
    EXPECT_EQ(g.pet_effect_total_[12], 1);
    // 3600 sales of two ores: the boost doubles the ore trading power of 1.
    EXPECT_EQ(g.offline_income_trade, 7200);
    EXPECT_EQ(g.ores, 1e6 - 7200);
    h.run(15);
    EXPECT_GT(g.pet_effect_total_[9] * g.pet_effect_total_[12], 3) << "the pets count later";
    std::filesystem::remove_all(dir);
}

TEST(OfflineCloudCopy, AnOlderCopyPaysTheTimeSinceItsReference) {
    Away a;
    GameState& g = a.g();
    a.just_refreshed();
    const std::string copy = state::save_text(g);  // the copy uploaded now
    // Live trading sells ores during the play that follows, but loading the copy puts this stock
    // back.
    const double ores_in_copy = g.ores;
    a.h.run(600);  // twenty seconds of play
    // In play the reference is renewed every second, so it is about a second old at most; the one
    // in the copy is twenty seconds old.
    ASSERT_GT(g.nyky_aika2, a.clock().now_days() - 1.01 / kDay) << "kept fresh in play";
    // The download replaces the save and loads it.
    state::load_text(g, copy, a.clock().now_days());
    // The gap is 600 / 30 seconds plus the frame that notices it, which pays 20 sales.
    a.h.run(2);
    EXPECT_EQ(g.offline_income_trade, 20);
    EXPECT_EQ(g.ores, ores_in_copy - 20);
}

// The clock as a player may move it: only time past the reference is paid, a reference the
// clock has gone back behind comes back to the clock, and a change of time zone is no time.
TEST(OfflineClock, OnlyTimeBeyondTheReferenceOnTheZoneFreeTimelineIsPaid) {
    const struct {
        const char* name;
        std::function<void(Away&)> move;
        double paid;
    } cases[] = {
        {"set back two seconds: the reference waits for the clock",
         [](Away& a) {
             const double ref = a.g().nyky_aika2;
             a.clock().advance(-2);
             // Thirty frames win back one of the two seconds, so the clock is still behind the
             // reference and a refresh must not pull the reference back.
             a.h.run(30);
             EXPECT_EQ(a.g().nyky_aika2, ref);
         },
         0},
        {"set back two hours: the reference comes back to the clock, paying nothing",
         [](Away& a) {
             a.clock().advance(-2 * 3600);
             a.h.run(2);
             EXPECT_EQ(a.g().offline_income_trade, 0);
             // The tolerance is 1.5 seconds, in days. A reference left two hours ahead would keep
             // later time away from being paid until the clock caught up with it, which the next
             // case checks.
             EXPECT_NEAR(a.g().nyky_aika2, a.clock().now_days(), 1.5 / kDay);
             a.h.run(300);
             EXPECT_EQ(a.g().offline_income_trade, 0);
         },
         0},
        {"set back two hours, then away ten minutes: the ten minutes are paid",
         [](Away& a) {
             a.clock().advance(-2 * 3600);
             a.h.run(2);
             a.just_refreshed();
             a.clock().advance(600 - kFrame);
         },
         600},
        {"away ten minutes while the zone moved an hour east",
         [](Away& a) {
             // Local time jumps by 3600 seconds on top of the 600 away; counted in, the shift
             // would pay 4200.
             a.clock().set_utc_offset(3600);
             a.clock().advance(600 - kFrame);
         },
         600},
        {"away ten minutes while the zone moved an hour west",
         [](Away& a) {
             // Counted in, this shift would turn the ten minutes into a negative gap.
             a.clock().set_utc_offset(-3600);
             a.clock().advance(600 - kFrame);
         },
         600},
        {"the zone moves an hour east in play",
         [](Away& a) {
             a.clock().set_utc_offset(3600);
             a.h.run(60);
         },
         0},
    };
    for (const auto& c : cases) {
        Away a;
        a.just_refreshed();
        c.move(a);
        a.h.run(2);
        EXPECT_EQ(a.g().offline_income_trade, c.paid) << c.name;
    }
}

// Banner ---------------------------------------------------------------------------------

const platform::RecordingCanvas::Call* text_call(const platform::RecordingCanvas& c,
                                                 const std::string& text, int colour) {
    // The first match is returned. The outline repeats the text in another colour, so the colour
    // tells the two apart. The pointer leads into the canvas's own list, and the callers use it
    // before they run another frame.
    for (const auto& call : c.calls())
        if (call.kind == platform::RecordingCanvas::Kind::text && call.text.text == text &&
            call.text.colour == colour)
            return &call;
    return nullptr;
}

TEST(OfflineBanner, GrowsInShows150FramesThenClearsTheAmount) {
    Away a;
    EXPECT_EQ(a.banner().image_xscale, 0);
    a.suspend(100);
    a.h.run(1);
    EXPECT_FALSE(a.banner_drawn());
    // The scale grows by 0.4 a frame and stops at 2.0, reached in the fifth frame.
    const double expected_scale[] = {0.4, 0.8, 1.2, 1.6, 2.0, 2.0};
    for (int frame = 1; frame <= 150; ++frame) {
        a.h.run(1);
        ASSERT_TRUE(a.banner_drawn()) << "frame " << frame;
        const double scale = a.banner().image_xscale;
        if (frame <= 6) {
            EXPECT_NEAR(scale, expected_scale[frame - 1], 1e-9) << frame;
        }
        const auto* title = text_call(a.h.canvas(), "OFFLINE TRADING INCOME", platform::c_white);
        const auto* amount = text_call(a.h.canvas(), "100", platform::c_white);
        ASSERT_TRUE(title && amount) << "frame " << frame;
        if (frame == 1 || frame == 150) {
            EXPECT_EQ(title->text.font, platform::FontId::fnt_small);
            EXPECT_EQ(amount->text.font, platform::FontId::fnt_main);
            EXPECT_EQ(title->text.halign, platform::HAlign::center);
            EXPECT_EQ(title->text.x, place::banner_x + 6);
            EXPECT_EQ(amount->text.x, place::banner_x + 6);
            EXPECT_EQ(title->text.y, place::banner_y - 12);
            EXPECT_EQ(amount->text.y, place::banner_y - 2);
            // Text is drawn at half the banner's scale: 0.2 in frame 1 and 1.0 in frame 150.
            EXPECT_NEAR(title->text.xscale, scale / 2, 1e-9);
            EXPECT_NEAR(amount->text.yscale, scale / 2, 1e-9);
            EXPECT_TRUE(text_call(a.h.canvas(), "OFFLINE TRADING INCOME", platform::c_black))
                << "outlined";
        }
        // Frame 150 still draws the amount but also clears it, so the state already reads 0 while
        // the banner shows for the last time.
        EXPECT_EQ(a.g().offline_income_trade, frame < 150 ? 100 : 0) << frame;
    }
    a.h.run(1);
    EXPECT_FALSE(a.banner_drawn());
    // One step of 0.4 down from 2.0, in the first frame without an amount.
    EXPECT_NEAR(a.banner().image_xscale, 1.6, 1e-9) << "shrinks away unseen";
}

TEST(OfflineBanner, SparklesBurstAtItsCountsOverTheBanner) {
    Away a;
    a.suspend(100);
    a.h.run(1);
    // count is the banner's frame, and dx and dy are the burst's offset from the banner's
    // position.
    const struct {
        int count, puffs;
        double dx, dy;
    } bursts[] = {{5, 16, -60, 0}, {8, 8, 0, 0}, {12, 8, 60, -5}, {15, 30, 90, -10}};
    // 21 entries, so that the frame numbers 1 to 20 serve as indexes.
    std::vector<int> made(21, 0);
    std::vector<dust_3*> last;
    for (int count = 1; count <= 20; ++count) {
        std::vector<platform::EntityId> before;
        // The ids from before the frame tell new sparkles from those left over from earlier
        // bursts.
        a.h.world().each<dust_3>([&](dust_3& d) { before.push_back(d.id()); });
        a.h.run(1);
        last.clear();
        // Only the banner's own: the hidden amber sparkles too, wherever it waits.
        a.h.world().each<dust_3>([&](dust_3& d) {
            const bool near =
                std::abs(d.x - a.banner().x) < 200 && std::abs(d.y - a.banner().y) < 100;
            if (near && std::find(before.begin(), before.end(), d.id()) == before.end())
                last.push_back(&d);
        });
        made[count] = int(last.size());
        for (const auto& b : bursts) {
            if (b.count != count) continue;
            for (const dust_3* d : last) {
                EXPECT_LT(d->depth, a.banner().depth) << "drawn over the banner";
                if (count == 5) continue;  // two bursts on either side of the left end
                const double x = d->x - a.banner().x, y = d->y - a.banner().y;
                EXPECT_NEAR(x, b.dx, 8) << "count " << count;
                // New sparkles lie 2 to 18 below the burst's point: at count 12, with dy -5, that
                // is from -3 to 13.
                EXPECT_GE(y, b.dy + 2) << "count " << count;
                EXPECT_LE(y, b.dy + 18) << "count " << count;
            }
        }
    }
    // Frames without a burst expect 0, so a stray sparkle near the banner fails too.
    for (int count = 1; count <= 20; ++count) {
        int expected = 0;
        for (const auto& b : bursts)
            if (b.count == count) expected = b.puffs;
        EXPECT_EQ(made[count], expected) << "count " << count;
    }
}

TEST(OfflineBanner, ASecondPaymentReplacesTheAmountButTheBannerEndsOnTime) {
    Away a;
    a.suspend(100);
    a.h.run(2);  // the banner's first frame
    // The banner's frames are counted here by hand, as suspend would run frames without telling
    // how many.
    int shown = 1;
    while (a.refresh_left() != kRefreshEvery) {
        a.h.run(1);
        ++shown;
    }
    a.clock().advance(40 - kFrame);
    a.h.run(2);
    shown += 2;
    EXPECT_EQ(a.g().offline_income_trade, 40);
    EXPECT_TRUE(a.h.canvas().drew_text("40"));
    // The banner's time runs from the first payment, so what is left of its 150 frames brings the
    // end, however late the second amount came.
    a.h.run(150 - shown);
    EXPECT_TRUE(a.banner_drawn()) << "its 150th frame";
    EXPECT_EQ(a.g().offline_income_trade, 0);
    a.h.run(1);
    EXPECT_FALSE(a.banner_drawn());
}

TEST(OfflineBanner, AnAmountStillShowingShowsAgainInTheNextScene) {
    Away a;
    a.suspend(100);
    a.h.run(2);
    a.h.run(99);
    // 1 + 99 = 100 banner frames have run, so 50 would be left when the scene changes.
    ASSERT_EQ(a.g().offline_income_trade, 100);
    a.h.go(scenes::rm_mine1);
    // The new scene's banner runs its full 150 frames rather than the 50 that were left.
    for (int frame = 1; frame <= 150; ++frame) {
        a.h.run(1);
        ASSERT_TRUE(a.banner_drawn()) << "frame " << frame;
    }
    EXPECT_EQ(a.g().offline_income_trade, 0);
    a.h.run(1);
    EXPECT_FALSE(a.banner_drawn());
}

TEST(OfflineBanner, EveryPlaySceneHoldsTheControllerAndTheBanner) {
    // Relies on the scene ids running without gaps from rm_main to rm_townhall.
    for (int scene = scenes::rm_main; scene <= scenes::rm_townhall; ++scene) {
        Hub s(scene);
        EXPECT_EQ(s.h.count<offline_controller>(), 1) << scene;
        EXPECT_EQ(s.h.count<offline_tausta>(), 1) << scene;
    }
}

TEST(OfflineAmountText, PlainBelowAMillionThenTheDisplaySuffixes) {
    // A whole multiple of a suffix drops the decimals, while 2.5e9 keeps two. 1e102 lies past the
    // last suffix and gives an empty text.
    const struct {
        double amount;
        const char* text;
    } cases[] = {
        {7200, "7200"},      {999999, "999999"}, {1e6, "1 mil"},
        {2.5e9, "2.50 bil"}, {1e48, "1 quid"},   {500 * 1e48, "500 quid"},
        {1e51, "1 sexd"},    {1e75, "1 qtv"},    {1e99, "1 dut"},
        {1e102, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(scene::offline_amount_text(c.amount), c.text) << c.amount;
}

}  // namespace

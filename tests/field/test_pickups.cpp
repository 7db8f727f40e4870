// Pickups: the hub's strange minerals by universe and spot, their tap and pickup, and the
// hidden amber's wait, place, pickup and loss.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "field/cell_index.h"
#include "field/nodes.h"
#include "field/particles.h"
#include "field/pickups.h"
#include "field/popups.h"
#include "field/walls.h"
#include "platform/game.h"
#include "platform/ini_store.h"
#include "player/ukko.h"
#include "state/game_state.h"
#include "state/scene_ids.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;

// The spot each mineral column belongs to, read from where the hub's entrances stand.
std::map<double, int> spot_columns(platform::World& w) {
    // The key is compared exactly, so this relies on a mineral having the very same x as its
    // entrance. The portal stands for spot 1, and there are no spots 9 and 10. The entrances are
    // dereferenced unchecked, so the hub must be the current scene.
    std::map<double, int> out;
    out[w.first_named("entrance_portal")->x] = 1;
    out[w.first_named("entrance_mine_11")->x] = 11;
    for (int n = 2; n <= 8; ++n) out[w.first_named("entrance_mine_" + std::to_string(n))->x] = n;
    return out;
}

std::set<int> shown_spots(platform::World& w) {
    auto columns = spot_columns(w);
    std::set<int> out;
    // An x that matches no entrance makes operator[] insert a 0, so a misplaced mineral appears as
    // spot 0 and fails the comparison instead of being dropped.
    w.each<legacy2_floating>([&](legacy2_floating& m) { out.insert(columns[m.x]); });
    return out;
}

legacy2_floating* mineral_of_spot(platform::World& w, int spot) {
    auto columns = spot_columns(w);
    // Stays null when no mineral stands at the spot, which is how a test sees that it has been
    // collected.
    legacy2_floating* found = nullptr;
    w.each<legacy2_floating>([&](legacy2_floating& m) {
        if (columns[m.x] == spot) found = &m;
    });
    return found;
}

// The pictures of a sprite drawn in the last frame.
std::vector<platform::SpriteDraw> drawn(Harness& h, const std::string& sprite) {
    const platform::SpriteId id = h.game().sprites().find(sprite);
    std::vector<platform::SpriteDraw> out;
    for (const auto& call : h.canvas().calls())
        if (call.kind == platform::RecordingCanvas::Kind::sprite && call.sprite.sprite == id)
            out.push_back(call.sprite);
    return out;
}

TEST(StrangeMinerals, EachUniverseShowsItsOwnSpotsUntilTheyAreCollected) {
    struct Case {
        double universe;
        std::vector<int> collected;
        std::set<int> shown;
    };
    const Case cases[] = {
        {0, {}, {1, 11}},
        {1, {}, {2, 3, 4, 5, 6, 7, 8}},
        {0, {2, 3, 4, 5, 6, 7, 8}, {1, 11}},  // the other universe's spots do not count here
        {1, {1, 11}, {2, 3, 4, 5, 6, 7, 8}},
        {0, {11}, {1}},
        {1, {2, 5, 8}, {3, 4, 6, 7}},
        {0, {1, 11}, {}},
    };
    for (const Case& c : cases) {
        // A new game for each case keeps the collected marks of one from reaching the next.
        Harness h;
        h.run(1);
        // Universe and marks are set before the hub is entered, so that its minerals come up under
        // them.
        h.g().universe = c.universe;
        for (int spot : c.collected) h.g().legacy_2_collected_[spot] = 1;
        h.go(scenes::rm_main);
        h.run(1);
        EXPECT_EQ(shown_spots(h.world()), c.shown) << "universe " << c.universe;
        EXPECT_EQ(drawn(h, "spr_legacy2_floating").size(), c.shown.size());
    }
}

TEST(StrangeMinerals, ATapNamesItAndWalkingOntoItPaysOnceAndIsSaved) {
    Harness h;
    h.run(1);
    h.go(scenes::rm_main);
    h.run(2);
    GameState& g = h.g();
    auto& w = h.world();
    legacy2_floating* m = mineral_of_spot(w, 1);
    ASSERT_NE(m, nullptr);
    const double mx = m->x, my = m->y;
    // Two cells north of it, on the road under the mines.
    ukko* me = h.first<ukko>();
    // A mineral's x and y are the corner of its 32 px cell and the player's are a centre, hence
    // the 16 on both axes; 64 px up is two cells.
    me->x = mx + 16;
    me->y = my - 64 + 16;
    h.run(1);
    const double legacy2 = g.legacy2, collected = g.strange_minerals_collected;

    const auto& cam = w.camera();
    // A tap is given as a point in the view, so the camera position is taken off the scene point.
    h.tap(mx + 16 - cam.x, my + 16 - cam.y);
    EXPECT_EQ(g.target_name, "strange mineral");
    EXPECT_EQ(g.hp_cur_enemy, 1);
    EXPECT_EQ(g.hp_max_enemy, 1);
    EXPECT_EQ(g.target_selected, 1) << "the target frame is on it";
    const double cam_x = cam.x - cam.shake_x;  // the view as drawn
    for (const auto& d : drawn(h, "spr_legacy2_floating")) {
        // Draws are recorded relative to the view and at the mineral's centre, so adding the
        // camera back gives mx + 16 for the tapped one.
        const bool tapped = d.x + cam_x == mx + 16;
        EXPECT_EQ(d.xscale > 4, tapped) << "only the tapped mineral squashes";
    }

    int frames = 0;
    // The loop ends on the frame that pays. The limit of 120 stops a walk that never arrives, and
    // the checks below then fail.
    while (g.legacy2 == legacy2 && frames < 120) {
        h.run(1);
        ++frames;
    }
    EXPECT_EQ(g.legacy2, legacy2 + 1);
    EXPECT_EQ(g.strange_minerals_collected, collected + 1);
    EXPECT_EQ(g.legacy_2_collected_[1], 1);
    EXPECT_EQ(g.legacy_2_collected_[11], 0);
    EXPECT_EQ(mineral_of_spot(w, 1), nullptr);
    // The player is left where the mineral was, so a second payment would show up in these frames.
    h.run(30);
    EXPECT_EQ(g.legacy2, legacy2 + 1) << "paid once";
    EXPECT_EQ(g.strange_minerals_collected, collected + 1);

    h.run(901);  // past the next autosave
    platform::IniStore saved;
    saved.open(h.data_dir() / "saves.ini");
    // The fallback of -1 matches no expected value, so a missing key fails the check instead of
    // passing for a saved 0.
    EXPECT_EQ(saved.read("leg2collected", "1", -1), 1);
    EXPECT_EQ(saved.read("leg2collected", "11", -1), 0);
    EXPECT_EQ(saved.read("legacy2", "money", -1), legacy2 + 1);
    EXPECT_EQ(saved.read("strangeminerals", "collected", -1), collected + 1);

    h.go(scenes::rm_main);
    h.run(1);
    EXPECT_EQ(shown_spots(w), std::set<int>{11}) << "a collected spot stays empty";
    // Retiring after a daily claim clears every spot.
    for (int spot : {1, 2, 3, 4, 5, 6, 7, 8, 11}) g.legacy_2_collected_[spot] = 0;
    // The cleared marks are looked at after the hub has been entered anew, as with the collected
    // one above.
    h.go(scenes::rm_main);
    h.run(1);
    EXPECT_EQ(shown_spots(w), (std::set<int>{1, 11}));
}

// A mine floor of the test's own making: the player and the hidden amber, and the nodes that
// each case stands around the player.
class HiddenAmber : public ::testing::Test {
  protected:
    static constexpr double kW = 1792, kH = 1920;

    void SetUp() override { reset(); }
    // Builds a whole new game, so frame counts and payments of an earlier case do not carry over;
    // pointers taken from the old harness are dead afterwards. The goggles level is set before the
    // scene is entered, and the amber begins at its parked position.
    void reset(bool goggles = true) {
        h = std::make_unique<Harness>();
        h->run(1);
        g().shop1_item_level_[7] = goggles ? 1 : 0;
        h->enter(scenes::rm_mine1, int(kW), int(kH),
                 {{"ukko", 0, 0}, {"amber_kehys", field::kAmberParkedX, field::kAmberParkedY}});
    }
    // Puts the player on a cell centre, as after a walk.
    void stand_at(double x, double y) {
        ukko* me = h->first<ukko>();
        // The path is stopped before the move, so that an unfinished walk does not carry the
        // player off the new position.
        me->path.stop();
        me->x = x;
        me->y = y;
    }
    // Walks the player onto a scene point by tapping it.
    void walk_onto(double x, double y) {
        const auto& cam = h->world().camera();
        h->tap(x - cam.x, y - cam.y);
    }
    // A hidden amber still exists: it is moved to the parked position, so hiding is tested by
    // exact coordinates and not by a missing entity. The scene must hold an amber, since the
    // pointer is not checked.
    bool parked() const {
        return amber()->x == field::kAmberParkedX && amber()->y == field::kAmberParkedY;
    }
    // Looked up anew on each call, so it stays right after reset() has replaced the harness.
    amber_kehys* amber() const { return h->world().first<amber_kehys>(); }
    GameState& g() { return h->g(); }
    std::unique_ptr<Harness> h;
};

// 912 is 28 * 32 + 16 and 976 is 30 * 32 + 16, so the player's cell has its corner at (896, 960).
constexpr double kPx = 912, kPy = 976;  // a cell centre mid-floor

TEST_F(HiddenAmber, ShowsOnTheFirstFreeSideCellInThe1801stFrame) {
    enum Side { east, west, south, north, none };
    struct Case {
        std::vector<std::pair<const char*, Side>> blockers;
        Side shows;
    };
    // Indexed by Side, so the order must match the enum; none has no entry, and its case leaves
    // the loop before the lookup. The values are corners of the neighbouring cells: with the
    // player at (912, 976), east is (928, 960) and south is (896, 992).
    const double side_x[] = {kPx + 16, kPx - 48, kPx - 16, kPx - 16};
    const double side_y[] = {kPy - 16, kPy - 16, kPy + 16, kPy - 48};
    // The sides are tried in the order east, west, south, north. Each of the first four cases
    // blocks one more side, and the fifth shows that taken cells later in the order do not matter.
    const Case cases[] = {
        {{}, east},
        {{{"ore_1", east}}, west},
        {{{"ore_1", east}, {"tree_1", west}}, south},
        {{{"enemy", east}, {"ore_1", west}, {"tree_1", south}}, north},
        {{{"ore_1", south}, {"tree_1", north}}, east},
        {{{"ore_1", east}, {"ore_1", west}, {"enemy", south}, {"tree_1", north}}, none},
    };
    for (const Case& c : cases) {
        reset();
        stand_at(kPx, kPy);
        for (auto [kind, side] : c.blockers) h->world().create(kind, side_x[side], side_y[side]);
        h->run(1800);
        EXPECT_TRUE(parked()) << "still waiting in the 1800th frame";
        h->run(1);
        if (c.shows == none) {
            EXPECT_TRUE(parked()) << "boxed in";
            continue;
        }
        EXPECT_EQ(amber()->x, side_x[c.shows]) << "side " << c.shows;
        EXPECT_EQ(amber()->y, side_y[c.shows]) << "side " << c.shows;
        h->run(1);
        EXPECT_EQ(amber()->depth, 1920 - amber()->y) << "from the next update on";
    }
}

TEST_F(HiddenAmber, NearAnEdgeOrBoxedInTheAmberIsLostAndTheWaitStartsAgain) {
    struct Case {
        double x, y;
        bool boxed;
    };
    // 48 px from any one of the four edges is too near, while 64 px on both axes is enough.
    const Case cases[] = {
        {48, kPy, false}, {kW - 48, kPy, false}, {kPx, 48, false}, {kPx, kH - 48, false},
        {kPx, kPy, true}, {64, 64, false},  // just far enough in on both axes: shows at once
    };
    for (const Case& c : cases) {
        reset();
        stand_at(c.x, c.y);
        // These pointers are used again after 1801 frames, so the ores must still be standing by
        // then.
        std::vector<platform::Entity*> box;
        if (c.boxed)
            for (auto [dx, dy] : {std::pair{32, 0}, {-32, 0}, {0, 32}, {0, -32}})
                box.push_back(h->world().create("ore_1", c.x - 16 + dx, c.y - 16 + dy));
        h->run(1801);
        if (c.x == 64) {
            EXPECT_FALSE(parked()) << "64 px from the edges is far enough in";
            continue;
        }
        EXPECT_TRUE(parked()) << c.x << "," << c.y;
        // Free again and well inside: the lost amber's wait began anew in that frame.
        for (platform::Entity* e : box) static_cast<node_base*>(e)->remove_node();
        stand_at(kPx, kPy);
        // The amber was lost in frame 1801 and the new wait counts from there: still parked 1799
        // frames later, shown on the 1800th. That is one frame less than the first wait.
        h->run(1799);
        EXPECT_TRUE(parked()) << c.x << "," << c.y;
        h->run(1);
        EXPECT_EQ(amber()->x, kPx + 16) << c.x << "," << c.y;
    }
}

TEST_F(HiddenAmber, WalkingOntoItPaysOneAmberAndTheNextWaitsAnother1800Frames) {
    stand_at(kPx, kPy);
    h->run(1801);
    ASSERT_FALSE(parked());
    const double ax = amber()->x, ay = amber()->y;
    const double amber_before = g().premiummoney, collected_before = g().amber_collected;
    walk_onto(ax + 16, ay + 16);
    int frames = 0;
    // Stepping one frame at a time ends the loop on the very frame of the payment, and the 1799
    // and 1 frames below are counted from it.
    while (g().premiummoney == amber_before && frames < 60) {
        h->run(1);
        ++frames;
    }
    EXPECT_EQ(g().premiummoney, amber_before + 1);
    EXPECT_EQ(g().amber_collected, collected_before + 1);
    EXPECT_EQ(h->count<money_text_amber>(), 1);
    EXPECT_TRUE(parked());
    h->run(1799);
    EXPECT_TRUE(parked());
    EXPECT_EQ(g().premiummoney, amber_before + 1) << "paid once";
    h->run(1);
    // The player stands where the last one was: the next is east of that cell.
    EXPECT_EQ(amber()->x, ax + 32);
    EXPECT_EQ(amber()->y, ay);
}

TEST_F(HiddenAmber, Walking640PixelsAwayHidesItWithoutPay) {
    struct Case {
        double away;
        bool hidden;
    };
    for (Case c : {Case{639, false}, Case{640, true}}) {
        reset();
        stand_at(kPx, kPy);
        h->run(1801);
        ASSERT_FALSE(parked());
        const double ax = amber()->x, ay = amber()->y;
        const double amber_before = g().premiummoney;
        // Keeping the amber's y makes the distance from the player to the amber's corner, not its
        // centre, exactly c.away.
        stand_at(ax - c.away, ay);
        h->run(1);
        EXPECT_EQ(parked(), c.hidden) << c.away;
        EXPECT_EQ(g().premiummoney, amber_before);
        if (!c.hidden) continue;
        h->run(1799);
        EXPECT_TRUE(parked()) << "the next needs the full wait";
        h->run(1);
        // 928 - 640 puts the player at 288, the left edge of a cell and not its centre. The cell
        // to the east therefore begins 32 px on, at 320: the amber is aligned to the grid, not set
        // at a fixed offset from the player.
        EXPECT_EQ(amber()->x, ax - c.away + 32);
    }
}

TEST_F(HiddenAmber, SparklesOnCreationAndEveryTenFramesWhereItStands) {
    int made = h->count<dust_3>();
    EXPECT_TRUE(made == 3 || made == 6) << made;
    // xstart and ystart keep the point given at creation, untouched by the random scatter of x and
    // y, so they can be compared exactly.
    h->world().each<dust_3>([](dust_3& d) {
        EXPECT_EQ(d.xstart, field::kAmberParkedX + 16);
        EXPECT_EQ(d.ystart, field::kAmberParkedY + 16);
    });
    stand_at(kPx, kPy);
    h->run(1801);
    ASSERT_FALSE(parked());
    std::set<platform::EntityId> seen;
    // Dust already present is marked as seen, so that only new puffs count. A dust_3 lives 23 to
    // 32 frames, longer than the ten between bursts, so bursts overlap and only the ids tell them
    // apart.
    h->world().each<dust_3>([&](dust_3& d) { seen.insert(d.id()); });
    std::vector<int> bursts;
    for (int f = 0; f < 40; ++f) {
        h->run(1);
        int fresh = 0;
        h->world().each<dust_3>([&](dust_3& d) {
            if (!seen.insert(d.id()).second) return;
            ++fresh;
            EXPECT_EQ(d.xstart, amber()->x + 16);
            EXPECT_EQ(d.ystart, amber()->y + 10);
            EXPECT_EQ(d.depth, amber()->depth - 1);
        });
        if (fresh) bursts.push_back(fresh);
    }
    // One burst in ten frames gives four in 40, wherever in the cycle the watching begins.
    ASSERT_EQ(bursts.size(), 4u);
    for (int n : bursts) EXPECT_TRUE(n == 1 || n == 2) << n;
}

TEST(HiddenAmberInPlay, EveryPlaySceneHoldsOneButOnlyMinesAndForestsWithGogglesShowIt) {
    struct Case {
        int scene;
        bool goggles;
        bool shows;
    };
    const Case cases[] = {
        {scenes::rm_mine1, true, true},       {scenes::rm_forest1 + 7, true, true},
        {scenes::rm_mine1 + 4, false, false}, {scenes::rm_main, true, false},
        {scenes::rm_mine_DAILY, true, false}, {scenes::rm_shop1, true, false},
        {scenes::rm_shop4, true, false},      {scenes::rm_retire, true, false},
        {scenes::rm_townhall, true, false},
    };
    for (const Case& c : cases) {
        Harness h;
        h.run(1);
        h.g().shop1_item_level_[7] = c.goggles ? 1 : 0;
        h.go(c.scene);
        // The amber is there even in scenes that never show it, so its presence alone says nothing
        // about whether it can be found.
        EXPECT_EQ(h.count<amber_kehys>(), 1) << c.scene;
        amber_kehys* a = h.first<amber_kehys>();
        ASSERT_NE(a, nullptr);
        bool ever_shown = false;
        for (int f = 0; f < 1801; ++f) {
            h.run(1);
            // Looking after each frame catches even a brief showing in the scenes that must not
            // have one.
            ever_shown = ever_shown || a->x != field::kAmberParkedX;
        }
        if (!c.shows) {
            EXPECT_FALSE(ever_shown) << c.scene;
            continue;
        }
        // A generated floor may have taken all four sides; else it lies by the player.
        const ukko* me = h.first<ukko>();
        bool boxed = true;
        // From a cell centre, 33 px reaches into the neighbouring cell: 912 + 33 is 945, inside
        // the cell from 928 to 960.
        for (auto [dx, dy] : {std::pair{33, 0}, {-33, 0}, {0, 33}, {0, -33}})
            boxed = boxed &&
                    field::cell_taken(h.world(), field::CellKinds::nodes, me->x + dx, me->y + dy);
        // With all four sides taken, staying parked is the right result, so there is no position
        // to check.
        if (boxed) continue;
        EXPECT_TRUE(ever_shown) << c.scene;
        // Neighbouring cell centres are 32 px apart; the limit of 80 leaves room for a player
        // standing off centre.
        EXPECT_LT(platform::point_distance(me->x, me->y, a->x + 16, a->y + 16), 80) << c.scene;
    }
}

}  // namespace

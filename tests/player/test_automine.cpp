// Auto-mining: the implant entries of the auto-mine menu, steering to the nearest node of the
// mode's kind, walking to the stairs while floors are left, and the menu itself.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "field/exits.h"
#include "field/nodes.h"
#include "platform/game.h"
#include "platform/sdl_canvas.h"
#include "player/automine_menu.h"
#include "player/ukko.h"
#include "state/game_state.h"
#include "state/item_ids.h"
#include "state/scene_ids.h"
#include "support/golden.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;
namespace place = player::automine_place;

// The modes serve as indexes into kFlags, the kind names in entry, the entry places and the lists
// inside the tests, so all of these must keep the order ores, trees, enemies.
constexpr int kOres = 0, kTrees = 1, kEnemies = 2;
double GameState::*const kFlags[] = {&GameState::automineore, &GameState::autominelumber,
                                     &GameState::automineleather};

// A game past its tutorial, played as the player does it: through the menu on the screen.
struct Game {
    std::unique_ptr<Harness> h;

    // The two frames after the tutorial let the game settle before a test changes its state.
    // Options are passed on to the harness, which lets two games share one data directory.
    explicit Game(Harness::Options opt = {}) : h(std::make_unique<Harness>(opt)) {
        testing_support::past_tutorial_and_daily_reward(*h);
        h->run(2);
    }
    GameState& g() { return h->g(); }
    // Looked up on each call, so the fixture never holds on to a player across a change of scene.
    ukko* me() { return h->first<ukko>(); }
    // A player far on: tools that break a unit with every hit, ten more with the overkill
    // they carry, and armor against the forests' enemies.
    void strong() {
        GameState& s = g();
        s.ukko_damage_level_dig = s.ukko_damage_level_lumber = s.ukko_damage_level_leather = 1e7;
        s.ukko_speed_dig = s.ukko_speed_lumber = s.ukko_speed_attack = 1e6;
        s.armor_level = 10;
        s.shop3_item_level_[item::shop3::piercing_strikes] = 1;
    }
    void enter(int scene) {
        h->go(scene);
        h->run(4);  // past the price formulas' first run
    }
    // The entries are found by kind name, in the order of the modes. The result is null where a
    // scene has none, and callers use it unchecked, so ask only after enter.
    const platform::Entity* entry(int mode) {
        static const char* kKinds[] = {"automineores", "autominelumber", "automineleather"};
        return h->world().first_named(kKinds[mode]);
    }
    // Entities live in scene coordinates while the menu's places are on the screen, so the camera
    // has to be taken off before the two are compared.
    double screen_x(const platform::Entity& e) { return e.x - h->world().camera().x; }
    void tap_menu() { h->tap(place::menu_x, place::menu_y); }
    // The button toggles, so it is tapped only while the menu is closed; a second tap would shut
    // it. Twelve frames at 40 px each cover 480 px, enough for the entry that starts farthest out.
    void open_menu() {
        if (g().automine_menu_open != 1) tap_menu();
        h->run(12);  // the entries slide in
    }
    // Goes through the menu as a player would and leaves it open. Tapping the entry of the mode
    // already on turns that mode off.
    void tap_entry(int mode) {
        open_menu();
        h->tap(place::entry_x, place::entry_y[mode]);
    }
    // A release on the field away from every control.
    void tap_field() { h->tap(180, 420); }
};

TEST(Automine, TheEntriesSwitchOneModeAtATimeAndTheFieldTakesOver) {
    Game r;
    // The Power Drill's level is the number of floors the auto-mine may go down, and it is copied
    // into autofloors_left whenever a mode is turned on.
    r.g().shop3_item_level_[item::shop3::power_drill] = 2;
    r.enter(scenes::rm_mine1);
    GameState& g = r.g();
    r.tap_entry(kOres);
    EXPECT_EQ(g.automineore, 1);
    EXPECT_EQ(g.autofloors_left, 2);
    // Set by hand in place of a real descent, so that the refill from 1 back to 2 can be seen.
    g.autofloors_left = 1;  // one floor gone down since
    r.tap_entry(kTrees);
    EXPECT_EQ(g.automineore, 0);
    EXPECT_EQ(g.autominelumber, 1);
    EXPECT_EQ(g.autofloors_left, 2) << "turning another mode on refills the count";
    r.tap_entry(kTrees);
    EXPECT_EQ(g.autominelumber, 0);
    EXPECT_EQ(g.autofloors_left, 0) << "the active entry turns it off and empties the count";
    r.tap_entry(kEnemies);
    EXPECT_EQ(g.automineleather, 1);
    // Unlike the active entry, which ends the mode and sets the count to 0, a tap on the field
    // ends the mode alone.
    r.tap_field();
    EXPECT_EQ(g.automineleather, 0);
    EXPECT_EQ(g.autofloors_left, 2) << "a field tap keeps the count";
    // Without an implant an entry only pulses.
    g.shop3_item_level_[item::shop3::starter_set] = 0;
    g.shop1_item_level_[item::shop1::miner_implant] = 0;
    g.shop3_item_level_[item::shop3::miner_implant_2] = 0;
    r.tap_entry(kOres);
    EXPECT_EQ(g.automineore, 0);
}

TEST(Automine, AModeTurnedOnSteersInTheSameFrameToTheNearestNode) {
    Game r;
    r.enter(scenes::rm_mine1);
    r.open_menu();
    ukko* me = r.me();
    EXPECT_FALSE(me->path.running());
    // Press and release are sent separately with no further frame after them, so the checks below
    // see the state the release itself has left.
    r.h->press(place::entry_x, place::entry_y[kOres]);
    r.h->release(place::entry_x, place::entry_y[kOres]);
    ASSERT_EQ(r.g().automineore, 1);
    const ore_1* nearest =
        r.h->world().nearest<ore_1>(32 * std::floor(me->x / 32), 32 * std::floor(me->y / 32));
    ASSERT_NE(nearest, nullptr);
    EXPECT_EQ(me->target_x, nearest->x);
    EXPECT_EQ(me->target_y, nearest->y);
    EXPECT_TRUE(me->path.running()) << "walking from the frame of the tap";
}

// Power Drill level 2 in mine 1: the ores of a floor are mined before the walk to the stairs,
// and on the third floor the player stays once its ores are gone. A steering walk that
// crosses the stairs takes them too, as any walk over them does.
TEST(Automine, TheOresModeMinesThreeFloorsAndStopsOnTheThird) {
    Game r;
    r.strong();
    r.g().shop3_item_level_[item::shop3::power_drill] = 2;
    r.enter(scenes::rm_mine1);
    r.tap_entry(kOres);
    ASSERT_EQ(r.g().automineore, 1);
    GameState& g = r.g();
    double floor = g.cave_floor;
    int cleared = 0;
    int frames = 0;
    // The limit on frames keeps a player who gets stuck from hanging the test; the check on
    // cave_floor after the loop then reports it.
    for (; frames < 30000; ++frames) {
        if (g.cave_floor == 3 && r.h->count<ore_1>() == 0) break;
        // Taken before the frame is run, because after a descent the count and the stairs belong
        // to the new floor.
        const int ores_before = r.h->count<ore_1>();
        const auto* stairs = r.h->first<stairs_down>();
        // Tells a deliberate walk to the stairs from a walk to an ore that happens to cross them.
        // Only the deliberate one promises that no ores were left behind.
        const bool to_stairs =
            stairs && r.me()->target_x == stairs->x && r.me()->target_y == stairs->y;
        r.h->run(1);
        if (g.cave_floor == floor) continue;
        // A frame may take the player down by one floor at most, never past one.
        EXPECT_EQ(g.cave_floor, floor + 1);
        if (to_stairs) {
            EXPECT_EQ(ores_before, 0) << "floor " << floor << ": off to the stairs with ores left";
            ++cleared;
        }
        floor = g.cave_floor;
    }
    ASSERT_EQ(g.cave_floor, 3) << frames << " frames";
    // Floors left by accident are not counted, so this makes sure the check on leftover ores has
    // run at least once.
    EXPECT_GE(cleared, 1) << "at least one floor mined out before its stairs";
    // Two descents, to floors 2 and 3, have used up the count of 2.
    EXPECT_EQ(g.autofloors_left, 0);
    EXPECT_EQ(g.automineore, 1) << "still on, with nothing left to do";
    // Time for the last movement to die down. After it the position must stay exactly the same for
    // 90 frames.
    r.h->run(30);
    const double x = r.me()->x, y = r.me()->y;
    r.h->run(90);
    EXPECT_EQ(g.cave_floor, 3);
    EXPECT_EQ(r.me()->x, x);
    EXPECT_EQ(r.me()->y, y);
}

TEST(Automine, AKindThatDoesNotGrowHereHeadsForTheStairsWhileFloorsAreLeft) {
    // The same scene with one floor to go and with none: the first must send the player to the
    // stairs, the second must leave the player standing.
    for (double floors : {1.0, 0.0}) {
        SCOPED_TRACE(floors);
        Game r;
        r.g().shop3_item_level_[item::shop3::power_drill] = floors;
        r.enter(scenes::mine(3));
        // Without this the test would prove nothing, since a single tree would give the mode a
        // target here.
        ASSERT_EQ(r.h->count<tree_1>(), 0);
        const double x = r.me()->x, y = r.me()->y;
        r.tap_entry(kTrees);
        ASSERT_EQ(r.g().autominelumber, 1);
        const auto* stairs = r.h->first<stairs_down>();
        ASSERT_NE(stairs, nullptr);
        if (floors > 0) {
            EXPECT_EQ(r.me()->target_x, stairs->x);
            EXPECT_TRUE(r.me()->path.running());
            for (int f = 0; f < 2000 && r.g().cave_floor == 1; ++f) r.h->run(1);
            EXPECT_EQ(r.g().cave_floor, 2);
            // The one floor allowed is spent, so the mode stays on but will not go down again.
            EXPECT_EQ(r.g().autofloors_left, 0);
            EXPECT_EQ(r.g().autominelumber, 1) << "the mode goes down with the player";
        } else {
            r.h->run(60);
            EXPECT_EQ(r.me()->x, x);
            EXPECT_EQ(r.me()->y, y);
        }
    }
}

TEST(Automine, ForestSevenHuntsItsEnemiesThenStandsStill) {
    Game r;
    r.strong();
    r.g().shop3_item_level_[item::shop3::power_drill] = 3;
    r.enter(scenes::forest(7));
    // Used both for the starting number and for the later checks, so the figures compared come
    // from the same lookup.
    auto all_enemies = [&r] { return r.h->world().all_named({"enemy"}, true).size(); };
    const auto enemies = all_enemies();
    ASSERT_GT(enemies, 0u);
    r.tap_entry(kEnemies);
    ASSERT_EQ(r.g().automineleather, 1);
    r.h->run(600);
    EXPECT_LT(all_enemies(), enemies) << "hunted";
    EXPECT_GT(r.g().leather, 0);
    // The rest are gone too, as if hunted: no stairs here, whatever the count holds.
    r.h->world().each<enemy>([](enemy& e) { e.remove_node(); });
    ASSERT_EQ(all_enemies(), 0u);
    // A walk already under way is not broken off when its target disappears. The resting position
    // is therefore read only after the path has ended, or the last steps would look like movement.
    for (int f = 0; f < 600 && r.me()->path.running(); ++f) r.h->run(1);  // the last walk ends
    ASSERT_FALSE(r.me()->path.running());
    const double x = r.me()->x, y = r.me()->y;
    r.h->run(60);
    EXPECT_EQ(r.me()->x, x);
    EXPECT_EQ(r.me()->y, y);
    // The count allows three more floors, but with no stairs to walk to the player stays on the
    // first.
    EXPECT_EQ(r.g().cave_floor, 1);
}

// Where a mode has nothing to do its entry says so, though its flag stays on; where it works
// it reads active and the player is at work within a few seconds.
TEST(Automine, NoModeMovesThePlayerInTheHubOrTheDailyMineAndTheMenuSaysSo) {
    struct Case {
        int scene;
        int mode;
        bool works;
    };
    const Case cases[] = {
        {scenes::rm_main, kOres, false},        {scenes::rm_main, kTrees, false},
        {scenes::rm_main, kEnemies, false},     {scenes::rm_mine_DAILY, kOres, false},
        {scenes::rm_mine_DAILY, kTrees, false}, {scenes::rm_mine_DAILY, kEnemies, false},
        {scenes::rm_mine1, kOres, true},        {scenes::rm_forest1, kTrees, true},
        {scenes::rm_forest1, kEnemies, true},
    };
    // What each mode brings in, by mode. A change in this amount is the sign that the player is at
    // work.
    double GameState::*const gathered[] = {&GameState::ores, &GameState::lumber,
                                           &GameState::leather};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.scene) + " mode " + std::to_string(c.mode));
        Game r;
        r.strong();
        r.g().shop3_item_level_[item::shop3::power_drill] = 2;
        r.enter(c.scene);
        const double x = r.me()->x, y = r.me()->y;
        const double before = r.g().*gathered[c.mode];
        r.tap_entry(c.mode);
        ASSERT_EQ(r.g().*kFlags[c.mode], 1) << "the flag is on";
        r.h->run(1);
        const char* state = c.works ? "**active**" : "**paused here**";
        // The second check rules out the active text where the mode is paused; finding the paused
        // text alone would not.
        EXPECT_EQ(r.h->canvas().drew_text(state), true) << state;
        EXPECT_EQ(r.h->canvas().drew_text("**active**"), c.works);
        int frames = 0;
        // Ends as soon as something is gathered. Where the mode does not work nothing changes, so
        // all 150 frames pass, five seconds at 30 frames a second, before the position is
        // compared.
        while (frames < 150 && r.g().*gathered[c.mode] == before) {
            r.h->run(1);
            ++frames;
        }
        if (c.works) {
            EXPECT_GT(r.g().*gathered[c.mode], before) << "at work within five seconds";
        } else {
            EXPECT_EQ(r.me()->x, x);
            EXPECT_EQ(r.me()->y, y);
            EXPECT_EQ(r.g().*gathered[c.mode], before);
        }
    }
}

// ---- The menu ------------------------------------------------------------------------------

TEST(AutomineMenu, ANewGameShowsTheButtonAndThreeInstalledEntriesWhenOpened) {
    Game r;
    r.enter(scenes::rm_mine1);
    const platform::Entity* button = r.h->world().first_named("automine_MENU");
    ASSERT_NE(button, nullptr);
    const auto& cam = r.h->world().camera();
    EXPECT_EQ(button->x - cam.x, place::menu_x);
    EXPECT_EQ(button->y - cam.y, place::menu_y);
    EXPECT_EQ(button->depth, -10);
    // The closed places lie 40 px apart, one frame of sliding, so the entries come into view one
    // after another.
    const double closed[] = {-281, -321, -361};
    for (int m : {kOres, kTrees, kEnemies}) EXPECT_EQ(r.screen_x(*r.entry(m)), closed[m]);
    r.tap_menu();
    ASSERT_EQ(r.g().automine_menu_open, 1);
    r.h->run(1);
    // The entry has moved 80 px, two frames' worth, after a single run: sliding already begins in
    // the frame in which the tap opens the menu. The ores entry is thus at -201 and the enemies
    // entry at -281.
    EXPECT_EQ(r.screen_x(*r.entry(kOres)), -281 + 80) << "40 px a frame";
    EXPECT_EQ(r.screen_x(*r.entry(kEnemies)), -361 + 80);
    // By now the slide has had twelve frames, more than some entries need, so this also shows that
    // they stop at their place and do not run past it.
    r.h->run(10);
    const char* titles[] = {"Miner's brain implant", "Lumberjack's brain implant",
                            "Hunter's brain implant"};
    for (int m : {kOres, kTrees, kEnemies}) {
        SCOPED_TRACE(titles[m]);
        const platform::Entity* e = r.entry(m);
        EXPECT_EQ(r.screen_x(*e), place::entry_x);
        EXPECT_EQ(e->y - cam.y, place::entry_y[m]);
        EXPECT_EQ(e->depth, -10);
        // Three lines beside the icon, 10 px apart, in their colours.
        const platform::RecordingCanvas::Call* lines[3] = {};
        // Picks this entry's lines out of everything drawn: text that is not black, within 20 px
        // of the entry's height and in the left part of the screen.
        for (const auto& call : r.h->canvas().calls())
            if (call.kind == platform::RecordingCanvas::Kind::text &&
                call.text.colour != platform::c_black && call.text.y > e->y - cam.y - 20 &&
                call.text.y < e->y - cam.y + 20 && call.text.x < 180) {
                // Turns the height into a line number. Lines are expected 15 px above the entry, 5
                // px above and 5 px below, which give 0, 1 and 2; rounding absorbs small offsets,
                // and the first text found for a line is kept.
                const int i = int(std::lround((call.text.y - (e->y - cam.y - 15)) / 10));
                if (i >= 0 && i < 3 && !lines[i]) lines[i] = &call;
            }
        // The checks below read through these pointers, so the test has to stop here if a line was
        // not drawn.
        ASSERT_TRUE(lines[0] && lines[1] && lines[2]);
        EXPECT_EQ(lines[0]->text.text, titles[m]);
        EXPECT_EQ(lines[0]->text.colour, platform::c_white);
        EXPECT_EQ(lines[1]->text.text, "**MK II installed**");
        EXPECT_EQ(lines[1]->text.colour, 65535);
        EXPECT_EQ(lines[2]->text.text, "**inactive**");
        EXPECT_EQ(lines[2]->text.colour, 4235519);
        EXPECT_EQ(lines[0]->text.x, lines[2]->text.x);
        EXPECT_EQ(lines[0]->text.halign, platform::HAlign::left);
        EXPECT_EQ(lines[0]->text.font, platform::FontId::fnt_small);
    }
}

TEST(AutomineMenu, TheStateLinesFollowTheModesAndTheInstalledImplants) {
    struct Case {
        double basic, mk2;
        const char* shown;
        int colour;
    };
    // With both levels set the MK II text wins over the plain one.
    const Case cases[] = {{1, 1, "**MK II installed**", 65535},
                          {1, 0, "**installed**", 65535},
                          {0, 0, "**not installed**", 4235519}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        Game r;
        r.enter(scenes::rm_mine1);
        // The mode is turned on first, while the starter set still counts as an implant; once that
        // is gone, an entry without one would only pulse.
        r.tap_entry(kOres);
        GameState& g = r.g();
        ASSERT_EQ(g.automineore, 1);
        // While the starter set is owned its text would cover the two levels set below, so it is
        // removed to let them decide.
        g.shop3_item_level_[item::shop3::starter_set] = 0;
        g.shop1_item_level_[item::shop1::lumberjack_implant] = c.basic;
        g.shop3_item_level_[item::shop3::lumberjack_implant_2] = c.mk2;
        r.h->run(1);
        EXPECT_TRUE(r.h->canvas().drew_text(c.shown));
        // Taking the implants away does not switch a running mode off, so exactly one entry reads
        // active and two inactive in every case.
        int active = 0, inactive = 0;
        for (const auto& call : r.h->canvas().calls()) {
            if (call.kind != platform::RecordingCanvas::Kind::text) continue;
            if (call.text.text == "**active**" && call.text.colour == 65280) ++active;
            if (call.text.text == "**inactive**" && call.text.colour == 4235519) ++inactive;
        }
        EXPECT_EQ(active, 1);
        EXPECT_EQ(inactive, 2);
    }
}

TEST(AutomineMenu, ATapWhileSlidingClosesAtOnceAndNoImplantHidesTheButton) {
    Game r;
    r.enter(scenes::rm_mine1);
    r.tap_menu();
    r.h->run(2);
    // Confirms that the entry is caught between its two ends; otherwise the second tap would test
    // an ordinary close.
    ASSERT_GT(r.screen_x(*r.entry(kOres)), -281);
    ASSERT_LT(r.screen_x(*r.entry(kOres)), place::entry_x);
    r.tap_menu();
    EXPECT_EQ(r.g().automine_menu_open, 0);
    // No frame is run after the tap, so the entries must jump back to their closed places, not
    // slide.
    EXPECT_EQ(r.screen_x(*r.entry(kOres)), -281);
    EXPECT_EQ(r.screen_x(*r.entry(kEnemies)), -361);
    GameState& g = r.g();
    // With these levels at 0 the button is moved to y -2000 in the next frame, and a tap where it
    // used to be hits nothing.
    for (int i : {19, 20, 21}) g.shop1_item_level_[i] = 0;
    for (int i : {15, 16, 17, 19}) g.shop3_item_level_[i] = 0;
    r.h->run(1);
    EXPECT_EQ(r.h->world().first_named("automine_MENU")->y, -2000);
    r.tap_menu();
    EXPECT_EQ(g.automine_menu_open, 0) << "out of reach";
}

TEST(AutomineMenu, StaysOpenAcrossScenesAndClosedAfterARestart) {
    Harness::Options opt;
    // Both games use this directory, so the second one starts from what the first has saved.
    opt.data_dir = testing_support::make_temp_dir("automine-menu");
    {
        // The inner block ends the first game before the second opens the same data, as a real
        // restart would.
        Game r(opt);
        r.enter(scenes::rm_mine1);
        r.open_menu();
        r.enter(scenes::rm_main);
        EXPECT_EQ(r.g().automine_menu_open, 1);
        // It slides in from where the hub placed it, far left of the view over the village.
        for (int f = 0; f < 200 && r.screen_x(*r.entry(kOres)) != place::entry_x; ++f) r.h->run(1);
        EXPECT_EQ(r.screen_x(*r.entry(kOres)), place::entry_x) << "open in the next scene";
        r.h->run(100);  // an autosave written while it is open
    }
    Game again(opt);
    // The flag was 1 when the save was written, so a game that simply restored it would fail here.
    EXPECT_EQ(again.g().automine_menu_open, 0);
    again.enter(scenes::rm_mine1);
    EXPECT_EQ(again.screen_x(*again.entry(kOres)), -281);
    std::filesystem::remove_all(opt.data_dir);
}

// The ores mode over two floors of mine 1, in pictures.
TEST(AutominePictures, TheOresModeOverTwoFloors) {
    Game r;
    r.strong();
    // One descent is allowed, so the run covers floors 1 and 2 and ends there.
    r.g().shop3_item_level_[item::shop3::power_drill] = 1;
    platform::SdlCanvas pixels{r.h->game().sprites(), r.h->game().fonts(), platform::kScreenW,
                               platform::kScreenH};
    ASSERT_TRUE(pixels.ok());
    // Each picture plays one real frame, drawn to pixels in place of the harness's recording
    // canvas, so taking one moves the game on by a frame.
    auto picture = [&](const std::string& name) {
        r.h->game().frame({}, pixels);
        const auto file = testing_support::picture_dir() / ("morvask-automine-" + name + ".png");
        EXPECT_TRUE(pixels.save_png(file.string())) << file;
    };
    r.enter(scenes::rm_mine1);
    r.tap_menu();
    // Few enough frames to catch the entries on their way in; the eight that follow bring them to
    // rest.
    r.h->run(4);
    picture("menu-sliding");
    r.h->run(8);
    picture("menu-open");
    r.h->tap(place::entry_x, place::entry_y[kOres]);
    picture("ores-active");
    // The button closes the menu without touching the mode, unlike a tap on the field, which would
    // end it.
    r.tap_menu();  // closed, the field is in view
    r.h->run(60);
    picture("steering");
    GameState& g = r.g();
    bool stairs_shot = false;
    for (int f = 0; f < 30000 && !(g.cave_floor == 2 && r.h->count<ore_1>() == 0); ++f) {
        r.h->run(1);
        // True for the first time when floor 1 has been mined out. The 20 frames that follow put
        // the player on the way to the stairs, and the flag keeps it to one picture.
        if (!stairs_shot && g.cave_floor == 1 && r.h->count<ore_1>() == 0) {
            r.h->run(20);
            picture("to-the-stairs");
            stairs_shot = true;
        }
    }
    EXPECT_TRUE(stairs_shot);
    EXPECT_EQ(g.cave_floor, 2);
    EXPECT_EQ(r.h->count<ore_1>(), 0);
    picture("floor-2-done");
}

}  // namespace

// The town hall's book: entering, tabs and pages with their pop-in, the entry texts, icon
// taps, the pictures and their dark overlays, the pet activation, and a run over every tab
// with pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "field/particles.h"
#include "platform/game.h"
#include "platform/sdl_canvas.h"
#include "state/game_state.h"
#include "state/scene_ids.h"
#include "support/golden.h"
#include "support/harness.h"
#include "support/walking.h"
#include "townhall/townhall.h"

namespace {

using testing_support::Harness;
namespace place = townhall::place;

constexpr int kComeIn = 8;  // seven draws of the slide, and one more

// Boots a game past its tutorial and daily reward and, unless told otherwise, walks the book open
// to its resting place. Tests that need other saved ranks pass false, set them through g(), then
// go to the town hall themselves, so the values are in place before the scene starts.
struct Book {
    Harness h;
    explicit Book(bool enter = true) {
        testing_support::past_tutorial_and_daily_reward(h);
        // What the achievement checks grant in a new game's first frame of play.
        g().shopth_item_level_[21] = 1;
        g().shopth_item_level_[110] = 1;
        if (!enter) return;
        h.go(scenes::rm_townhall);
        h.run(kComeIn);
    }
    GameState& g() { return h.g(); }
    shop_tausta_th& panel() { return *h.first<shop_tausta_th>(); }
    shopth_item& icon(int entry) { return *panel().icon(entry); }
    // Passes the entity's scene position as a screen point without taking off the camera, so it
    // suits a scene whose view stands at the origin, as the town hall's does. The hub run below
    // has to subtract the camera instead.
    void tap_on(const platform::Entity& e) { h.tap(e.x, e.y); }
    // Finds the button by its tab number among the live ones. A number without a button would
    // leave a null pointer to dereference, so callers keep to 1 to 5.
    th_menu& tab_button(int t) {
        th_menu* found = nullptr;
        h.world().each<th_menu>([&](th_menu& m) {
            if (m.tab == t) found = &m;
        });
        return *found;
    }
    void tab(int t) { tap_on(tab_button(t)); }
    void next() { tap_on(*h.first<shop_arrow_rightth>()); }
    void previous() { tap_on(*h.first<shop_arrow_leftth>()); }
    void activate() { h.tap(place::button_x - 10, place::button_y); }

    platform::SpriteId sprite(const std::string& name) { return h.game().sprites().find(name); }
    // Copies the draws of one sprite out of the recorded frame, so a result stays usable after
    // later frames. Icons can share a sprite; callers that want one icon match the position too.
    std::vector<platform::SpriteDraw> drawn(const std::string& name) {
        std::vector<platform::SpriteDraw> out;
        for (const auto& c : h.canvas().calls())
            if (c.kind == platform::RecordingCanvas::Kind::sprite &&
                c.sprite.sprite == sprite(name))
                out.push_back(c.sprite);
        return out;
    }
    // The activation button as drawn last frame where it can be seen; a hidden one still
    // draws, off screen at scale 0.
    std::vector<platform::SpriteDraw> button_draws() {
        std::vector<platform::SpriteDraw> out;
        for (const platform::SpriteDraw& d : drawn("spr_shop_purchase"))
            if (d.x >= 0 && d.xscale > 0) out.push_back(d);
        return out;
    }
    // The pet follower, which every play scene holds.
    const platform::Entity& the_pet() {
        const platform::Entity* pet = h.world().first_named("pet");
        EXPECT_NE(pet, nullptr);
        return *pet;
    }
    // Matches the whole text and its colour, not a part of it. A line drawn in another colour than
    // the one asked for counts as not said, which is why the coloured lines name theirs.
    bool said(const std::string& text, int colour = platform::c_white) {
        for (const auto& c : h.canvas().calls())
            if (c.kind == platform::RecordingCanvas::Kind::text && c.text.text == text &&
                c.text.colour == colour)
                return true;
        return false;
    }
};

}  // namespace

// ---- Entering, tabs and pages -----------------------------------------------------------

TEST(TownHallBook, EnteringShowsTheFirstAchievement) {
    Book b;
    EXPECT_TRUE(b.said("Page 1/3"));
    EXPECT_TRUE(b.said("Achievements"));
    EXPECT_TRUE(b.said("Prospector"));
    EXPECT_TRUE(b.said("Achievement rank: 0/5"));
    EXPECT_TRUE(b.said("next rank: deplete 100 ore deposits"));
    EXPECT_TRUE(b.said("Next Reward:", 65280));
    EXPECT_TRUE(b.said("10 amber"));
    // The book's open flag: 1 while it is up, and set back to 0 by leaving, as the later tests
    // check.
    EXPECT_EQ(b.g().craft_menu_open_shopth, 1);
}

TEST(TownHallBook, SlidesInFromMinus400In60PixelSteps) {
    Harness h;
    testing_support::past_tutorial_and_daily_reward(h);
    // Places just the panel, at x 0, in a scene the size of the view, so its x reads directly as
    // its distance from the resting place.
    h.enter(scenes::rm_townhall, 360, 640, {{"shop_tausta_th", 0, 210}});
    std::vector<double> xs;
    for (int i = 0; i < 8; ++i) {
        h.run(1);
        xs.push_back(h.first<shop_tausta_th>()->x);
    }
    // The seventh step would go from -40 to 20, past the resting place, so it snaps to 0; the
    // eighth frame shows that it stays there.
    EXPECT_EQ(xs, (std::vector<double>{-340, -280, -220, -160, -100, -40, 0, 0}));
}

// A page holds 16 entries and a tab's entries start at 100 * (tab - 1) + 1, so turning to a page
// selects 100 * (tab - 1) + 16 * (page - 1) + 1. Tab 3 turned back from page 1 wraps to page 4:
// 200 + 48 + 1 = 249.
TEST(TownHallBook, PagesWrapRoundEachTab) {
    struct Case {
        int tab;
        std::string taps;  // n: next page, p: previous page
        int page, selected;
    };
    const Case cases[] = {
        {1, "n", 2, 17},   {1, "nn", 3, 33},   {1, "nnn", 1, 1},   {1, "p", 3, 33},
        {2, "p", 3, 133},  {2, "nnn", 1, 101}, {3, "nnn", 4, 249}, {3, "nnnn", 1, 201},
        {3, "p", 4, 249},  {4, "p", 4, 349},   {5, "p", 4, 449},   {5, "pp", 3, 433},
        {3, "np", 1, 201}, {4, "nnp", 2, 317},
    };
    for (const Case& c : cases) {
        // A new book for each case, since page and selection carry over from tap to tap.
        Book b;
        b.tab(c.tab);
        for (char t : c.taps) t == 'n' ? b.next() : b.previous();
        EXPECT_EQ(b.panel().page, c.page) << c.tab << " " << c.taps;
        EXPECT_EQ(b.panel().item_selected, c.selected) << c.tab << " " << c.taps;
        // Achievements and pets have three pages, the three collections four; the wrap and the
        // label both depend on it.
        const int count = c.tab <= 2 ? 3 : 4;
        b.h.run(1);  // the label of the tap's own frame is drawn before the page turns
        EXPECT_TRUE(b.said("Page " + std::to_string(c.page) + "/" + std::to_string(count)))
            << c.tab << " " << c.taps;
    }
}

// Unlike a page arrow, a tab tap takes effect before the label of its own frame is drawn. The book
// is turned to page 2 first, so that an old page number shown beside the new tab's count would be
// noticed.
TEST(TownHallBook, ATabTapsFrameLabelsTheNewTabAndPage) {
    Book b;
    b.next();
    b.h.run(1);
    ASSERT_TRUE(b.said("Page 2/3"));
    b.tab(3);
    EXPECT_TRUE(b.said("Page 1/4"));
    EXPECT_TRUE(b.said("Ores"));
    EXPECT_FALSE(b.said("Page 2/4"));
}

// The counter rises by 2 a frame and lets in two more icons each time; an icon grows by 0.5 a
// frame. So places 1 and 2 are at 0.5 in frame 1 and full in frame 2, while place 16 starts in
// frame 8 and is full in frame 9. The tap's own frame is frame 1.
TEST(TownHallBook, ATabTapRestartsItsPopIn) {
    Book b;
    b.h.run(20);
    EXPECT_EQ(b.icon(16).image_xscale, 1) << "page 1 comes in at its resting size";
    b.tab(1);  // the tab already shown
    EXPECT_EQ(b.icon(1).image_xscale, 0.5) << "frame 1";
    EXPECT_EQ(b.icon(2).image_yscale, 0.5);
    EXPECT_EQ(b.icon(3).image_xscale, 0);
    EXPECT_EQ(b.icon(201).image_xscale, 0.5) << "other tabs' page 1 grows along";
    b.h.run(1);
    EXPECT_EQ(b.icon(2).image_xscale, 1) << "frame 2";
    EXPECT_EQ(b.icon(16).image_xscale, 0);
    b.h.run(6);
    EXPECT_LT(b.icon(16).image_xscale, 1) << "frame 8";
    b.h.run(1);
    EXPECT_EQ(b.icon(15).image_xscale, 1) << "frame 9";
    EXPECT_EQ(b.icon(16).image_yscale, 1);
    // Nine frames of 2 since the tap.
    EXPECT_EQ(b.panel().popin.counter(), 18);
    b.h.run(10);
    // Ten more frames would make 38, but the counter stops at 30.
    EXPECT_EQ(b.panel().popin.counter(), 30);
    EXPECT_EQ(b.icon(17).image_xscale, 0) << "other pages are held at 0";
}

TEST(TownHallBook, OnlyTheShownPageShowsAndNothingOnceClosed) {
    Book b;
    b.tab(3);
    // Back from page 1 wraps to page 4, which holds a single ore, entry 249; that makes the count
    // of visible icons easy to pin down.
    b.previous();
    int shown = 0;
    b.h.world().each<shopth_item>([&](shopth_item& i) { shown += i.visible; });
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(b.icon(249).visible);
    b.h.back();
    EXPECT_EQ(b.g().craft_menu_open_shopth, 0);
    // The flag falls in the frame of the back press itself; the icons' visibility is read one
    // frame later, once they have run with the book closed.
    b.h.run(1);
    shown = 0;
    b.h.world().each<shopth_item>([&](shopth_item& i) { shown += i.visible; });
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(b.drawn("spr_th_ore49").empty());
    // Closed, the panel is parked far left of the view, so its controls are out of reach as well
    // as undrawn.
    EXPECT_LT(b.panel().x, -900);
}

TEST(TownHallBook, TabButtonsAndTheirFramePulse) {
    Book b;
    b.tab(2);
    const th_kehys& frame = *b.h.first<th_kehys>();
    EXPECT_EQ(frame.x, b.tab_button(2).x);
    EXPECT_NEAR(b.tab_button(2).image_xscale, 1.1, 1e-9);
    b.h.run(1);
    EXPECT_NEAR(b.tab_button(2).image_xscale, 1.0, 1e-9);
    // The frame starts its pulse at 1.2 and is divided by 1.03 in each of the two frames since the
    // tap, giving about 1.131, while the button is back at 1 already.
    EXPECT_NEAR(frame.image_xscale, 1.2 / 1.03 / 1.03, 1e-9);
}

// ---- Entry texts ------------------------------------------------------------------------

TEST(TownHallTexts, AchievementRanks) {
    // An entry, the rank saved for it and the lines that must then be drawn, each with its colour.
    // Rank 7 of 5 stands for a save above the top rank and has to read as maxed, still showing the
    // number as saved.
    struct Case {
        int entry;
        double rank;
        std::vector<std::pair<std::string, int>> lines;
    };
    constexpr int white = platform::c_white, orange = 4235519;
    const Case cases[] = {
        {1,
         4,
         {{"Achievement rank: 4/5", white},
          {"next rank: deplete 100000 ore deposits", white},
          {"100 amber", white}}},
        {5, 0, {{"next rank: play Morvask 2 hours", white}}},
        {1,
         5,
         {{"Achievement rank: 5/5", white}, {"MAXED!", white}, {"All rewards claimed!", orange}}},
        {1,
         7,
         {{"Achievement rank: 7/5", white}, {"MAXED!", white}, {"All rewards claimed!", orange}}},
        {13,
         0,
         {{"Achievement rank: 0/1", white},
          {"next rank: Reach floor 10 in Silver Mine", white},
          {"Pet: Pinkie", white}}},
        {15, 0, {{"Pet: Baby Fairy Dragon", white}}},
        {21, 1, {{"Chest Collector", white}, {"MAXED!", white}}},
    };
    for (const Case& c : cases) {
        Book b(false);
        // An achievement's rank is kept in the level array under its entry number, so it is
        // written before the scene starts.
        b.g().shopth_item_level_[c.entry] = c.rank;
        b.h.go(scenes::rm_townhall);
        b.h.run(kComeIn);
        // Entries above 16 are on page 2. The wait lets their icons grow, since an icon still at
        // scale 0 takes no tap.
        if (c.entry > 16) {
            b.next();
            b.h.run(10);
        }
        b.tap_on(b.icon(c.entry));
        b.h.run(1);
        for (const auto& [text, colour] : c.lines)
            EXPECT_TRUE(b.said(text, colour)) << c.entry << " at " << c.rank << ": " << text;
    }
}

TEST(TownHallTexts, HiddenOneOffsAndBadRanksShowNoTarget) {
    Book b(false);
    b.g().shopth_item_level_[1] = -1;  // only an edited save holds this
    b.h.go(scenes::rm_townhall);
    b.h.run(kComeIn);
    EXPECT_TRUE(b.said("Achievement rank: -1/5"));
    // "10 amber" is the reward shown at rank 0, so a negative rank must not fall back to the first
    // rank's reward.
    EXPECT_FALSE(b.said("10 amber"));
    for (const auto& c : b.h.canvas().calls())
        if (c.kind == platform::RecordingCanvas::Kind::text) {
            // Searches within each text, because the target line goes on after these words and an
            // exact match would miss it.
            EXPECT_EQ(c.text.text.find("next rank"), std::string::npos) << c.text.text;
        }
    b.next();
    b.h.run(10);
    // Entry 25 is place 9 of page 2 and full in the 6th frame of the pop-in, so the ten frames
    // before this are enough. It shows its name and its pet, but the target is masked.
    b.tap_on(b.icon(25));
    b.h.run(1);
    EXPECT_TRUE(b.said("It's bigger than me"));
    EXPECT_TRUE(b.said("next rank: ???"));
    EXPECT_TRUE(b.said("Pet: Spooky"));
}

TEST(TownHallTexts, PetsAndCollections) {
    Book b;
    // Set with the book already open: the count of tree 2 must be read when the text is drawn, not
    // when the scene starts. Tree 2 is entry 302, as tab 4's entries start at 301.
    b.g().collected_tree_[2] = 12;
    b.tab(2);
    EXPECT_TRUE(b.said("Ratty"));
    EXPECT_TRUE(b.said("owned", 65280));
    // Needs no wait after the tab tap: places 1 and 2 are at half size in that same frame and can
    // be tapped.
    b.tap_on(b.icon(102));
    b.h.run(1);
    EXPECT_TRUE(b.said("???"));
    EXPECT_TRUE(b.said("Unowned", 4235519));
    b.tab(3);
    EXPECT_TRUE(b.said("Ores"));
    EXPECT_TRUE(b.said("???"));
    EXPECT_TRUE(b.said("mined 0 times"));
    b.tab(4);
    b.tap_on(b.icon(302));
    b.h.run(1);
    EXPECT_TRUE(b.said("Spruce"));
    EXPECT_TRUE(b.said("chopped 12 times"));
    b.tab(5);
    b.previous();
    EXPECT_TRUE(b.said("defeated 0 times"));
}

// ---- Selection --------------------------------------------------------------------------

TEST(TownHallSelection, IconTaps) {
    Book b;
    // The selection and the marker around it must both move in the frame of the tap; the text is
    // read one frame later.
    b.tap_on(b.icon(9));
    EXPECT_EQ(b.panel().item_selected, 9);
    EXPECT_EQ(b.h.first<shop_kehys_th>()->x, b.icon(9).x);
    EXPECT_EQ(b.h.first<shop_kehys_th>()->y, b.icon(9).y);
    b.h.run(1);
    EXPECT_TRUE(b.said("Amber Collector"));

    // An icon whose pop-in has not begun has no area.
    b.tab(1);
    b.tap_on(b.icon(16));
    EXPECT_EQ(b.panel().item_selected, 1);

    // Page 4 tests no icon, not even the other tabs' entries standing there.
    b.tab(3);
    b.previous();
    b.h.run(3);
    // Entry 349 is the first of tab 4's page 4 and shares its place with entry 249, the one shown.
    // The selection has to stay on the shown tab.
    b.tap_on(b.icon(349));
    EXPECT_EQ(b.panel().item_selected, 249);
}

// Moves icon 3 to 8 pixels right of icon 2 and taps midway between them, where both areas cover
// the point. Entry 1 is selected beforehand, so ending on 3 shows that the tap was taken.
TEST(TownHallSelection, OverlappingIconsPickTheHigherEntry) {
    Book b;
    b.icon(3).placed_x = b.icon(2).placed_x + 8;
    // placed_x is the resting place; the icon's own x follows it when the frame runs, and the tap
    // below uses x.
    b.h.run(1);
    b.h.tap(b.icon(3).x - 4, b.icon(3).y);
    EXPECT_EQ(b.panel().item_selected, 3);
}

// ---- Pictures ---------------------------------------------------------------------------

struct Seen {
    int frame;
    bool dark;
    double alpha;
};

// What the painter showed on an icon last frame.
Seen seen(Book& b, const std::string& sprite, int entry) {
    Seen s{-1, false, 0};
    const shopth_item& i = b.icon(entry);
    for (const platform::SpriteDraw& d : b.drawn(sprite)) {
        // The achievements share one sprite, so the position tells the icons apart. The comparison
        // is exact, as draws and icon hold the same unrounded values; it needs the icon unmoved
        // since the last frame.
        if (d.x != i.x || d.y != i.y) continue;
        // The overlay is the same sprite blended black, drawn on the same place; other draws there
        // are the picture itself.
        if (d.blend == platform::c_black) {
            s.dark = true;
            s.alpha = d.alpha;
        } else {
            s.frame = d.frame;
        }
    }
    return s;
}

TEST(TownHallPictures, ANewGame) {
    Book b;
    // At rank 0 an achievement shows frame 0 wholly covered by its overlay, at alpha 1. A pet not
    // owned, further down, is covered at 0.8.
    for (int e = 1; e <= 16; ++e) {
        const Seen s = seen(b, "spr_th_ach1", e);
        EXPECT_EQ(s.frame, 0) << e;
        EXPECT_TRUE(s.dark) << e;
        EXPECT_EQ(s.alpha, 1) << e;
    }
    b.next();
    // Twelve frames are more than the nine a full page needs to come in.
    b.h.run(12);
    EXPECT_EQ(seen(b, "spr_th_ach1", 21).frame, 1);
    EXPECT_FALSE(seen(b, "spr_th_ach1", 21).dark);
    EXPECT_TRUE(seen(b, "spr_th_ach1", 22).dark);
    b.tab(2);
    b.h.run(12);
    for (int p = 1; p <= 16; ++p) {
        const Seen s = seen(b, "spr_pet" + std::to_string(p) + "_idle", 100 + p);
        EXPECT_EQ(s.frame, 0) << p;
        // Pets 1 and 10 are owned: the fixture gives entry 110 a level, and pet 1 is the active
        // pet from the start.
        EXPECT_EQ(s.dark, p != 1 && p != 10) << p;
        if (s.dark) {
            EXPECT_EQ(s.alpha, 0.8) << p;
        }
    }
}

TEST(TownHallPictures, MedalFrameByRank) {
    // A whole rank picks the medal frame of its number, held at 5 above that. A broken rank such
    // as 2.5 picks frame 0, yet it is above 0 and so gets no overlay.
    const std::pair<double, int> cases[] = {{1, 1}, {3, 3}, {5, 5}, {7, 5}, {2.5, 0}};
    for (const auto& [rank, frame] : cases) {
        Book b(false);
        b.g().shopth_item_level_[2] = rank;
        b.h.go(scenes::rm_townhall);
        b.h.run(kComeIn);
        EXPECT_EQ(seen(b, "spr_th_ach1", 2).frame, frame) << rank;
        EXPECT_FALSE(seen(b, "spr_th_ach1", 2).dark) << rank;
    }
}

// One ore of kind 5 is counted and the same number is looked up in three tabs. Entries 305 and 405
// must stay dark, or a tab is reading another's counter.
TEST(TownHallPictures, EachCollectionReadsItsOwnCounter) {
    Book b;
    b.g().collected_ore_[5] = 1;
    const std::tuple<int, int, const char*> tabs[] = {
        {3, 205, "spr_th_ore5"}, {4, 305, "spr_th_tree5"}, {5, 405, "spr_th_enemy5"}};
    for (const auto& [tab, entry, sprite] : tabs) {
        b.tab(tab);
        b.h.run(12);
        const Seen s = seen(b, sprite, entry);
        EXPECT_EQ(s.frame, 0) << entry;
        EXPECT_EQ(s.dark, entry != 205) << entry;
    }
}

// ---- Activation -------------------------------------------------------------------------

TEST(TownHallActivation, PopsInAndActivatesWithPuffsAtThePet) {
    Book b;
    const platform::Entity& pet = b.the_pet();
    b.tab(2);
    b.h.run(10);
    EXPECT_TRUE(b.button_draws().empty()) << "pet 1 is the active pet";
    b.tap_on(b.icon(110));
    std::vector<double> scales;
    for (int i = 0; i < 4; ++i) {
        // One draw is gathered from each of the four frames after the tap: the button overshoots
        // to 1.1 and settles at 1. The size check comes first because the indexing below relies on
        // it.
        b.h.run(1);
        for (const auto& d : b.button_draws()) scales.push_back(d.xscale);
    }
    ASSERT_EQ(scales.size(), 4u);
    EXPECT_NEAR(scales[0], 0.6, 1e-9);
    EXPECT_NEAR(scales[1], 1.1, 1e-9);
    EXPECT_NEAR(scales[2], 1.0, 1e-9);
    EXPECT_NEAR(scales[3], 1.0, 1e-9);
    EXPECT_TRUE(b.said("Activate"));

    // Taken before the tap so that the difference counts just the puffs the activation makes.
    const int before = b.h.count<dust_2>();
    b.activate();
    EXPECT_EQ(b.g().pet_id, 10);
    EXPECT_EQ(b.h.count<dust_2>() - before, 30);
    int in_front = 0;
    // A depth one below the pet's draws the puffs over it.
    b.h.world().each<dust_2>([&](dust_2& d) { in_front += d.depth == pet.depth - 1; });
    EXPECT_EQ(in_front, 30);
    // Pet 10 is now the active one, so its button goes, as pet 1's was absent at the start.
    b.h.run(2);
    EXPECT_TRUE(b.button_draws().empty());
}

TEST(TownHallActivation, NoPetFollowerNoPuffs) {
    Book b;
    b.h.world().first_named("pet")->destroy();
    // One frame lets the world drop the destroyed pet, so that the lookup no longer finds it.
    b.h.run(1);
    ASSERT_EQ(b.h.world().first_named("pet"), nullptr);
    b.tab(2);
    b.h.run(10);
    b.tap_on(b.icon(110));
    b.h.run(4);
    b.activate();
    EXPECT_EQ(b.g().pet_id, 10);
    EXPECT_EQ(b.h.count<dust_2>(), 0);
}

TEST(TownHallActivation, NoButtonForPetsNotOwnedOrOtherTabs) {
    Book b;
    b.tab(2);
    b.tap_on(b.icon(102));
    b.h.run(4);
    EXPECT_TRUE(b.button_draws().empty());
    // Taps where the button would stand, to show that it is not just hidden but inactive.
    b.activate();
    EXPECT_EQ(b.g().pet_id, 1);
    b.tab(1);
    b.h.run(4);
    EXPECT_TRUE(b.button_draws().empty());
}

// Leaving with the button up: the same release leaves and picks the first tab, and the next
// one lands where the button stood. Only a pet may become the active pet.
TEST(TownHallActivation, AnAchievementNeverBecomesThePet) {
    Book b(false);
    // With a rank, entry 1 holds a level above 0 just as an owned pet does, so the level alone
    // cannot keep it from being activated.
    b.g().shopth_item_level_[1] = 2;
    b.h.go(scenes::rm_townhall);
    b.h.run(kComeIn);
    b.tab(2);
    b.h.run(10);
    b.tap_on(b.icon(110));
    b.h.run(4);
    ASSERT_FALSE(b.button_draws().empty());
    // Built by hand because back and a release have to arrive in the same frame. The book closes
    // and the selection still moves to entry 1, while the button was up for pet 10 until then.
    platform::InputSnapshot leave;
    leave.back = true;
    leave.released = true;
    leave.screen_x = b.tab_button(1).x;
    leave.screen_y = b.tab_button(1).y;
    b.h.game().frame(leave, b.h.canvas());
    ASSERT_EQ(b.g().craft_menu_open_shopth, 0);
    ASSERT_EQ(b.panel().item_selected, 1);
    b.activate();
    EXPECT_EQ(b.g().pet_id, 1);
}

// ---- A run from the hub -----------------------------------------------------------------

// A player walks into the town hall, leafs through all five tabs, makes pet 10 the active pet
// and walks out again; pictures of each step.
TEST(TownHallRun, FromTheHubThroughEveryTabAndOut) {
    Book b(false);
    b.g().collected_ore_[1] = 40;
    b.g().collected_tree_[2] = 7;
    b.g().collected_enemy_[1] = 3;
    b.g().shopth_item_level_[1] = 2;
    platform::SdlCanvas pixels{b.h.game().sprites(), b.h.game().fonts(), platform::kScreenW,
                               platform::kScreenH};
    ASSERT_TRUE(pixels.ok());
    // Runs one frame without input on the pixel canvas, so each picture also moves the game on by
    // a frame. The recording canvas misses that frame; text checks after a picture read the last
    // recorded one.
    const auto picture = [&](const std::string& name) {
        b.h.game().frame({}, pixels);
        const auto file = testing_support::picture_dir() / ("morvask-th-" + name + ".png");
        EXPECT_TRUE(pixels.save_png(file.string())) << file;
    };
    b.h.go(scenes::rm_main);
    b.h.run(4);
    const platform::Entity* door = b.h.world().first_named("entrance_townhall");
    ASSERT_NE(door, nullptr);
    // Turns a scene point into a screen tap kept within 24 to 336 across and 140 to 500 down. A
    // door 500 pixels right of the camera is tapped at 336, which still leads the player towards
    // it.
    const auto tap_towards = [&](double x, double y) {
        const auto& cam = b.h.world().camera();
        b.h.tap(std::clamp(x - cam.x, 24.0, 336.0), std::clamp(y - cam.y, 140.0, 500.0));
    };
    ASSERT_TRUE(testing_support::walk_onto(b.h, *door, scenes::rm_townhall, tap_towards));
    b.h.run(3);
    picture("1-sliding");
    b.h.run(12);
    picture("2-achievements");
    EXPECT_TRUE(b.h.canvas().drew_text("Achievement rank: 2/5"));
    for (int t = 2; t <= 5; ++t) {
        b.tab(t);
        b.h.run(2);
        // The 4th frame of the pop-in, counting the tap and the picture: places up to 6 are full,
        // 7 and 8 at half size and the rest not begun.
        if (t == 3) picture("3-popping-in");
        b.h.run(14);
        picture(std::to_string(t + 2) + "-tab-" + std::to_string(t));
    }
    EXPECT_TRUE(b.h.canvas().drew_text("defeated 3 times"));
    b.tab(2);
    b.h.run(10);
    b.tap_on(b.icon(110));
    b.h.run(3);
    picture("8-activate");
    b.activate();
    EXPECT_EQ(b.g().pet_id, 10);
    picture("9-activated");

    const platform::Entity* exit = b.h.world().first_named("entrance_exit_shops");
    ASSERT_NE(exit, nullptr);
    // The box is copied before the tap, as the door does not outlast the scene.
    const platform::Box door_box = exit->bbox();
    b.h.tap(door_box.x + door_box.w / 2, door_box.y + door_box.h / 2);
    // Gives the walk up to 120 frames and stops at the scene change; the check after it tells an
    // arrival from a timeout.
    for (int i = 0; i < 120 && b.h.world().scene_index() == scenes::rm_townhall; ++i) b.h.run(1);
    ASSERT_EQ(b.h.world().scene_index(), scenes::rm_main);
    EXPECT_EQ(b.g().craft_menu_open_shopth, 0);
    EXPECT_EQ(b.g().pet_id, 10);
}

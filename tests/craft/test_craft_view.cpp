// What the crafting panel tells of the selected item: the equipped view's lines and pictures
// by tab, its pulse on a tab switch, and the three next-mod rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "craft/craft_setup.h"
#include "craft/craft_view.h"
#include "platform/game.h"
#include "platform/sdl_canvas.h"
#include "player/markers.h"
#include "player/ukko.h"
#include "scene/hud.h"
#include "state/game_state.h"
#include "state/item_ids.h"
#include "state/name_tables.h"
#include "state/prices.h"
#include "state/scene_ids.h"
#include "support/golden.h"
#include "support/harness.h"

namespace {

using G = GameState;
using platform::RecordingCanvas;
using testing_support::Harness;
namespace place = craft::place;

// The colour numbers hold red in the lowest byte, then green, then blue: 65280 is 0x00FF00, green,
// and 65535 is 0x00FFFF, red and green together, which makes yellow. Grey is 0x404040, the outline
// used under some texts.
constexpr int kWhite = 16777215, kGreen = 65280, kYellow = 65535, kGrey = 4210752;
// Frames run after entering the scene, enough for the panel to come to rest. The reads below
// compare screen positions exactly, so a panel still on its way would leave the lines empty and
// the pictures unfound.
constexpr int kSlideIn = 40;

// Screen places of the lines: the view's four and each row's, 20 right of its anchor and
// from 16 above it, 10 apart.
constexpr double kTextX = place::view_x + 20;
constexpr double view_line(int i) {
    return place::view_y - 16 + 10 * i;
}
constexpr double row_line(int row, int i) {
    return place::next_head_y + place::next_step * row - 16 + 10 * i;
}
// Tap points lie 8 inside a tab's corner so that the touch lands on the tab. Tabs count from 1, as
// craft_menu_selected does, so tab 1 has no step added.
constexpr double tab_x = place::tab_x + 8;
constexpr double tab_y(int tab) {
    return place::tab_y + place::tab_step * (tab - 1) + 8;
}

// One text as drawn in its colour, without the outline under it.
struct Piece {
    double x;
    std::string text;
    int colour;
};

// An outline is told by colour alone, black or the dark grey. A text whose own colour is one of
// these would be dropped from every reading below.
bool is_outline(const RecordingCanvas::Call& c) {
    return c.text.colour == 0 || c.text.colour == kGrey;
}

// The pieces of the line at a height, left to right.
std::vector<Piece> pieces_at(const RecordingCanvas& canvas, double y) {
    std::vector<Piece> out;
    // The height must match exactly, and x is limited to the stretch from the text column up to
    // the tabs, which keeps out texts that share the height elsewhere on the screen.
    for (const auto& c : canvas.calls())
        if (c.kind == RecordingCanvas::Kind::text && !is_outline(c) && c.text.y == y &&
            c.text.x >= kTextX && c.text.x < place::tab_x)
            out.push_back({c.text.x, c.text.text, c.text.colour});
    // The sort is stable so that pieces at the same x keep their drawing order: the first is the
    // one underneath, the last the one on top. line_at relies on the former and colour_of on the
    // latter.
    std::stable_sort(out.begin(), out.end(),
                     [](const Piece& a, const Piece& b) { return a.x < b.x; });
    return out;
}

// The line as the player reads it. A figure drawn again over a piece, as the boost does,
// is read once.
std::string line_at(const RecordingCanvas& canvas, double y) {
    std::string s;
    // This is the x of the last piece taken, not its right edge. As the pieces come sorted, the
    // test below drops just those starting at that same x. A second drawing shifted by one pixel
    // would be read twice.
    double covered = -1;
    for (const Piece& p : pieces_at(canvas, y)) {
        if (p.x <= covered) continue;
        covered = p.x;
        s += p.text;
    }
    return s;
}

int colour_of(const RecordingCanvas& canvas, double y, const std::string& text) {
    // The last match wins, so a figure drawn white and then green on the same spot gives green,
    // the colour the player sees. The result is -1 when the line has no such piece, which no real
    // colour equals.
    int colour = -1;
    for (const Piece& p : pieces_at(canvas, y))
        if (p.text == text) colour = p.colour;
    return colour;
}

// A game past its tutorial in the first mine, whose field writes nothing where the panel's
// lines go, with the crafting panel open on a tab, after the scene's first price run.
struct Workshop {
    Harness h;
    // The save function runs after the tab and the open flag are set, so it may override them, and
    // before the scene is entered, so the first price run already works from its values. Changes
    // made after construction need a frame, and for prices reprice(), before they show.
    explicit Workshop(int tab = 1, const std::function<void(GameState&)>& save = {}) {
        testing_support::past_tutorial_and_daily_reward(h);
        g().craft_menu_open = 1;
        g().craft_menu_selected = tab;
        if (save) save(g());
        h.go(scenes::rm_mine1);
        h.run(kSlideIn);
    }
    GameState& g() { return h.g(); }
    const RecordingCanvas& canvas() { return h.canvas(); }
    // Both readers look at the last recorded frame, not at the state, so a test has to run a frame
    // between a change and the reading.
    std::string view(int i) { return line_at(canvas(), view_line(i)); }
    std::string row(int r, int i) { return line_at(canvas(), row_line(r, i)); }
    // Prices and figures as the next price run leaves them, and one frame drawn after it.
    void reprice() {
        // The run is called directly instead of waiting for the scene's own. It changes figures in
        // the state but draws nothing, hence the frame after it.
        scene::price_all(g());
        h.run(1);
    }
    // The frame of a strip drawn at a screen point, or -1.
    int frame_at(const char* strip, double x, double y) {
        const platform::SpriteId id = h.game().sprites().find(strip);
        // The last drawing at exactly this point counts. A result of -1 means the strip was not
        // drawn there, and differs from 0, its first picture. A strip drawn elsewhere on the
        // screen also gives -1.
        int frame = -1;
        for (const auto& c : canvas().calls())
            if (c.kind == RecordingCanvas::Kind::sprite && c.sprite.sprite == id &&
                c.sprite.x == x && c.sprite.y == y)
                frame = c.sprite.frame;
        return frame;
    }
};

TEST(EquippedView, ANewGamesToolTabs) {
    struct Case {
        int tab;
        const char *name, *gain;
    };
    const Case cases[] = {
        {1, "crude leather stone pick axe", "gain 0% more ores (tier 0)"},
        {2, "crude leather stone hatchet", "gain 0% more lumber (tier 0)"},
        {3, "crude leather dagger", "gain 0% more leather (tier 0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        Workshop w(c.tab);
        // The green +1 expected below rests on this level, while the white 0 is that of the head,
        // not yet upgraded.
        ASSERT_EQ(w.g().universal_damage_level, 1);
        EXPECT_EQ(w.view(0), c.name);
        EXPECT_EQ(w.view(1), "Damage 0+1(tier 0)");
        EXPECT_EQ(colour_of(w.canvas(), view_line(1), "+1"), kGreen);
        EXPECT_EQ(colour_of(w.canvas(), view_line(1), "Damage 0"), kWhite);
        EXPECT_EQ(w.view(2), c.gain);
        EXPECT_EQ(w.view(3), "Speed 0.90s (tier 0)");
        // The first part of the name ends in a space, as the view joins the parts directly: "crude
        // leather " and "stone pick axe" give the full name. Without the space the words would run
        // together.
        EXPECT_EQ(w.g().leather_name, "crude leather ");
    }
    Workshop w(1);
    EXPECT_EQ(w.g().material_name, "stone pick axe");
    // The damage's three pieces stand apart; the gain's follow one another directly.
    const auto damage = pieces_at(w.canvas(), view_line(1));
    // The pieces are the base damage, the bonus and the tier in brackets. The second starts beyond
    // the measured end of the first, which is the gap that the joined reading of the line cannot
    // show.
    ASSERT_EQ(damage.size(), 3u);
    const double damage_w = w.canvas().measure(platform::FontId::fnt_small, "Damage 0").w;
    EXPECT_GT(damage[1].x, damage[0].x + damage_w);
}

// The tier is a tenth of the level, and its whole part modulo 101 picks name and picture. Level
// 1009 gives 100.90 and entry 100, while 1010 gives 101 and starts over at 0. For 1e15 the tier is
// 1e14, which leaves 100 on division by 101, so the last entry again. The label keeps the full
// tier, with two decimals unless it is whole.
TEST(EquippedView, HeadLevelsPickNameFrameAndLabel) {
    struct Case {
        double level;
        const char* name;
        const char* label;
        int frame;
    };
    const Case cases[] = {
        {9, "stone pick axe", "0.90", 0},
        {10, "copper pick axe", "1", 1},
        {1009, "dark matter Stonelisher 3000", "100.90", 100},
        {1010, "stone pick axe", "101", 0},
        {1e15, "dark matter Stonelisher 3000", "100000000000000", 100},
        // A damaged save: no tier, no name, the first picture.
        {-20, "", "-2", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Workshop w(1, [&](GameState& g) { g.ukko_damage_level_dig = c.level; });
        EXPECT_EQ(w.g().material_name, c.name);
        EXPECT_EQ(w.view(0), std::string("crude leather ") + c.name);
        // The tier is looked for inside the line because the damage before it differs from case to
        // case.
        EXPECT_NE(w.view(1).find(std::string("(tier ") + c.label + ")"), std::string::npos)
            << w.view(1);
        EXPECT_EQ(w.frame_at("spr_pickaxe_heads_small", place::view_x, place::view_y), c.frame);
    }
}

TEST(EquippedView, TheAxeDrawsThePickaxesHandleAndTheWeaponItsOwn) {
    // Speed level 90 is tier 9, so the handle is picture 9 and the name begins with "wolf fur",
    // while the head, at level 0, stays stone with picture 0. The axe thus mixes a strip of its
    // own with one named for the pickaxe.
    Workshop w(2, [](GameState& g) { g.ukko_speed_lumber = 90; });
    EXPECT_EQ(w.frame_at("spr_pickaxe_hilts_small", place::view_x, place::view_y), 9);
    EXPECT_EQ(w.frame_at("spr_axe_heads_small", place::view_x, place::view_y), 0);
    EXPECT_EQ(w.view(0), "wolf fur stone hatchet");
    w.h.tap(tab_x, tab_y(3));
    w.h.run(1);
    EXPECT_EQ(w.frame_at("spr_weapon_hilts_small", place::view_x, place::view_y), 0);
    // After the switch the pickaxe's handle must be gone from the view's place, as the weapon
    // would otherwise be drawn with two.
    EXPECT_EQ(w.frame_at("spr_pickaxe_hilts_small", place::view_x, place::view_y), -1);
}

TEST(EquippedView, GainBonusInGreenOnlyWhileThereIsOne) {
    // Three levels read as +6, a figure kept apart from the base gain of 0 and not added to it.
    Workshop w(1, [](GameState& g) { g.shop2_item_level_[item::shop2::smiths_legacy] = 3; });
    EXPECT_EQ(w.view(2), "gain 0+6% more ores (tier 0)");
    EXPECT_EQ(colour_of(w.canvas(), view_line(2), "+6"), kGreen);
    // Each piece starts where the one before it ends.
    const auto gain = pieces_at(w.canvas(), view_line(2));
    // The pieces are "gain 0", "+6" and the rest from the percent sign on. The second must start
    // at the measured end of the first, so a change of font or wording moves it along.
    ASSERT_EQ(gain.size(), 3u);
    EXPECT_DOUBLE_EQ(gain[1].x,
                     gain[0].x + w.canvas().measure(platform::FontId::fnt_small, "gain 0").w);

    w.g().shop2_item_level_[item::shop2::smiths_legacy] = 0;
    w.h.run(2);
    // With the bonus at zero its piece disappears altogether, and does not stay as a green +0.
    EXPECT_EQ(w.view(2), "gain 0% more ores (tier 0)");
}

TEST(EquippedView, TheBoostTurnsTheSecondsGreenAndHalvesThemAtThePriceRun) {
    Workshop w(1);
    w.g().ad_timer = 600;
    w.h.run(1);
    EXPECT_EQ(w.view(3), "Speed 0.90s (tier 0)") << "not repriced yet";
    // The green figure shares its line with the white words, and the text reads 0.90 as before:
    // the colour follows the timer at once, the value waits for the price run.
    EXPECT_EQ(colour_of(w.canvas(), view_line(3), "0.90"), kGreen);
    w.reprice();
    // The equipped 0.90 becomes 0.45, and the handle row's 0.69 becomes 0.34. Both are halved
    // before rounding, so the last digit need not be half of the one shown before.
    EXPECT_EQ(w.view(3), "Speed 0.45s (tier 0)");
    EXPECT_EQ(w.row(2, 2), "Speed 0.34s");
    w.g().ad_timer = 0;
    w.h.run(1);
    EXPECT_EQ(colour_of(w.canvas(), view_line(3), "0.449635"), -1);
}

TEST(EquippedView, ArmorNameAndGrantByTier) {
    struct Case {
        double tier;
        const char *name, *grant;
        int icon;
    };
    // The grant is twice the tier less one: 0 at tier 1, 18 at tier 10, 20 at tier 11. The picture
    // is the tier less one as well, but tier 11 has neither a name nor a picture in this view,
    // though its grant is still counted.
    const Case cases[] = {
        {1, "crappy miner's blue shirt", "Grants 0 armor (tier 1)", 0},
        {10, "fabulous tourmaline pink tunic", "Grants 18 armor (tier 10)", 9},
        {11, "", "Grants 20 armor (tier 11)", -1},  // beyond what can be bought
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tier);
        Workshop w(4, [&](GameState& g) { g.armor_level = c.tier; });
        EXPECT_EQ(w.view(0), c.name);
        EXPECT_EQ(w.g().armor_name, c.name);
        EXPECT_EQ(w.view(1), c.grant);
        EXPECT_EQ(w.frame_at("spr_armor_icons", place::view_x, place::view_y), c.icon);
    }
}

// An amulet and a tome as rolls leave them: types and rarities in slot 1.
void roll(GameState& g) {
    g.collected_enemy_[49] = 1;  // a tome keeper beaten opens a tome slot
    // The figures that the tests expect come from these rarities. The amulet's chain at 3 reads
    // 1.30, its gem at 2 reads 1.20 and the tome's chain at 10 reads 2, that is 1 and a tenth for
    // each step. The other parts have scales of their own: the tome's gem at 8 reads 4, its
    // enchant at 5 reads 1.25, and the amulet's enchant at 1 reads 100.
    g.amulet_chain_[1] = 1;
    g.amulet_chain_rarity_[1] = 3;
    g.amulet_gem_[1] = 6;
    g.amulet_gem_rarity_[1] = 2;
    g.amulet_enchant_[1] = 21;
    g.amulet_enchant_rarity_[1] = 1;
    g.tome_chain_[1] = 13;
    g.tome_chain_rarity_[1] = 10;
    g.tome_gem_[1] = 19;
    g.tome_gem_rarity_[1] = 8;
    g.tome_enchant_[1] = 4;
    g.tome_enchant_rarity_[1] = 5;
}

TEST(EquippedView, AmuletAndTomeTabs) {
    Workshop blank(5, [](GameState& g) { g.collected_enemy_[49] = 1; });
    EXPECT_EQ(blank.view(0), "unenchanted Heirloom amulet");
    EXPECT_EQ(colour_of(blank.canvas(), view_line(0), "unenchanted Heirloom amulet"), kYellow);
    EXPECT_EQ(blank.view(1), "A VALUABLE FAMILY HEIRLOOM");
    EXPECT_EQ(blank.view(2), "");
    blank.h.tap(tab_x, tab_y(6));
    blank.h.run(1);
    EXPECT_EQ(blank.view(0), "unenchanted ancient tome");
    EXPECT_EQ(blank.view(1), "THIS ANCIENT TOME SEEMS BLANK");

    Workshop w(5, roll);
    // This is a reference to the live state, not a copy: after the tap on tab 6 the tome's
    // descriptions are read from it as that frame left them. Names and descriptions are taken from
    // the tables and the state, so rewording them does not break the test.
    const GameState& g = w.g();
    EXPECT_EQ(w.view(0), std::string(state::names::amulet_enchant_name(21)) + " Heirloom amulet");
    EXPECT_EQ(w.view(1), "1.30" + g.amulet_desc_chain);
    EXPECT_EQ(g.amulet_desc_chain, "X more ores");
    EXPECT_EQ(w.view(2), "1.20" + g.amulet_desc_gem);
    EXPECT_EQ(w.view(3), "100" + g.amulet_desc_enchant);
    w.h.tap(tab_x, tab_y(6));
    w.h.run(1);
    EXPECT_EQ(w.view(0), std::string(state::names::amulet_enchant_name(4)) + " ancient tome");
    EXPECT_EQ(w.view(1), "2" + g.tome_desc_chain);
    EXPECT_EQ(w.view(2), "4" + g.tome_desc_gem);
    EXPECT_EQ(w.view(3), "1.25" + g.tome_desc_enchant);
}

// The next-mod rows at n = level + multibuy.
TEST(NextRows, ToolRowsAtTheNextLevel) {
    struct Case {
        const char* name;
        int tab;
        double level, multibuy;
        std::vector<std::string> head, wood, handle;
    };
    // The damage is n itself, the gain 2n percent and the tier a tenth of n. With 995 + 10, n is
    // 1005: +1005, +2010% and tier 100.50, entry 100. With 1009 + 1 the tier is 101, which wraps
    // to entry 0. A million gives tier 100000, and 100000 less 990 times 101 leaves entry 10.
    const Case cases[] = {
        {"a new game",
         1,
         0,
         1,
         {"head:stone pick axe", "Tier 0.10", "Mining damage +1"},
         {"Wood:Untreated Basswood", "Tier 0.10", "gain +2% more ores"},
         {"Handle:crude leather ", "Tier 0.10", "Speed 0.69s"}},
        {"995 + 10",
         1,
         995,
         10,
         {"head:dark matter Stonelisher 3000", "Tier 100.50", "Mining damage +1005"},
         {"Wood:Enchanted Undead Tree", "Tier 100.50", "gain +2010% more ores"},
         {"Handle:dark giant's toe ", "Tier 100.50", "Speed 0.061s"}},
        {"1009 + 1: the names start over",
         2,
         1009,
         1,
         {"head:stone hatchet", "Tier 101", "Lumberjacking damage +1010"},
         {"Wood:Untreated Basswood", "Tier 101", "gain +2020% more lumber"},
         {"Handle:crude leather ", "Tier 101", "Speed 0.061s"}},
        {"0 + 1,000,000",
         3,
         0,
         1000000,
         {"blade:dark matter dagger", "Tier 100000", "combat damage +1000000"},
         {"Wood:Enchanted Basswood", "Tier 100000", "gain +2000000% more leather"},
         {"Handle:fox fur ", "Tier 100000", "Speed 0.0041s"}},
    };
    // The first index is the tab less one, the second the row. The third tab mixes names: its
    // damage level is the leather field, its wood and handle levels are the attack fields.
    static constexpr double G::*kLevels[3][3] = {
        {&G::ukko_damage_level_dig, &G::ukko_material_dig, &G::ukko_speed_dig},
        {&G::ukko_damage_level_lumber, &G::ukko_material_lumber, &G::ukko_speed_lumber},
        {&G::ukko_damage_level_leather, &G::ukko_material_attack, &G::ukko_speed_attack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Workshop w(c.tab, [&](GameState& g) {
            // All three parts get the same level, so one n holds for the three rows of a case.
            for (double G::*l : kLevels[c.tab - 1]) g.*l = c.level;
            g.multibuy = c.multibuy;
        });
        const std::vector<std::string>* rows[3] = {&c.head, &c.wood, &c.handle};
        for (int r = 0; r < 3; ++r)
            for (int i = 0; i < 3; ++i) EXPECT_EQ(w.row(r, i), (*rows[r])[i]) << r << " " << i;
    }
}

TEST(NextRows, PicturesFollowTheNextTierAndMultibuyAtOnce) {
    // Level 5 and a multibuy of 1 make 6, tier 0.60, still picture 0. At a multibuy of 10 the head
    // reaches 15, tier 1.50 and picture 1, and the wood goes from 0 to 10, tier 1, and so to
    // picture 1 too.
    Workshop w(1, [](GameState& g) { g.ukko_damage_level_dig = 5; });
    const double x = place::next_x, y = place::next_head_y;
    EXPECT_EQ(w.frame_at("spr_pickaxe_heads_hilt", x, y), 0);
    EXPECT_EQ(w.frame_at("spr_pickaxe_heads_small", x, y), 0);
    EXPECT_EQ(w.row(0, 1), "Tier 0.60");
    EXPECT_EQ(w.row(0, 2), "Mining damage +6");
    w.h.tap(place::multibuy_x + 34, place::multibuy_y + 12);  // to 10, repriced
    w.h.run(1);
    EXPECT_EQ(w.row(0, 0), "head:copper pick axe");
    EXPECT_EQ(w.row(0, 1), "Tier 1.50");
    EXPECT_EQ(w.row(0, 2), "Mining damage +15");
    EXPECT_EQ(w.frame_at("spr_pickaxe_heads_small", x, y), 1);
    EXPECT_EQ(w.frame_at("spr_pickaxe_woods", x, y + place::next_step), 1);
    // The weapon's handle picture stands up and right of its anchor.
    w.h.tap(tab_x, tab_y(3));
    w.h.run(1);
    // The next handle is 0 + 10, tier 1, hence picture 1 in its own row. The handle drawn at the
    // head row's anchor keeps picture 0.
    EXPECT_EQ(w.frame_at("spr_weapon_hilts_small", x + 16, y + 2 * place::next_step - 16), 1);
    EXPECT_EQ(w.frame_at("spr_weapon_hilts_small", x, y), 0) << "under the blade";
}

TEST(NextRows, TheArmorRowShowsTheNextTierAndTheOthersNothing) {
    struct Case {
        double tier;
        std::vector<std::string> lines;
    };
    // The row works on the tier after the worn one: from 1 it offers tier 2 with 2 armor, from 10
    // it offers tier 11 with 20. Tier 11 does have a name here, although the equipped view leaves
    // it blank.
    const Case cases[] = {
        {1,
         {"medicore forest green shirt", "Grants 2 armor (tier 2)", "Green as forest! Offers",
          "little protection."}},
        {10,
         {"Futuristic Miner's Shirt", "Grants 20 armor (tier 11)", "I wonder what this is made of?",
          "I could never afford this..."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tier);
        Workshop w(4, [&](GameState& g) {
            g.armor_level = c.tier;
            g.multibuy = 1000;  // an armor purchase adds one level whatever it is
        });
        for (int i = 0; i < 4; ++i) EXPECT_EQ(w.row(0, i), c.lines[i]) << i;
        EXPECT_EQ(w.g().armor_desc_1, c.lines[2]);
        EXPECT_EQ(w.g().armor_desc_2, c.lines[3]);
        // Pictures count from 0 and tiers from 1, so the picture of the next tier has the number
        // of the current one.
        EXPECT_EQ(w.frame_at("spr_armor_icons", place::next_x, place::next_head_y), c.tier);
        // The descriptions are white on a grey outline, the rest on black.
        int grey = 0, black = 0;
        // The raw calls are counted because pieces_at leaves outlines out. An outlined text is
        // drawn four times in the outline's colour and once in its own, so four copies are
        // expected of each.
        for (const auto& call : w.canvas().calls()) {
            if (call.kind != RecordingCanvas::Kind::text) continue;
            if (call.text.text == c.lines[2] && call.text.colour == kGrey) ++grey;
            if (call.text.text == c.lines[0] && call.text.colour == 0) ++black;
        }
        EXPECT_EQ(grey, 4);
        EXPECT_EQ(black, 4);
        EXPECT_EQ(colour_of(w.canvas(), row_line(0, 2), c.lines[2]), kWhite);
        // The armor row's last line stands where the wood row's first would.
        for (int i : {1, 2}) EXPECT_EQ(w.row(1, i), "") << "no wood row";
        for (int i : {0, 1, 2}) EXPECT_EQ(w.row(2, i), "") << "no handle row";
    }
}

TEST(NextRows, AmuletAndTomePartsInGreenWhileTheirPetIsAboveLevelOne) {
    struct Case {
        const char* name;
        int tab;
        int pet;
        std::vector<std::string> labels;
        bool green;
    };
    // A pet of 0 stands for none raised. The third case raises the amulet's pet and looks at the
    // tome, which must stay white: a pet colours the parts of its own tab and not those of the
    // other.
    const Case cases[] = {
        {"amulet", 5, 0, {"CHAIN: copper chain", "GEM: ", "ENCHANT: "}, false},
        {"amulet, pet 27", 5, pets::amulet_bonus, {"CHAIN: ", "GEM: ", "ENCHANT: "}, true},
        {"tome, pet 27", 6, pets::amulet_bonus, {"TITLE: ", "MATERIAL: ", "ENCHANT: "}, false},
        {"tome, pet 37", 6, pets::tome_bonus, {"TITLE: ", "MATERIAL: ", "ENCHANT: "}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Workshop w(c.tab, [&](GameState& g) {
            g.collected_enemy_[49] = 1;
            if (c.pet) g.pet_level_[c.pet] = 5;
        });
        w.h.run(15);  // the pet totals' next count
        for (int r = 0; r < 3; ++r) {
            // Searching backwards from position 0 can match just at the start, so this tests for a
            // prefix. The part's name after the label is left open.
            EXPECT_EQ(w.row(r, 0).rfind(c.labels[r], 0), 0u) << w.row(r, 0);
            const auto value = pieces_at(w.canvas(), row_line(r, 1));
            // Value and description must come as one piece, so that a single colour covers both.
            // The label line above it stays white even when the value is green.
            ASSERT_EQ(value.size(), 1u);
            EXPECT_EQ(value[0].colour, c.green ? kGreen : kWhite);
            EXPECT_EQ(colour_of(w.canvas(), row_line(r, 0), w.row(r, 0)), kWhite);
        }
        if (c.tab == 5 && !c.green) {
            EXPECT_EQ(w.row(0, 1), "1X universal damage") << "the empty part's entry";
        }
    }
}

TEST(NextRows, RolledPartsReadTheirNamesValuesAndTexts) {
    Workshop w(5, roll);
    namespace n = state::names;
    const GameState& g = w.g();
    // A row gives label and name on its first line and the value with its text on the second, from
    // the same rolled parts that the equipped view shows without their names.
    EXPECT_EQ(w.row(0, 0), "CHAIN: " + std::string(n::amulet_chain_name(1)));
    EXPECT_EQ(w.row(0, 1), "1.30X more ores");
    EXPECT_EQ(w.row(1, 0), "GEM: " + std::string(n::amulet_gem_name(6)));
    EXPECT_EQ(w.row(2, 0), "ENCHANT: " + std::string(n::amulet_enchant_name(21)));
    EXPECT_EQ(w.row(2, 1), "100" + g.amulet_desc_enchant);
    w.h.tap(tab_x, tab_y(6));
    w.h.run(1);
    EXPECT_EQ(w.row(0, 0), "TITLE: " + std::string(n::tome_chain_name(13)));
    EXPECT_EQ(w.row(1, 0), "MATERIAL: " + std::string(n::tome_gem_name(19)));
    EXPECT_EQ(w.row(1, 1), "4" + g.tome_desc_gem);
    EXPECT_EQ(w.row(2, 0), "ENCHANT: " + std::string(n::tome_enchant_name(4)));
}

// Stand-ins for the amulet slot icons, which pulse with the view.

TEST(Pulse, ATabSwitchByATouchPulsesTheViewAndOnTabsFiveAndSixTheSlotIcons) {
    Workshop w(1, [](GameState& g) { g.collected_enemy_[49] = 1; });
    std::vector<platform::Entity*> icons;
    for (const char* n : {"craft_amulet_slot_1", "craft_amulet_slot_2", "craft_amulet_slot_3"}) {
        icons.push_back(w.h.world().first_named(n));
        ASSERT_NE(icons.back(), nullptr) << n;
    }
    auto* view = w.h.first<craft_current_weapon>();
    // The icons' resting scale is read from them instead of assumed, because the pulse multiplies
    // whatever scale they rest at.
    const double rest = view->image_xscale, icon_rest = icons[0]->image_xscale;
    ASSERT_EQ(rest, 2);

    w.h.tap(tab_x, tab_y(5));
    // The scale is multiplied by 1.2 and, before the tap returns, divided once by 1.03: 2 becomes
    // 2.4 and then about 2.33. The next frame brings it to about 2.26.
    EXPECT_DOUBLE_EQ(view->image_xscale, rest * 1.2 / 1.03) << "grows, then starts back";
    EXPECT_DOUBLE_EQ(view->image_yscale, rest * 1.2 / 1.03);
    for (auto* i : icons) EXPECT_DOUBLE_EQ(i->image_xscale, icon_rest * 1.2 / 1.03);
    w.h.run(1);
    EXPECT_DOUBLE_EQ(view->image_xscale, rest * 1.2 / 1.03 / 1.03);
    // Seven divisions by 1.03 outweigh the growth by 1.2, so these frames are more than enough.
    // The seventh would land at about 1.95, below the rest, so the exact 2 shows that the scale is
    // held there.
    w.h.run(10);
    EXPECT_EQ(view->image_xscale, rest) << "back at rest";

    w.h.tap(tab_x, tab_y(5));
    EXPECT_EQ(view->image_xscale, rest) << "the same tab: no pulse";
    w.h.tap(tab_x, tab_y(2));
    EXPECT_GT(view->image_xscale, rest);
    // The icons stay still even though the tab being left is one of theirs: the tab arrived at
    // decides.
    for (auto* i : icons) EXPECT_EQ(i->image_xscale, icon_rest) << "not on a tool tab";

    // A tab changed without a touch waits for the next release.
    w.h.run(10);
    w.g().craft_menu_selected = 1;
    w.h.run(2);
    EXPECT_EQ(view->image_xscale, rest);
    w.h.tap(180, 640 - 4);
    EXPECT_GT(view->image_xscale, rest);
}

TEST(Pulse, AGrowthFromASlotSelectShrinksBackWhileOpen) {
    Workshop w(5);
    auto* view = w.h.first<craft_current_weapon>();
    // The growth is set by hand, without a tab switch, so the shrinking must go by the scale
    // itself and not by a pulse begun elsewhere. After three frames it stands near 2.2, between
    // the two bounds.
    view->image_xscale = view->image_yscale = 2 * 1.2;
    w.h.run(3);
    EXPECT_GT(view->image_xscale, 2);
    EXPECT_LT(view->image_xscale, 2 * 1.2);
    w.h.run(10);
    EXPECT_EQ(view->image_xscale, 2);
    // A scale set outright below the rest comes back as well.
    view->image_xscale = view->image_yscale = 1.2;
    w.h.run(30);
    EXPECT_EQ(view->image_xscale, 2);
    EXPECT_EQ(view->image_yscale, 2);
}

TEST(Closed, NothingIsDrawnButTheViewAndRowsRideOnThePanel) {
    Workshop w(1);
    w.g().craft_menu_open = 0;
    w.h.run(1);
    const auto& cam = w.h.world().camera();
    const auto* panel = w.h.first<craft_tausta>();
    const auto* view = w.h.first<craft_current_weapon>();
    // The offset from the panel must equal the one at rest, which shows that view and rows move
    // along with it. The rows then lie left of the screen's edge, so a closed panel takes them out
    // of sight.
    EXPECT_EQ(view->x - panel->x, place::view_x - place::panel_x);
    w.h.world().each<craft_next>([&](const craft_next& r) {
        EXPECT_EQ(r.x - panel->x, place::next_x - place::panel_x);
        EXPECT_LT(r.x - cam.x, 0);
    });
    for (double y : {view_line(0), row_line(0, 0), row_line(1, 0), row_line(2, 0)})
        EXPECT_TRUE(pieces_at(w.canvas(), y).empty()) << y;
    EXPECT_FALSE(w.canvas().drew_sprite(w.h.game().sprites().find("spr_pickaxe_heads_small")));
    // Closed, a tab switch waits: nothing pulses.
    const double rest = view->image_xscale;
    // The tab differs from the last one and a release follows, which would pulse the view if the
    // panel were open.
    w.g().craft_menu_selected = 2;
    w.h.tap(180, 636);
    EXPECT_EQ(view->image_xscale, rest);
}

TEST(Tutorial, ItsPanelHidesTheLinesButTheNamesAreKept) {
    Harness h;
    GameState& g = h.g();
    // The step that asks for the first head, with the panel open.
    g.tutorial_level = 2;
    g.craft_menu_open = 1;
    g.craft_menu_selected = 1;
    // Speed level 10 is tier 1, "wolf leather ", which differs from the name at level 0. Finding
    // it in the state shows that the name was worked out although its line was not drawn.
    g.ukko_speed_dig = 10;
    h.go(scenes::rm_main);
    h.run(kSlideIn);
    // These two must hold first: had the step passed or its panel closed during the slide, the
    // missing lines below would prove nothing.
    ASSERT_EQ(g.tutorial_level, 2);
    ASSERT_EQ(g.tutorial_menu_open, 1);
    EXPECT_EQ(g.leather_name, "wolf leather ");
    EXPECT_FALSE(h.canvas().drew_text("wolf leather stone pick axe"));
    EXPECT_FALSE(h.canvas().drew_text("head:stone pick axe"));
    EXPECT_TRUE(h.canvas().drew_text("CRAFT MOD")) << "the buttons stay";
}

// The swing shows the tier the view shows.
TEST(Swing, TheToolsPicturesGoByTheSameTier) {
    Workshop w(1, [](GameState& g) {
        // Both ends are tried at once: 1e15 gives the last head, 100, as in the equipped view, and
        // a negative level gives the first handle, 0.
        g.ukko_damage_level_dig = 1e15;
        g.ukko_speed_dig = -5;
    });
    w.g().craft_menu_open = 0;
    auto* tool = w.h.first<ase>();
    ASSERT_NE(tool, nullptr);
    w.h.run(1);
    // The tool is drawn alone on a canvas of its own, so the two strips can be found by name
    // without their places, and nothing else in the scene can be taken for them.
    RecordingCanvas canvas(w.h.game().sprites(), w.h.game().fonts());
    tool->draw(canvas);
    const auto& sprites = w.h.game().sprites();
    int head = -1, handle = -1;
    for (const auto& c : canvas.calls()) {
        if (c.sprite.sprite == sprites.find("spr_ase_mining_head")) head = c.sprite.frame;
        if (c.sprite.sprite == sprites.find("spr_ase_mining")) handle = c.sprite.frame;
    }
    EXPECT_EQ(head, 100);
    EXPECT_EQ(handle, 0);
}

// Pictures to look at: the six tabs of a game well under way.
TEST(CraftViewPictures, SixTabsOfAMidGameSave) {
    Harness h;
    platform::SdlCanvas pixels{h.game().sprites(), h.game().fonts(), platform::kScreenW,
                               platform::kScreenH};
    ASSERT_TRUE(pixels.ok());
    testing_support::past_tutorial_and_daily_reward(h);
    GameState& g = h.g();
    // The levels 95, 115 and 1005 are tiers 9, 11 and 100. They are dealt round the parts so that
    // each of the three tool tabs shows one of each, including the last picture of a strip.
    g.ukko_damage_level_dig = 95;
    g.ukko_material_dig = 115;
    g.ukko_speed_dig = 1005;
    g.ukko_damage_level_lumber = 115;
    g.ukko_material_lumber = 1005;
    g.ukko_speed_lumber = 95;
    g.ukko_damage_level_leather = 1005;
    g.ukko_material_attack = 95;
    g.ukko_speed_attack = 115;
    g.armor_level = 6;
    g.multibuy = 10;
    g.shop2_item_level_[item::shop2::smiths_legacy] = 3;
    g.pet_level_[pets::amulet_bonus] = 4;
    roll(g);
    g.craft_menu_open = 1;
    h.go(scenes::rm_main);
    h.run(400);  // past the intro credits
    for (int tab = 1; tab <= 6; ++tab) {
        g.craft_menu_selected = tab;
        // One frame on the recording canvas lets the new tab settle before the next is drawn to
        // pixels. That second frame gets empty input, so it touches nothing, and the tab is
        // checked afterwards to be the one the file is named for.
        h.run(1);
        h.game().frame({}, pixels);
        const auto file = testing_support::picture_dir() /
                          ("morvask-craftview-tab-" + std::to_string(tab) + ".png");
        EXPECT_TRUE(pixels.save_png(file.string())) << file;
        EXPECT_EQ(g.craft_menu_selected, tab);
    }
}

}  // namespace

// The pet screen: the HUD pet button, the panel with the level and XP, the card with its
// seventeen lines, and the arrows that turn to the previous or next owned pet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "app/play_scenes.h"
#include "field/particles.h"
#include "platform/game.h"
#include "platform/sdl_canvas.h"
#include "player/pet_follower.h"
#include "player/pet_levels.h"
#include "player/pet_screen.h"
#include "player/ukko.h"
#include "state/game_state.h"
#include "state/save_file.h"
#include "state/scene_ids.h"
#include "support/golden.h"
#include "support/harness.h"

namespace {

using platform::RecordingCanvas;
using testing_support::Harness;
namespace place = player::pet_place;

// Plays the pet screen with taps and whole frames on a harness, then checks the game state, the
// entities in the world and the draw calls of the latest frame. PetGame builds the game: ownership
// and the active pet go in before its first frames, since the controller counts the pets there.
// open() goes through the HUD button, left() and right() tap the arrows, and drawn(), text() and
// card_lines() read the recorded picture back. A pet level set later shows in the card's effect
// lines only at the next recompute, so tests of those lines run up to fifteen more frames.
constexpr double kArrowY = place::panel_y + place::arrow_dy;
// Taps take screen coordinates, so these hold for the open panel only. An entity's world position
// needs the camera subtracted before it can be tapped.
constexpr double kLeftArrowX = place::panel_x + place::arrow_left_dx;
constexpr double kRightArrowX = place::panel_x + place::arrow_right_dx;

// A game past its tutorial in the hub, holding the pets given (pets 1 and 10 always, as every
// game does from its first frame), with the active pet as the save names it.
struct PetGame {
    Harness h;
    // The active pet is a double, as in the game state, so tests can pass ids no pet has, such as
    // 2.5, 1e300 or NAN. It need not be among the owned pets either.
    explicit PetGame(std::initializer_list<int> owned = {}, double active = 1,
                     int scene = scenes::rm_main) {
        GameState& s = h.g();
        testing_support::past_tutorial_and_daily_reward(h);
        // Ownership of a pet is item entry 100 + its number: pet 5 is entry 105 and pet 39 is
        // entry 139.
        for (int p : owned) s.shopth_item_level_[100 + p] = 1;
        s.pet_id = active;
        h.go(scene);
        h.run(2);  // the controller has counted the pets
    }
    GameState& g() { return h.g(); }
    // Through the HUD button, then the frames the panel needs to slide in.
    void open() {
        // The button toggles, so calling this on an open screen closes it and fails the check
        // below. A failed ASSERT leaves only this helper, and the calling test carries on.
        h.tap(place::button_x, place::button_y);
        ASSERT_EQ(g().pet_menu_open, 1);
        h.run(10);
    }
    void right() { h.tap(kRightArrowX, kArrowY); }
    void left() { h.tap(kLeftArrowX, kArrowY); }
    // Calls come back in drawing order, which the panel tests use to tell the button's bar from
    // the panel's. The pointers lead into the recording of the latest frame, so look them up again
    // after running another one.
    std::vector<const RecordingCanvas::Call*> drawn(const std::string& sprite) {
        const auto id = h.game().sprites().find(sprite);
        std::vector<const RecordingCanvas::Call*> out;
        for (const auto& c : h.canvas().calls())
            if (c.kind == RecordingCanvas::Kind::sprite && c.sprite.sprite == id) out.push_back(&c);
        return out;
    }
    // The whole string must match. Null means it was not drawn at all; text drawn outside the
    // screen is still found, so a test of visibility has to look at its position too.
    const RecordingCanvas::Call* text(const std::string& t) {
        const RecordingCanvas::Call* found = nullptr;
        for (const auto& c : h.canvas().calls())
            if (c.kind == RecordingCanvas::Kind::text && c.text.text == t) found = &c;
        return found;  // the topmost copy, in its own colour
    }
    // The card's lines as drawn this frame, from the name down, with their colours.
    std::vector<std::pair<std::string, int>> card_lines() {
        const pet_menu_pet* card = h.first<pet_menu_pet>();
        const auto& cam = h.world().camera();
        const double left = card->x + 24 - cam.x, top = card->y - 15 - cam.y;
        std::vector<std::pair<std::string, int>> out(17);
        for (const auto& c : h.canvas().calls()) {
            if (c.kind != RecordingCanvas::Kind::text || c.text.x != left) continue;
            const double row = (c.text.y - top) / 10;
            // Only texts exactly on the ten-pixel grid count: one 3 below the first line gives 0.3
            // and is dropped, as is anything above row 0 or below row 16.
            if (row < 0 || row > 16 || row != std::floor(row)) continue;
            out[std::size_t(row)] = {c.text.text, c.text.colour};
        }
        return out;
    }
};

// ---- The arrows -----------------------------------------------------------------------

TEST(PetArrows, StepThroughTheOwnedPetsBothWaysWrappingAtTheEnds) {
    // With pets 1 and 10 the owned ones are 1, 5, 10 and 39. Three steps right from 1 end on 39,
    // and two steps left from there come to 10 and then 5.
    PetGame p({5, 39});
    p.open();
    std::vector<double> seen;
    for (int i = 0; i < 3; ++i) {
        p.right();
        seen.push_back(p.g().pet_id);
    }
    EXPECT_EQ(seen, (std::vector<double>{5, 10, 39}));
    p.left();
    EXPECT_EQ(p.g().pet_id, 10);
    p.left();
    EXPECT_EQ(p.g().pet_id, 5);
}

// Pet 3 is not owned, so the search starts from its number: right passes 4 and stops on 5, left
// passes 2 and stops on 1.
TEST(PetArrows, AnUnownedActivePetMovesOnToTheNextOwnedOneEitherWay) {
    {
        PetGame p({5, 39}, 3);
        p.open();
        p.right();
        EXPECT_EQ(p.g().pet_id, 5);
    }
    {
        PetGame p({5, 39}, 3);
        p.open();
        p.left();
        EXPECT_EQ(p.g().pet_id, 1);
    }
}

// Only an edited save holds pet 1 alone: the starter pet comes in the first frame of play.
TEST(PetArrows, WithPetOneAloneNoArrowsShowAndTheirPlacesChangeNothing) {
    PetGame p;
    // Entry 110 is pet 10. It is cleared after the setup frames, because the first frame hands it
    // out, and one more frame lets the controller count again.
    p.g().shopth_item_level_[110] = 0;
    p.h.run(1);
    ASSERT_EQ(p.g().pets_owned, 1);
    p.open();
    EXPECT_TRUE(p.drawn("spr_pet_arrow_left").empty());
    EXPECT_TRUE(p.drawn("spr_pet_arrow_right").empty());
    // With a single pet, a turn would come round to pet 1 again, so the id alone could not show
    // that nothing happened. A turn also throws dust, so the puff count must stay the same as
    // well.
    const int puffs = p.h.count<dust_2>();
    p.right();
    p.left();
    EXPECT_EQ(p.g().pet_id, 1);
    EXPECT_EQ(p.h.count<dust_2>(), puffs);
}

TEST(PetArrows, ShownOnlyWhileTheScreenIsOpen) {
    PetGame p({5});
    EXPECT_TRUE(p.drawn("spr_pet_arrow_right").empty());
    p.right();  // where it stands once open
    EXPECT_EQ(p.g().pet_id, 1);
    p.open();
    EXPECT_EQ(p.drawn("spr_pet_arrow_left").size(), 1u);
    EXPECT_EQ(p.drawn("spr_pet_arrow_right").size(), 1u);
}

// A damaged save may name any pet id; one round of the 39 pets from the id pulled into range.
TEST(PetArrows, DamagedIdsEndOnAnOwnedPet) {
    // The owned pets are 1, 5, 10 and 39. 1e300 is pulled down to 39, so right wraps to 1 and left
    // gives 10. -1e300 and 0 are pulled up to 1, so right gives 5 and left wraps to 39. From 2.5
    // the neighbours are 5 and 1.
    const struct {
        double id;
        int right, left;
    } cases[] = {{1e300, 1, 10}, {-1e300, 5, 39}, {2.5, 5, 1}, {0, 5, 39}};
    for (const auto& c : cases) {
        PetGame p({5, 39}, c.id);
        p.open();
        p.right();
        EXPECT_EQ(p.g().pet_id, c.right) << "right from " << c.id;
        // The step right has already replaced the damaged id, so it is put back before trying the
        // other way.
        p.g().pet_id = c.id;
        p.left();
        EXPECT_EQ(p.g().pet_id, c.left) << "left from " << c.id;
    }
}

TEST(PetArrows, WithNoOwnedPetOnTheWayTheIdStays) {
    // A bare state that has run no frame owns nothing, not even pets 1 and 10, so the search goes
    // all the way round and finds none. Once entry 139 is set, the search from 39 passes 1 to 38
    // and ends on 39 itself: the starting pet is the last one tried.
    GameState g;
    g.pet_id = 1e300;
    EXPECT_EQ(player::next_owned_pet(g, 1), std::nullopt);
    EXPECT_EQ(player::next_owned_pet(g, -1), std::nullopt);
    g.shopth_item_level_[139] = 1;
    EXPECT_EQ(player::next_owned_pet(g, 1), 39) << "the whole round, back to where it began";
}

TEST(PetArrows, ATurnSparklesInFrontOfTheFollowerAndNeitherSavesNorReprices) {
    PetGame p({5});
    p.open();
    GameState& g = p.g();
    g.universal_damage_level = 40;
    // A cost of 0 at level 40 serves as a marker: a pricing pass during the turn would write over
    // it.
    g.universal_damage_cost = 0;
    const pet* follower = p.h.first<pet>();
    ASSERT_NE(follower, nullptr);
    const int before = p.h.count<dust_2>();
    const bool saved = std::filesystem::exists(p.h.data_dir() / "saves.ini");
    p.h.tap(kRightArrowX, kArrowY);
    EXPECT_EQ(g.pet_id, 5);
    EXPECT_EQ(p.h.count<dust_2>(), before + 15);
    int in_front = 0;
    // A smaller depth is drawn nearer the viewer, so one less than the follower's puts the dust
    // just in front of it. The count runs over all the dust in the world, and exactly the fifteen
    // new puffs must have that depth.
    p.h.world().each<dust_2>([&](const dust_2& d) { in_front += d.depth == follower->depth - 1; });
    EXPECT_EQ(in_front, 15);
    EXPECT_EQ(g.universal_damage_cost, 0) << "no price ran";
    EXPECT_EQ(std::filesystem::exists(p.h.data_dir() / "saves.ini"), saved);
}

// A pulse multiplies the left arrow's scale by 1.3 and the right one's by 1.2, then each frame
// takes off 0.03 and 0.02. The first shrink falls in the pulse frame itself, so five frames later
// six have been taken. Were the placed scale 1, the left arrow would show 1.27 and then 1.12.
TEST(PetArrows, PulseEveryThirtyFramesAndShrinkBackToTheirPlacedScale) {
    PetGame p({5});
    const pet_arrow_left* l = p.h.first<pet_arrow_left>();
    const pet_arrow_right* r = p.h.first<pet_arrow_right>();
    // Find the frame of a pulse, then follow one round.
    for (int i = 0; i < 31 && l->image_xscale == place::arrow_scale; ++i) p.h.run(1);
    ASSERT_GT(l->image_xscale, place::arrow_scale);
    EXPECT_NEAR(l->image_xscale, place::arrow_scale * 1.3 - 0.03, 1e-9);
    EXPECT_NEAR(r->image_xscale, place::arrow_scale * 1.2 - 0.02, 1e-9);
    p.h.run(5);
    EXPECT_NEAR(l->image_xscale, place::arrow_scale * 1.3 - 6 * 0.03, 1e-9);
    EXPECT_NEAR(r->image_yscale, place::arrow_scale * 1.2 - 6 * 0.02, 1e-9);
    // This is 29 frames after the pulse, the last frame before the next one. The exact comparison
    // needs the shrinking to stop on the placed scale itself, not merely near it.
    p.h.run(24);
    EXPECT_EQ(l->image_xscale, place::arrow_scale);
    EXPECT_EQ(r->image_xscale, place::arrow_scale);
}

// ---- The card -------------------------------------------------------------------------

using Lines = std::vector<std::pair<std::string, int>>;
constexpr int W = 0xFFFFFF, G = 65280, Y = 65535, C = 16776960;

// Builds the seventeen expected lines from the parts that differ between pets; the trait lines are
// the same in all these cases. An empty line is expected with colour 0, because card_lines()
// leaves that for a row on which nothing was drawn.
Lines card(std::string name, std::string d1, std::string d2, std::string diet, std::string age,
           std::string food, std::string e1, std::string e2, bool multiplicative) {
    return {{name, G},
            {d1, W},
            {d2, W},
            {"Diet: " + diet, W},
            {"Age: " + age, W},
            {"Gains XP by destroying " + food, W},
            {"", 0},
            {"Passive effect: ", Y},
            {e1, W},
            {e2, W},
            {multiplicative ? "after lvl 1 (multiplicative)" : "", multiplicative ? W : 0},
            {"Trait: Experienced", C},
            {"Passive is 25% stronger", W},
            {"Level required 25", W},
            {"Trait: Veteran", C},
            {"Passive is 50% stronger", W},
            {"Level required 100", W}};
}

// The name becomes part of the test's own name, so it must be unique in the list and hold only
// letters, digits and underscores.
struct CardCase {
    std::string name;
    int pet;
    double level;
    Lines lines;
};

class PetCard : public testing::TestWithParam<CardCase> {};

// The lines as the card draws them, 24 right of it and from 15 above it, 10 apart, once
// the recompute has caught up with the level.
TEST_P(PetCard, ShowsTheActivePetsSeventeenLines) {
    const CardCase& c = GetParam();
    PetGame p({c.pet}, c.pet);
    p.g().pet_level_[c.pet] = c.level;
    p.open();
    // The effect lines are rebuilt every fifteen frames, so fifteen more are sure to include a
    // rebuild after the level was set, wherever the count stood.
    p.h.run(15);
    EXPECT_EQ(p.card_lines(), c.lines);
}

// The levels are chosen around the traits. Ratty at 30 is past 25, so 1% becomes 1.25%; Tesla at
// exactly 25 already has the bonus; Bolete at 100 keeps a plain 1%, as no trait scales it. Strings
// are compared exactly, including the space at the end of "per floor ".
INSTANTIATE_TEST_SUITE_P(
    Pets, PetCard,
    testing::Values(
        CardCase{"ratty_1", 1, 1,
                 card("Ratty", "A tunnel rat who chews roots", "and sniffs out rich veins.",
                      "Herbivore", "4 years", "trees", "Gain 1% more ores", "per level", true)},
        CardCase{"ratty_experienced", 1, 30,
                 card("Ratty", "A tunnel rat who chews roots", "and sniffs out rich veins.",
                      "Herbivore", "4 years", "trees", "Gain 1.25% more ores", "per level", true)},
        CardCase{"clyde_three_decimals", 19, 1,
                 card("Clyde", "A keen eye for good tools", "and what they sell for.", "Carnivore",
                      "15 years", "enemies", "Trading powers gains 0.001%",
                      "of corresponding tool effect", true)},
        CardCase{
            "brutus_divisor", 21, 100,
            card("Brutus", "Cracks daily mine rocks", "with one stern look.", "Herbivore",
                 "133 years", "trees", "Daily mine resources have", "HP reduced by 1.15", true)},
        CardCase{
            "tesla_count", 28, 25,
            card("Tesla 2.0", "Crackles with sparks that", "leap from node to node.", "Fabuvore",
                 "87 years", "lgndries", "Dmg splashes, destroying 1.25", "nodes per level", true)},
        CardCase{"bolete_base", 33, 100,
                 card("Mrs. Bolete", "A proud mushroom who knows", "the first floors by heart.",
                      "Fabuvore", "15 years", "lgndries", "Get 1% more resources per floor ",
                      "up to floor equal to pet lvl", false)}),
    [](const auto& info) { return info.param.name; });

TEST(PetCardTexts, TheMultiplicativeLineOnlyWhereAMultiplierOrCountGrows) {
    PetGame p({}, 1);
    p.open();
    // The card shows whichever pet the id names, owned or not, so all 39 can be walked by setting
    // the id and drawing one frame. Row 10 is the multiplicative line.
    for (int pet = 1; pet <= 39; ++pet) {
        p.g().pet_id = pet;
        p.h.run(1);
        const bool empty = pet == 32 || pet == 33 || pet == 34 || pet == 35 || pet >= 38;
        EXPECT_EQ(p.card_lines()[10].first.empty(), empty) << "pet " << pet;
        EXPECT_FALSE(p.card_lines()[0].first.empty()) << "pet " << pet << " has a name";
    }
}

// Built on the card's creation from the per-level values the load set, and again at each
// recompute.
TEST(PetCardTexts, TheEffectLinesFollowTheRecompute) {
    // This game serves only to write a save with raised levels; the second one loads it from the
    // same folder. That way the card is created with the levels already high but no recompute done
    // yet.
    Harness first;
    first.g().pet_level_[1] = 30;
    first.g().pet_level_[28] = 100;
    ASSERT_TRUE(state::save(first.g(), first.data_dir()).ok());
    Harness h({.data_dir = first.data_dir()});
    h.go(scenes::rm_main);
    const pet_menu_pet* card = h.first<pet_menu_pet>();
    ASSERT_NE(card, nullptr);
    // Levels 30 and 100 are loaded, yet the lines still show the plain values of 1, since the
    // trait bonus enters only with the recompute.
    EXPECT_EQ(card->skill_desc_[1][0], "Gain 1% more ores");
    EXPECT_EQ(card->skill_desc_[28][0], "Dmg splashes, destroying 1");
    // Fourteen frames change nothing and the fifteenth does, which pins the rhythm. Pet 1 at level
    // 30 then gets 1 × 1.25, and pet 28 at level 100 gets 1 × 1.5, written as 1.50.
    h.run(14);
    EXPECT_EQ(card->skill_desc_[1][0], "Gain 1% more ores");
    h.run(1);
    EXPECT_EQ(card->skill_desc_[1][0], "Gain 1.25% more ores");
    EXPECT_EQ(card->skill_desc_[28][0], "Dmg splashes, destroying 1.50");
    h.g().pet_level_[1] = 100;
    h.run(15);
    EXPECT_EQ(card->skill_desc_[1][0], "Gain 1.50% more ores");
}

// The card holds the texts of all 39 pets from its creation, so none has to be owned or active.
// The size counts bytes, so a character outside ASCII would use up more than one of the 29.
TEST(PetCardTexts, DescriptionsAreTwoLinesOfAtMost29Characters) {
    PetGame p;
    const pet_menu_pet* card = p.h.first<pet_menu_pet>();
    for (int pet = 1; pet <= 39; ++pet)
        for (const std::string& line : card->pet_desc_[std::size_t(pet)]) {
            EXPECT_FALSE(line.empty()) << "pet " << pet;
            EXPECT_LE(line.size(), 29u) << "pet " << pet << ": " << line;
        }
}

// Every line of every card stays on the panel's board, in view.
TEST(PetCardTexts, EveryLineFitsOnThePanel) {
    PetGame p;
    const pet_menu_pet* card = p.h.first<pet_menu_pet>();
    // The panel's position is not its left edge: that lies panel_left before it, and the width is
    // counted from there. The text starts 24 right of the card, as in card_lines(), and must end
    // at least 8 before the panel's edge.
    const double panel_right = place::panel_x - place::panel_left + place::panel_w;
    const double text_left = place::panel_x + place::card_dx + 24;
    for (int pet = 1; pet <= 39; ++pet)
        for (const auto& [line, colour] : card->lines(pet)) {
            const double w = p.h.canvas().measure(platform::FontId::fnt_small, line).w;
            EXPECT_LE(text_left + w, panel_right - 8) << "pet " << pet << ": " << line;
        }
}

// Unlike the panel's texts, which are still drawn off screen when closed, the card's are not drawn
// at all. The twenty frames after the tap give the player time to move, so a tap passing through
// to the floor would show.
TEST(PetCardTexts, DrawnOnlyWhileTheScreenIsOpenAndATapOnTheCardDoesNothing) {
    PetGame p({5});
    EXPECT_EQ(p.text("Ratty"), nullptr);
    p.open();
    EXPECT_NE(p.text("Ratty"), nullptr);
    const pet_menu_pet* card = p.h.first<pet_menu_pet>();
    const auto& cam = p.h.world().camera();
    const ukko* me = p.h.first<ukko>();
    const double mx = me->x, my = me->y;
    p.h.tap(card->x - cam.x, card->y - cam.y);
    p.h.run(20);
    EXPECT_EQ(p.g().pet_id, 1);
    EXPECT_EQ(p.g().pet_menu_open, 1);
    EXPECT_EQ(me->x, mx) << "the player stays";
    EXPECT_EQ(me->y, my);
}

// ---- The panel and the button ---------------------------------------------------------

TEST(PetPanel, LevelXpAndBothBarsOfAPetAtLevelThree) {
    PetGame p;
    p.g().pet_level_[1] = 3;
    p.g().pet_xp_cur_[1] = 1200;
    p.open();
    EXPECT_NE(p.text("PET"), nullptr);
    EXPECT_NE(p.text("LEVEL 3"), nullptr);
    EXPECT_NE(p.text("1200/3000"), nullptr);
    const auto fills = p.drawn("spr_pet_xp_fill");
    ASSERT_EQ(fills.size(), 2u) << "the button's bar and the panel's";
    // 1200 of 3000 XP is 0.4, and a full bar is drawn at a horizontal scale of 2, so both bars
    // come out at 0.8.
    for (const auto* f : fills) EXPECT_NEAR(f->sprite.xscale, 2 * 0.4, 1e-12);
    const auto backs = p.drawn("spr_pet_xp_back");
    ASSERT_EQ(backs.size(), 2u);
    EXPECT_EQ(backs[0]->sprite.yscale, 1) << "the button's bar at its own height";
    EXPECT_EQ(backs[1]->sprite.yscale, 2) << "the panel's at twice";
}

TEST(PetPanel, AtLevelOneHundredTheLineEndsMaxAndTheBarIsEmpty) {
    PetGame p({5}, 5);
    p.g().pet_level_[5] = 100;
    // The XP was left at 0, so the bar is empty. The line keeps the form of current and needed XP,
    // 0/20000, even at the top level, where only the level text gains the MAX mark.
    p.open();
    EXPECT_NE(p.text("LEVEL 100 (MAX)"), nullptr);
    EXPECT_NE(p.text("0/20000"), nullptr);
    for (const auto* f : p.drawn("spr_pet_xp_fill")) EXPECT_EQ(f->sprite.xscale, 0);
}

TEST(PetPanel, ItsTextsGoOffScreenWithItWhileClosed) {
    PetGame p;
    const auto& cam = p.h.world().camera();
    const pet_menu_tausta* panel = p.h.first<pet_menu_tausta>();
    // The screen is 360 wide, so 661 puts the closed panel well beyond its right edge, and a text
    // 80 into the panel lands at 741. Once open() has run its frames, the panel must stand exactly
    // on its place.
    EXPECT_EQ(panel->x, cam.x + 661);
    const auto* level = p.text("LEVEL 1");
    ASSERT_NE(level, nullptr) << "drawn while closed too";
    EXPECT_EQ(level->text.x, 661 + 80);
    p.open();
    EXPECT_EQ(panel->x, cam.x + place::panel_x);
    EXPECT_EQ(p.text("LEVEL 1")->text.x, place::panel_x + 80);
    EXPECT_EQ(p.text("PET")->text.y, place::panel_y + 6);
}

TEST(PetPanel, TheCardAndArrowsLieInsideThePanelsShape) {
    PetGame p({5});
    p.open();
    const platform::Box panel = p.h.first<pet_menu_tausta>()->bbox();
    // An arrow swells evenly about its middle, so each side gains half of the extra: a box 20 wide
    // at 1.3 reaches 3 further left and 3 further right.
    auto inside = [&](const platform::Entity& e, double grow) {
        const platform::Box b = e.bbox();
        const double dw = b.w * (grow - 1) / 2, dh = b.h * (grow - 1) / 2;
        return b.x - dw >= panel.x && b.y - dh >= panel.y && b.x + b.w + dw <= panel.x + panel.w &&
               b.y + b.h + dh <= panel.y + panel.h;
    };
    EXPECT_TRUE(inside(*p.h.first<pet_menu_pet>(), 1));
    EXPECT_TRUE(inside(*p.h.first<pet_arrow_left>(), 1.3));  // at the top of its pulse
    EXPECT_TRUE(inside(*p.h.first<pet_arrow_right>(), 1.2));
    EXPECT_GE(panel.x, p.h.world().camera().x);
    EXPECT_LE(panel.x + panel.w, p.h.world().camera().x + 360);
}

TEST(PetButton, HiddenUntilTheTutorialEndsThenOpensAndClosesTheScreen) {
    // A plain harness is used because PetGame would already have ended the tutorial.
    Harness h;
    h.go(scenes::rm_main);
    h.run(2);
    const pet_menu* b = h.first<pet_menu>();
    ASSERT_NE(b, nullptr);
    // The hidden button stays in the world but is parked 1000 left of the camera, so a tap on its
    // usual place meets nothing.
    EXPECT_EQ(b->x, h.world().camera().x - 1000);
    h.tap(place::button_x, place::button_y);
    EXPECT_EQ(h.g().pet_menu_open, 0);
    // Over, with today's reward taken (a reward still due holds the button dead).
    testing_support::past_tutorial_and_daily_reward(h);
    h.run(1);
    EXPECT_EQ(b->x, h.world().camera().x + place::button_x);
    h.tap(place::button_x, place::button_y);
    EXPECT_EQ(h.g().pet_menu_open, 1);
    h.tap(place::button_x, place::button_y);
    EXPECT_EQ(h.g().pet_menu_open, 0);
}

// The button grows a little in its update and more in its draw, so the pet on it swells
// more than the board behind it.
TEST(PetButton, ATapPulsesTheBoardAndThePetOnIt) {
    PetGame p;
    std::vector<double> board, pet;
    p.h.press(place::button_x, place::button_y);
    p.h.release(place::button_x, place::button_y);
    for (int i = 0; i < 3; ++i) {
        // Frame 0 is the one the release has just produced, so the loop reads it before running
        // another.
        if (i) p.h.run(1);
        board.push_back(p.drawn("spr_pet_menu")[0]->sprite.xscale / place::button_scale);
        // The one on the button: the follower and the card show the same picture elsewhere.
        const RecordingCanvas::Call* on_button = nullptr;
        for (const auto* c : p.drawn("spr_pet1_idle"))
            if (c->sprite.x == place::button_x && c->sprite.y == place::button_y) on_button = c;
        ASSERT_NE(on_button, nullptr);
        pet.push_back(on_button->sprite.xscale / place::button_scale);
    }
    // As multiples of the placed scale the board shows about 1.068, 1.1 and 1.037, and the pet
    // 1.244, 1.068 and 1.007. The pet leads in the first frame through the extra 1.2, then runs
    // one division by 1.03 behind the board.
    const double want_board[] = {1.1 / 1.03, 1.1, 1.1 / 1.03 / 1.03};
    const double want_pet[] = {1.1 / 1.03 * 1.2 / 1.03, 1.1 / 1.03, 1.1 / 1.03 / 1.03 / 1.03};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(board[i], want_board[i], 1e-9) << "frame " << i;
        EXPECT_NEAR(pet[i], want_pet[i], 1e-9) << "frame " << i;
    }
    p.h.run(2);
    // A further division by 1.03 would take the pulse below the placed scale, so the exact match
    // shows that it stops there.
    EXPECT_EQ(p.h.first<pet_menu>()->image_xscale, place::button_scale);
}

// An id out of range is shown as pet 1, while the arrows pull it to the nearest end: 1e300 looks
// like pet 1 but steps on from 39. NAN has its own case because every ordered comparison with it
// is false, so a simple range test may let it through.
TEST(PetButton, ShowsTheActivePetAndPetOneForAnIdThatNamesNone) {
    const struct {
        double id;
        const char* sprite;
    } cases[] = {{5, "spr_pet5_idle"},
                 {39, "spr_pet39_idle"},
                 {1e300, "spr_pet1_idle"},
                 {0, "spr_pet1_idle"},
                 {NAN, "spr_pet1_idle"}};
    for (const auto& c : cases) {
        PetGame p({5, 39}, c.id);
        p.open();
        EXPECT_EQ(p.drawn(c.sprite).size(), 2u) << c.id << ": on the button and the card";
    }
}

// Exactly one of each means that a scene change neither loses a part nor leaves a second copy. The
// arrows are there even while the screen is closed.
TEST(PetScreen, StandsInEveryPlayScene) {
    PetGame p;
    for (int scene = scenes::rm_main; scene <= scenes::rm_townhall; ++scene) {
        if (!scenes::is_play_scene(scene)) continue;
        p.h.go(scene);
        EXPECT_EQ(p.h.count<pet_menu>(), 1) << scene;
        EXPECT_EQ(p.h.count<pet_menu_tausta>(), 1) << scene;
        EXPECT_EQ(p.h.count<pet_menu_pet>(), 1) << scene;
        EXPECT_EQ(p.h.count<pet_arrow_left>(), 1) << scene;
        EXPECT_EQ(p.h.count<pet_arrow_right>(), 1) << scene;
    }
}

// A player's run: open the screen from the HUD, step through the owned pets, and into a mine
// with the screen still open. The pictures land in the temporary folder for a look.
TEST(PetScreen, ScriptedRunThroughTheOwnedPets) {
    PetGame p({5, 17, 28});
    GameState& g = p.g();
    g.pet_level_[5] = 100;
    g.pet_level_[17] = 3;
    g.pet_xp_cur_[17] = 1200;
    platform::SdlCanvas pixels(p.h.game().sprites(), p.h.game().fonts(), 360, 640);
    ASSERT_TRUE(pixels.ok());
    auto picture = [&](const std::string& name) {
        // This frame goes to the pixel canvas, not the recording one, so text() and drawn() still
        // see the last frame the harness ran. That is why the checks below run a frame of their
        // own first.
        p.h.game().frame({}, pixels);
        const auto f = testing_support::picture_dir() / ("morvask-pets-" + name + ".png");
        EXPECT_TRUE(pixels.save_png(f.string())) << f;
    };
    picture("1-closed");
    p.open();
    picture("2-ratty");
    // The owned pets are 1, 5, 10, 17 and 28, so four steps right reach 28 and the fifth wraps
    // round to 1. The single step left afterwards wraps the other way, from 1 to 28.
    const struct {
        int pet;
        const char* name;
        const char* level;
    } steps[] = {{5, "Mr. Vlad", "LEVEL 100 (MAX)"},
                 {10, "Baby Dino", "LEVEL 1"},
                 {17, "Chad", "LEVEL 3"},
                 {28, "Tesla 2.0", "LEVEL 1"},
                 {1, "Ratty", "LEVEL 1"}};
    for (const auto& s : steps) {
        p.right();
        p.h.run(1);
        EXPECT_EQ(g.pet_id, s.pet);
        EXPECT_NE(p.text(s.name), nullptr) << s.name;
        EXPECT_NE(p.text(s.level), nullptr) << s.name;
        picture("3-" + std::to_string(s.pet));
    }
    p.left();
    EXPECT_EQ(g.pet_id, 28);
    p.h.go(scenes::mine(1));
    p.h.run(12);
    EXPECT_EQ(g.pet_menu_open, 1) << "a scene change keeps the screen open";
    EXPECT_NE(p.text("Tesla 2.0"), nullptr);
    picture("4-mine");
}

}  // namespace

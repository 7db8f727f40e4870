/*
 * Keeps the three crafting skills and draws their panel. A purchase adds XP to a skill; in each
 * draw derive works out the XP needed and the cost factors from the level, and level_up then
 * trades XP for a level. Both run with the panel closed as well, because purchases and prices
 * depend on the values they leave in GameState. The texts are drawn before these steps and the
 * bars after them.
 */
#include "craft/craft_skills.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "field/particles.h"
#include "platform/game.h"
#include "state/display_strings.h"
#include "state/game_state.h"
#include "ui/outlined.h"

namespace craft {

using G = GameState;

// The index links a skill to its block on the panel and its entry in factors_. The order matches
// the XP fields in the purchase table: ores feed the first, lumber the second and leather the
// third.
constexpr std::array<CraftSkill, 3> kCraftSkills = {{
    {"SMITHING level ", &G::craft_level_1, &G::craft_xp_cur_1, &G::craft_xp_needed_1,
     &G::craft_level_1_effect, &G::craft_level_1_effectnext},
    {"WOODCRAFT level ", &G::craft_level_2, &G::craft_xp_cur_2, &G::craft_xp_needed_2,
     &G::craft_level_2_effect, &G::craft_level_2_effectnext},
    {"LEATHERWORKING level ", &G::craft_level_3, &G::craft_xp_cur_3, &G::craft_xp_needed_3,
     &G::craft_level_3_effect, &G::craft_level_3_effectnext},
}};

double working_level(double level) {
    // Written this way round so that a NaN counts as 1 too.
    return level >= 1 ? level : 1;
}

double xp_needed(double level) {
    // Level 1 needs 200 XP, level 2 needs 320, and each level after that 120 more.
    return 120 * level + 80;
}

double cost_factor(double level) {
    // A percentage that falls ever more slowly: 100 at level 1, about 72.1 at level 2. The level
    // must be at least 1, which working_level ensures; at 0 the base would be -0.3129, and a
    // negative base with this exponent gives NaN.
    return 100 * std::pow(1.3129 * (level - 1) + 1, -0.39);
}

}  // namespace craft

namespace {

using platform::HAlign;
using scene::outlined;

// Comes in from beyond the right edge of the screen; parked off the scene until its first
// frame.
constexpr PanelSlide kSlide{.parked = 361, .step = -80, .start_x = 1000};
// The same depth as the crafting board.
constexpr double kDepth = -13;

constexpr double kTitleY = 4;
constexpr double kFirstHeadingY = 20, kBlock = 40;
constexpr double kLineX = 10, kLine = 12;
constexpr double kBarScale = 2;
// The bar sits beside the two factor lines, between them.
constexpr double kBarDy = kLine;
constexpr int kPuffs = 50;
constexpr int kPuffSpread = 30;

const char* const kBoard = "spr_craftskills_tausta";
const char* const kBarBack = "spr_craftskills_bar_back";
const char* const kBarFill = "spr_craftskills_bar_fill";
const char* const kBarFrame = "spr_craftskills_bar_frame";

std::string percent(double factor) {
    return state::number_text(factor) + "%";
}

}  // namespace

void craftskills_tausta::create() {
    setup_panel(kBoard, kDepth, kSlide);
    const auto& sprites = game().sprites();
    // Looked up by name once, so that the bars can use the ids in each frame.
    bar_back_ = sprites.find(kBarBack);
    bar_fill_ = sprites.find(kBarFill);
    bar_frame_ = sprites.find(kBarFrame);
}

bool craftskills_tausta::open() const {
    return g().craft_menu_open == 1;
}

void craftskills_tausta::draw(platform::Canvas& c) {
    PanelBase::draw(c);
    const bool shown = open();
    // The texts show what the last frame worked out; the bars show this frame's XP.
    if (shown) draw_levels(c);
    // This must come before level_up, which compares the XP with the need set here. Against a need
    // still at 0, an XP of 0 would already count as a level.
    derive();
    level_up();
    if (shown) draw_bars(c);
}

double craftskills_tausta::width() const {
    const platform::SpriteDef* d = game().sprites().get(sprite_index);
    return d ? d->width * image_xscale : 0;
}

double craftskills_tausta::heading_x() const {
    // The middle of the left half, where the headings are centred; the bars take the right half.
    return x + width() / 4;
}

double craftskills_tausta::heading_y(int skill) const {
    // The blocks start 20, 60 and 100 below the panel's top. A heading and its two lines, 12
    // apart, fit in the 40 of a block.
    return y + kFirstHeadingY + kBlock * skill;
}

void craftskills_tausta::draw_levels(platform::Canvas& c) const {
    const GameState& s = g();
    outlined(c, x + width() / 2, y + kTitleY, "CRAFTING LEVELS", HAlign::center);
    for (int k = 0; k < int(craft::kCraftSkills.size()); ++k) {
        const craft::CraftSkill& skill = craft::kCraftSkills[k];
        const double top = heading_y(k);
        outlined(c, heading_x(), top, skill.heading + state::number_text(s.*skill.level),
                 HAlign::center);
        outlined(c, x + kLineX, top + kLine, "Crafting costs: " + percent(s.*skill.factor));
        outlined(c, x + kLineX, top + 2 * kLine, "Next level: " + percent(s.*skill.factor_next));
    }
}

void craftskills_tausta::derive() {
    GameState& s = g();
    for (int k = 0; k < int(craft::kCraftSkills.size()); ++k) {
        const craft::CraftSkill& skill = craft::kCraftSkills[k];
        const double level = craft::working_level(s.*skill.level);
        Factors& f = factors_[k];
        // The powers are worked out just when the level has changed; otherwise the stored factors
        // serve.
        if (level != f.level) {
            // A step of one level reuses the factor already held as next: from 4 to 5 only the one
            // for level 6 is new. Another change, such as a jump from 4 to 9, works out both.
            f.now = level == f.level + 1 ? f.next : craft::cost_factor(level);
            f.next = craft::cost_factor(level + 1);
            f.level = level;
        }
        // Written in every frame, changed or not, so GameState gets matching values even when its
        // levels were replaced from elsewhere.
        s.*skill.xp_needed = craft::xp_needed(level);
        s.*skill.factor = f.now;
        s.*skill.factor_next = f.next;
    }
}

// One level a frame at most: XP beyond the need is worked off in the frames that follow.
void craftskills_tausta::level_up() {
    GameState& s = g();
    auto& rng = services().random();
    for (int k = 0; k < int(craft::kCraftSkills.size()); ++k) {
        const craft::CraftSkill& skill = craft::kCraftSkills[k];
        // The negated test also passes over a NaN XP.
        if (!(s.*skill.xp >= s.*skill.xp_needed)) continue;
        // The surplus is kept. With 600 XP at level 1, this frame takes 200 and leaves 400; the
        // next takes 320 and leaves 80 at level 3. Until derive runs again, the need is still that
        // of the level just left.
        s.*skill.xp -= s.*skill.xp_needed;
        s.*skill.level += 1;
        for (int i = 0; i < kPuffs; ++i) {
            rng.fresh_seed();
            const double dx = rng.irandom_range(-kPuffSpread, kPuffSpread);
            // Spread up to 30 to either side of the skill's heading, one depth nearer than the
            // panel.
            field::puffs<dust_4>(world(), 1, heading_x() + dx, heading_y(k), depth - 1);
        }
    }
}

void craftskills_tausta::draw_bars(platform::Canvas& c) const {
    const GameState& s = g();
    const platform::SpriteDef* def = game().sprites().get(bar_back_);
    const double bar_w = def ? def->width * kBarScale : 0;
    // In the right half, an eighth in from the middle: the bar is centred on the three
    // quarters as the headings are on the quarter.
    const double left = x + width() / 2 + width() / 8;
    for (int k = 0; k < int(craft::kCraftSkills.size()); ++k) {
        const craft::CraftSkill& skill = craft::kCraftSkills[k];
        const double xp = s.*skill.xp, need = s.*skill.xp_needed;
        // The need is at least 200 once derive has run, so this does not divide by zero.
        double filled = xp / need;
        if (!(filled > 0)) filled = 0;  // also a damaged XP below 0
        // XP can still exceed the need after a level up, and without the cap the fill would run
        // out of its frame.
        filled = std::min(filled, 1.0);
        platform::SpriteDraw d;
        d.x = left;
        d.y = heading_y(k) + kBarDy;
        d.xscale = d.yscale = kBarScale;
        d.sprite = bar_back_;
        c.sprite(d);
        if (filled > 0) {
            d.sprite = bar_fill_;
            // Only the width shrinks: 50 of 200 XP fills 0.25, a horizontal scale of 0.5.
            d.xscale = kBarScale * filled;
            c.sprite(d);
        }
        d.sprite = bar_frame_;
        // The same draw record is reused, so the full width has to be restored or the frame would
        // shrink with the fill.
        d.xscale = kBarScale;
        c.sprite(d);
        // The text gives the XP as it is, without the limits put on the fill.
        outlined(c, left + bar_w / 2, d.y, state::number_text(xp) + "/" + state::number_text(need),
                 HAlign::center);
    }
}

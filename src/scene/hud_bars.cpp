/*
 * Draws the HUD's bars and their numbers from the game state and the player entity. draw_hud_bars
 * runs four parts in a fixed order, and each part returns early when it has nothing to show. They
 * share the ids that bar_parts looks up once and keeps with the game, and they paint through
 * picture, which drops missing sprites and empty bars. Apart from that cache, the gem pulse scale1
 * is the only thing changed here.
 */
#include "scene/hud_bars.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/game.h"
#include "player/ukko.h"
#include "scene/hud.h"
#include "state/display_strings.h"
#include "state/game_state.h"
#include "state/scene_ids.h"
#include "ui/outlined.h"

namespace scene {

namespace {

using platform::FontId;
using platform::HAlign;

constexpr double kCentre = 180;
constexpr double kBarScale = 2;
constexpr double kGemX = 40, kGemY = 220, kGemIconX = 20;
constexpr double kGemSettle = 0.05;
constexpr double kTargetNameY = 591, kTargetBarX = 148, kTargetBarY = 601, kTargetCountY = 600;
constexpr double kHpBarX = 148, kHpBarY = 623, kHpTextY = 622;
constexpr double kArmorBarX = 164, kArmorBarY = 612, kArmorTextY = 611;
constexpr double kIconX = 130;
// Offset of a progress bar from the placed position of its currency icon.
constexpr double kProgressDx = -8, kProgressDy = 6;

// Member pointers let one loop serve all three resources: what is in stock, how far the sale timer
// has run, and how long it runs in full.
struct Trade {
    const char* icon;
    double GameState::*stock;
    double GameState::*counter;
    double GameState::*period;
};

constexpr Trade kTrades[] = {
    {"ore_icon", &GameState::ores, &GameState::sell_counter_cur_ore,
     &GameState::sell_counter_max_ore},
    {"lumber_icon", &GameState::lumber, &GameState::sell_counter_cur_lumber,
     &GameState::sell_counter_max_lumber},
    {"leather_icon", &GameState::leather, &GameState::sell_counter_cur_leather,
     &GameState::sell_counter_max_leather},
};

// The icons' ids and the bars' pictures, held once per game.
struct BarParts {
    bool held = false;
    // Runs parallel to kTrades: icons[i] belongs to kTrades[i].
    std::array<platform::KindId, std::size(kTrades)> icons{};
    platform::SpriteId gem = platform::kNoSprite, hp = platform::kNoSprite,
                       flash = platform::kNoSprite, target = platform::kNoSprite,
                       frame = platform::kNoSprite, armor_bar = platform::kNoSprite,
                       frame_small = platform::kNoSprite, heart = platform::kNoSprite,
                       armor = platform::kNoSprite;
};

// The lookup happens on the first call and is not repeated, so sprites have to be registered
// before anything is drawn; whatever find returns then is kept for the rest of the game.
const BarParts& bar_parts(const platform::World& world) {
    auto& b = world.game().extension<BarParts>();
    if (b.held) return b;
    auto& kinds = world.game().world().kinds();
    for (size_t i = 0; i < std::size(kTrades); ++i) b.icons[i] = kinds.hold(kTrades[i].icon);
    const auto& s = world.game().sprites();
    b.gem = s.find("spr_hud_gem");
    b.hp = s.find("spr_hud_bar_hp");
    b.flash = s.find("spr_hud_bar_flash");
    b.target = s.find("spr_hud_bar_target");
    b.frame = s.find("spr_hud_bar_frame");
    b.armor_bar = s.find("spr_hud_bar_armor");
    b.frame_small = s.find("spr_hud_bar_frame_small");
    b.heart = s.find("spr_hud_heart");
    b.armor = s.find("spr_hud_armor");
    b.held = true;
    return b;
}

void picture(platform::Canvas& c, platform::SpriteId id, double x, double y, double xscale = 1,
             double yscale = 1) {
    // Written as a negated comparison so that a NaN scale is refused along with zero and negative
    // ones. This is how an empty bar vanishes while its frame is still drawn.
    if (id == platform::kNoSprite || !(xscale > 0)) return;
    platform::SpriteDraw d;
    d.sprite = id;
    d.x = x;
    d.y = y;
    d.xscale = xscale;
    d.yscale = yscale;
    c.sprite(d);
}

void centred(platform::Canvas& c, double y, std::string text) {
    outlined(c, kCentre, y, std::move(text), HAlign::center);
}

// Shows nothing when no gems are owed or while the player is in the daily mine itself. scale1
// enlarges number and icon together.
void pending_gems(const platform::World& world, const GameState& g, double scale1,
                  platform::Canvas& c) {
    if (!(g.dailycavereward > 0) || world.scene_index() == scenes::rm_mine_DAILY) return;
    platform::TextDraw t;
    t.font = FontId::fnt_large;
    t.text = state::number_text(g.dailycavereward);
    t.valign = platform::VAlign::middle;
    t.xscale = t.yscale = scale1;
    // A shadow to the right and below, not the usual outline.
    t.colour = platform::c_black;
    // The number is drawn in black at (41, 220) and (40, 221), then in white at (40, 220). White
    // has to come last to lie on top.
    constexpr double kShadow[2][2] = {{1, 0}, {0, 1}};
    for (const auto& d : kShadow) {
        t.x = kGemX + d[0];
        t.y = kGemY + d[1];
        c.text(t);
    }
    t.colour = platform::c_white;
    t.x = kGemX;
    t.y = kGemY;
    c.text(t);
    picture(c, bar_parts(world).gem, kGemIconX, kGemY, 2 * scale1, 2 * scale1);
}

// The parts appear independently: the name needs only a selection, the bar also needs hit points
// above 0, and the count needs a stack of at least two.
void target(const platform::World& world, const GameState& g, platform::Canvas& c) {
    if (g.target_selected != 1) return;
    const BarParts& b = bar_parts(world);
    centred(c, kTargetNameY, g.target_name);
    if (g.hp_cur_enemy > 0) {
        // With 30 of 120 hit points the ratio is 0.25, so the fill is drawn at 0.5 across inside a
        // frame drawn at 2.
        picture(c, b.target, kTargetBarX, kTargetBarY,
                kBarScale * bar_ratio(g.hp_cur_enemy, g.hp_max_enemy), kBarScale);
        picture(c, b.frame, kTargetBarX, kTargetBarY, kBarScale, kBarScale);
    }
    if (g.target_amount > 1) {
        std::string count = "X";
        count += state::number_text(g.target_amount);
        centred(c, kTargetCountY, std::move(count));
    }
}

void player_bars(const platform::World& world, platform::Canvas& c) {
    const ukko* p = world.first<ukko>();
    // A scene without a player character simply gets no player bars.
    if (!p) return;
    const BarParts& b = bar_parts(world);
    // The fill and the flash over it share this width, so the flash covers just the part that is
    // filled.
    const double hp = kBarScale * bar_ratio(p->hp_cur, p->hp_max);
    picture(c, b.hp, kHpBarX, kHpBarY, hp, kBarScale);
    if (p->red < 255) picture(c, b.flash, kHpBarX, kHpBarY, hp, kBarScale);
    picture(c, b.frame, kHpBarX, kHpBarY, kBarScale, kBarScale);
    // The armor bar is always drawn full; only the number on it changes.
    picture(c, b.armor_bar, kArmorBarX, kArmorBarY, kBarScale, kBarScale);
    picture(c, b.frame_small, kArmorBarX, kArmorBarY, kBarScale, kBarScale);
    centred(c, kHpTextY, state::number_text(p->hp_cur) + "/" + state::number_text(p->hp_max));
    centred(c, kArmorTextY, state::number_text(p->armor));
    picture(c, b.heart, kIconX, kHpBarY);
    picture(c, b.armor, kIconX, kArmorBarY);
}

void trading_progress(const platform::World& world, const GameState& g, platform::Canvas& c) {
    if (g.auto_sell != 1) return;
    const BarParts& b = bar_parts(world);
    for (size_t i = 0; i < std::size(kTrades); ++i) {
        const Trade& t = kTrades[i];
        if (!(g.*t.stock > 0)) continue;
        // A dynamic_cast of null gives null, so the check below covers both an absent icon and one
        // that is not pinned.
        const auto* icon = dynamic_cast<const hud_pinned*>(world.first_named(b.icons[i]));
        if (!icon) continue;
        // Uses the placed position because this layer is drawn in screen coordinates, whereas the
        // icon's live x and y are scene coordinates that include the camera.
        const double x = icon->placed_x + kProgressDx, y = icon->placed_y + kProgressDy;
        const double half = 0.5;
        // A counter at 15 of a period of 60 gives 0.5 * 0.25, a fill scale of 0.125 against the
        // frame's 0.5.
        picture(c, b.target, x, y, half * bar_ratio(g.*t.counter, g.*t.period), 1);
        picture(c, b.frame, x, y, half, 1);
    }
}

}  // namespace

// 50 of 200 gives 0.25 and 250 of 200 gives 1. The negated tests also turn NaN into 0, and they
// rule out a division by zero.
double bar_ratio(double cur, double max) {
    if (!(max > 0) || !(cur > 0)) return 0;
    return std::min(1.0, cur / max);
}

void draw_hud_bars(const platform::World& world, const GameState& g, double& scale1,
                   platform::Canvas& c) {
    // Drawn before the pulse settles, so a fresh pulse is seen at its full size for one frame.
    pending_gems(world, g, scale1, c);
    // Shown or not, the pulse settles: 1.3 back to 1 in 6 frames.
    if (scale1 > 1) scale1 = std::max(1.0, scale1 - kGemSettle);
    target(world, g, c);
    player_bars(world, c);
    trading_progress(world, g, c);
}

}  // namespace scene

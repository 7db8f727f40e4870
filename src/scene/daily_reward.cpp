/*
 * Runs the daily reward: decides when its panel is open, pays a claim, and draws the captions and
 * the button that ride on the panel. Every update, daily_tausta::step compares the stored weekday
 * and time with the clock to renew the claim or break the streak, then looks for a release over
 * the button. A claim pays and stamps both values, which is what closes the panel on the next
 * update. The riders keep no reward state of their own and build their text from the game state in
 * each draw.
 */
#include "scene/daily_reward.h"

#include <algorithm>

#include "field/particles.h"
#include "field/popups.h"
#include "field/room_changer.h"
#include "platform/game.h"
#include "scene/travel.h"
#include "state/display_strings.h"
#include "state/game_state.h"
#include "state/item_ids.h"
#include "state/silent_upload.h"
#include "ui/field_taps.h"
#include "ui/hud_input.h"
#include "ui/outlined.h"
#include "ui/text_colours.h"

namespace {

using platform::HAlign;
using scene::outlined;

constexpr double kPanelDepth = -13;
// One in front of the tutorial panel, which stands at the panel's own depth.
constexpr double kRiderDepth = kPanelDepth - 1;
const PanelSlide kSlide{.parked = -1000, .step = 80, .start_x = std::nullopt};
constexpr double kTitleDx = 80, kTitleDy = 6;

constexpr double kLineGap = 10, kFirstLineDy = -11, kTextDx = 18;
using namespace ui::text_colour;

// amber_lines spells these sums out as fixed text, so the two have to change together.
constexpr double kAmber = 25, kAmberWithHorn = 75;
// Show only, and the same with the horn: claim adds the amber itself.
constexpr int kAmberIcons = 25;
constexpr int kPuffs = 35, kPuffSpread = 15;
constexpr double kPuffRise = 6;
constexpr int kPetsForASave = 3;

bool horn_owned(const GameState& g) {
    return g.shop3_item_level_[item::shop3::amber_horn] >= 1;
}

std::string day(const GameState& g) {
    return "(DAY" + state::number_text(g.daily_reward) + ")";
}

std::vector<std::string> amber_lines(const GameState& g) {
    return {"AMBER REWARDS " + day(g), horn_owned(g) ? "+75 AMBER" : "+25 AMBER"};
}

std::vector<std::string> loyalty_lines(const GameState& g) {
    std::string current =
        "bonus resets. Current: " + state::number_text(g.daily_reward_effect) + "%";
    // Exact equality is enough, because the panel's draw cuts the effect to this very maximum.
    if (g.daily_reward_effect == g.daily_reward_effect_max) current += "(MAX)";
    return {"LOYALTY BONUS " + day(g), "gain 10% more ores/lumber/leather",
            "per day. If you miss the day, the", current};
}

std::vector<std::string> mine_lines(const GameState&) {
    return {"DAILY MINE IS OPEN", "Riches Awaits!"};
}

// The order counts: daily_lines numbers the captions from 1 in it, and the placements pair each
// row with the caption_dy of the same index.
const field::DailyCaptionDef kCaptions[] = {
    {"daily_reward1", "spr_daily_icon_amber", amber_lines},
    {"daily_reward2", "spr_daily_icon_loyalty", loyalty_lines},
    {"daily_reward3", "spr_daily_icon_mine", mine_lines},
};

// Four lines stand at -11, -1, 9 and 19 from y; first_green colours only the first.
void draw_lines(platform::Canvas& c, double x, double y, const std::vector<std::string>& lines,
                HAlign align, bool first_green) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int colour = first_green && i == 0 ? kGreen : platform::c_white;
        outlined(c, x, y + kFirstLineDy + kLineGap * double(i), lines[i], align, colour);
    }
}

}  // namespace

void daily_tausta::create() {
    setup_panel("spr_daily_tausta", kPanelDepth, kSlide);
    // Parked from the start: standing at its placed point in the scene's first frame, the
    // button would take a release there as a claim.
    x = world().camera().x + kSlide.parked;
}

bool daily_tausta::open() const {
    return g().daily_menu_open == 1;
}

void daily_tausta::step() {
    GameState& s = g();
    const platform::Clock& clock = services().clock();
    const bool over = s.tutorial_level >= s.tutorial_level_max;
    // Worked out anew in every update, so a claim, the options menu or an unfinished tutorial
    // closes the panel without further calls.
    s.daily_menu_open = s.daily_reward_claimed == 0 && over && s.options_menu_open == 0 ? 1 : 0;
    // This comes after the flag above, so on a new day the panel opens one update later.
    if (s.daily_reward_claimed_last_time != clock.weekday()) s.daily_reward_claimed = 0;
    if (clock.now_seconds() - s.timenow > field::kStreakBreakSeconds) {
        // No weekday equals -1, so the next update clears the claim even when the player returns
        // on the weekday of the last one. Until a claim stamps a new time, this branch repeats and
        // holds the streak at day 1.
        s.daily_reward_claimed_last_time = -1;
        s.daily_reward = 1;
    }
    // Only a panel shown in this update pays: the button may not have reached its parked
    // place yet when the flag turns.
    if (s.daily_menu_open == 1 && scene::released_over(world(), "daily_yes")) claim();
}

// Runs once per opening: the claimed flag closes the panel in the next update, and the weekday
// stamped with it keeps step from clearing that flag on the same day.
void daily_tausta::claim() {
    GameState& s = g();
    const platform::Clock& clock = services().clock();
    s.timenow = clock.now_seconds();
    s.premiummoney += horn_owned(s) ? kAmberWithHorn : kAmber;
    // Raises the loyalty bonus too: a claim on day 1 makes it day 2, which draw turns into 10%.
    s.daily_reward += 1;
    s.daily_reward_claimed = 1;
    s.daily_reward_claimed_last_time = clock.weekday();
    show_the_gain();
    s.DAILY_mine_open = 1;
    s.daily_can_reset_SM = 1;
    // With fewer pets the claim waits for the next autosave.
    if (s.pets_owned >= kPetsForASave) state::save_and_upload_silently(game());
}

void daily_tausta::show_the_gain() {
    platform::Entity* ukko = scene::player(world());
    // Without a player only the show is skipped; the reward has already been paid.
    if (!ukko) return;
    for (int i = 0; i < kAmberIcons; ++i) world().create<money_text_amber>(ukko->x, ukko->y);
    auto& rng = services().random();
    for (int i = 0; i < kPuffs; ++i) {
        rng.fresh_seed();
        const double dx = rng.irandom_range(-kPuffSpread, kPuffSpread);
        // One puff at a time, so each gets its own offset of up to 15 to either side.
        field::puffs<dust_4>(world(), 1, ukko->x + dx, ukko->y - kPuffRise, depth - 1);
    }
}

void daily_tausta::draw(platform::Canvas& c) {
    PanelBase::draw(c);
    GameState& s = g();
    if (open()) outlined(c, x + kTitleDx, y + kTitleDy, "DAILY REWARDS", HAlign::center);
    // Worked out even while the panel is closed. Day 1 gives 0 and day 4 gives 30, up to the
    // maximum; the outer bound keeps a day count below 1 from giving a negative bonus.
    s.daily_reward_effect =
        std::max(0.0, std::min((s.daily_reward - 1) * 10, s.daily_reward_effect_max));
}

// Follows the panel at once, so that the rider does not wait for its first draw to take its place.
void daily_rider::setup_rider(const char* sprite) {
    setup(sprite, kRiderDepth, 0);
    follow();
}

bool daily_rider::follow() {
    return ride_on<daily_tausta>();
}

void daily_yes::create() {
    setup_rider("spr_daily_yes");
}

void daily_yes::draw(platform::Canvas& c) {
    // Against where the claim saw the button, before it moves with the panel.
    pulse();
    if (!follow()) return;
    draw_self(c);
    draw_lines(c, x - kTextDx, y, field::daily_yes_lines(), HAlign::right, false);
}

void daily_reward_caption::create() {
    // The row is set through the member pointer given to add_rows; without one the caption stays
    // without a sprite and draws nothing.
    if (row) setup_rider(row->sprite);
}

void daily_reward_caption::draw(platform::Canvas& c) {
    if (!row || !follow()) return;
    draw_self(c);
    draw_lines(c, x + kTextDx, y, row->lines(g()), HAlign::left, true);
}

namespace field {

std::vector<std::string> daily_lines(const GameState& g, int caption) {
    // Captions count from 1 to 3; any other number gives an empty list.
    if (caption < 1 || caption > int(std::size(kCaptions))) return {};
    return kCaptions[caption - 1].lines(g);
}

std::vector<std::string> daily_yes_lines() {
    return {"COLLECT", "REWARDS"};
}

// The captions and the button are placed as offsets from the panel's point, so moving the panel
// moves them all.
std::vector<platform::Placement> daily_reward_placements() {
    namespace p = daily_place;
    std::vector<platform::Placement> out = {{"daily_tausta", p::panel_x, p::panel_y}};
    for (int i = 0; i < 3; ++i)
        out.push_back(
            {kCaptions[i].kind, p::panel_x + p::caption_dx, p::panel_y + p::caption_dy[i], 2, 2});
    out.push_back({"daily_yes", p::panel_x + p::yes_dx, p::panel_y + p::yes_dy, 2, 2});
    return out;
}

void register_daily_reward(platform::World& world) {
    auto& k = world.kinds();
    k.add<daily_tausta>("daily_tausta");
    ui::stops_field_taps(world, "daily_tausta");
    k.add<daily_yes>("daily_yes");
    // One type serves all three captions, each kind with its own row of the table.
    k.add_rows<daily_reward_caption>(kCaptions, &daily_reward_caption::row);
}

}  // namespace field

#include "scene/tutorial.h"

#include <algorithm>

#include "field/particles.h"
#include "field/room_changer.h"
#include "platform/game.h"
#include "scene/rm_main_controller.h"
#include "state/entries.h"
#include "state/game_state.h"
#include "state/scene_ids.h"
#include "ui/field_taps.h"
#include "ui/hud_input.h"
#include "ui/outlined.h"

namespace {

using platform::HAlign;
using scene::outlined;

constexpr double kParkedLeft = 1000;
constexpr int kSettle = 3;  // frames before a step's highlight, and before the end
constexpr double kCondition = 11;

// How a step is left, tested every update in step order.
enum class Advance {
    never,            // step 11: finished
    next_press,       // a press on BEGIN or NEXT
    next_press_else,  // the same, unless the step before passed in this update
    ores,             // 11 ores in stock
    damage,           // the pickaxe's damage at 2, once this scene's prices have run
    money,            // 11 gold
    strength,         // strength trained to level 2
    first_forest,     // standing in the first forest
    lumber,           // 11 lumber
    wood,             // a wood level of any tool
};

// What a step's highlight (timer 0, armed as the step before it passes) does.
struct Highlight {
    const char* control = nullptr;  // sparkles on it
    int count = 0, spread = 0;
    bool close_crafting = false;
};

struct TutorialStep {
    std::vector<std::string> lines;  // six
    Advance advance;
    bool arms_highlight;  // passing this step arms timer 0 for the next one
    bool shows_next;      // BEGIN/NEXT stands within reach
    Highlight highlight;
    std::vector<const char*> reveals;  // controls shown from this step on
};

// clang-format off
const TutorialStep kSteps[] = {
    {{"WELCOME ON THE ISLAND", "ADVENTURER. I'm the mayor.", "Would you like to have a",
      "short tutorial?", "", ""},
     Advance::next_press, false, true, {}, {}},
    {{"Let's get started. Enter", "the silver mine and", "collect 11 ores to upgrade",
      "your pick axe.", "", ""},
     Advance::ores, true, false, {}, {}},
    {{"Good job! Now open the craft", "menu and upgrade your pick", "axe head to deal more damage",
      "to ores.", "", ""},
     Advance::damage, true, false, {"GUI_button_craft", 30, 30}, {"GUI_button_craft"}},
    {{"Great! It's time trade ores.", "Collect 11 gold by selling", "ores. Click the auto-trade",
      "button on the bottom to start", "selling materials.", ""},
     Advance::money, true, false, {"sell_all", 20, 15, true}, {"sell_all", "sell_all_icon"}},
    {{"Training strength increases", "universal damage. Click the", "train-button to increase",
      "strength.", "", ""},
     Advance::strength, true, false, {"universal_dmg_upgrade", 20, 15},
     {"universal_dmg_upgrade", "upg_unipower_possible"}},
    {{"You can upgrade your tra-", "ding skills to sell stuff", "faster.", "", "", ""},
     Advance::next_press, false, true, {}, {"GUI_button_trade"}},
    {{"Great! Click the town-", "button on the top right", "corner to go back in the",
      "town and enter", "the Vennari-Forest.", ""},
     Advance::first_forest, false, false, {}, {}},
    {{"Good job! Now collect", "11 lumber by chopping", "trees so we can upgrade",
      "your equipments further.", "(TIP: disable auto-trade)", ""},
     Advance::lumber, false, false, {}, {}},
    {{"Awesome! Now upgrade", "the material of one of", "your equipments.", "", "", ""},
     Advance::wood, true, false, {}, {}},
    {{"Great job! Similarly", "you can hunt enemies", "for leather to upgrade", "your equipments",
      "further!", ""},
     Advance::next_press, false, true, {nullptr, 0, 0, true}, {}},
    {{"Congratulations! You know", "all the basics now.", "Keep mining to get ores,",
      "hunting to get leather and", "chop trees for lumber.", ""},
     Advance::next_press_else, false, true, {}, {}},
    {{"", "", "", "", "", ""}, Advance::never, false, false, {}, {}},
};
// clang-format on

constexpr int kLastStep = int(std::size(kSteps)) - 1;

const TutorialStep& step_at(double level) {
    return kSteps[state::clamped_number(level, 0, kLastStep)];
}

// Sparkles along a line through a point, just in front of what they mark.
void sparkles(platform::World& world, int count, double x, double y, int spread, double depth) {
    auto& rng = world.game().services().random();
    for (int i = 0; i < count; ++i) {
        rng.fresh_seed();
        const double dx = rng.irandom_range(-spread, spread);
        field::puffs<dust_2>(world, 1, x + dx, y, depth - 1);
    }
}

// On a control as it stands now; nothing while that control is not in the scene.
void sparkle_on(platform::World& world, const char* kind, int count, int spread) {
    if (platform::Entity* e = world.first_named(kind))
        sparkles(world, count, e->x, e->y, spread, e->depth);
}

// On a control where it shows once the tutorial is over, wherever it stands now.
void sparkle_on_placed(platform::World& world, const char* kind, int count, int spread) {
    platform::Entity* e = world.first_named(kind);
    if (!e) return;
    const auto& cam = world.camera();
    sparkles(world, count, cam.x + e->xstart, cam.y + e->ystart, spread, e->depth);
}

// The panel's buttons' ids, held once per game.
struct ButtonKinds {
    platform::KindId yes{}, no{};
};

const ButtonKinds& button_kinds(const platform::World& world) {
    auto& k = world.game().extension<ButtonKinds>();
    if (k.yes == platform::KindId::none) {
        auto& kinds = world.game().world().kinds();
        k.yes = kinds.hold("tutorial_yes");
        k.no = kinds.hold("tutorial_no");
    }
    return k;
}

// Tool effects hold their start-up values until the scene's first price run, enough with
// universal damage for step 2; a game loaded at step 2 must not pass it on those.
bool prices_settled(const platform::World& world) {
    const auto* controller = world.first<rm_main_controller>();
    return !controller || controller->alarm_left(rm_main_controller::prices) < 0;
}

bool passes(const tutorial_tausta& panel, Advance a, bool next, bool previous_passed) {
    const GameState& s = panel.g();
    switch (a) {
        case Advance::never:
            return false;
        case Advance::next_press:
            return next;
        case Advance::next_press_else:
            return next && !previous_passed;
        case Advance::ores:
            return s.ores >= kCondition;
        case Advance::damage:
            return s.damage_dig >= 2 && panel.damage_settled;
        case Advance::money:
            return s.money >= kCondition;
        case Advance::strength:
            return s.universal_damage_level >= 2;
        case Advance::first_forest:
            return panel.world().scene_index() == scenes::rm_forest1;
        case Advance::lumber:
            return s.lumber >= kCondition;
        case Advance::wood:
            return s.ukko_material_dig >= 1 || s.ukko_material_lumber >= 1 ||
                   s.ukko_material_attack >= 1;
    }
    return false;
}

}  // namespace

namespace scene {

const std::vector<std::string>& tutorial_lines(int step) {
    return kSteps[std::clamp(step, 0, kLastStep)].lines;
}

bool tutorial_shows(const GameState& g, std::string_view control) {
    for (int i = 0; i <= kLastStep; ++i)
        for (const char* k : kSteps[i].reveals)
            if (control == k) return g.tutorial_level >= i;
    return g.tutorial_level >= g.tutorial_level_max;
}

}  // namespace scene

void tutorial_tausta::create() {
    setup("spr_tutorial_tausta", -13, 0);
    g().tutorial_menu_open = 1;
}

void tutorial_tausta::step() {
    GameState& s = g();
    const platform::World& w = world();
    double& level = s.tutorial_level;
    const ButtonKinds& buttons = button_kinds(w);
    if (scene::pressed_over(w, buttons.no)) level = s.tutorial_level_max;
    const bool next = scene::pressed_over(w, buttons.yes);
    // Each test sees the step the ones before it left, so held conditions pass several steps.
    bool previous_passed = false;
    for (int i = 0; i <= kLastStep; ++i) {
        const bool here = level == i;
        const bool passed = here && passes(*this, kSteps[i].advance, next, previous_passed);
        previous_passed = passed;
        if (!passed) continue;
        if (i == kLastStep - 1) {
            set_alarm(kFinish, kSettle);  // the step stays until the timer ends it
            continue;
        }
        level = i + 1;
        if (kSteps[i].arms_highlight) set_alarm(kHighlight, kSettle);
    }
    s.tutorial_level_max = 11;
    // The damage read next frame is computed after this frame's price run.
    damage_settled = prices_settled(w);
}

void tutorial_tausta::alarm(int i) {
    GameState& s = g();
    platform::World& w = world();
    if (i == kHighlight) {
        const Highlight& h = step_at(s.tutorial_level).highlight;
        if (h.close_crafting) s.craft_menu_open = 0;
        if (h.control) sparkle_on(w, h.control, h.count, h.spread);
    } else if (i == kFinish) {
        sparkle_on_placed(w, "AD", 10, 15);
        sparkle_on_placed(w, "options", 10, 15);
        s.tutorial_level = 11;
        scene::change_scene_to(w, scenes::rm_main);
    }
}

void tutorial_tausta::draw(platform::Canvas& c) {
    pin(g().tutorial_level < g().tutorial_level_max);
    if (g().tutorial_menu_open != 1) return;
    draw_self(c);
    outlined(c, x + 80, y + 6, "TUTORIAL", HAlign::center);
    const auto& lines = step_at(g().tutorial_level).lines;
    for (size_t i = 0; i < lines.size(); ++i)
        outlined(c, x + 20, y + 30 + 10 * double(i), lines[i], HAlign::left);
}

bool tutorial_follower::follow(double extra_x) {
    const auto* panel = world().first<tutorial_tausta>();
    if (!panel) return false;
    x = panel->x + placed_x - panel->placed_x + extra_x;
    y = panel->y + placed_y - panel->placed_y;
    return true;
}

void TUTORIAL_ukko::create() {
    setup("spr_tutorial_ukko", -14, 0.5);
    follow();
}

void TUTORIAL_ukko::draw(platform::Canvas& c) {
    if (follow()) draw_self(c);
}

void tutorial_yes::create() {
    setup("spr_tutorial_yes", -14, 0);
    follow(-kParkedLeft);
}

void tutorial_yes::draw(platform::Canvas& c) {
    const double step = g().tutorial_level;
    // Out of reach at the steps that wait for something else.
    const bool waits =
        step == state::clamped_number(step, 0, kLastStep) && step_at(step).shows_next;
    if (!follow(waits ? 0 : -kParkedLeft)) return;
    pulse();
    draw_self(c);
    outlined(c, x - 18, y - 11, step == 0 ? "BEGIN" : "NEXT", HAlign::right);
    outlined(c, x - 18, y - 1, "TUTORIAL", HAlign::right);
}

void tutorial_no::create() {
    setup("spr_tutorial_no", -14, 0);
    follow();
}

void tutorial_no::draw(platform::Canvas& c) {
    if (!follow()) return;
    pulse();
    draw_self(c);
    outlined(c, x + 18, y - 11, "SKIP", HAlign::left);
    outlined(c, x + 18, y - 1, "TUTORIAL", HAlign::left);
}

namespace scene {

std::vector<platform::Placement> tutorial_placements() {
    namespace p = tutorial_place;
    return {
        {"tutorial_tausta", p::panel_x, p::panel_y},
        {"TUTORIAL_ukko", p::panel_x + p::ukko_dx, p::panel_y + p::ukko_dy, 2, 2},
        {"tutorial_yes", p::panel_x + p::yes_dx, p::panel_y + p::yes_dy, 1, 1},
        {"tutorial_no", p::panel_x + p::no_dx, p::panel_y + p::no_dy, 1, 1},
    };
}

void register_tutorial(platform::World& world) {
    auto& k = world.kinds();
    k.add<tutorial_tausta>("tutorial_tausta");
    ui::stops_field_taps(world, "tutorial_tausta");
    k.add<TUTORIAL_ukko>("TUTORIAL_ukko");
    k.add<tutorial_yes>("tutorial_yes");
    k.add<tutorial_no>("tutorial_no");
}

}  // namespace scene

/*
 * Turns releases over HUD buttons into changes of the game state: skill_taps buys levels, and
 * panel_taps opens or closes panels and picks the crafting tab. The buttons' own classes take no
 * part; both functions ask released_over about ids that tap_ids resolves once per game from the
 * name tables here.
 */
#include "scene/hud_taps.h"

#include <array>

#include "platform/game.h"
#include "state/entries.h"
#include "state/game_state.h"
#include "state/prices.h"
#include "ui/buying.h"
#include "ui/hud_input.h"

namespace scene {

namespace {

struct Skill {
    const char* button;
    double GameState::*level;
    double GameState::*cost;
};

constexpr Skill kSkills[] = {
    {"upg_power_mining", &GameState::ukko_power_dig, &GameState::power_cost_dig},
    {"upg_power_lumber", &GameState::ukko_power_lumber, &GameState::power_cost_lumber},
    {"upg_power_attack", &GameState::ukko_power_attack, &GameState::power_cost_attack},
};

// selects is the number written to craft_menu_selected when the tab is tapped.
struct Tab {
    const char* button;
    double selects;
};

constexpr Tab kTabs[] = {{"craft_mining", 1}, {"craft_lumber", 2}, {"craft_weapon", 3},
                         {"craft_armor", 4},  {"craft_amulet", 5}, {"craft_tome", 6}};

// The panel switches.
constexpr const char* kCraftButton = "GUI_button_craft";
constexpr const char* kTradeButton = "GUI_button_trade";
constexpr const char* kOptionsButton = "options";
constexpr const char* kPetButton = "pet_menu";

// Anything other than 1 counts as closed and becomes 1, so the flag holds 0 or 1 after the first
// tap.
void toggle(double& flag) {
    flag = flag == 1 ? 0 : 1;
}

// The buttons' ids, held once per game.
struct TapKinds {
    bool held = false;
    platform::KindId craft{}, trade{}, options{}, pet{};
    std::array<platform::KindId, std::size(kSkills)> skills{};
    std::array<platform::KindId, std::size(kTabs)> tabs{};
};

// skills and tabs are filled in table order, which lets the tap loops use one index for both the
// id and its table row.
const TapKinds& tap_ids(const platform::World& world) {
    auto& k = world.game().extension<TapKinds>();
    if (k.held) return k;
    auto& kinds = world.game().world().kinds();
    k.craft = kinds.hold(kCraftButton);
    k.trade = kinds.hold(kTradeButton);
    k.options = kinds.hold(kOptionsButton);
    k.pet = kinds.hold(kPetButton);
    for (size_t i = 0; i < k.skills.size(); ++i) k.skills[i] = kinds.hold(kSkills[i].button);
    for (size_t i = 0; i < k.tabs.size(); ++i) k.tabs[i] = kinds.hold(kTabs[i].button);
    k.held = true;
    return k;
}

}  // namespace

// Rows added to kSkills or kTabs show up here by themselves; a new panel switch has to be added to
// the first list by hand.
std::vector<std::string_view> tap_kinds() {
    std::vector<std::string_view> out = {kCraftButton, kTradeButton, kOptionsButton, kPetButton};
    for (const Skill& s : kSkills) out.push_back(s.button);
    for (const Tab& t : kTabs) out.push_back(t.button);
    return out;
}

void skill_taps(const platform::World& world, GameState& g) {
    // One level whatever multibuy says; the prices follow the levels every frame.
    const TapKinds& k = tap_ids(world);
    for (size_t i = 0; i < std::size(kSkills); ++i) {
        const Skill& s = kSkills[i];
        if (!released_over(world, k.skills[i])) continue;
        // A level below the first is bought as from the first, at the first's price.
        double level = state::level_at_least(g.*s.level, 1);
        // Works on a copy so that a refused purchase leaves the stored level alone: a level of 0
        // is raised to 1 only in the copy, and is written back only once paid for.
        if (pay_and_level_up(g, g.money, g.*s.cost, level, 1)) g.*s.level = level;
    }
}

void panel_taps(const platform::World& world, GameState& g) {
    const TapKinds& k = tap_ids(world);
    if (released_over(world, k.craft)) {
        // Prices are brought up to date before the flag flips, so the panel does not open on old
        // ones. The same happens on closing.
        price_all(g);
        toggle(g.craft_menu_open);
    }
    for (size_t i = 0; i < std::size(kTabs); ++i) {
        const Tab& t = kTabs[i];
        // The tome tab waits for the first tome slot.
        if (t.selects == 6 && g.tome_slots < 1) continue;
        if (released_over(world, k.tabs[i])) g.craft_menu_selected = t.selects;
    }
    if (released_over(world, k.trade)) {
        price_all(g);
        toggle(g.trade_menu_open);
    }
    // An open daily menu blocks only the options and pet buttons; crafting, its tabs and trading
    // have been handled by now.
    if (g.daily_menu_open != 0) return;
    if (released_over(world, k.options)) {
        toggle(g.options_menu_open);
        // The options and pet panels exclude each other: a tap on either button clears the other
        // panel's flag, even when the tap closes its own.
        g.pet_menu_open = 0;
    }
    if (released_over(world, k.pet)) {
        toggle(g.pet_menu_open);
        g.options_menu_open = 0;
    }
}

}  // namespace scene

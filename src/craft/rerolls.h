#pragma once
#include "craft/craft_panel.h"

struct GameState;

// Amulet rerolls and tome rewrites: the slot counts, the choice of the equipped slot, the
// prices by locks and the rolls. One control runs all of it in its draw, every frame, with
// the effects of the selected slots, so whatever changes reaches the effects the same frame.
namespace craft {

inline constexpr int kTomeKeepers[] = {41, 45, 49};
inline constexpr double kCloudCooldown = 900;  // seconds before a cloud load is allowed again

// Amulet slots come from two shop items, tome slots from the first defeat of each keeper.
double amulet_slot_count(const GameState& g);
double tome_slot_count(const GameState& g);

// The price of one reroll (gems) or rewrite (strange minerals) with 0 to 2 parts locked;
// 0 with all three locked, when there is nothing to roll.
double amulet_price(int locks);
double tome_price(int locks);

// The rarity (1-10) of a roll d of 1 to 100: 1 is the rarest.
int rarity_of_roll(int d);

}  // namespace craft

// The reroll button of the amulet and tome tabs.
struct craft_upgrade_4 : craft_control {
    void create() override;
    void draw(platform::Canvas& c) override;
    void alarm(int timer) override;
};

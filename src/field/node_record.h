#pragma once
#include <string>

// What a node is: the values the catalogue gives a kind id. The node entities hold one of
// these and hand it to the catalogue on creation (and the daily mine on re-typing).
namespace field {

enum class Family { ore, tree, enemy };

// Special enemy kinds; every id from the barrel on skips the modifier, strange and
// alternative-universe steps.
inline constexpr int kAmberBarrel = 999;
inline constexpr int kFirstGuardian = 1001;
inline constexpr int kLastGuardian = 1012;
inline constexpr int kFirstAltGuardian = 10002;
inline constexpr int kLastAltGuardian = 10011;
inline constexpr int kKinds = 49;  // ids 1-49 in every family

inline constexpr bool is_special(int kind) {
    return kind >= kAmberBarrel;
}

struct NodeRecord {
    // Kind ids: the node's own family holds the kind, the other two are 0. Set by the caller.
    int ore_id = 0;
    int tree_id = 0;
    int enemy_id = 0;

    std::string name;
    std::string sprite;  // sprite name in the art catalogue
    double hp_max = 1;
    double hp_cur = 1;
    double worth = 1;   // of the node's resource per destroyed unit, before the player's bonuses
    double amount = 1;  // units in the stack
    int mod_id = 0;     // 0 none, 1 SIZEABLE, 2 RICH, 3 LEGENDARY
    double xp_worth = 1;
    // Enemies only; trees and ores leave them as they are.
    double dmg = 0;
    double atk_cur = 0;
    double atk_max = 0;
    // The floor's strangeness as the catalogue applied it; the drawing shows an aura for it.
    bool strange = false;
    bool stranger = false;
};

// Where the node is made.
struct NodeContext {
    int scene = 0;  // index of the current scene
};

}  // namespace field

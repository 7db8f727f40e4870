#pragma once

// Scene indexes, as saves and the scene changer know them.
namespace scenes {

inline constexpr int rm_init = 0;  // the launch scene that holds start-up
inline constexpr int rm_EULA = 1;
inline constexpr int rm_main = 2;
inline constexpr int rm_mine_DAILY = 3;
inline constexpr int rm_mine1 = 4;  // rm_mine1 .. rm_mine14 are 4 .. 17
inline constexpr int rm_mine14 = 17;
inline constexpr int rm_forest1 = 18;  // rm_forest1 .. rm_forest8 are 18 .. 25
inline constexpr int rm_forest8 = 25;
inline constexpr int rm_shop1 = 26;  // rm_shop1 .. rm_shop4 are 26 .. 29
inline constexpr int rm_shop4 = 29;
inline constexpr int rm_retire = 30;
inline constexpr int rm_townhall = 31;

// The hub, the daily mine, the mines, the forests and the buildings.
inline constexpr bool is_play_scene(int s) {
    return s >= rm_main && s <= rm_townhall;
}
inline constexpr bool is_mine(int s) {
    return s >= rm_mine1 && s <= rm_mine14;
}
inline constexpr bool is_forest(int s) {
    return s >= rm_forest1 && s <= rm_forest8;
}

// rm_mine<n>, rm_forest<n> and rm_shop<n> by their number n, counted from 1.
inline constexpr int mine(int n) {
    return rm_mine1 + n - 1;
}
inline constexpr int forest(int n) {
    return rm_forest1 + n - 1;
}
inline constexpr int shop(int n) {
    return rm_shop1 + n - 1;
}
static_assert(mine(14) == rm_mine14 && forest(8) == rm_forest8 && shop(4) == rm_shop4);

// The number n of rm_mine<n> or rm_forest<n>; 0 for any other scene.
inline constexpr int mine_number(int s) {
    return is_mine(s) ? s - rm_mine1 + 1 : 0;
}
inline constexpr int forest_number(int s) {
    return is_forest(s) ? s - rm_forest1 + 1 : 0;
}

}  // namespace scenes

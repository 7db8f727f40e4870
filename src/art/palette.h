/*
 * Compile-time colour constants shared by the sprite painters, each packed into one int by the
 * same helper, so a painter can pass them straight to pixel calls or blend them into further
 * shades.
 */
#pragma once

// The game's one palette, blue-green-red like every colour in the game.
namespace art::pal {

// Red takes the low byte, green the next and blue the third, so rgb(20, 16, 24) gives 20 + 4096 +
// 1572864 = 0x181014. Arguments must lie in 0 to 255: nothing is masked, so 256 for red would set
// green's lowest bit.
inline constexpr int rgb(int r, int g, int b) {
    return r | (g << 8) | (b << 16);
}

inline constexpr int outline = rgb(20, 16, 24);
// Packs to 0, so zero is a real colour and cannot mark an empty pixel; letter_colour reports
// emptiness through its bool result instead.
inline constexpr int black = rgb(0, 0, 0);
inline constexpr int white = rgb(255, 255, 255);
// The dark and light variants are picked by hand, not computed from the base, so changing a base
// leaves them as they are.
inline constexpr int grey_dark = rgb(62, 60, 72);
inline constexpr int grey = rgb(112, 110, 122);
inline constexpr int grey_light = rgb(168, 166, 176);
inline constexpr int stone_dark = rgb(74, 62, 60);
inline constexpr int stone = rgb(118, 100, 92);
inline constexpr int stone_light = rgb(160, 142, 128);
inline constexpr int wood_dark = rgb(86, 50, 30);
inline constexpr int wood = rgb(140, 86, 46);
inline constexpr int wood_light = rgb(190, 130, 72);
inline constexpr int parchment = rgb(236, 214, 164);
inline constexpr int parchment_dark = rgb(196, 164, 112);
inline constexpr int leaf_dark = rgb(30, 86, 48);
inline constexpr int leaf = rgb(58, 140, 64);
inline constexpr int leaf_light = rgb(124, 196, 84);
inline constexpr int sand = rgb(214, 186, 120);
inline constexpr int water_dark = rgb(30, 70, 140);
inline constexpr int water = rgb(56, 120, 200);
inline constexpr int water_light = rgb(120, 190, 236);
inline constexpr int red_dark = rgb(130, 28, 36);
inline constexpr int red = rgb(206, 52, 52);
inline constexpr int orange = rgb(236, 132, 40);
inline constexpr int gold_dark = rgb(176, 120, 20);
inline constexpr int gold = rgb(246, 196, 52);
inline constexpr int gold_light = rgb(255, 236, 140);
inline constexpr int purple_dark = rgb(72, 36, 110);
inline constexpr int purple = rgb(136, 72, 196);
inline constexpr int pink = rgb(236, 120, 190);
inline constexpr int cyan = rgb(80, 220, 220);
inline constexpr int green_bright = rgb(96, 230, 110);

// Field nodes: minerals, strange trees and creatures.
inline constexpr int charcoal = rgb(44, 40, 48);
inline constexpr int rust = rgb(170, 84, 40);
inline constexpr int skin = rgb(236, 178, 132);
inline constexpr int olive = rgb(122, 124, 52);
inline constexpr int lime = rgb(178, 228, 64);
inline constexpr int teal = rgb(34, 138, 140);
inline constexpr int ice = rgb(196, 236, 250);
inline constexpr int navy = rgb(38, 42, 96);
inline constexpr int lilac = rgb(176, 136, 232);
inline constexpr int magenta = rgb(200, 48, 162);
inline constexpr int crimson = rgb(150, 18, 58);

}  // namespace art::pal

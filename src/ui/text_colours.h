#pragma once

// The colours of the boards' texts, as the game keeps them (blue, green, red from the high
// byte down).
namespace ui::text_colour {

inline constexpr int kGreen = 65280;  // what can be bought, owned or won
inline constexpr int kYellow = 65535;
inline constexpr int kOrange = 4235519;
inline constexpr int kSilver = 12632256;
inline constexpr int kPink = 16754163;
inline constexpr int kCyan = 16776960;

}  // namespace ui::text_colour

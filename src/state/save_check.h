#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Whether a text is a whole save of this game: the cloud copy before it may replace
// "saves.ini", and "saves.ini" itself at start-up. Every save the game writes holds every key
// of the table as a finite number, and no other kind of line.
namespace state {

inline constexpr std::size_t kMaxSaveTextBytes = std::size_t(1) << 20;

// Empty when the text is a whole save; otherwise why not, for the log.
std::string whole_save_problem(std::string_view text);

}  // namespace state

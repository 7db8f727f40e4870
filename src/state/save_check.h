#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Whether a text from elsewhere (the cloud copy) is a save of this game, before it may
// replace "saves.ini": every save the game writes holds every key of the table.
namespace state {

inline constexpr std::size_t kMaxSaveTextBytes = std::size_t(1) << 20;

// Empty when the text is a whole save; otherwise why not, for the log.
std::string whole_save_problem(std::string_view text);

}  // namespace state

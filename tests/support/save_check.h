#pragma once
#include <string>
#include <string_view>

namespace testing_support {

// What keeps a "saves.ini" text from being a whole save as the game writes it: what the game
// itself asks of a save (every key of the table a finite number), and every section and key in
// the order the file holds them. Empty when it is whole.
std::string whole_save_problem(std::string_view text);

}  // namespace testing_support

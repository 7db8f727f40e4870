#pragma once
#include <string>
#include <string_view>

namespace testing_support {

// What keeps a "saves.ini" text from being a whole save: every section and key of the save
// table, in the table's order, each with a finite number. Empty when it is whole.
std::string whole_save_problem(std::string_view text);

}  // namespace testing_support

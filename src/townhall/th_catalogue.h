#pragma once
#include <string>

// The book's fixed texts: every entry's name, the achievements' next-rank lines and the
// reward of each rank. The book reads them for the selected entry only.
namespace townhall {

// Entry ranges of the five tabs: achievements, pets, ores, trees, enemies.
inline constexpr int kTabs = 5;
inline constexpr int kTieredLast = 12;
inline constexpr int kAchievementLast = 37;

// The catalogue name of an entry; empty for a number that names none.
const std::string& entry_name(int entry);
// The two lines framing the next rank's target; for a one-off achievement the first line is
// the whole text. Empty outside 1-37.
const std::string& desc_line_1(int entry);
const std::string& desc_line_2(int entry);
// What reaching rank r of an achievement pays, as the book shows it; empty where there is
// no such rank.
const std::string& ach_reward(int entry, int rank);
const std::string& tab_title(int tab);

}  // namespace townhall

#pragma once
#include <filesystem>
#include <string>
#include <string_view>

struct GameState;

namespace platform {
class DebugLog;
class IniStore;
class Services;
}  // namespace platform

namespace state {

inline constexpr std::string_view kSaveFile = "saves.ini";
inline constexpr std::string_view kLocalFile = "local.ini";

// Which of the two files a save could not replace. A file that could not be written is left
// as it was before the save, never half-written.
struct SaveResult {
    bool saves_written = true;
    bool local_written = true;
    bool ok() const { return saves_written && local_written; }
};

// Writes every saved field into data_dir/saves.ini, in table order, then cloudtimer into
// data_dir/local.ini. Keys outside the table are not kept, so the file always holds exactly
// the table. A file that could not be written is named in the log; the player is not told.
SaveResult save(const GameState& g, const std::filesystem::path& data_dir,
                platform::DebugLog* log = nullptr);

// Reads every saved field from data_dir/saves.ini (its new-game value when the key is
// missing or not a finite number) and runs the load fix-ups between the reads. now_days is
// the clock of the load, the new-game value of the three timestamps. Writes no file and
// does not read local.ini.
void load(GameState& g, const std::filesystem::path& data_dir, double now_days);

// Sets exactly the saved fields to their new-game values; the timestamps take now_days.
void reset(GameState& g, double now_days);

// The same with the game's data folder, clock and log. Play saves go through
// state::save(Game&) of save_keeper.h, which guards an unreadable save and tells failures.
SaveResult save(const GameState& g, platform::Services& services);
void load(GameState& g, platform::Services& services);
void reset(GameState& g, platform::Services& services);

// The same as text, for the cloud copy, tests and benchmarks.
std::string save_text(const GameState& g);
void load_text(GameState& g, std::string_view text, double now_days);

// local.ini: the cloud-load cool-down, which stays on the device.
// A damaged "local.ini" is kept aside, named after the clock `now_days`, when one is given.
double read_cloud_timer(const std::filesystem::path& data_dir, double now_days = -1);
bool write_cloud_timer(double cloudtimer, const std::filesystem::path& data_dir,
                       platform::DebugLog* log = nullptr);

// The steps behind save and load, on an open store.
void write_saved_fields(platform::IniStore& ini, const GameState& g);
void read_saved_fields(const platform::IniStore& ini, GameState& g, double now_days);

}  // namespace state

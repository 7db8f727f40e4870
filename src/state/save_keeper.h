#pragma once
#include <filesystem>
#include <string>

#include "state/save_file.h"

namespace platform {
class Game;
}

// Keeps the player's save from ever being lost: a file that start-up cannot read is set
// aside before anything writes "saves.ini", and a save that fails is told, not only logged.
namespace state {

// What start-up found in "saves.ini".
enum class SaveFound {
    none,               // no file, or only blank space: a new game, nothing to tell
    sound,              // a whole save
    damaged,            // loads what it can, but some keys are missing, cut or not numbers
    nul_lines_dropped,  // lines holding a NUL byte were left out; the rest loads
    unreadable,         // cannot be read, or holds no key of the save table
};

struct SaveFileCheck {
    SaveFound found = SaveFound::none;
    std::string text;      // what to load
    std::string original;  // the file's bytes, for the copy set aside
    std::string problem;   // for the log and stderr
};

SaveFileCheck check_save_file(const std::filesystem::path& file);

// Whether this run may write "saves.ini", and what the player has been told. One per game,
// reached as game.extension<state::SaveKeeper>().
struct SaveKeeper {
    bool refused = false;        // an unreadable save could not be set aside: never write it
    bool failing = false;        // the last save failed
    bool failure_shown = false;  // the window has told of a failed save once
    bool end_anyway = false;     // the back key's save failed and was told: the next back ends
};

// "saves.ini.damaged-YYYYMMDD-HHMMSS" beside the file, with "-2", "-3"... when that is taken.
std::filesystem::path aside_name(const std::filesystem::path& file, double now_days);

// Removes what a save killed before its rename left behind: ".saves.ini.tmp-XXXXXX" and the
// like, for the game's own files only.
void remove_stale_temp_files(const std::filesystem::path& dir);

// Start-up's load: clears stale temporary files, sets an unreadable or damaged save aside
// (moved, or copied byte for byte, synced before anything can write the file) and tells the
// player, then loads what can be read.
void load_at_start(platform::Game& game);

// The save of play. Writes nothing while an unreadable save could not be set aside; a
// failure keeps the old file and is told on stderr and once in the window.
SaveResult save(platform::Game& game);

// The save before the game ends (the back key in the hub, the window's close, the system's
// end). Saves only once play has begun: before that the state holds nothing earned. A
// failure is told every time, on stderr and with `message` in the window, since the player
// is about to leave. True when nothing is lost.
bool save_before_end(platform::Game& game, const std::string& message);

// What the window says when the save before its close failed.
inline constexpr const char* kNotSavedAtClose =
    "The game could not be saved. Your last save is kept.";

}  // namespace state

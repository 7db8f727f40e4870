/*
 * Guards the player's save from launch to exit. At start-up the file is checked, a faulty one is
 * moved or copied aside, and what can still be read is loaded. Later saves pass through a shared
 * SaveKeeper: its refused flag, set when setting aside fails, blocks writing for the rest of the
 * run, while its other two flags limit how often a failure is told. The start-up load must
 * therefore come before the first save, which could otherwise replace a faulty file that has no
 * copy yet.
 */
#include "state/save_keeper.h"

#include <cctype>
#include <cstdio>
#include <string_view>
#include <system_error>

#include "platform/game.h"
#include "platform/games_service.h"
#include "platform/ini_store.h"
#include "state/finite_numbers.h"
#include "state/game_state.h"
#include "state/save_check.h"
#include "state/saved_fields.h"
#include "state/scene_ids.h"

namespace state {
namespace {

bool blank(std::string_view text) {
    for (unsigned char c : text)
        if (!std::isspace(c)) return false;
    return true;
}

// One known key is enough, whatever its value; this separates a damaged save from a file that
// holds nothing of a save.
bool holds_a_saved_key(std::string_view text) {
    platform::IniStore ini;
    ini.set_text(text);
    for (const SavedField& f : saved_fields())
        if (ini.has(f.section, f.key)) return true;
    return false;
}

// The game's own files, whose temporary copies a launch may clear.
constexpr std::string_view kOwnFiles[] = {
    kSaveFile,          kLocalFile,       "clock.ini",
    "leaderboards.ini", "cloud_save.ini", "cloud_save_description.txt",
};

// mkstemp's ".tmp-" and six letters and digits at the end of `name`.
bool ends_in_temp_part(std::string_view name) {
    constexpr std::string_view tmp = ".tmp-";
    // The length test must come first: for a name shorter than 11 characters the subtraction would
    // wrap around and substr would throw.
    if (name.size() < tmp.size() + 6 ||
        name.substr(name.size() - 6 - tmp.size(), tmp.size()) != tmp)
        return false;
    for (char c : name.substr(name.size() - 6))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

// The temporary files of the game's own files and of the copies it sets aside of them.
bool is_stale_temp(const std::string& name) {
    // Both accepted shapes need the temporary ending, so ".saves.ini.damaged-1.tmp-Ab12Cd" matches
    // but the same name without ".tmp-Ab12Cd" does not, and a finished copy under such a name
    // stays.
    for (std::string_view own : kOwnFiles) {
        const std::string prefix = platform::temp_file_prefix(std::filesystem::path(own));
        // Built up in place: g++ 12 warns of a false overlap in "." + std::string&&.
        std::string aside = ".";
        aside += own;
        aside += ".damaged-";
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0 &&
            ends_in_temp_part(name))
            return true;
        if (name.compare(0, aside.size(), aside) == 0 && ends_in_temp_part(name)) return true;
    }
    return false;
}

// Said on stderr and in the game's message box, and kept in the debug log.
void tell(platform::Services& services, const std::string& detail, const std::string& message) {
    std::fprintf(stderr, "morvask: %s\n", detail.c_str());
    services.log().write(detail);
    services.device().show_message(message);
}

// An unreadable file is renamed, which works even when its contents could not be read, and leaves
// the place free for a new game. A damaged one stays where it is and its original bytes, not the
// cleaned text, are written to the copy.
void set_aside(platform::Game& game, const std::filesystem::path& file, const SaveFileCheck& c) {
    auto& services = game.services();
    auto& keeper = game.extension<SaveKeeper>();
    const auto aside = aside_name(file, services.clock().now_days());
    std::error_code ec;
    if (c.found == SaveFound::unreadable) {
        std::filesystem::rename(file, aside, ec);
        if (!ec) platform::sync_folder(file.parent_path());
    } else if (!platform::write_text_file_atomic(aside, c.original)) {
        ec = std::make_error_code(std::errc::io_error);
    }
    const std::string name = aside.filename().string();
    if (ec) {
        // From here on save() returns before touching the disk, so the only copy of the file
        // cannot be overwritten in this run.
        keeper.refused = true;
        tell(services,
             file.string() + " " + c.problem + " and could not be kept aside (" + ec.message() +
                 "); nothing will be saved in this run",
             "Your save could not be read or kept aside. Nothing will be saved until it is "
             "mended, so it is not lost.");
    } else if (c.found == SaveFound::unreadable) {
        tell(services, file.string() + " " + c.problem + "; moved to " + aside.string(),
             "Your save could not be read, so a new game begins. The old file is kept as " + name +
                 ".");
    } else {
        tell(services, file.string() + " " + c.problem + "; a copy is kept as " + aside.string(),
             "Part of your save was damaged and is lost. A copy of the file is kept as " + name +
                 ".");
    }
}

}  // namespace

SaveFileCheck check_save_file(const std::filesystem::path& file) {
    SaveFileCheck c;
    platform::FileRead r = platform::read_whole_file(file);
    if (r.status == platform::FileRead::Status::missing) return c;
    if (r.status == platform::FileRead::Status::unreadable) {
        c.found = SaveFound::unreadable;
        c.problem = "could not be read: " + r.error;
        return c;
    }
    // A file of white space counts as no save, just like a missing one: nothing is set aside and
    // no message appears.
    if (blank(r.text)) return c;
    const bool had_nul = r.text.find('\0') != std::string::npos;
    c.text = had_nul ? platform::without_nul_lines(r.text) : r.text;
    // The move empties r.text, so the NUL search and the cleaned text have to be made before it.
    c.original = std::move(r.text);
    if (!holds_a_saved_key(c.text)) {
        c.found = SaveFound::unreadable;
        c.problem = "holds no saved value";
        // With the text cleared, load_at_start gives every saved field its new-game value.
        c.text.clear();
    } else if (had_nul) {
        // Decided before the whole-save check, so a file that lost lines to NUL bytes is reported
        // this way even if keys are missing too. Either result makes set_aside write a copy.
        c.found = SaveFound::nul_lines_dropped;
        c.problem = "has lines with NUL bytes, which were left out";
    } else if (std::string why = whole_save_problem(c.text); !why.empty()) {
        // Torn, or a letter in a number: what it holds still loads, but the next save would
        // write the lost keys' new-game values over the only copy of them.
        c.found = SaveFound::damaged;
        c.problem = "is not a whole save (it " + why + ")";
    } else {
        c.found = SaveFound::sound;
    }
    return c;
}

std::filesystem::path aside_name(const std::filesystem::path& file, double now_days) {
    return platform::aside_path(file, platform::Clock::stamp(now_days));
}

// Best effort: a folder that cannot be listed ends the loop, and a file that cannot be removed is
// passed over without a word.
void remove_stale_temp_files(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::directory_iterator it(dir, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code type_ec;
        if (!it->is_regular_file(type_ec) || !is_stale_temp(it->path().filename().string()))
            continue;
        std::error_code rm_ec;
        std::filesystem::remove(it->path(), rm_ec);
    }
}

void load_at_start(platform::Game& game) {
    auto& services = game.services();
    const auto file = services.data_dir() / kSaveFile;
    remove_stale_temp_files(services.data_dir());
    const SaveFileCheck c = check_save_file(file);
    if (c.found != SaveFound::none && c.found != SaveFound::sound) set_aside(game, file, c);
    // The scores were read with the services; a damaged file is told with the save's news.
    if (const std::string& n = services.games().damaged_notice(); !n.empty())
        services.device().show_message(n);
    // Loads the text already checked instead of reading the file again, which may have been moved
    // by now.
    load_text(game.state(), c.text, services.clock().now_days());
}

namespace {

void say_not_saved(const platform::Services& services) {
    std::fprintf(stderr, "morvask: could not save in %s; the previous save is kept\n",
                 services.data_dir().c_str());
}

}  // namespace

SaveResult save(platform::Game& game) {
    auto& keeper = game.extension<SaveKeeper>();
    auto& services = game.services();
    // Both parts are reported as unwritten; the player was already told when the flag was set.
    if (keeper.refused) return {false, false};
    // Has to precede the write, because the file save keeps the old "saves.ini" if any saved field
    // is not finite.
    keep_finite(game);
    const SaveResult r = save(game.state(), services);
    if (r.ok()) {
        // Lets a later failure be printed on stderr again. failure_shown is left alone, so the
        // message box does not come back.
        keeper.failing = false;
        return r;
    }
    // Autosaves come every half minute; a lasting failure is told once, not every time.
    if (!keeper.failing) {
        say_not_saved(services);
        if (!keeper.failure_shown)
            services.device().show_message("The game could not be saved. Your last save is kept.");
        keeper.failure_shown = true;
    }
    keeper.failing = true;
    return r;
}

// True means the game may end without a warning: the save succeeded, or the current scene is not a
// play scene and nothing needed saving. Otherwise the given message is shown.
bool save_before_end(platform::Game& game, const std::string& message) {
    if (!scenes::is_play_scene(game.world().scene_index())) return true;
    auto& keeper = game.extension<SaveKeeper>();
    auto& services = game.services();
    if (!keeper.refused) {
        const bool told = keeper.failing, shown = keeper.failure_shown;
        // Quietly: the message below is the one for this moment.
        keeper.failure_shown = true;
        if (save(game).ok()) {
            // No box was shown, so the flag gets its old value back and a later autosave failure
            // can still be told. After a failure it stays set, since the message below tells the
            // player.
            keeper.failure_shown = shown;
            return true;
        }
        // save() prints its stderr line only for the first failure in a row; if saving was already
        // failing, the line is printed here, so this attempt leaves exactly one.
        if (told) say_not_saved(services);
    } else {
        say_not_saved(services);
    }
    services.device().show_message(message);
    return false;
}

}  // namespace state

// A whole game started on arbitrary bytes as its "saves.ini": it loads, plays 60 frames with a
// few taps and saves; whatever it wrote must be a whole save that loads again.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include <unistd.h>

#include "app/game_setup.h"
#include "platform/canvas.h"
#include "platform/game.h"
#include "state/save_keeper.h"
#include "support/save_check.h"

namespace {

namespace fs = std::filesystem;

// Aborts rather than asserts, so a broken rule still stops the fuzzer in a build with NDEBUG.
void check(bool ok) {
    if (!ok) std::abort();
}

// Made once per process and reused for each input; the process id in the name keeps fuzzers
// running side by side out of each other's files.
const fs::path& folder() {
    static const fs::path dir = [] {
        fs::path d =
            fs::temp_directory_path() / ("morvask-road-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(d);
        return d;
    }();
    return dir;
}

// A file that cannot be opened gives an empty string, not an error.
std::string file_text(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path& dir = folder();
    std::error_code ec;
    // Empties the folder first, so nothing an earlier input left behind can change how this one
    // loads.
    for (const auto& e : fs::directory_iterator(dir, ec)) fs::remove_all(e.path(), ec);
    // The stream is a temporary: it closes at the end of this statement, so the bytes are in the
    // file before the game starts.
    std::ofstream(dir / "saves.ini", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));

    platform::GameConfig cfg;
    cfg.services.data_dir = dir;
    // With the seed and the clock fixed, a failing input can be replayed under the same
    // conditions.
    cfg.services.seed = 1;
    cfg.services.clock = "2026-06-01T10:00:00";
    cfg.services.headless = true;
    auto game = game::make_game(cfg);
    game::boot(*game);
    platform::NullCanvas canvas(game->sprites(), game->fonts());
    for (int frame = 1; frame <= 60; ++frame) {
        platform::InputSnapshot in;
        in.screen_x = 300;
        in.screen_y = 462;
        // Presses on frames 10, 30 and 50, each released one frame later at the same point.
        in.pressed = in.held = frame % 20 == 10;  // the agreement, then wherever it lands
        in.released = frame % 20 == 11;
        game->frame(in, canvas);
    }
    const bool written = state::save(*game).saves_written;
    // The game is destroyed before the file is read, so the checks see what a finished run leaves
    // on disk.
    game.reset();

    const fs::path file = dir / "saves.ini";
    if (written) {
        check(testing_support::whole_save_problem(file_text(file)).empty());
        check(state::check_save_file(file).found == state::SaveFound::sound);
    }
    return 0;
}

// The executable: a window at 30 frames per second, or a headless run for tests and
// screenshots.
#include <SDL2/SDL.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "app/runner.h"
#include "platform/window_fit.h"

namespace {

// An empty variable counts as unset. With XDG_DATA_HOME empty and HOME=/home/me the folder is
// /home/me/.local/share/morvask; with neither set it is .morvask under the working directory.
std::filesystem::path default_data_dir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "morvask";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/morvask";
    return std::filesystem::path(".morvask");
}

// The count of --frames; false, having said why, when it is not a count of frames.
bool frame_count(const std::string& text, int& frames) {
    const char* end = text.data() + text.size();
    // from_chars skips no spaces, takes no plus sign and stops at the first character that does
    // not fit: "12x" yields 12 with ptr on the x, which the end check below turns down.
    auto [ptr, ec] = std::from_chars(text.data(), end, frames);
    // A huge negative number is out of range too, but "at most" would mislead there, so it falls
    // through to the second message.
    if (ec == std::errc::result_out_of_range && !text.empty() && text[0] != '-') {
        std::fprintf(stderr, "frames must be at most %d\n", std::numeric_limits<int>::max());
        return false;
    }
    if (ec != std::errc() || ptr != end || frames < 1) {
        std::fprintf(stderr, "frames must be a whole number of 1 or more\n");
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    app::Options opt;
    std::string data_dir;
    CLI::App cli{"Morvask, an idle mining game."};
    cli.add_flag("--headless", opt.headless, "Run without a window, as fast as possible");
    // Kept as text so that frame_count words the errors itself.
    std::string frames;
    cli.add_option("--frames", frames, "Stop after this many frames (1 or more)")->type_name("N");
    cli.add_option("--script", opt.script, "Play input from a script of `FRAME ACTION ARGS` lines")
        ->check(CLI::ExistingFile);
    cli.add_option("--screenshot", opt.screenshot, "Write a PNG of the last frame");
    cli.add_option("--seed", opt.seed, "Fix the random sequence");
    cli.add_option("--clock", opt.clock, "Pin the clock to YYYY-MM-DDTHH:MM:SS at the first frame");
    cli.add_option("--data-dir", data_dir, "Folder for saves (default: XDG data folder)");
    cli.add_option("--scale", opt.scale,
                   "Window size as a multiple of 360 x 640, lowered to fit the display "
                   "(default: the largest that fits)")
        ->check(CLI::Range(1, platform::kMaxWindowScale));
    cli.add_flag("--verbose", opt.verbose, "Print the debug log");
    // The macro returns from main on a parse error or --help, so what follows runs only with
    // options that passed their checks.
    CLI11_PARSE(cli, argc, argv);
    // Asks whether the option was given, not whether the text is empty: without it opt.frames
    // keeps its default, while an empty value is refused.
    if (cli.count("--frames") && !frame_count(frames, opt.frames)) return 2;

    opt.data_dir = data_dir.empty() ? default_data_dir() : std::filesystem::path(data_dir);
    // The script is read whole here, and the session parses the text later, before the game is
    // made.
    if (!opt.script.empty()) {
        std::ifstream in(opt.script);
        std::stringstream ss;
        ss << in.rdbuf();
        opt.script_text = ss.str();
    }
    // The session keeps a reference to opt, which lives in main until the run returns its exit
    // code.
    return opt.headless ? app::run_headless(opt) : app::run_window(opt);
}

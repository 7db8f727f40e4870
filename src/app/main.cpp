// The executable: a window at 30 frames per second, or a headless run for tests and
// screenshots.
#include <SDL2/SDL.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/runner.h"

namespace {

std::filesystem::path default_data_dir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "morvask";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/morvask";
    return std::filesystem::path(".morvask");
}

}  // namespace

int main(int argc, char** argv) {
    app::Options opt;
    std::string data_dir;
    CLI::App cli{"Morvask, an idle mining game."};
    cli.add_flag("--headless", opt.headless, "Run without a window, as fast as possible");
    cli.add_option("--frames", opt.frames, "Stop after this many frames (0 = run on)")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--script", opt.script, "Play input from a script of `FRAME ACTION ARGS` lines")
        ->check(CLI::ExistingFile);
    cli.add_option("--screenshot", opt.screenshot, "Write a PNG of the last frame");
    cli.add_option("--seed", opt.seed, "Fix the random sequence");
    cli.add_option("--clock", opt.clock, "Pin the clock to YYYY-MM-DDTHH:MM:SS at the first frame");
    cli.add_option("--data-dir", data_dir, "Folder for saves (default: XDG data folder)");
    cli.add_option("--scale", opt.scale, "Window size as a multiple of 360 x 640")
        ->check(CLI::Range(1, 8));
    cli.add_flag("--verbose", opt.verbose, "Print the debug log");
    CLI11_PARSE(cli, argc, argv);

    opt.data_dir = data_dir.empty() ? default_data_dir() : std::filesystem::path(data_dir);
    if (!opt.script.empty()) {
        std::ifstream in(opt.script);
        std::stringstream ss;
        ss << in.rdbuf();
        opt.script_text = ss.str();
    }
    return opt.headless ? app::run_headless(opt) : app::run_window(opt);
}

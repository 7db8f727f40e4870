#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace app {

struct Options {
    bool headless = false;
    int frames = 0;
    std::string script;
    std::string script_text;
    std::string screenshot;
    uint64_t seed = 0;
    std::string clock;
    std::filesystem::path data_dir;
    int scale = 0;  // of the window; 0: the largest that fits the display
    bool verbose = false;
};

int run_headless(const Options& opt);
int run_window(const Options& opt);

}  // namespace app

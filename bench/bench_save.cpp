// save and load of a full saves.ini; each runs on the autosave timer and must stay far
// below a frame (33 ms).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "state/game_state.h"
#include "state/save_file.h"
#include "state/saved_fields.h"

namespace {

constexpr double kNow = 20514.5;

// A game well into play, with every value long and awkward to print.
std::unique_ptr<GameState> played_game() {
    auto g = std::make_unique<GameState>();
    state::reset(*g, kNow);
    double v = 1.2345678901234567e30;
    for (const auto& f : state::saved_fields()) f.ref(*g) = (v *= 1.0000001);
    return g;
}

class Folder {
  public:
    Folder()
        : path_(std::filesystem::temp_directory_path() /
                ("morvask-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

void BM_SaveText(benchmark::State& st) {
    auto g = played_game();
    for (auto _ : st) benchmark::DoNotOptimize(state::save_text(*g));
}
BENCHMARK(BM_SaveText)->Unit(benchmark::kMicrosecond);

void BM_LoadText(benchmark::State& st) {
    const std::string text = state::save_text(*played_game());
    auto g = std::make_unique<GameState>();
    for (auto _ : st) {
        state::load_text(*g, text, kNow);
        benchmark::DoNotOptimize(g->money);
    }
}
BENCHMARK(BM_LoadText)->Unit(benchmark::kMicrosecond);

// Through the disk: the atomic replace syncs both files, which dominates on most disks.
void BM_SaveFiles(benchmark::State& st) {
    Folder dir;
    auto g = played_game();
    for (auto _ : st) benchmark::DoNotOptimize(state::save(*g, dir.path()).ok());
}
BENCHMARK(BM_SaveFiles)->Unit(benchmark::kMicrosecond);

void BM_LoadFile(benchmark::State& st) {
    Folder dir;
    state::save(*played_game(), dir.path());
    auto g = std::make_unique<GameState>();
    for (auto _ : st) {
        state::load(*g, dir.path(), kNow);
        benchmark::DoNotOptimize(g->money);
    }
}
BENCHMARK(BM_LoadFile)->Unit(benchmark::kMicrosecond);

}  // namespace

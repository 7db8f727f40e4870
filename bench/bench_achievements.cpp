// The achievement checks of one frame, in a mine with every counter short of its next mark, so
// that all 37 are tested and none is granted; they run every frame, so should stay well below
// 0.02 ms.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/game_setup.h"
#include "platform/game.h"
#include "scene/achievements.h"
#include "state/game_state.h"
#include "state/scene_ids.h"

namespace {

void BM_AchievementChecksOfOneFrame(benchmark::State& state) {
    platform::GameConfig cfg;
    cfg.services.data_dir = std::filesystem::temp_directory_path() / "morvask-bench-achievements";
    cfg.services.clock = "2026-03-02T12:00:00";
    auto game = game::make_game(cfg);
    game::boot(*game);
    platform::RecordingCanvas canvas(game->sprites(), game->fonts());
    game->frame({}, canvas);
    auto& w = game->world();
    w.start_scene(scenes::mine(14));
    GameState& g = game->state();
    g.cave_floor = 9;
    g.depleted_ore_total = 99;
    g.playtime = 7000;
    for (int k = 1; k <= 49; ++k) g.collected_enemy_[k] = k % 2;
    for (int i = 0; i < 5; ++i) game->frame({}, canvas);
    for (auto _ : state) {
        scene::check_achievements(w, g);
        benchmark::DoNotOptimize(g.premiummoney);
    }
    state.counters["ranks"] = g.shopth_item_level_[1];
}

}  // namespace

BENCHMARK(BM_AchievementChecksOfOneFrame);

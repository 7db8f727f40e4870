// The daily-mine controller's creation over the placed floor: re-typing every node on the five
// areas, multiplying every stack and the stairs' arrow. Floor 17 multiplies the hit points too.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/game_setup.h"
#include "state/game_state.h"
#include "state/scene_ids.h"

namespace {

void BM_DailyMineController(benchmark::State& state) {
    platform::GameConfig cfg;
    cfg.services.data_dir = std::filesystem::temp_directory_path() / "morvask-bench-daily";
    cfg.services.clock = "2026-03-02T12:00:00";
    auto game = game::make_game(cfg);
    game::boot(*game);
    platform::NullCanvas none(game->sprites(), game->fonts());
    game->world().start_scene(scenes::rm_main);
    game->frame({}, none);
    for (auto _ : state) {
        // A fresh floor each time, as the stairs make it; the scene start makes its own
        // controller, the one timed is made over the same placed nodes.
        state.PauseTiming();
        game->state().cave_floor = 17;
        game->world().start_scene(scenes::rm_mine_DAILY);
        state.ResumeTiming();
        game->world().create("dailymine_controller", 0, 0);
    }
}
BENCHMARK(BM_DailyMineController)->Unit(benchmark::kMicrosecond);

}  // namespace

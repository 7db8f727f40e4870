// One full floor of a mine: clearing, flowers, stairs, 350 node tries, walls, grid, arrows.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/game_setup.h"
#include "field/floor.h"
#include "field/path_obstacles.h"
#include "state/game_state.h"
#include "state/scene_ids.h"

namespace {

void BM_MineFloor(benchmark::State& state) {
    platform::GameConfig cfg;
    cfg.services.data_dir = std::filesystem::temp_directory_path() / "morvask-bench-floor";
    cfg.services.clock = "2026-03-02T12:00:00";
    auto game = game::make_game(cfg);
    game::boot(*game);
    platform::NullCanvas none(game->sprites(), game->fonts());
    game->frame({}, none);
    platform::SceneDef s;
    s.index = scenes::mine(7);
    s.width = 1792;
    s.height = 1920;
    s.placements = {{"stairs_down", 64, 64}};
    game->world().add_scene(s);
    game->world().start_scene(s.index);
    game->state().ukkox = 896;
    game->state().ukkoy = 960;
    field::make_scene_grid(game->world());
    for (auto _ : state) {
        field::create_floor(game->world());
        // Let a frame release the previous floor, as the next scene start would.
        state.PauseTiming();
        game->frame({}, none);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MineFloor)->Unit(benchmark::kMillisecond);

}  // namespace

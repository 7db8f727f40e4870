// One frame of a generated mine with the player walled in, so the pet asks for a way to them
// and fails four path queries every frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>

#include "app/game_setup.h"
#include "field/path_obstacles.h"
#include "platform/game.h"
#include "player/pet_follower.h"
#include "player/ukko.h"
#include "state/game_state.h"
#include "state/scene_ids.h"

namespace {

void BM_MineFrameWithTheFollowerBoxedIn(benchmark::State& state) {
    platform::GameConfig cfg;
    cfg.services.data_dir = std::filesystem::temp_directory_path() / "morvask-bench-follower";
    cfg.services.clock = "2026-03-02T12:00:00";
    auto game = game::make_game(cfg);
    game::boot(*game);
    platform::NullCanvas canvas(game->sprites(), game->fonts());
    game->frame({}, canvas);
    auto& w = game->world();
    w.start_scene(scenes::mine(7));
    game->frame({}, canvas);
    const ukko* me = w.first<ukko>();
    pet* follower = w.first<pet>();
    if (!me || !follower) {
        state.SkipWithError("no player or pet");
        return;
    }
    // The cells beside the player stay free, closed in by test ores (walls fall to the
    // excavator every new game owns) so that only a cut corner would reach them; the pet
    // waits outside, diagonally past the top one.
    const double cx = std::floor(me->x / 32) * 32, cy = std::floor(me->y / 32) * 32;
    const int ring[8][2] = {{0, -2}, {-1, -1}, {1, -1}, {-2, 0}, {2, 0}, {-1, 1}, {1, 1}, {0, 2}};
    const platform::Box around{cx - 96, cy - 96, 224, 224};
    for (platform::Entity* e : w.all_named({"ore_1", "ore_2", "tree_1", "enemy", "wall"}, true))
        if (e->bbox().overlaps(around)) e->destroy();
    for (const auto& r : ring) w.create("ore_2", cx + r[0] * 32, cy + r[1] * 32);
    field::rebuild_path_grid(w, field::Obstacles::all);
    follower->x = cx - 32 + 16;
    follower->y = cy - 64 + 16;
    game->frame({}, canvas);
    for (auto _ : state) game->frame({}, canvas);
    if (!follower->askedtomove || !follower->at_rest()) state.SkipWithError("the pet got through");
}
BENCHMARK(BM_MineFrameWithTheFollowerBoxedIn)->Unit(benchmark::kMicrosecond);

}  // namespace

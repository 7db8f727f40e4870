// A mine frame with the ores mode steering: the nearest ore, its four sides asked of the
// path-finder every frame, the walk restarted; drawn on a null canvas so only the rules count.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/game_setup.h"
#include "field/nodes.h"
#include "platform/game.h"
#include "player/ukko.h"
#include "state/game_state.h"
#include "state/scene_ids.h"

namespace {

void BM_MineFrameWithOresModeSteering(benchmark::State& state) {
    platform::GameConfig cfg;
    cfg.services.data_dir = std::filesystem::temp_directory_path() / "morvask-bench-automine";
    cfg.services.clock = "2026-03-02T12:00:00";
    auto game = game::make_game(cfg);
    game::boot(*game);
    platform::NullCanvas canvas(game->sprites(), game->fonts());
    game->frame({}, canvas);
    GameState& g = game->state();
    g.eula_accepted = 1;
    g.tutorial_level = 11;
    auto& w = game->world();
    w.start_scene(scenes::mine(7));
    for (int i = 0; i < 5; ++i) game->frame({}, canvas);
    // Ores that never break: the player walks to the nearest and works it, and the steering
    // asks for the four sides again in every frame.
    w.each<ore_1>([](ore_1& o) { o.rec.hp_max = o.rec.hp_cur = 1e12; });
    g.automineore = 1;
    double working = 0;
    for (auto _ : state) {
        game->frame({}, canvas);
        if (const ukko* u = w.first<ukko>()) working += u->mining;
    }
    state.counters["working_share"] = working / double(state.iterations());
}
BENCHMARK(BM_MineFrameWithOresModeSteering)->Unit(benchmark::kMicrosecond);

}  // namespace

// The game logic of a busy mine frame: mine 7 with the whole HUD, the player working and
// automatic trading selling, drawn on a null canvas so only the rules are timed.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/game_setup.h"
#include "field/nodes.h"
#include "platform/game.h"
#include "player/ukko.h"
#include "state/game_state.h"
#include "state/scene_ids.h"

namespace {

void BM_BusyMineLogic(benchmark::State& state) {
    platform::GameConfig cfg;
    cfg.services.data_dir = std::filesystem::temp_directory_path() / "morvask-bench-busy";
    cfg.services.clock = "2026-03-02T12:00:00";
    auto game = game::make_game(cfg);
    game::boot(*game);
    platform::NullCanvas canvas(game->sprites(), game->fonts());
    game->frame({}, canvas);
    GameState& g = game->state();
    g.eula_accepted = 1;
    g.tutorial_level = 11;  // every HUD control shows
    g.auto_sell = 1;
    g.ores = g.lumber = g.leather = 1e6;
    game->world().start_scene(scenes::mine(7));
    int frame = 0;
    for (auto _ : state) {
        platform::InputSnapshot in;
        if (++frame % 60 == 1) {
            auto& w = game->world();
            if (auto* u = w.first<ukko>())
                if (auto* o = w.nearest<ore_1>(u->x, u->y)) {
                    in.released = true;
                    in.screen_x = o->x + 10 - w.camera().x;
                    in.screen_y = o->y + 10 - w.camera().y;
                }
        }
        game->frame(in, canvas);
    }
    state.counters["frames_per_s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BusyMineLogic)->Unit(benchmark::kMicrosecond);

}  // namespace

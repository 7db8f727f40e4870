// One frame of a generated mine with the player walking to ores and hitting them.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/game_setup.h"
#include "field/nodes.h"
#include "platform/game.h"
#include "player/ukko.h"
#include "state/game_state.h"
#include "state/scene_ids.h"

namespace {

void BM_MineFrameWithPlayerAtWork(benchmark::State& state) {
    platform::GameConfig cfg;
    cfg.services.data_dir = std::filesystem::temp_directory_path() / "morvask-bench-mine";
    cfg.services.clock = "2026-03-02T12:00:00";
    auto game = game::make_game(cfg);
    game::boot(*game);
    platform::RecordingCanvas canvas(game->sprites(), game->fonts());
    game->frame({}, canvas);
    game->world().start_scene(scenes::mine(7));
    int frame = 0;
    for (auto _ : state) {
        // Every 60 frames, tap the ore nearest to the player.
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
}
BENCHMARK(BM_MineFrameWithPlayerAtWork)->Unit(benchmark::kMicrosecond);

}  // namespace

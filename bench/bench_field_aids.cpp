// The direction arrows' draw over a whole generated mine floor with every arrow item owned;
// it runs every frame, so it should stay far below 0.05 ms.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/game_setup.h"
#include "field/nodes.h"
#include "platform/game.h"
#include "player/field_aids.h"
#include "state/game_state.h"
#include "state/item_ids.h"
#include "state/scene_ids.h"

namespace {

void BM_ArrowsOverAFullMineFloor(benchmark::State& state) {
    platform::GameConfig cfg;
    cfg.services.data_dir = std::filesystem::temp_directory_path() / "morvask-bench-arrows";
    cfg.services.clock = "2026-03-02T12:00:00";
    auto game = game::make_game(cfg);
    game::boot(*game);
    platform::RecordingCanvas canvas(game->sprites(), game->fonts());
    game->frame({}, canvas);
    GameState& g = game->state();
    g.shop1_item_level_[item::shop1::treasure_map] = 1;
    g.shop2_item_level_[item::shop2::gps] = 1;
    auto& w = game->world();
    w.start_scene(scenes::mine(12));
    // A lucky floor: twenty nodes of the rare kinds and five amber barrels besides.
    for (int i = 0; i < 25; ++i) {
        node_base* n = i < 20 ? static_cast<node_base*>(w.create<ore_1>(64 + 64 * i, 1792))
                              : static_cast<node_base*>(w.create<enemy>(64 + 96 * i, 32));
        (i < 20 ? n->rec.ore_id : n->rec.enemy_id) = i < 20 ? 40 + i % 2 : 999;
        n->fill_record();
        if (auto* m = static_cast<arrow_marker*>(w.find(n->nearest)))
            m->ore_id = i < 20 ? 40 + i % 2 : 999;
    }
    for (int i = 0; i < 20; ++i) game->frame({}, canvas);  // the far nodes culled
    auto* arrows = w.first<ukko_arrows>();
    if (!arrows) {
        state.SkipWithError("no arrows in the mine");
        return;
    }
    for (auto _ : state) {
        canvas.begin_frame(0);
        arrows->draw(canvas);
        benchmark::DoNotOptimize(canvas.calls().size());
    }
    state.counters["markers"] = w.count<arrow_marker>();
    state.counters["arrows"] = double(canvas.calls().size());
}
BENCHMARK(BM_ArrowsOverAFullMineFloor)->Unit(benchmark::kMicrosecond);

}  // namespace

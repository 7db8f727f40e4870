// A mine frame with the player hitting an ore every frame, its splash reaching the
// neighbours and its laser the cells behind, drawn on a null canvas so only the rules count.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/game_setup.h"
#include "field/nodes.h"
#include "platform/game.h"
#include "player/ukko.h"
#include "state/game_state.h"
#include "state/item_ids.h"
#include "state/prices.h"
#include "state/scene_ids.h"

namespace {

// The ore with a free cell south of it and the most ores beside and behind it.
ore_1* busiest_ore(platform::World& w) {
    ore_1* best = nullptr;
    int best_n = -1;
    auto taken = [&w](double x, double y) {
        return w.at_point_any<ore_1, tree_1, enemy>(x + 1, y + 1) != nullptr;
    };
    w.each<ore_1>([&](ore_1& o) {
        if (taken(o.x, o.y + 32)) return;
        int n = 0;
        for (auto [dx, dy] : {std::pair{-32, 0}, {32, 0}, {0, -32}, {0, -64}, {0, -96}, {0, -128}})
            n += w.at_point<ore_1>(o.x + dx + 1, o.y + dy + 1) != nullptr;
        if (n > best_n) {
            best = &o;
            best_n = n;
        }
    });
    return best;
}

void BM_MineFrameWithSplashAndLaser(benchmark::State& state) {
    platform::GameConfig cfg;
    cfg.services.data_dir = std::filesystem::temp_directory_path() / "morvask-bench-splash";
    cfg.services.clock = "2026-03-02T12:00:00";
    auto game = game::make_game(cfg);
    game::boot(*game);
    platform::NullCanvas canvas(game->sprites(), game->fonts());
    game->frame({}, canvas);
    GameState& g = game->state();
    g.eula_accepted = 1;
    g.tutorial_level = 11;
    g.shop2_item_level_[item::shop2::drill] = 1;
    g.shop3_item_level_[item::shop3::ore_laser] = 1;
    g.shop3_item_level_[item::shop3::piercing_strikes] = 1;
    g.ukko_speed_dig = 1e6;  // a handle fast enough for a hit every frame
    auto& w = game->world();
    w.start_scene(scenes::mine(7));
    for (int i = 0; i < 5; ++i) game->frame({}, canvas);
    scene::price_craft(g);
    ore_1* target = busiest_ore(w);
    ukko* me = w.first<ukko>();
    if (!target || !me) {
        state.SkipWithError("no ore to work");
        return;
    }
    // Nothing in reach breaks, so every frame hits the same cluster.
    w.each<ore_1>([](ore_1& o) { o.rec.hp_max = o.rec.hp_cur = 1e12; });
    me->path.stop();
    me->x = target->x + 16;
    me->y = target->y + 48;
    me->target_x = target->x;
    me->target_y = target->y;
    double hits = 0;
    for (auto _ : state) {
        const double before = target->rec.hp_cur;
        game->frame({}, canvas);
        hits += target->rec.hp_cur < before;
    }
    state.counters["hits_per_frame"] = hits / double(state.iterations());
}
BENCHMARK(BM_MineFrameWithSplashAndLaser)->Unit(benchmark::kMicrosecond);

}  // namespace

// One frame of the open gold shop on page 2, with a release over an icon every frame so the
// selection, the pulse and the info block all run; without pixels it should stay under
// 0.1 ms.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/game_setup.h"
#include "platform/game.h"
#include "shops/gold_shop.h"
#include "state/game_state.h"
#include "state/scene_ids.h"

namespace {

void BM_OpenGoldShopFrame(benchmark::State& state) {
    platform::GameConfig cfg;
    cfg.services.data_dir = std::filesystem::temp_directory_path() / "morvask-bench-shop";
    cfg.services.clock = "2026-03-02T12:00:00";
    auto game = game::make_game(cfg);
    game::boot(*game);
    platform::NullCanvas canvas(game->sprites(), game->fonts());
    game->frame({}, canvas);
    GameState& g = game->state();
    g.tutorial_level = 11;
    g.daily_reward_claimed = 1;
    g.daily_reward_claimed_last_time = game->services().clock().weekday();
    game->world().start_scene(scenes::rm_shop1);
    for (int i = 0; i < 30; ++i) game->frame({}, canvas);
    namespace place = shops::place;
    platform::InputSnapshot tap;
    tap.released = true;
    tap.screen_x = place::arrow_right_x;
    tap.screen_y = place::arrow_y;
    game->frame(tap, canvas);
    for (int i = 0; i < 20; ++i) game->frame({}, canvas);
    tap.screen_x = place::slot_x(2);
    tap.screen_y = place::slot_y(2);
    const auto* panel = game->world().first<shop_tausta_1>();
    if (!panel || panel->page != 2) {
        state.SkipWithError("the gold shop is not on page 2");
        return;
    }
    for (auto _ : state) {
        game->frame(tap, canvas);
        benchmark::DoNotOptimize(panel->item_selected);
    }
    state.counters["selected"] = panel->item_selected;
}
BENCHMARK(BM_OpenGoldShopFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

// One frame of the open legacy shop on its hats' page with a hat worn, and a release over an
// icon every frame, so the live lines, the prices, the selection, the owned line, the
// button and the star all run; without pixels it should stay under 0.1 ms.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/game_setup.h"
#include "platform/game.h"
#include "shops/legacy_shop.h"
#include "state/game_state.h"
#include "state/scene_ids.h"

namespace {

void BM_OpenLegacyShopFrame(benchmark::State& state) {
    platform::GameConfig cfg;
    cfg.services.data_dir = std::filesystem::temp_directory_path() / "morvask-bench-legacy";
    cfg.services.clock = "2026-03-02T12:00:00";
    auto game = game::make_game(cfg);
    game::boot(*game);
    platform::NullCanvas canvas(game->sprites(), game->fonts());
    game->frame({}, canvas);
    GameState& g = game->state();
    g.tutorial_level = 11;
    g.daily_reward_claimed = 1;
    g.daily_reward_claimed_last_time = game->services().clock().weekday();
    g.shop2_item_level_[40] = 1;
    g.hat_equipped = 40;
    g.legacy = 1e9;
    game->world().start_scene(scenes::shop(2));
    for (int i = 0; i < 30; ++i) game->frame({}, canvas);
    namespace place = shops::place;
    platform::InputSnapshot tap;
    tap.released = true;
    tap.screen_x = place::arrow_left_x;
    tap.screen_y = place::arrow_y;
    for (int turn = 0; turn < 2; ++turn) {
        game->frame(tap, canvas);
        for (int i = 0; i < 20; ++i) game->frame({}, canvas);
    }
    tap.screen_x = place::slot_x(8);  // the helm
    tap.screen_y = place::slot_y(8);
    const auto* panel = game->world().first<shop_tausta_2>();
    if (!panel || panel->page != 3) {
        state.SkipWithError("the legacy shop is not on its hats' page");
        return;
    }
    for (auto _ : state) {
        game->frame(tap, canvas);
        benchmark::DoNotOptimize(panel->item_selected);
    }
    state.counters["selected"] = panel->item_selected;
}
BENCHMARK(BM_OpenLegacyShopFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

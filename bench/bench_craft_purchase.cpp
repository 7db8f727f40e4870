// The hub with the crafting panel open and the head button held down, so a purchase is made
// every frame: at multibuy 1 and 1,000,000 the frame should cost the same.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/game_setup.h"
#include "craft/craft_setup.h"
#include "platform/game.h"
#include "state/game_state.h"
#include "state/scene_ids.h"

namespace {

void BM_HubFrameBuyingEveryFrame(benchmark::State& state) {
    platform::GameConfig cfg;
    cfg.services.data_dir = std::filesystem::temp_directory_path() / "morvask-bench-craft";
    cfg.services.clock = "2026-03-02T12:00:00";
    auto game = game::make_game(cfg);
    game::boot(*game);
    platform::NullCanvas canvas(game->sprites(), game->fonts());
    game->frame({}, canvas);
    GameState& g = game->state();
    g.tutorial_level = 11;
    g.craft_menu_open = 1;
    g.craft_menu_selected = 1;
    g.multibuy = double(state.range(0));
    game->world().start_scene(scenes::rm_main);
    for (int i = 0; i < 60; ++i) game->frame({}, canvas);
    namespace place = craft::place;
    platform::InputSnapshot in;
    in.pressed = in.held = true;
    in.screen_x = place::head_x + 12;
    in.screen_y = place::upgrade_y + 12;
    game->frame(in, canvas);
    in.pressed = false;
    for (int i = 0; i < 10; ++i) game->frame(in, canvas);
    const double before = g.ukko_damage_level_dig;
    for (auto _ : state) {
        // Stock that covers every price, as a long run at this amount would hold.
        g.ores = 1e300;
        game->frame(in, canvas);
    }
    if (!(g.ukko_damage_level_dig > before)) state.SkipWithError("no purchase was made");
    state.counters["levels"] = g.ukko_damage_level_dig;
}
BENCHMARK(BM_HubFrameBuyingEveryFrame)->Arg(1)->Arg(1000000)->Unit(benchmark::kMicrosecond);

}  // namespace

// The hub with the crafting panel open on a tool tab: the equipped view and the three
// next-mod rows compose their lines every frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/game_setup.h"
#include "platform/game.h"
#include "state/game_state.h"
#include "state/prices.h"
#include "state/scene_ids.h"

namespace {

void BM_HubFrameCraftingPanelOnATool(benchmark::State& state) {
    platform::GameConfig cfg;
    cfg.services.data_dir = std::filesystem::temp_directory_path() / "morvask-bench-craftview";
    cfg.services.clock = "2026-03-02T12:00:00";
    auto game = game::make_game(cfg);
    game::boot(*game);
    platform::NullCanvas canvas(game->sprites(), game->fonts());
    game->frame({}, canvas);
    GameState& g = game->state();
    g.tutorial_level = 11;
    g.daily_reward_claimed = 1;
    g.daily_reward_claimed_last_time = game->services().clock().weekday();
    g.craft_menu_open = 1;
    g.craft_menu_selected = int(state.range(0));
    // A run well under way: bonuses on every line, the boost's green figure too.
    g.ukko_damage_level_dig = g.ukko_material_dig = g.ukko_speed_dig = 1005;
    g.ad_timer = 600;
    game->world().start_scene(scenes::rm_main);
    for (int i = 0; i < 60; ++i) game->frame({}, canvas);
    for (auto _ : state) game->frame({}, canvas);
    if (g.leather_name.empty()) state.SkipWithError("the view wrote no name");
}
BENCHMARK(BM_HubFrameCraftingPanelOnATool)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace

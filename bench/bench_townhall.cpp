// Frames of the open town hall while a page pops in: a tab tap every sixteen frames restarts
// it. Without pixels a frame should stay under 0.2 ms; drawn in software, under 5 ms.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/game_setup.h"
#include "platform/game.h"
#include "platform/sdl_canvas.h"
#include "state/game_state.h"
#include "state/scene_ids.h"
#include "townhall/townhall.h"

namespace {

std::unique_ptr<platform::Game> make() {
    platform::GameConfig cfg;
    cfg.services.data_dir = std::filesystem::temp_directory_path() / "morvask-bench-townhall";
    cfg.services.clock = "2026-03-02T12:00:00";
    return game::make_game(cfg);
}

// The caller hands in the canvas it is about to time, so whatever that canvas prepares on first
// use is paid for in these frames and not in the measured loop.
void open_town_hall(platform::Game& game, platform::Canvas& warm_up) {
    game::boot(game);
    game.frame({}, warm_up);
    GameState& g = game.state();
    g.tutorial_level = 11;
    g.daily_reward_claimed = 1;
    // The weekday is read from the game's own clock, pinned in make(), so the claim is dated to
    // the same day the frames run on.
    g.daily_reward_claimed_last_time = game.services().clock().weekday();
    game.world().start_scene(scenes::rm_townhall);
    for (int i = 0; i < 30; ++i) game.frame({}, warm_up);
}

void pop_in_frames(benchmark::State& state, platform::Canvas& canvas, platform::Game& game) {
    const auto* panel = game.world().first<shop_tausta_th>();
    if (!panel) {
        state.SkipWithError("no town hall");
        return;
    }
    platform::InputSnapshot tap;
    // Two gaps along from tab_x. The point stays fixed, so each tap goes to the same tab.
    tap.screen_x = townhall::place::tab_x + townhall::place::tab_gap * 2;
    tap.screen_y = townhall::place::tab_y;
    int frame = 0;
    for (auto _ : state) {
        // Postfix counting makes the first timed frame a tap: frames 0, 16 and 32 release, and the
        // fifteen after each send no tap.
        tap.released = frame++ % 16 == 0;
        game.frame(tap, canvas);
        benchmark::DoNotOptimize(panel->popin.counter());
    }
    // Set once after the loop, so the report shows which tab the taps left selected.
    state.counters["tab"] = game.state().th_menu_selected;
}

void BM_TownHallPopIn(benchmark::State& state) {
    auto game = make();
    platform::NullCanvas canvas(game->sprites(), game->fonts());
    // Built from the game's sprites and fonts and declared after the game, so it is destroyed
    // first.
    open_town_hall(*game, canvas);
    pop_in_frames(state, canvas, *game);
}
BENCHMARK(BM_TownHallPopIn)->Unit(benchmark::kMicrosecond);

void BM_TownHallPopInDrawn(benchmark::State& state) {
    auto game = make();
    platform::SdlCanvas pixels{game->sprites(), game->fonts(), platform::kScreenW,
                               platform::kScreenH};
    if (!pixels.ok()) {
        state.SkipWithError("no software renderer");
        return;
    }
    open_town_hall(*game, pixels);
    pop_in_frames(state, pixels, *game);
}
BENCHMARK(BM_TownHallPopInDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace

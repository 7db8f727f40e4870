// The busiest screens with a panel open: mine 7 at work with the crafting panel up, and the
// gold shop with a player picking its icons. Each is timed without pixels (the rules and
// the draw handlers against a null canvas) and painted (the software SDL canvas); a frame
// without pixels should stay under 0.25 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game_setup.h"
#include "bench_input.h"
#include "craft/craft_setup.h"
#include "field/nodes.h"
#include "platform/game.h"
#include "platform/sdl_canvas.h"
#include "player/ukko.h"
#include "scene/daily_reward.h"
#include "scene/hud.h"
#include "scene/tutorial.h"
#include "shops/gold_shop.h"
#include "shops/shop_pattern.h"
#include "state/game_state.h"
#include "state/scene_ids.h"

namespace {

using bench::tap;

void run(platform::Game& game, platform::Canvas& c, int frames) {
    for (int i = 0; i < frames; ++i) game.frame({}, c);
}

// A new game as a player leaves it on the first day: the agreement accepted, the tutorial
// skipped, today's reward collected.
struct FirstDay {
    std::unique_ptr<platform::Game> game;
    std::unique_ptr<platform::NullCanvas> none;

    explicit FirstDay(const std::string& tag) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        platform::GameConfig cfg;
        cfg.services.data_dir = std::filesystem::temp_directory_path() / tag;
        std::filesystem::remove_all(cfg.services.data_dir);
        cfg.services.clock = "2026-03-02T12:00:00";
        game = game::make_game(cfg);
        game::boot(*game);
        none = std::make_unique<platform::NullCanvas>(game->sprites(), game->fonts());
        run(*game, *none, 12);
        tap(*game, *none, 300, 462);
        run(*game, *none, 3);
        namespace tp = scene::tutorial_place;
        tap(*game, *none, tp::panel_x + tp::no_dx, tp::panel_y + tp::no_dy);
        run(*game, *none, 40);
        tap(*game, *none, field::daily_place::yes_screen_x, field::daily_place::yes_screen_y);
        run(*game, *none, 40);
    }
};

// Mine 7 at work: trading on, the player sent to the nearest ore every two seconds, and the
// crafting panel opened on the pickaxe by its button.
struct MineWithCrafting : FirstDay {
    int frame = 0;

    MineWithCrafting() : FirstDay("morvask-bench-busy-craft") {
        game->world().start_scene(scenes::mine(7));
        run(*game, *none, 20);
        tap(*game, *none, scene::hud_place::sell_all_x, scene::hud_place::sell_all_y);
        namespace cp = craft::place;
        tap(*game, *none, cp::craft_button_x + 48, cp::craft_button_y + 20);
        for (int i = 0; i < 300; ++i) step(*none);
    }
    bool ready() const {
        const GameState& g = game->state();
        return g.auto_sell == 1 && g.craft_menu_open == 1 && g.daily_menu_open == 0 &&
               game->world().first<ukko>();
    }
    void step(platform::Canvas& c) {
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
        game->frame(in, c);
    }
};

// The gold shop on its second page with a player picking icons: a tap every ten frames,
// on two icons in turn, so the selection, the pulses and the info block all run.
struct GoldShop : FirstDay {
    int frame = 0;

    GoldShop() : FirstDay("morvask-bench-busy-shop") {
        game->world().start_scene(scenes::rm_shop1);
        run(*game, *none, 30);
        namespace place = shops::place;
        tap(*game, *none, place::arrow_right_x, place::arrow_y);
        run(*game, *none, 20);
    }
    bool ready() const {
        const auto* panel = game->world().first<shop_tausta_1>();
        return panel && panel->page == 2;
    }
    void step(platform::Canvas& c) {
        namespace place = shops::place;
        const int slot = frame / 10 % 2 + 2;
        platform::InputSnapshot in;
        in.screen_x = place::slot_x(slot);
        in.screen_y = place::slot_y(slot);
        in.pressed = in.held = frame % 10 == 0;
        in.released = frame % 10 == 1;
        ++frame;
        game->frame(in, c);
    }
};

// Painted on the software canvas when the argument is 1, else without pixels.
template <class Screen>
void time_screen(benchmark::State& state) {
    Screen screen;
    if (!screen.ready()) {
        state.SkipWithError("the screen is not as the benchmark sets it");
        return;
    }
    platform::SdlCanvas pixels(screen.game->sprites(), screen.game->fonts(), platform::kScreenW,
                               platform::kScreenH);
    if (state.range(0) == 1 && !pixels.ok()) {
        state.SkipWithError("no software renderer");
        return;
    }
    platform::Canvas& c = state.range(0) == 1 ? static_cast<platform::Canvas&>(pixels)
                                              : static_cast<platform::Canvas&>(*screen.none);
    for (auto _ : state) screen.step(c);
    if (!screen.ready()) state.SkipWithError("the screen changed while timed");
}

// With repetitions, the quickest run: on a busy machine the closest to the frame's own cost.
double quickest(const std::vector<double>& runs) {
    return *std::min_element(runs.begin(), runs.end());
}

void BM_MineFrameCraftingPanelOpen(benchmark::State& state) {
    time_screen<MineWithCrafting>(state);
}
BENCHMARK(BM_MineFrameCraftingPanelOpen)
    ->ArgName("painted")
    ->Arg(0)
    ->Arg(1)
    ->ComputeStatistics("min", quickest)
    ->Unit(benchmark::kMicrosecond);

void BM_GoldShopFramePanelOpen(benchmark::State& state) {
    time_screen<GoldShop>(state);
}
BENCHMARK(BM_GoldShopFramePanelOpen)
    ->ArgName("painted")
    ->Arg(0)
    ->Arg(1)
    ->ComputeStatistics("min", quickest)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

// A short run as a player makes it, in simulated frames per second: a new game through the
// agreement, the hub, the first mine with ores tapped and trading on, back home by the back
// key. Once with recorded draw calls only (the headless runner's way) and once painted by the
// software renderer.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "app/game_setup.h"
#include "field/nodes.h"
#include "field/room_changer.h"
#include "platform/game.h"
#include "platform/sdl_canvas.h"
#include "player/ukko.h"
#include "scene/hud.h"
#include "state/game_state.h"
#include "state/scene_ids.h"

namespace {

constexpr int kMineFrames = 900;  // half a minute of mining

platform::InputSnapshot touch(double x, double y, bool press) {
    platform::InputSnapshot in;
    in.pressed = in.held = press;
    in.released = !press;
    in.screen_x = x;
    in.screen_y = y;
    return in;
}

// Frames run by one whole run.
int play(platform::Game& game, platform::Canvas& canvas) {
    int frames = 0;
    auto frame = [&](const platform::InputSnapshot& in) {
        game.frame(in, canvas);
        ++frames;
    };
    auto tap = [&](double x, double y) {
        frame(touch(x, y, true));
        frame(touch(x, y, false));
    };
    auto& w = game.world();
    for (int i = 0; i < 12; ++i) frame({});
    tap(300, 462);  // agree
    game.state().tutorial_level = 3;
    for (int i = 0; i < 30; ++i) frame({});
    // The walk to the mine's entrance ends the same way: a target for the changer.
    scene::change_scene_to(w, scenes::rm_mine1);
    while (w.scene_index() != scenes::rm_mine1 && frames < 400) frame({});
    for (int i = 0; i < 12; ++i) frame({});
    tap(scene::hud_place::sell_all_x, scene::hud_place::sell_all_y);
    for (int i = 0; i < kMineFrames; ++i) {
        platform::InputSnapshot in;
        if (i % 30 == 0)
            if (auto* u = w.first<ukko>())
                if (auto* o = w.nearest<ore_1>(u->x, u->y)) {
                    in.released = true;
                    in.screen_x = o->x + 16 - w.camera().x;
                    in.screen_y = o->y + 16 - w.camera().y;
                }
        frame(in);
    }
    platform::InputSnapshot back;
    back.back = true;
    frame(back);
    for (int i = 0; i < 40; ++i) frame({});
    return frames;
}

std::unique_ptr<platform::Game> new_game(const char* tag) {
    platform::GameConfig cfg;
    cfg.services.data_dir = std::filesystem::temp_directory_path() / tag;
    std::filesystem::remove_all(cfg.services.data_dir);
    cfg.services.clock = "2026-03-02T12:00:00";
    cfg.services.seed = 1;
    cfg.services.headless = true;
    auto game = game::make_game(cfg);
    game::boot(*game);
    return game;
}

void report(benchmark::State& state, double frames) {
    state.counters["frames_per_run"] = frames / double(state.iterations());
    state.counters["frames_per_s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
}

void BM_PlayRunRecorded(benchmark::State& state) {
    double frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = new_game("morvask-bench-run");
        platform::RecordingCanvas canvas(game->sprites(), game->fonts());
        state.ResumeTiming();
        frames += play(*game, canvas);
    }
    report(state, frames);
}
BENCHMARK(BM_PlayRunRecorded)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PlayRunPainted(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    double frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = new_game("morvask-bench-run-px");
        platform::SdlCanvas canvas(game->sprites(), game->fonts(), platform::kScreenW,
                                   platform::kScreenH);
        state.ResumeTiming();
        if (!canvas.ok()) {
            state.SkipWithError("no software renderer");
            break;
        }
        frames += play(*game, canvas);
    }
    report(state, frames);
}
BENCHMARK(BM_PlayRunPainted)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

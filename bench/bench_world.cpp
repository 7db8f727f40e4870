// One frame of a world with 1,000 simple entities that step and draw.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/game.h"

namespace {

// Moves half a pixel a step and returns to 0 once past 1000. Depth falls as y grows: y 0 gives
// 1920, y 768 gives 1152.
struct walker : platform::Entity {
    void step() override {
        x += 0.5;
        if (x > 1000) x = 0;
        depth = 1920 - y;
    }
};

void BM_WorldFrame1000(benchmark::State& state) {
    platform::GameConfig cfg;
    cfg.services.data_dir = std::filesystem::temp_directory_path() / "morvask-bench-world";
    platform::Game game(cfg);
    platform::SpriteDef d;
    d.name = "spr_dot";
    d.width = d.height = 8;
    platform::SpriteId id = game.sprites().add(d);
    platform::SceneDef s;
    s.index = 1;
    s.width = 1792;
    s.height = 1920;
    game.world().add_scene(s);
    game.world().start_scene(1);
    for (int i = 0; i < 1000; ++i) {
        // Forty to a row, 32 pixels apart: i = 999 lands in column 39, row 24, at x 1248, y 768.
        // Columns 32 and up start past 1000, so their first step sends them to 0.
        auto* w = game.world().create<walker>(i % 40 * 32, i / 40 * 32);
        w->sprite_index = id;
        w->set_alarm(i % 12, 1000000);
    }
    platform::RecordingCanvas canvas(game.sprites(), game.fonts());
    for (auto _ : state) game.frame({}, canvas);
}
BENCHMARK(BM_WorldFrame1000)->Unit(benchmark::kMicrosecond);

}  // namespace

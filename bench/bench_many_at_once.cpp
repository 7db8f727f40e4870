// What many of one thing made at once cost, per item, in a busy mine: sparkles and dust
// (each counts its kind), amber icons from bursts (each burst writes its worth into the
// icons alive) and a solid block of nodes, whose inside is walled in and goes node by node.
// Made 100, 1,000 and 10,000 at a time, the cost per item should hardly grow.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/game_setup.h"
#include "bench_input.h"
#include "field/nodes.h"
#include "field/particles.h"
#include "field/popups.h"
#include "platform/game.h"
#include "player/ukko.h"
#include "scene/daily_reward.h"
#include "scene/hud.h"
#include "scene/tutorial.h"
#include "state/game_state.h"
#include "state/scene_ids.h"

namespace {

using bench::tap;

// A new game on its first day (the agreement accepted, the tutorial skipped, today's reward
// taken) in mine 7 with trading on; every ore stays awake, so a block made anywhere steps.
struct Mine {
    std::unique_ptr<platform::Game> game;
    std::unique_ptr<platform::NullCanvas> none;

    Mine() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        platform::GameConfig cfg;
        cfg.services.data_dir = std::filesystem::temp_directory_path() / "morvask-bench-many";
        std::filesystem::remove_all(cfg.services.data_dir);
        cfg.services.clock = "2026-03-02T12:00:00";
        game = game::make_game(cfg);
        game::boot(*game);
        none = std::make_unique<platform::NullCanvas>(game->sprites(), game->fonts());
        run(12);
        tap(*game, *none, 300, 462);
        run(3);
        namespace tp = scene::tutorial_place;
        tap(*game, *none, tp::panel_x + tp::no_dx, tp::panel_y + tp::no_dy);
        run(40);
        tap(*game, *none, field::daily_place::yes_screen_x, field::daily_place::yes_screen_y);
        run(40);
        game->world().start_scene(scenes::mine(7));
        run(20);
        tap(*game, *none, scene::hud_place::sell_all_x, scene::hud_place::sell_all_y);
        run(120);
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) game->frame({}, *none);
    }
    platform::World& world() { return game->world(); }
    const ukko* player() { return world().first<ukko>(); }
};

Mine& mine() {
    static Mine m;
    return m;
}

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// Each round times a plain frame, then making n at once (untimed where `make_timed` is
// false) and the frame after; what those cost over the plain frame, per item, is the figure.
template <class Make, class Clear>
void per_item(benchmark::State& state, bool make_timed, Make make, Clear clear) {
    Mine& m = mine();
    if (!m.player()) {
        state.SkipWithError("no player in the mine");
        return;
    }
    const int n = int(state.range(0));
    double plain = 0, many = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        m.run(1);
        const auto t1 = Clock::now();
        if (!make_timed) make(m, n);
        const auto t2 = Clock::now();
        if (make_timed) make(m, n);
        m.run(1);
        const auto t3 = Clock::now();
        clear(m);
        m.run(1);
        plain += seconds(t0, t1);
        many += seconds(t2, t3);
        state.SetIterationTime(seconds(t2, t3));
    }
    state.counters["ns_per_item"] = 1e9 * (many - plain) / double(state.iterations()) / n;
}

template <class T>
void clear_all(Mine& m) {
    m.world().each<T>([](T& e) { e.destroy(); });
}

template <class T>
void puffs(benchmark::State& state, const char* name) {
    per_item(
        state, true,
        [name](Mine& m, int n) {
            const ukko* u = m.player();
            for (int i = 0; i < n; ++i) m.world().create(name, u->x, u->y);
        },
        clear_all<T>);
}

void BM_ManySparkles2(benchmark::State& state) {
    puffs<dust_2>(state, "dust_2");
}
void BM_ManySparkles4(benchmark::State& state) {
    puffs<dust_4>(state, "dust_4");
}
void BM_ManyDust(benchmark::State& state) {
    puffs<dust>(state, "dust");
}

void BM_ManyAmberIcons(benchmark::State& state) {
    per_item(
        state, true,
        [](Mine& m, int n) {
            const ukko* u = m.player();
            for (int made = 0; made < n; made += player::kMaxBurst)
                player::burst<money_text_amber>(m.world(), u->x, u->y,
                                                std::min(player::kMaxBurst, n - made), made);
        },
        clear_all<money_text_amber>);
}

// A solid square of about n ores, laid below the mine's own ground.
std::vector<platform::EntityId> g_block;

void BM_ManyWalledNodes(benchmark::State& state) {
    mine().game->state().automineore = 1;
    per_item(
        state, false,
        [](Mine& m, int n) {
            const int side = int(std::lround(std::sqrt(double(n))));
            g_block.clear();
            for (int row = 0; row < side; ++row)
                for (int col = 0; col < side; ++col)
                    g_block.push_back(
                        m.world().create<ore_1>(32.0 * col, 2400.0 + 32.0 * row)->id());
        },
        [](Mine& m) {
            for (platform::EntityId id : g_block)
                if (platform::Entity* e = m.world().find(id)) e->destroy();
        });
    mine().game->state().automineore = 0;
}

#define PER_ITEM(bm) \
    BENCHMARK(bm)->Arg(100)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond)
PER_ITEM(BM_ManySparkles2);
PER_ITEM(BM_ManySparkles4);
PER_ITEM(BM_ManyDust);
PER_ITEM(BM_ManyAmberIcons);
PER_ITEM(BM_ManyWalledNodes);

}  // namespace

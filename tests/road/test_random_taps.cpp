// A long fixed-seed run of random taps over every scene a player can reach, as a restless
// thumb would play: nothing crashes (the sanitized build runs it too), no currency falls
// below 0, and the save it writes is whole and loads again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

#include <unistd.h>

#include "field/exits.h"
#include "field/nodes.h"
#include "field/room_changer.h"
#include "state/game_state.h"
#include "state/save_keeper.h"
#include "state/scene_ids.h"
#include "support/harness.h"
#include "support/save_check.h"

namespace {

std::string file_text(const std::filesystem::path& f) {
    std::ifstream in(f, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Every scene a player reaches: the hub, the mines, the forests, the daily mine and the
// buildings (entered with their panel flag set, as their door does).
std::vector<int> scenes_to_visit() {
    std::vector<int> out{scenes::rm_main};
    for (int n = 1; n <= 14; ++n) out.push_back(scenes::mine(n));
    for (int n = 1; n <= 8; ++n) out.push_back(scenes::forest(n));
    out.push_back(scenes::rm_mine_DAILY);
    for (int n = 1; n <= 4; ++n) out.push_back(scenes::shop(n));
    out.push_back(scenes::rm_retire);
    out.push_back(scenes::rm_townhall);
    return out;
}

void enter(testing_support::Harness& h, int scene) {
    for (const field::EntranceDef& e : field::entrances())
        if (e.building && e.target == scene) h.g().*e.building = 1;
    scene::change_scene_to(h.world(), scene);
}

void expect_no_currency_below_zero(const GameState& g, int frame) {
    const std::pair<const char*, double> currencies[] = {
        {"gold", g.money},      {"ores", g.ores},          {"lumber", g.lumber},
        {"leather", g.leather}, {"amber", g.premiummoney}, {"gems", g.enchants},
        {"legacy", g.legacy},
    };
    for (const auto& [name, value] : currencies) {
        EXPECT_TRUE(std::isfinite(value) && value >= 0)
            << name << " is " << value << " in frame " << frame;
    }
}

// A restless player: past the mayor's lessons, having taken today's reward (the lessons' and
// the reward's panels would otherwise hold most taps), who visits every scene in turn for
// 1,000 frames and taps nodes, buttons and anything else, sometimes holding, now and then
// the back key.
struct RandomPlayer {
    testing_support::Harness h;
    std::mt19937 rng{20261226};
    std::uniform_real_distribution<double> sx{0, 360}, sy{0, 640};
    std::uniform_int_distribution<int> action{0, 99};
    std::vector<int> visits = scenes_to_visit();
    int frame = 0, round = 0;

    void start() {
        h.run(60);
        testing_support::past_tutorial_and_daily_reward(h);
        h.tap(300, 462);  // the agreement
        h.run(30);
        ASSERT_EQ(h.world().scene_index(), scenes::rm_main);
    }

    // A node in the open band of the screen, and time to walk there and hit it.
    void tap_a_node() {
        const auto& cam = h.world().camera();
        std::vector<const node_base*> nodes;
        auto keep = [&](const node_base& n) {
            const platform::Box b = n.bbox();
            const double x = b.x + b.w / 2 - cam.x, y = b.y + b.h / 2 - cam.y;
            if (y > 150 && y < 500 && x > 8 && x < 352) nodes.push_back(&n);
        };
        h.world().each<ore_1>(keep);
        h.world().each<tree_1>(keep);
        h.world().each<enemy>(keep);
        if (!nodes.empty()) {
            const node_base* n = nodes[size_t(action(rng)) % nodes.size()];
            const platform::Box b = n->bbox();
            h.tap(b.x + b.w / 2 - cam.x, b.y + b.h / 2 - cam.y);
        }
        h.run(90);
        frame += 92;
    }

    void play_round() {
        enter(h, visits[size_t(round++) % visits.size()]);
        for (int end = frame + 1000; frame < end;) {
            const int a = action(rng);
            if (a < 30) {
                tap_a_node();
            } else if (a < 70) {
                h.tap(sx(rng), sy(rng));
                frame += 2;
            } else if (a < 85) {
                const int held = 5 + a % 40;
                h.hold(sx(rng), sy(rng), held);
                frame += held + 2;
            } else if (a == 85 && action(rng) < 5 && h.world().scene_index() != scenes::rm_main) {
                h.back();  // the hub's back key would end the game
                frame += 1;
            } else {
                h.run(8);
                frame += 8;
            }
        }
    }

    // Saves as play does and checks the file is a whole save that start-up reads.
    void expect_whole_save() {
        ASSERT_TRUE(state::save(h.game()).saves_written);
        const std::string text = file_text(h.data_dir() / "saves.ini");
        EXPECT_EQ(testing_support::whole_save_problem(text), "") << "in frame " << frame;
        EXPECT_EQ(state::check_save_file(h.data_dir() / "saves.ini").found,
                  state::SaveFound::sound);
    }
};

TEST(RandomTaps, ThirtyThousandFramesOverEverySceneKeepTheGameAndItsSaveWhole) {
    RandomPlayer p;
    p.start();
    while (p.frame < 30000 && !::testing::Test::HasFailure()) {
        p.play_round();
        expect_no_currency_below_zero(p.h.g(), p.frame);
    }
    p.expect_whole_save();

    // The save loads into a new game that plays on.
    testing_support::Harness again({.data_dir = p.h.data_dir()});
    again.run(2);
    EXPECT_EQ(again.g().money, p.h.g().money);
    EXPECT_EQ(again.g().ores, p.h.g().ores);
    again.run(120);
    expect_no_currency_below_zero(again.g(), 0);
}

long resident_kib() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// The long soak, run by tools/soak (not in CI): a million frames, the save checked every
// 10,000, memory sampled as it goes.
TEST(RandomTaps, DISABLED_Soak) {
    const long frames = std::getenv("MORVASK_SOAK_FRAMES")
                            ? std::atol(std::getenv("MORVASK_SOAK_FRAMES"))
                            : 1'000'000;
    RandomPlayer p;
    p.start();
    const long start_kib = resident_kib();
    long peak_kib = start_kib, checks = 0;
    for (long next_check = 10000; p.frame < frames && !::testing::Test::HasFailure();) {
        p.play_round();
        expect_no_currency_below_zero(p.h.g(), p.frame);
        if (p.frame >= next_check) {
            p.expect_whole_save();
            ++checks;
            next_check += 10000;
            peak_kib = std::max(peak_kib, resident_kib());
        }
        if (p.round % 100 == 0)
            std::printf("frame %d, resident %ld KiB\n", p.frame, resident_kib());
    }
    std::printf(
        "soak: %d frames, %ld save checks, resident %ld KiB at start, %ld at end, "
        "%ld at most\n",
        p.frame, checks, start_kib, resident_kib(), peak_kib);
}

}  // namespace

// A long fixed-seed run of random taps over every scene a player can reach, as a restless
// thumb would play: nothing crashes (the sanitized build runs it too), no currency falls
// below 0, and the save it writes is whole and loads again.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

#include "field/exits.h"
#include "field/nodes.h"
#include "scene/room_changer.h"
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

TEST(RandomTaps, ThirtyThousandFramesOverEverySceneKeepTheGameAndItsSaveWhole) {
    testing_support::Harness h;
    h.run(60);
    // A player past the mayor's lessons who has taken today's reward: the lessons' and the
    // reward's panels would otherwise hold most taps.
    testing_support::past_tutorial_and_daily_reward(h);
    h.tap(300, 462);  // the agreement
    h.run(30);
    ASSERT_EQ(h.world().scene_index(), scenes::rm_main);

    std::mt19937 rng(20261226);
    std::uniform_real_distribution<double> sx(0, 360), sy(0, 640);
    std::uniform_int_distribution<int> action(0, 99);
    const std::vector<int> visits = scenes_to_visit();
    constexpr int kFrames = 30000, kPerScene = 1000;

    int frame = 0;
    for (int round = 0; frame < kFrames; ++round) {
        enter(h, visits[size_t(round) % visits.size()]);
        for (int end = frame + kPerScene; frame < end;) {
            const int a = action(rng);
            if (a < 30) {
                // A node in the open band of the screen, and time to walk there and hit it.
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
        expect_no_currency_below_zero(h.g(), frame);
        if (::testing::Test::HasFailure()) break;
    }

    const auto saved = state::save(h.game());
    ASSERT_TRUE(saved.saves_written);
    const std::string text = file_text(h.data_dir() / "saves.ini");
    EXPECT_EQ(testing_support::whole_save_problem(text), "");
    EXPECT_EQ(state::check_save_file(h.data_dir() / "saves.ini").found, state::SaveFound::sound);

    // The save loads into a new game that plays on.
    testing_support::Harness again({.data_dir = h.data_dir()});
    again.run(2);
    EXPECT_EQ(again.g().money, h.g().money);
    EXPECT_EQ(again.g().ores, h.g().ores);
    again.run(120);
    expect_no_currency_below_zero(again.g(), 0);
}

}  // namespace

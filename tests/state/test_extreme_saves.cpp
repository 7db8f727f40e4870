// Saved numbers at the edges of what a double or an int holds, played for a while. The real
// check is the sanitized build: no cast of a saved number may overflow on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/ini_store.h"
#include "save_test_util.h"
#include "state/game_state.h"
#include "state/save_file.h"
#include "state/saved_fields.h"
#include "state/scene_ids.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;

const double kExtremes[] = {1e308, -1e308, 1.7976931348623157e308, 2147483648.0, -2147483649.0};

// The saved fields that hold no finite number, by name.
std::string not_finite(const GameState& g) {
    std::string out;
    for (const auto& f : state::saved_fields())
        if (!std::isfinite(f.get(g))) out += " [" + f.section + "] " + f.key;
    return out;
}

// The scenes a player walks through, so each one's rules read the values.
const int kScenes[] = {scenes::rm_main,     scenes::rm_mine1,      scenes::rm_mine14,
                       scenes::rm_forest1,  scenes::rm_mine_DAILY, scenes::rm_shop1,
                       scenes::rm_townhall, scenes::rm_retire};

std::string every_key_at(double v) {
    platform::IniStore ini;
    for (const auto& f : state::saved_fields()) ini.write(f.section, f.key, v);
    return ini.text();
}

// The game still runs its scene and writes a whole save.
void expect_whole(Harness& h, const std::string& what) {
    EXPECT_GE(h.world().scene_index(), 0) << what;
    const std::string text = state::save_text(h.g());
    EXPECT_EQ(std::count(text.begin(), text.end(), '='), 754) << what;
}

TEST(ExtremeSaves, EveryKeyAtOnceThroughEveryScene) {
    for (double v : kExtremes) {
        save_test::TempDir dir;
        save_test::write_file(dir.file("saves.ini"), every_key_at(v));
        Harness::Options o;
        o.data_dir = dir.path();
        Harness h(o);
        h.run(100);
        for (int scene : kScenes) {
            h.go(scene);
            h.run(70);  // past the first autosave
            h.tap(180, 320);
            h.run(10);
        }
        expect_whole(h, std::to_string(v));
        EXPECT_EQ(not_finite(h.g()), "") << v;
    }
}

TEST(ExtremeSaves, EachKeyAloneForAFewFrames) {
    save_test::TempDir dir;
    Harness::Options o;
    o.data_dir = dir.path();
    Harness h(o);
    h.run(5);
    const auto& fields = state::saved_fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto& f = fields[i];
        // Every so often into the next scene, so each scene meets a share of the keys.
        if (i % 40 == 0) {
            h.go(kScenes[(i / 40) % std::size(kScenes)]);
            h.run(4);  // the price formulas run three frames in
        }
        for (double v : kExtremes) {
            platform::IniStore ini;
            ini.write("eula", "accepted", 1);
            ini.write(f.section, f.key, v);
            state::load_text(h.g(), ini.text(), save_test::kNow);
            h.run(3);
            EXPECT_EQ(not_finite(h.g()), "") << "[" << f.section << "] " << f.key << " = " << v;
        }
    }
    expect_whole(h, "after every key");
}

// Hand-edited levels far beyond play, in a game that trades and mines: play on them for a
// while computes nothing that is not a number, so no save can hold one.
TEST(ExtremeSaves, HugeLevelsPlayedOnKeepEveryNumberFinite) {
    const std::vector<std::pair<std::pair<const char*, const char*>, double>> edits[] = {
        {{{"craft1", "level"}, 1e308},
         {{"craft2", "level"}, 1e308},
         {{"petlevel", "10"}, -1e308},
         {{"materiallvl", "dig"}, 1.797e308},
         {{"shop3item1", "level"}, -1e308}},
        {{{"craftleveldmg", "dig"}, 1.797e308}, {{"selllvl", "ore"}, 1.797e308}},
        {{{"global", "money"}, 1.797e308}, {{"global", "ore"}, 1.797e308}},
    };
    for (const auto& edit : edits) {
        auto g = save_test::new_game();
        g->eula_accepted = 1;
        g->tutorial_level = 11;
        g->auto_sell = 1;
        g->auto_sell_ores = g->auto_sell_lumber = g->auto_sell_leather = 1;
        g->ores = g->lumber = g->leather = 1e6;
        g->money = 1e6;
        platform::IniStore ini;
        ini.set_text(state::save_text(*g));
        for (const auto& [key, v] : edit) ini.write(key.first, key.second, v);
        save_test::TempDir dir;
        save_test::write_file(dir.file("saves.ini"), ini.text());
        Harness::Options o;
        o.data_dir = dir.path();
        Harness h(o);
        for (int scene : {scenes::rm_main, scenes::rm_mine1, scenes::rm_forest1, scenes::rm_main}) {
            h.go(scene);
            for (int i = 0; i < 20; ++i) {
                h.tap(180 + 10 * (i % 5), 300 + 20 * (i % 7));
                h.run(30);
            }
            EXPECT_EQ(not_finite(h.g()), "") << edit.front().first.first << " in " << scene;
        }
        expect_whole(h, edit.front().first.first);
    }
}

}  // namespace

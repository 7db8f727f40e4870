// Saved numbers at the edges of what a double or an int holds, played for a while. The real
// check is the sanitized build: no cast of a saved number may overflow on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/ini_store.h"
#include "save_test_util.h"
#include "state/game_state.h"
#include "state/save_file.h"
#include "state/saved_fields.h"
#include "state/scene_ids.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;

const double kExtremes[] = {1e308, -1e308, 2147483648.0, -2147483649.0};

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
        }
    }
    expect_whole(h, "after every key");
}

}  // namespace

// Every kind name the game places or reads a touch on is built or known to be still to come.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/game.h"
#include "player/ukko.h"
#include "scene/hud.h"
#include "scene/hud_taps.h"
#include "state/scene_ids.h"
#include "support/harness.h"
#include "ui/field_taps.h"

namespace {

using testing_support::Harness;

TEST(KindNames, EveryPlacedKindAndControllerOfEverySceneIsBuiltOrStillToCome) {
    Harness h({.boot = false});
    const platform::KindRegistry& kinds = h.world().kinds();
    ASSERT_FALSE(h.world().scenes().empty());
    for (const auto& [index, scene] : h.world().scenes()) {
        for (const platform::Placement& p : scene.placements)
            EXPECT_TRUE(kinds.known(p.kind)) << scene.name << " places " << p.kind;
        for (const std::string& c : scene.controllers)
            EXPECT_TRUE(kinds.known(c)) << scene.name << " runs " << c;
    }
}

TEST(KindNames, EveryControlAndHudTapIsOnAKindBuiltOrStillToCome) {
    Harness h({.boot = false});
    const platform::KindRegistry& kinds = h.world().kinds();
    ASSERT_FALSE(ui::field_tap_stoppers(h.world()).empty());
    for (const std::string& k : ui::field_tap_stoppers(h.world()))
        EXPECT_TRUE(kinds.known(k)) << "control " << k;
    for (std::string_view k : scene::tap_kinds()) EXPECT_TRUE(kinds.known(k)) << "tap on " << k;
}

// Whatever a scene makes or its entities look for by name while the player plays is known
// to the game.
TEST(KindNames, PlayingEveryPlaySceneAsksForNoUnknownKind) {
    Harness h;
    h.run(5);
    struct Tap {
        double x, y;
    };
    // The skill buttons, the settings, the trading switch, the middle of the field.
    namespace hud = scene::hud_place;
    const Tap taps[] = {{hud::skill_x[0], hud::skill_y[0]},
                        {hud::skill_x[1], hud::skill_y[1]},
                        {hud::skill_x[2], hud::skill_y[2]},
                        {hud::unipower_x, hud::unipower_y},
                        {336, 24},
                        {332, 84},
                        {180, 320}};
    for (int scene = scenes::rm_main; scene <= scenes::rm_townhall; ++scene) {
        if (!h.world().scene_def(scene)) continue;
        h.go(scene);
        h.run(20);
        for (Tap t : taps) {
            h.tap(t.x, t.y);
            h.run(3);
        }
    }
    for (const std::string& line : h.game().services().log().lines())
        EXPECT_NE(line.rfind("No kind named", 0), 0u) << line;
    const auto& unknown = h.world().kinds().unknown_asked();
    EXPECT_TRUE(unknown.empty()) << "asked for " << unknown.size() << " unknown kinds, such as "
                                 << (unknown.empty() ? "" : *unknown.begin());
}

}  // namespace

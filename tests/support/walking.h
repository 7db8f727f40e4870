#pragma once
#include <algorithm>
#include <cmath>

#include "field/room_changer.h"
#include "player/ukko.h"
#include "state/scene_ids.h"
#include "support/harness.h"

namespace testing_support {

// The player walks onto an entrance by tapping towards it, a step of the screen at a time,
// turning aside when something is in the way; true once the scene has changed. `tap_towards`
// taps the screen point nearest to a scene point, as the test's player reaches for it.
template <class TapTowards>
bool walk_onto(Harness& h, const platform::Entity& entrance, int scene, TapTowards tap_towards) {
    auto in = [&h](int s) { return h.world().scene_index() == s; };
    const platform::Box b = entrance.bbox();
    const double gx = b.x + b.w / 2, gy = b.y + b.h / 2;
    const double turns[] = {0, 0.6, -0.6, 1.2, -1.2, 1.8, -1.8};
    int stuck = 0;
    for (int tries = 0; tries < 200 && !in(scene); ++tries) {
        const ukko* p = h.first<ukko>();
        if (!p) return false;
        const double px = p->x, py = p->y;
        const double a = std::atan2(gy - py, gx - px) + turns[stuck % 7];
        const double reach = stuck ? 140 : std::min(140.0, std::hypot(gx - px, gy - py));
        tap_towards(px + reach * std::cos(a), py + reach * std::sin(a));
        for (int i = 0; i < 30 && !in(scene); ++i) h.run(1);
        if (in(scene)) break;
        if (!in(scenes::rm_main)) {
            // Walked through another door on the way: out again, and round it next time.
            while (h.first<room_changer>()->targetroom != 0) h.run(1);
            h.back();
            for (int i = 0; i < 40 && !in(scenes::rm_main); ++i) h.run(1);
            stuck += 1;
            continue;
        }
        const ukko* q = h.first<ukko>();
        stuck = q && std::hypot(q->x - px, q->y - py) < 8 ? stuck + 1 : 0;
    }
    return in(scene);
}

}  // namespace testing_support

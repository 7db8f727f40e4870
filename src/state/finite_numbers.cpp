#include "state/finite_numbers.h"

#include <cmath>
#include <limits>
#include <vector>

#include "platform/game.h"
#include "state/game_state.h"
#include "state/saved_fields.h"

namespace state {

namespace {

// The last finite value of every saved field, in table order.
struct LastFinite {
    std::vector<double> values;
};

}  // namespace

void keep_finite(platform::Game& game) {
    GameState& g = game.state();
    const auto& fields = saved_fields();
    auto& last = game.extension<LastFinite>().values;
    if (last.size() != fields.size()) {
        last.assign(fields.size(), 0);
        const double now = game.services().clock().now_days();
        for (std::size_t i = 0; i < fields.size(); ++i) last[i] = fields[i].new_game_value(now);
    }
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const double v = fields[i].get(g);
        if (std::isfinite(v)) {
            last[i] = v;
            continue;
        }
        double& field = fields[i].ref(g);
        if (std::isinf(v))
            field = std::copysign(std::numeric_limits<double>::max(), v);
        else
            field = last[i];
        last[i] = field;
    }
}

}  // namespace state

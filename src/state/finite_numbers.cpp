#include "state/finite_numbers.h"

#include <cmath>
#include <limits>
#include <vector>

#include "platform/game.h"
#include "state/game_state.h"
#include "state/saved_fields.h"

namespace state {

namespace {

// The last finite value of every saved field, in table order, and where each field lives:
// the table's getters are indirect calls, too dear to make twice a frame for every key.
struct LastFinite {
    const GameState* owner = nullptr;
    std::vector<double*> fields;
    std::vector<double> values;
};

}  // namespace

void keep_finite(platform::Game& game) {
    GameState& g = game.state();
    const auto& table = saved_fields();
    auto& last = game.extension<LastFinite>();
    if (last.owner != &g || last.fields.size() != table.size()) {
        last.owner = &g;
        last.fields.clear();
        for (const auto& f : table) last.fields.push_back(&f.ref(g));
    }
    if (last.values.size() != table.size()) {
        last.values.assign(table.size(), 0);
        const double now = game.services().clock().now_days();
        for (std::size_t i = 0; i < table.size(); ++i)
            last.values[i] = table[i].new_game_value(now);
    }
    for (std::size_t i = 0; i < last.fields.size(); ++i) {
        double& field = *last.fields[i];
        if (std::isfinite(field)) {
            last.values[i] = field;
            continue;
        }
        if (std::isinf(field))
            field = std::copysign(std::numeric_limits<double>::max(), field);
        else
            field = last.values[i];
        last.values[i] = field;
    }
}

}  // namespace state

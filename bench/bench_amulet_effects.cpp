// What the reroll button works out every frame: the six part values and texts and the 42
// totals of the selected amulet and tome. The aim is under 1 microsecond, with no
// allocation once the texts have their room.
#include <benchmark/benchmark.h>

#include <memory>

#include "craft/amulet_tome_effects.h"
#include "state/game_state.h"
#include "state/name_tables.h"

namespace {

void BM_AmuletAndTomeEffects(benchmark::State& st) {
    auto g = std::make_unique<GameState>();
    for (int t = 0; t <= 21; ++t) {
        g->amulet_desc_[t] = state::names::amulet_desc(t);
        g->tome_desc_[t] = state::names::tome_desc(t);
    }
    g->amulet_slot_selected = g->tome_slot_selected = 1;
    g->pet_effect_total_[27] = g->pet_effect_total_[37] = 1.25;
    int frame = 0;
    for (auto _ : st) {
        // New parts every frame, as after rerolls, so every text and total changes.
        const double type = 1 + frame % 21, rarity = 1 + frame % 10;
        g->amulet_chain_[1] = g->tome_gem_[1] = type;
        g->amulet_chain_rarity_[1] = g->tome_gem_rarity_[1] = rarity;
        g->amulet_enchant_[1] = g->tome_chain_[1] = 22 - type;
        g->amulet_enchant_rarity_[1] = g->tome_chain_rarity_[1] = 11 - rarity;
        craft::amulet_effects(*g);
        craft::tome_effects(*g);
        benchmark::DoNotOptimize(g->amulet_effect_gold);
        benchmark::DoNotOptimize(g->tome_effect_gold);
        ++frame;
    }
}
BENCHMARK(BM_AmuletAndTomeEffects)->Unit(benchmark::kNanosecond);

}  // namespace

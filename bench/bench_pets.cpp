// The card's recompute every 15 frames: all 39 totals and the 78 effect lines it rebuilds.
// It must stay far below a frame; the aim is under 0.05 ms.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

#include "player/pet_effects.h"
#include "state/game_state.h"
#include "state/load_fixups.h"
#include "state/pet_catalogue.h"

namespace {

void BM_PetRecomputeWithTexts(benchmark::State& st) {
    auto g = std::make_unique<GameState>();
    state::fixups::set_pet_tables(*g);
    // Levels on both sides of both traits, so every form and number style is printed.
    for (int p = 1; p <= player::kPetCount; ++p) g->pet_level_[p] = 1 + (p * 37) % 100;
    std::array<std::array<std::string, 2>, player::kPetCount + 1> texts;
    for (auto _ : st) {
        player::recompute_pet_effects(*g);
        for (int p = 1; p <= player::kPetCount; ++p)
            texts[std::size_t(p)] = player::effect_lines(*g, p);
        benchmark::DoNotOptimize(texts);
    }
}
BENCHMARK(BM_PetRecomputeWithTexts)->Unit(benchmark::kMicrosecond);

}  // namespace

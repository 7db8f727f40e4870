/*
 * Turns pet levels into effect values in the game state and into the card's two effect lines. The
 * recompute multiplies a pet's base value by its trait factor, stores that as the per-level value
 * and derives the total from it. The text side reads the stored per-level value back, so it is as
 * fresh as the last recompute.
 */
#include "player/pet_effects.h"

#include <fmt/format.h>

#include <cmath>
#include <string_view>

#include "state/display_strings.h"
#include "state/game_state.h"

namespace player {

namespace {

// Level 1 gains nothing: a count or chance is 0 and a multiplier is 1. At level 11 with 2.5 per
// level the gain is 25, which is 25 as a chance and 1.25 as a multiplier. A count drops its
// fraction, so 1.5 gives 1.
double total(PetForm form, double level, double per_level) {
    const double gained = (level - 1) * per_level;
    switch (form) {
        case PetForm::count:
            return std::floor(gained);
        case PetForm::chance:
            return gained;
        case PetForm::multiplier:
            break;
    }
    return 1 + gained / 100;
}

std::string number_for(const PetRow& row, double per_level) {
    switch (row.number) {
        case EffectNumber::per_level_three_dp:
            return fmt::format("{:.3f}", per_level);
        case EffectNumber::base:
            return state::number_text(row.base);
        case EffectNumber::one_plus_hundredths:
            // A per-level value of 5 prints as 1.05.
            return state::number_text(1 + per_level / 100);
        case EffectNumber::per_level:
            break;
    }
    return state::number_text(per_level);
}

// Replaces the first '#' and leaves later ones as they are; a line without one comes back
// unchanged.
std::string fill_in(std::string_view line, const std::string& number) {
    const auto at = line.find('#');
    if (at == std::string_view::npos) return std::string(line);
    std::string out;
    out.reserve(line.size() + number.size());
    out.append(line.substr(0, at)).append(number).append(line.substr(at + 1));
    return out;
}

}  // namespace

PetForm pet_form(int pet) {
    return pet_row(pet).form;
}

double trait_factor(double level) {
    if (level >= 100) return 1.5;
    if (level >= 25) return 1.25;
    return 1;
}

void recompute_pet_effects(GameState& g) {
    for (int p = 1; p <= kPetCount; ++p) {
        const double level = g.pet_level_[p];
        // Starts from the separate base value each time. Multiplying the stored result instead
        // would compound the trait factor with every recompute.
        g.pet_effect_per_level_[p] = g.pet_effect_per_level_base_[p] * trait_factor(level);
        g.pet_effect_total_[p] = total(pet_form(p), level, g.pet_effect_per_level_[p]);
    }
}

std::array<std::string, 2> effect_lines(const GameState& g, int pet) {
    const PetRow& row = pet_row(pet);
    const std::string number = number_for(row, g.pet_effect_per_level_[pet]);
    return {fill_in(row.line1, number), fill_in(row.line2, number)};
}

}  // namespace player

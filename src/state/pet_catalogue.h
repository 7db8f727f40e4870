#pragma once
#include <array>

// The 39 pets: what each eats, how strong each level is, how its level becomes its total and
// how the pet card words the effect. Pet p is row p - 1; every other table of pet numbers
// is filled from here.
namespace player {

// How a pet's level turns into its effect total.
enum class PetForm {
    multiplier,  // 1 + (L - 1) x P / 100
    count,       // floor((L - 1) x P)
    chance,      // (L - 1) x P, in percent
};

// What the number in a pet's effect text is.
enum class EffectNumber {
    per_level,            // P as number text
    per_level_three_dp,   // P with exactly three decimals
    base,                 // the unscaled base B
    one_plus_hundredths,  // 1 + P / 100
};

struct PetRow {
    const char* name;
    int diet;  // 1 minerals, 2 trees, 3 enemies, 4 legendary nodes
    double base;
    PetForm form;
    // The two effect lines; '#' stands where the number goes, in one of them.
    const char* line1;
    const char* line2;
    EffectNumber number = EffectNumber::per_level;
    // Whether the card adds "after lvl 1 (multiplicative)" under the effect.
    bool multiplicative = true;
};

inline constexpr int kPetCount = 39;

const std::array<PetRow, kPetCount>& pet_catalogue();
// Row of pet p, 1 to 39; pet 1's row for anything else.
const PetRow& pet_row(int pet);

}  // namespace player

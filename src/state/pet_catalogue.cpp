/*
 * Holds one constant row per pet and hands out either the whole table or a single row. The rows
 * carry raw numbers and wording only; turning a level into a total or filling in the '#' is left
 * to whoever reads them. Nothing here changes at run time, so callers can keep the references they
 * get.
 */
#include "state/pet_catalogue.h"

namespace player {

namespace {

using F = PetForm;
using N = EffectNumber;

// A row's position is its pet's number, so inserting or reordering rows renumbers the pets behind
// it. One row too many does not compile, but one too few does, leaving a last row with null texts.
// Rows that stop after the second text get per_level and multiplicative true; to set the last flag
// to false, a row must also spell out its number kind, as "He-Bat" does. With P at its base,
// "Ratty" at level 11 totals 1 + 10 x 1 / 100 = 1.1, and "Brutus" shows 1 + 10 / 100 = 1.1 for its
// '#'.
constexpr std::array<PetRow, kPetCount> kPets = {{
    {"Ratty", 2, 1, F::multiplier, "Gain #% more ores", "per level"},
    {"Pinkie", 3, 1, F::multiplier, "Gain #% more lumber", "per level"},
    {"Tamed Goblin", 3, 1, F::multiplier, "Gain #% more leather", "per level"},
    {"Baby Pink Dragon", 1, 0.2, F::multiplier, "Gain #% more ores,", "lumber&leather per lvl"},
    {"Mr. Vlad", 2, 1, F::multiplier, "Gain #% damage against", "ores per level"},
    {"Red Eye", 1, 1, F::multiplier, "Gain #% damage against", "trees per level"},
    {"Mr. Bladder", 3, 1, F::multiplier, "Gain #% damage against", "enemies per level"},
    {"Maskie", 1, 0.2, F::multiplier, "Gain #% mining, hunting &",
     "lumberjacking damage per level"},
    {"Tamed Alien", 1, 2, F::multiplier, "Gain #% ore trading", "power per level"},
    {"Baby Dino", 2, 2, F::multiplier, "Gain #% lumber trading", "power per level"},
    {"Blob", 3, 2, F::multiplier, "Gain #% leather trading", "power per level"},
    {"Lurky", 2, 1, F::multiplier, "Gain #% ore,lumber&leather", "trading power per level"},
    {"Baby demon", 1, 0.4, F::multiplier, "Gain #% mining speed", "per level"},
    {"Spooky", 2, 0.4, F::multiplier, "Gain #% lumberjacking", "speed per level"},
    {"Belly", 3, 0.4, F::multiplier, "Gain #% hunting speed", "per level"},
    {"Neptunian", 1, 0.2, F::multiplier, "Gain #% mining, lumberjacking",
     "&hunting speed per level"},
    {"Chad", 2, 1, F::multiplier, "Gain #% universal damage in", "the daily mine per level"},
    {"Bob", 3, 1, F::multiplier, "Gain #% damage against", "guards per level"},
    {"Clyde", 3, 0.001, F::multiplier, "Trading powers gains #%", "of corresponding tool effect",
     N::per_level_three_dp},
    {"Jelly", 2, 5, F::multiplier, "Gain #% hp regen", "per level"},
    {"Brutus", 2, 10, F::multiplier, "Daily mine resources have", "HP reduced by #",
     N::one_plus_hundredths},
    {"Dudu", 3, 1, F::count, "Gain #sec more daily", "mine timer per level"},
    {"Twerkie", 1, 0.2, F::multiplier, "Gain #% universal", "dmg per level"},
    {"Bonnie", 3, 0.2, F::multiplier, "Gain #% more prestige", "currency per level"},
    {"Gruffy", 3, 0.5, F::multiplier, "Guard timer is #%", "longer per level"},
    {"Albert 2.0", 4, 1, F::multiplier, "Gain +#% chance to", "find resource mods per level"},
    {"Stephen 2.0", 4, 0.2, F::multiplier, "Gain #% bonus to", "amulet per level"},
    {"Tesla 2.0", 4, 1, F::count, "Dmg splashes, destroying #", "nodes per level"},
    {"Froggy", 4, 1, F::multiplier, "Gain #% dmg per lvl", "in Forbidden mine"},
    {"The Big Toe", 4, 1, F::multiplier, "Gain #% dmg per lvl", "in Fungi cave"},
    {"Ever-Hungry", 4, 1, F::multiplier, "Gain #% dmg per lvl", "in Earth Core"},
    {"He-Bat", 4, 0.05, F::count, "Gain # armor", "per level", N::per_level, false},
    {"Mrs. Bolete", 4, 1, F::count, "Get #% more resources per floor ",
     "up to floor equal to pet lvl", N::base, false},
    {"Faceful", 4, 1, F::count, "deal #% more dmg per floor", "up to floor equal to pet lvl",
     N::base, false},
    {"The Librarian", 4, 1, F::count, "Get #% more speed per floor", "up to floor equal to pet lvl",
     N::base, false},
    {"Wonderer", 3, 0.2, F::multiplier, "Fabuvore pets gains #%", "more XP per level"},
    {"Noxic", 4, 0.2, F::multiplier, "Tome effects are #%", "more effective per level"},
    {"The Sleeper", 4, 0.1, F::chance, "#% chance per lvl to", "find very strange places.",
     N::per_level, false},
    {"Albino Cactus", 4, 0.05, F::chance, "#% chance per lvl to", "find very strange places.",
     N::per_level, false},
}};

}  // namespace

// Gives the table itself, not a copy; it has static storage, so the reference holds for the whole
// run.
const std::array<PetRow, kPetCount>& pet_catalogue() {
    return kPets;
}

const PetRow& pet_row(int pet) {
    // Pets 0 and 40 both get the "Ratty" row, so the index below stays within the array. A caller
    // that must tell "no pet" from pet 1 has to test the number itself.
    if (pet < 1 || pet > kPetCount) return kPets[0];
    // Pet numbers start at 1 and rows at 0: pet 39 reads row 38, "Albino Cactus".
    return kPets[static_cast<std::size_t>(pet - 1)];
}

}  // namespace player

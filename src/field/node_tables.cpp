/*
 * Holds the base figures of the node kinds as constant arrays and hands out pointers into them.
 * The class, ore, tree and enemy tables are indexed directly by kind id through one bounds-checked
 * helper, while guardians carry their id in the row and are found by a search. The arrays live as
 * long as the program and are not written, so a caller may keep a returned pointer, but it must
 * test it for null first.
 */
#include "field/node_tables.h"

#include <array>

namespace field {

namespace {

using enum AmountClass;

// Index 0 is unused so that rows match their ids.
constexpr std::array<AmountClass, 50> kClasses = {
    single,                                            // (unused)
    base100,  base10,   base10,   base10,   base5,     // 1-5
    base2,    base2,    base2,    base2,    base5,     // 6-10
    single,   base10,   base10,   base10,   base10,    // 11-15
    half,     base10,   base20,   fiftieth, base10,    // 16-20
    base20,   fiftieth, base10,   base20,   fiftieth,  // 21-25
    base10,   base20,   fiftieth, base10,   base20,    // 26-30
    fiftieth, base10,   base20,   fiftieth, base10,    // 31-35
    base20,   fiftieth, base20,   base10,   fiftieth,  // 36-40
    fiftieth, base20,   base10,   fiftieth, fiftieth,  // 41-45
    base20,   base10,   fiftieth, fiftieth,            // 46-49
};

// Fields are given by position (name, hp, worth), so two swapped numbers still compile. So does a
// table one row short: the rows after the gap take the wrong ids and the last one becomes an empty
// name with zeros. Ids do not run in order of strength: row 5 has 100 hp and row 6 has 16. The
// figures are doubles because the last row's 36e18 is beyond a 64-bit integer; at that size a
// double moves in steps of 4096, so subtracting 1000 from it changes nothing.
constexpr std::array<KindRow, 50> kOres = {{
    {"", 0, 0},
    {"Granite", 3, 1},
    {"Iron", 10, 10},
    {"Aluminium", 22, 20},
    {"Silver", 50, 43},
    {"Gold", 100, 128},
    {"Ruby", 16, 160},
    {"Sapphire", 35, 220},
    {"Emerald", 50, 350},
    {"Diamond", 460, 2200},
    {"Zoisite", 150, 450},
    {"Black Diamond", 999, 6000},
    {"Lava", 900, 260},
    {"Sulphur", 1250, 750},
    {"Fiery Rock", 1900, 1500},
    {"Meteorite", 5000, 4000},
    {"Dark Matter", 20000, 55000},
    {"Uranium", 10000, 15000},
    {"Mammoth Bone", 30000, 23000},
    {"Energy Stone", 2e6, 4e6},
    {"moon rock", 150000, 200000},
    {"plasma stone", 300000, 400000},
    {"star fragment", 15e6, 15e6},
    {"Red Stone", 1.5e6, 1.5e6},
    {"Dwarf Poop", 3e6, 3e6},
    {"Burning Ice", 150e6, 150e6},
    {"Methane Rock", 15e6, 15e6},
    {"Giant Diamond", 30e6, 30e6},
    {"Black Hole", 1.5e9, 1.5e9},
    {"Platinum", 300e6, 75e6},
    {"Jade", 900e6, 225e6},
    {"Liquid Ruby", 30e9, 7.5e9},
    {"Coral", 6e9, 750e6},
    {"Pearl", 18e9, 2.25e9},
    {"Ambergris", 600e9, 75e9},
    {"Hell Rock", 180e9, 6e9},
    {"Ominous Ruby", 540e9, 18e9},
    {"Heart of the evil", 18e12, 600e9},
    {"Carved Stone", 3.6e12, 24e9},
    {"Taaffeite", 10.8e12, 72e9},
    {"Sacred Rock", 360e12, 2.4e12},
    {"Forbidden Stone", 3.6e15, 24e12},
    {"Mossy Stone", 360e12, 240e9},
    {"Moldy Stone", 1.08e15, 720e9},
    {"Dream Stone", 36e15, 24e12},
    {"Sleeping Stone", 360e15, 240e12},
    {"Cold Crystal", 36e15, 1.2e12},
    {"Fiery Crystal", 108e15, 3.6e12},
    {"Charged Crystal", 3.6e18, 120e12},
    {"Earth Core", 36e18, 1.2e15},
}};

// The hp and worth of the three families go together row by row, so a change of balance usually
// concerns all three tables. They differ in three places: the hp of row 11 (999 for ore and tree,
// 950 for the enemy), the worth of row 14 (1500 for the ore, 1550 for the others) and the hp of
// row 19 (2e6 for ore and tree, 4e6 for the enemy).
constexpr std::array<KindRow, 50> kTrees = {{
    {"", 0, 0},
    {"Basswood Tree", 3, 1},
    {"Spruce tree", 10, 10},
    {"Birch tree", 22, 20},
    {"Aspen tree", 50, 43},
    {"Maple tree", 100, 128},
    {"Oak tree", 16, 160},
    {"Bird cherry tree", 35, 220},
    {"fringe tree", 50, 350},
    {"ancient tulip tree", 460, 2200},
    {"Undead tree", 150, 450},
    {"Ancient Apple Tree", 999, 6000},
    {"Charred Tree", 900, 260},
    {"Sulphur tree", 1250, 750},
    {"Liquid Oak", 1900, 1550},
    {"Baobab", 5000, 4000},
    {"Adenium Tree", 20000, 55000},
    {"juniper tree", 10000, 15000},
    {"Cranberry tree", 30000, 23000},
    {"Charged tree", 2e6, 4e6},
    {"Lunar Spruce", 150000, 200000},
    {"Pyramid Tree", 300000, 400000},
    {"Red Diamond Tree", 15e6, 15e6},
    {"Red Dwarf Tree", 1.5e6, 1.5e6},
    {"Blue Dwarf Tree", 3e6, 3e6},
    {"Yellow Dwarf Tree", 150e6, 150e6},
    {"Neptunian Bush", 15e6, 15e6},
    {"Space Vine", 30e6, 30e6},
    {"4th dimension tree", 1.5e9, 1.5e9},
    {"Experiment XII", 300e6, 75e6},
    {"Experiment XIX", 900e6, 225e6},
    {"The Mama", 30e9, 7.5e9},
    {"Kelp", 6e9, 750e6},
    {"Red Grass", 18e9, 2.25e9},
    {"Golden Algae", 600e9, 75e9},
    {"Hell Bush", 180e9, 6e9},
    {"Evil Tree", 540e9, 18e9},
    {"King of the trees", 18e12, 600e9},
    {"Cave Spruce", 3.6e12, 24e9},
    {"Aged Cave Spruce", 10.8e12, 72e9},
    {"Cave Strawberry", 360e12, 2.4e12},
    {"Forbidden Tree", 3.6e15, 24e12},
    {"Cave Mushroom", 360e12, 240e9},
    {"Spore Spreader", 1.08e15, 720e9},
    {"Elder Mushroom", 36e15, 24e12},
    {"Sleeping Mushroom", 360e15, 240e12},
    {"Crystalized Spruce", 36e15, 1.2e12},
    {"Crystalized Aspen", 108e15, 3.6e12},
    {"Crystalized Oak", 3.6e18, 120e12},
    {"The Tree", 36e18, 1.2e15},
}};

// Two more positional figures follow hp and worth: damage, then the frames between strikes. Damage
// does not fall from one row to the next, going from 2 to 41, even where hp drops. The strike
// interval is 30 for row 1 and rows 3 to 9, and 15 for row 2 and everything from row 10 on, so a
// smaller number here means a faster enemy.
constexpr std::array<EnemyRow, 50> kEnemies = {{
    {"", 0, 0, 0, 0},
    {"Baby rat", 3, 1, 2, 30},
    {"Raccoon", 10, 10, 2, 15},
    {"Muskrat", 22, 20, 5, 30},
    {"Goblin", 50, 43, 5, 30},
    {"Zombie", 100, 128, 5, 30},
    {"Fairy", 16, 160, 5, 30},
    {"Elf", 35, 220, 5, 30},
    {"Gnome", 50, 350, 5, 30},
    {"Baby Dragon", 460, 2200, 5, 30},
    {"Vampire", 150, 450, 5, 15},
    {"Wraith", 950, 6000, 5, 15},
    {"Staring eye", 900, 260, 6, 15},
    {"Enraged Dwarf", 1250, 750, 6, 15},
    {"Big Belly", 1900, 1550, 7, 15},
    {"Baby Black Dragon", 5000, 4000, 7, 15},
    {"*Faceless*", 20000, 55000, 8, 15},
    {"Arctic Fox", 10000, 15000, 9, 15},
    {"Brown Bear", 30000, 23000, 10, 15},
    {"Pure Energy", 4e6, 4e6, 10, 15},
    {"Undead Astronaut", 150000, 200000, 13, 15},
    {"Alien Pup", 300000, 400000, 13, 15},
    {"Alien Broodmother", 15e6, 15e6, 15, 15},
    {"Dwarf Grunt", 1.5e6, 1.5e6, 16, 15},
    {"Dwarf Captain", 3e6, 3e6, 16, 15},
    {"Alien Elder", 150e6, 150e6, 18, 15},
    {"Velociraptor", 15e6, 15e6, 18, 15},
    {"Ankylosaurus", 30e6, 30e6, 18, 15},
    {"Little Red Invader", 1.5e9, 1.5e9, 22, 15},
    {"Mutated one", 300e6, 75e6, 25, 15},
    {"Mad Scientist", 900e6, 225e6, 25, 15},
    {"The missing gene", 30e9, 7.5e9, 25, 15},
    {"King Crab", 6e9, 750e6, 29, 15},
    {"Fishman", 18e9, 2.25e9, 29, 15},
    {"The Lurker", 600e9, 75e9, 29, 15},
    {"Tentacle", 180e9, 6e9, 33, 15},
    {"Lesser Demon", 540e9, 18e9, 33, 15},
    {"Arch Demon", 18e12, 600e9, 33, 15},
    {"Cave Toad", 3.6e12, 24e9, 33, 15},
    {"Cave Bat", 10.8e12, 72e9, 33, 15},
    {"Wanderer", 360e12, 2.4e12, 33, 15},
    {"Tome Keeper", 3.6e15, 24e12, 33, 15},
    {"Fungi Predator", 360e12, 240e9, 37, 15},
    {"Fungi Stalker", 1.08e15, 720e9, 37, 15},
    {"Fungi King", 36e15, 24e12, 37, 15},
    {"Elder Tome Keeper", 360e15, 240e12, 37, 15},
    {"Core Worker", 36e15, 1.2e12, 41, 15},
    {"Core Foreman", 108e15, 3.6e12, 41, 15},
    {"Core Captain", 3.6e18, 120e12, 41, 15},
    {"Sleeping Tome Keeper", 36e18, 1.2e15, 41, 15},
}};

// The home guardians mostly wear the picture of the enemy tier they guard.
constexpr std::array<GuardianRow, 22> kGuardians = {{
    {1001, "Wrestrel", 16000, 13, "spr_guardian_1001"},
    {1002, "Mad Astronaut", 160000, 16, "spr_enemy_20"},
    {1003, "Escaped Alien", 1.6e6, 19, "spr_enemy_25"},
    {1004, "Red Invader", 16e6, 22, "spr_enemy_28"},
    {1005, "Mutated Expirement", 150e6, 26, "spr_enemy_29"},
    {1006, "Escaped Crab", 3e9, 30, "spr_enemy_32"},
    {1007, "Guardian of the room", 90e9, 34, "spr_enemy_35"},
    {1008, "Guardian of the alternative universe", 4.5e12, 34, "spr_guardian_1008"},
    {1009, "Lost Wanderer", 9e12, 34, "spr_guardian_1009"},
    {1010, "Lost Guardian", 9e12, 34, "spr_enemy_40"},
    {1011, "Fungi Guardian", 1.8e15, 38, "spr_enemy_42"},
    {1012, "Sleeping Guardian", 900e15, 42, "spr_enemy_48"},
    {10002, "The unkillable", 3.2e6, 38, "spr_guardian_10002"},
    {10003, "Ghost", 32e6, 38, "spr_guardian_10003"},
    {10004, "The many-eye", 320e6, 38, "spr_guardian_10004"},
    {10005, "Demon Bear", 3.2e9, 38, "spr_guardian_10005"},
    {10006, "Lunar Dweller", 32e9, 38, "spr_guardian_10006"},
    {10007, "The ancient", 320e9, 38, "spr_guardian_10007"},
    {10008, "Predator", 3.2e12, 38, "spr_guardian_10008"},
    {10009, "The guinea pig", 540e9, 38, "spr_guardian_10009"},
    {10010, "Half fish half man", 540e9, 38, "spr_guardian_10010"},
    {10011, "The Guardian", 540e9, 38, "spr_guardian_10011"},
}};

// Shared lookup for the tables indexed by id. It takes arrays of exactly 50 rows, so adding a kind
// means changing the array sizes, the limit of 49 below and kKinds in node_record.h together.
template <class Row>
const Row* row_of(const std::array<Row, 50>& table, int id) {
    // The range is tested while the id is still signed, since a negative one would turn into a
    // huge index. Id 0 gives null too, so the placeholder row stays inside this file, and so do
    // 999 and the guardian ids.
    return id >= 1 && id <= 49 ? &table[static_cast<std::size_t>(id)] : nullptr;
}

}  // namespace

// The class decides how the stack bonus P counts. Row 20 is base10, so r = 1 and P = 120 make 10 +
// 120 = 130 units; row 19 is fiftieth, so the same P makes floor(1 + 120 / 50) = 3.
const AmountClass* amount_class(int id) {
    return row_of(kClasses, id);
}
const KindRow* ore_row(int id) {
    return row_of(kOres, id);
}
const KindRow* tree_row(int id) {
    return row_of(kTrees, id);
}
const EnemyRow* enemy_row(int id) {
    return row_of(kEnemies, id);
}

// Guardian rows have no worth and no strike interval, so a caller has to get those elsewhere. They
// name their own sprite, which lets several share a picture with an ordinary enemy.
const GuardianRow* guardian_row(int id) {
    // A plain search, because the ids come in two runs with a wide gap and cannot serve as an
    // index. The loop variable must stay a reference: with a copy, the returned address would
    // dangle.
    for (const GuardianRow& r : kGuardians)
        if (r.id == id) return &r;
    // Reached for ordinary kinds, for the barrel and for ids in the gap, such as 1013 or 10001.
    return nullptr;
}

}  // namespace field

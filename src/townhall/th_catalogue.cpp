/*
 * Turns compact lists of texts into tables indexed by entry number and hands out references to
 * their strings. A row's position in its list decides which entry it describes, so the order of
 * the lists matters. The tables are built by the first lookup that needs them and then kept for
 * the rest of the run. A number that names no entry, rank or tab gets an empty string, so callers
 * need no range check of their own.
 */
#include "townhall/th_catalogue.h"

#include <array>

namespace townhall {

namespace {

// The lookups return references, so a miss needs a string that outlives the call.
const std::string kNone;

// The target number is printed between the two lines, hence the space that ends line_1 and the one
// that starts line_2: "deplete " + "50" + " trees".
struct Tiered {
    const char *name, *line_1, *line_2;
};

// Row i describes entry i + 1. The number of rows has to match kTieredLast, because the one-off
// achievements are placed right after that entry.
const std::array<Tiered, 12> kTiered = {{
    {"Prospector", "deplete ", " ore deposits"},
    {"Lumberjack", "deplete ", " trees"},
    {"Hunter", "deplete ", " enemy hordes"},
    {"Veteran", "retire ", " times"},
    {"Player", "play Morvask ", " hours"},
    {"Ore Trader", "Sell ores ", " times"},
    {"Lumber Trader", "Sell lumber ", " times"},
    {"Leather Trader", "sell leather ", " times"},
    {"Amber Collector", "pick up hidden amber ", " times"},
    {"Mineral Knowledge", "discover ", " different ores"},
    {"Lumber Knowledge", "discover ", " different trees"},
    {"Tanning Knowledge", "discover ", " different enemies"},
}};

// pet counts from 1 as the pet names do: 2 is "Pinkie", whose own entry in the book is 102. With
// no second line here, the text stands without a target number.
struct OneOff {
    const char *name, *line_1;
    int pet;
};

// Achievements 13-37 and the pet each one unlocks.
const std::array<OneOff, 25> kOneOff = {{
    {"Silver Mine Explorer", "Reach floor 10 in Silver Mine", 2},
    {"Haunted Mine Explorer", "Reach floor 10 in Haunted Mine", 3},
    {"Glowing Mine Explorer", "Reach floor 10 in Glowing Mine", 4},
    {"Voltaic Mine Explorer", "Reach floor 10 in Voltaic Mine", 5},
    {"Arctic Mine Explorer", "Reach floor 10 in Arctic Mine", 6},
    {"Moon Explorer", "Reach floor 10 in Moon Biome", 7},
    {"Mars Explorer", "Reach floor 10 in Mars Biome", 8},
    {"Neptune Explorer", "Reach floor 10 in Neptune Biome", 9},
    {"Chest Collector", "???", 10},
    {"Chemist", "Reach floor 10 in Abandoned lab", 11},
    {"Archeologist", "Reach floor 10 in The sunken city", 12},
    {"sixth sense", "Reach floor 10 in the dark room", 13},
    {"It's bigger than me", "???", 14},
    {"the burglar", "???", 15},
    {"the legend", "???", 16},
    {"it belongs in a museum", "???", 17},
    {"what a strange place", "???", 18},
    {"Cave explorer", "Reach floor 10 in Forbidden Mine", 29},
    {"This looks familiar", "Reach floor 10 in Fungi Cave", 30},
    {"down below", "Reach floor 10 in Earth Core", 31},
    {"armorer", "???", 32},
    {"mushroom pie", "???", 33},
    {"tome keeper", "???", 34},
    {"That took a while!", "???", 35},
    {"This is weird", "???", 39},
}};

// Pet n sits at index n - 1 and becomes entry 100 + n. The reward texts read these names too, so a
// rename shows in both places, except for the rewards spelled out in pet_reward_text.
const std::array<const char*, 39> kPets = {
    "Ratty",       "Pinkie",      "Tamed Goblin",  "Baby Pink Dragon",
    "Mr. Vlad",    "Red Eye",     "Mr. Bladder",   "Maskie",
    "Tamed Alien", "Baby Dino",   "Blob",          "Lurky",
    "Baby demon",  "Spooky",      "Belly",         "Neptunian",
    "Chad",        "Bob",         "Clyde",         "Jelly",
    "Brutus",      "Dudu",        "Twerkie",       "Bonnie",
    "Gruffy",      "Albert 2.0",  "Stephen 2.0",   "Tesla 2.0",
    "Froggy",      "The Big Toe", "Ever-Hungry",   "He-bat",
    "Mrs. Bolete", "Faceful",     "The Librarian", "Wonderer",
    "Noxic",       "The Sleeper", "Albino Cactus",
};

// Index i becomes entry 201 + i, from Granite at 201 to earth core at 249. A list with fewer names
// than its declared size would end in null pointers, which make_tables must not assign to a
// string.
const std::array<const char*, 49> kOres = {
    "Granite",
    "Iron",
    "Aluminium",
    "Silver",
    "Gold",
    "Ruby",
    "Sapphire",
    "Emerald",
    "Diamond",
    "Zoisite",
    "Black Diamond",
    "Lava/Frozen rock",
    "Sulphur",
    "Fiery Rock",
    "Meteorite",
    "Dark Matter",
    "Uranium",
    "Mammoth Bone",
    "Energy Stone",
    "Moon Rock",
    "Plasma Stone",
    "Star Fragment",
    "Red Stone",
    "Dwarf Poop",
    "Burning Ice",
    "Methane Rock",
    "Giant Diamond",
    "Black Hole",
    "platinum",
    "jade",
    "liquid ruby",
    "coral",
    "pearl",
    "ambergis",
    "hell rock",
    "ominous ruby",
    "heart of the evil",
    "Carved stone",
    "Taaffeite",
    "Sacred Rock",
    "Forbidden Stone",
    "Mossy stone",
    "Moldy stone",
    "Dream stone",
    "sleeping stone",
    "cold crystal",
    "fiery crystal",
    "charged crystal",
    "earth core",
};

// Index i becomes entry 301 + i.
const std::array<const char*, 49> kTrees = {
    "Basswood",
    "Spruce",
    "Birch",
    "Aspen",
    "Maple",
    "Oak",
    "Bird Cherry",
    "Fringe tree",
    "Ancient Tulip Tree",
    "Undead Tree",
    "Ancient Apple Tree",
    "Charred Tree",
    "Sulphur Tree",
    "Liquid Oak",
    "Baobab",
    "Adenium",
    "Juniper Tree",
    "Cranberry Tree",
    "Charged Tree",
    "Lunar Spruce",
    "Pyramid Tree",
    "Red Diamond Tree",
    "Red Dwarf Tree",
    "Blue Dwarf Tree",
    "Yellow Dwarf Tree",
    "Neptunian Bush",
    "Space Vine",
    "4th dimension tree",
    "experiment xii",
    "experiment xix",
    "the mama",
    "kelp",
    "red grass",
    "golden algae",
    "hellish bush",
    "evil tree",
    "king of the trees",
    "cave spruce",
    "aged cave spruce",
    "cave strawberry",
    "forbidden tree",
    "cave mushroom",
    "spore spreader",
    "elder mushroom",
    "sleeping mushroom",
    "crystalized spruce",
    "crystalized aspen",
    "crystalized oak",
    "the tree",
};

// Index i becomes entry 401 + i. One loop in make_tables fills ores, trees and enemies together,
// so the three lists have to stay equally long.
const std::array<const char*, 49> kEnemies = {
    "Baby Rat",
    "Raccoon",
    "Muskrat",
    "Goblin",
    "Zombie",
    "Fairy",
    "Elf",
    "Gnome",
    "Baby Dragon",
    "Vampire",
    "Wraith",
    "Staring Eye",
    "Enraged Dwarf",
    "Big Belly",
    "Baby Black Dragon",
    "The Faceless",
    "Arctic Fox",
    "Bear",
    "Pure Energy",
    "Undead Astronaut",
    "Alien Pup",
    "Alien Broodmother",
    "Dwarf Grunt",
    "Dwarf Captain",
    "Alien Elder",
    "Velociraptor",
    "Ankylosaurus",
    "Little Red Invader",
    "mutated one",
    "mad scientist",
    "missing gene",
    "king crab",
    "fishman",
    "the lurker",
    "tentacle",
    "demon",
    "arch demon",
    "cave toad",
    "cave bat",
    "wanderer",
    "tome keeper",
    "fungi predator",
    "fungi stalker",
    "fungi king",
    "elder tome keeper",
    "core worker",
    "core foreman",
    "core captain",
    "sleeping tome keeper",
};

// Indexed by rank - 1, the same for all tiered achievements.
const std::array<std::string, 5> kAmber = {"10 amber", "30 amber", "50 amber", "70 amber",
                                           "100 amber"};
const std::array<std::string, 5> kTitles = {"Achievements", "Pet Collection", "Ores", "Trees",
                                            "Enemies"};

// Slots are indexed by the entry number itself: 450 reach entry 449, and 38 reach achievement 37.
// Numbers between the tabs' ranges, such as 38-100, keep their empty strings.
struct Tables {
    std::array<std::string, 450> names, line_1, line_2;
    std::array<std::string, 38> pet_reward;
};

// The switch goes by achievement number, so moving rows in kOneOff would attach these spellings to
// the wrong achievement. Achievement 15, for example, unlocks pet 4, which kPets calls "Baby Pink
// Dragon".
std::string pet_reward_text(int achievement, int pet) {
    // Three rewards name their pet as the book's first edition did.
    switch (achievement) {
        case 15:
            return "Pet: Baby Fairy Dragon";
        case 24:
            return "Pet: Baby Demon";
        case 33:
            return "Pet: He-Bat";
        default:
            return std::string("Pet: ") + kPets[std::size_t(pet - 1)];
    }
}

Tables make_tables() {
    Tables t;
    for (std::size_t i = 0; i < kTiered.size(); ++i) {
        t.names[i + 1] = kTiered[i].name;
        t.line_1[i + 1] = kTiered[i].line_1;
        t.line_2[i + 1] = kTiered[i].line_2;
    }
    for (std::size_t i = 0; i < kOneOff.size(); ++i) {
        // Row 0 lands on entry 13 and row 24 on 37. One more row would write past the end of
        // pet_reward.
        const int e = int(i) + kTieredLast + 1;
        t.names[std::size_t(e)] = kOneOff[i].name;
        t.line_1[std::size_t(e)] = kOneOff[i].line_1;
        t.pet_reward[std::size_t(e)] = pet_reward_text(e, kOneOff[i].pet);
    }
    for (std::size_t i = 0; i < kPets.size(); ++i) t.names[101 + i] = kPets[i];
    for (std::size_t i = 0; i < 49; ++i) {
        t.names[201 + i] = kOres[i];
        t.names[301 + i] = kTrees[i];
        t.names[401 + i] = kEnemies[i];
    }
    return t;
}

// A function-local static is built once, on the first call, so the references handed out stay
// valid until the program exits.
const Tables& tables() {
    static const Tables kTables = make_tables();
    return kTables;
}

// Numbers inside the array that name no entry also give an empty string, from their own unfilled
// slot.
const std::string& at(const std::array<std::string, 450>& a, int entry) {
    return entry >= 0 && entry < int(a.size()) ? a[std::size_t(entry)] : kNone;
}

}  // namespace

const std::string& entry_name(int entry) {
    return at(tables().names, entry);
}

const std::string& desc_line_1(int entry) {
    return entry <= kAchievementLast ? at(tables().line_1, entry) : kNone;
}

// Also empty for achievements 13-37, whose slots make_tables leaves unfilled.
const std::string& desc_line_2(int entry) {
    return entry <= kAchievementLast ? at(tables().line_2, entry) : kNone;
}

// Tiered achievements have five ranks and one-off ones a single rank: entry 3 at rank 2 gives "30
// amber", entry 13 at rank 1 gives "Pet: Pinkie", and entry 13 at rank 2 gives nothing.
const std::string& ach_reward(int entry, int rank) {
    if (entry >= 1 && entry <= kTieredLast && rank >= 1 && rank <= 5)
        return kAmber[std::size_t(rank - 1)];
    // The upper limit also keeps the unchecked index below within the 38 slots.
    if (entry > kTieredLast && entry <= kAchievementLast && rank == 1)
        return tables().pet_reward[std::size_t(entry)];
    return kNone;
}

// Tabs count from 1, so tab 3 reads index 2, "Ores".
const std::string& tab_title(int tab) {
    return tab >= 1 && tab <= kTabs ? kTitles[std::size_t(tab - 1)] : kNone;
}

}  // namespace townhall

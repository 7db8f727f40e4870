/*
 * Turns type, tier and level numbers into the names and effect texts of tools, woods, handles,
 * armor, amulets and tomes. Tool and wood names are composed from two lists of ten words on first
 * use, while the others come straight from constant tables. Every name lookup goes through a range
 * check and answers an out-of-range number with an empty view, so callers need no check of their
 * own. The returned views point into storage that lasts as long as the program. A tool's level
 * first becomes an entry number through tool_tier, which the name functions then accept.
 */
#include "state/name_tables.h"

#include <array>
#include <cmath>
#include <string>

namespace state::names {

namespace {

using Ten = std::array<std::string_view, 10>;
using ToolTable = std::array<std::string, kToolEntries>;

// Fills the last entry of each tool table, one past the highest entry that tool_tier returns. The
// handle table also uses it as an end mark for its length check.
constexpr std::string_view kUnreachable = "???";

// Order matters in all these word lists, because a word's position decides which entries carry it.
// Swapping two metals would rename ten pickaxes, ten axes and ten blades.
constexpr Ten kMetals = {"copper", "iron",    "bronze",     "steel",     "silver",
                         "gold",   "mithril", "adamantine", "meteorite", "dark matter"};

constexpr Ten kPickHeads = {"pick axe",           "stone hammer",       "rock breaker",
                            "rock smasher",       "giant pick",         "giant's hammer",
                            "rock penetrator IV", "MasterBlaster 2000", "Breakmaster II",
                            "Stonelisher 3000"};

constexpr Ten kAxeHeads = {
    "hatchet",    "lumber axe", "splitting maul",    "two handed axe",   "cleaver",
    "nordic axe", "battle axe", "branch cutter III", "Tree killer 3000", "root breaker 4000"};

constexpr Ten kBlades = {"dagger", "long sword", "scimitar",    "rapier",     "decapitator",
                         "Kris",   "katana",     "widow maker", "Gut Cutter", "Mob Slicer 3000"};

// The treatment is the first word of a wood name and so changes with every entry, while the wood
// itself changes every ten.
constexpr Ten kTreatments = {"Crude",       "Varnished",     "Mud Treated", "Oiled",
                             "CCA Coated",  "Borate Coated", "Charred",     "ACZA Coated",
                             "Pressurized", "Enchanted"};

constexpr Ten kWoods = {"Basswood", "Spruce",      "Birch",       "Aspen",      "Maple",
                        "Oak",      "Bird Cherry", "Fringe Tree", "Tulip Tree", "Undead Tree"};

// Entries 1-100 pair a first word with a second, the first running fastest.
ToolTable compose(std::string_view first_entry, const Ten& firsts, const Ten& seconds) {
    ToolTable t;
    // Entry 0 stands outside the ten by ten grid, which is why its name is passed in whole.
    t[0] = first_entry;
    for (int i = 1; i <= 100; ++i) {
        // The minus 1 makes the grid start at entry 1. For pickaxes, entry 1 is "copper pick axe",
        // entry 10 is "dark matter pick axe", entry 11 wraps to the first metal and the second
        // head, "copper stone hammer", and entry 100 is "dark matter Stonelisher 3000".
        t[i] = std::string(firsts[(i - 1) % 10]) + " " + std::string(seconds[(i - 1) / 10]);
    }
    t[kToolEntries - 1] = kUnreachable;
    return t;
}

// The trailing blank lets a handle name sit straight in front of a head name.
constexpr std::array<std::string_view, kToolEntries> kHandles = {
    "crude leather ",
    "wolf leather ",
    "fox leather ",
    "boar leather ",
    "dinosaur leather ",
    "mammoth leather ",
    "fairy leather ",
    "ent leather ",
    "alien leather ",
    "wolf fur ",
    "fox fur ",
    "boar fur ",
    "dinosaur fur ",
    "mammoth fur ",
    "fairy fur ",
    "elf fur ",
    "alien fur ",
    "fox's leg ",
    "dragon's leg ",
    "wolf's leg ",
    "boar's leg ",
    "frog's leg ",
    "giant bee ",
    "giant ant ",
    "giant worm ",
    "snake ",
    "eel ",
    "boar femur ",
    "fairy femur ",
    "elf femur ",
    "dragon femur ",
    "dragon fang ",
    "vampire fang ",
    "vegan fang ",
    "elf fang ",
    "wolf spine ",
    "fairy spine ",
    "elf spine ",
    "toucan beak ",
    "pelican beak ",
    "duck beak ",
    "mammoth tongue ",
    "dragon tongue ",
    "fairy tongue ",
    "elf tongue ",
    "mammoth tusk ",
    "dragon tusk ",
    "mammoth tail ",
    "dragon tail ",
    "fox tail ",
    "wolf tail ",
    "tuna scale ",
    "crocodile scale ",
    "red dragon scale ",
    "black dragon scale ",
    "blue dragon scale ",
    "yellow dragon scale ",
    "python scale ",
    "boa scale ",
    "bison horn ",
    "reindeer horn ",
    "unicorn horn ",
    "narwhale horn ",
    "rhino horn ",
    "dragon horn ",
    "zombie arm ",
    "zombie leg ",
    "octopussy tentacle ",
    "alien tentacle ",
    "medusa tentacle ",
    "sea monster tentacle ",
    "fossilized dragon poop ",
    "fossilized alien poop ",
    "fossilized fairy poop ",
    "dragon rectum ",
    "radioactive leather ",
    "flaming leather ",
    "frosty leather ",
    "glowing leather ",
    "dark glowing leather ",
    "radioactive femur ",
    "flaming femur ",
    "frosty femur ",
    "glowing femur ",
    "dark glowing femur ",
    "fossilized blood ",
    "spiderweb coated ",
    "boar urine coated ",
    "elf urine coated ",
    "moldy ",
    "giant's finger ",
    "moss giant's finger ",
    "flame giant's finger ",
    "frost giant's finger ",
    "glowing giant's finger ",
    "dark giant's finger ",
    "giant's toe ",
    "moss giant's toe ",
    "frost giant's toe ",
    "glowing giant's toe ",
    "dark giant's toe ",
    kUnreachable,
};
// An array accepts too few initializers and leaves the rest empty, so a dropped name would compile
// and shift all later ones. The end mark would then no longer sit in the last entry, which this
// check catches. Too many names already fail to compile.
static_assert(kHandles[kToolEntries - 1] == kUnreachable, "a handle name is missing");

// Both the first and the last tier count, hence the plus 1. Unlike the handles, the armor table
// has no length check, so a missing row would show up as empty texts.
constexpr int kArmorTiers = kLastArmorTier - kFirstArmorTier + 1;

// The description is split by hand into two lines that are read separately.
struct ArmorTier {
    std::string_view name, desc_1, desc_2;
};

// Row 0 belongs to kFirstArmorTier, not to tier 0; armor_tier does the shift.
constexpr std::array<ArmorTier, kArmorTiers> kArmor = {{
    {"crappy miner's blue shirt", "Doesn't look good but", "keeps you warm."},
    {"medicore forest green shirt", "Green as forest! Offers", "little protection."},
    {"pretty granite grey shirt", "It looks pretty on you and", "Protects quite well."},
    {"old fashion ocean blue tunic", "Old fashion is the", "new fasion! Buy it!"},
    {"top fashion emerald green tunic", "Holy crap this looks nice!",
     "I wonder if I can afford it."},
    {"astounding topaz yellow tunic", "I must look so fabulous", "with this tunic!"},
    {"unbelievable diamond white tunic", "I wonder if this is made", "of real diamonds?!"},
    {"breathtaking ruby red tunic", "If it's breathtaking, I", "should be careful about it."},
    {"amazing amber orange tunic", "OMFG this is amazing!", "It looks so yellow."},
    {"fabulous tourmaline pink tunic", "Fabulous! This must have", "50 shades of pink on it!"},
    {"Futuristic Miner's Shirt", "I wonder what this is made of?", "I could never afford this..."},
}};

// One row serves one effect. The three parts have their own type numbers, but the same number
// names a matching chain, gem and enchant and the effect they share.
struct PartType {
    std::string_view chain, gem, enchant, desc;
};

// Effect texts starting with "X" follow a factor, those starting with a blank an amount.
constexpr std::array<PartType, kPartTypes> kAmulet = {{
    {"copper chain", "glass", "unenchanted", "X universal damage"},
    {"bronze chain", "garnet", "glowing", "X more ores"},
    {"hardened bronze chain", "carved garnet", "faintly glowing", "X more lumber"},
    {"polished bronze chain", "shiny garnet", "strange glowing", "X more leather"},
    {"enriched bronze chain", "brilliant garnet", "ominous glowing", "X more ores,lumber&leather"},
    {"adamantine chain", "emerald", "beaming", "X damage to ores"},
    {"hardened adamantine chain", "carved emerald", "faintly beaming", "X damage to trees"},
    {"polished adamantine chain", "shiny emerald", "strange beaming", "X damage to enemies"},
    {"enriched adamantine chain", "brilliant emerald", "ominous beaming", "X all damage"},
    {"silver chain", "diamond", "shining", "X ore trading power"},
    {"hardened silver chain", "carved diamond", "faintly shining", "X lumber trading power"},
    {"polished silver chain", "shiny diamond", "strange shining", "X leather trading power"},
    {"enriched silver chain", "brilliant diamond", "ominous shining", "X all trading power"},
    {"mithril chain", "sapphire", "blooming", "X mining speed"},
    {"hardened mithril chain", "carved sapphire", "faintly blooming", "X lumberjacking speed"},
    {"polished mithril chain", "shiny sapphire", "strange blooming", "X hunting speed"},
    {"enriched mithril chain", "brilliant sapphire", "ominous blooming", "X all speed"},
    {"iron chain", "obsidian", "luminous", "X all damage in daily mine"},
    {"enriched iron chain", "brilliant obsidian", "ominous luminous", "X damage against guards"},
    {"meteorite chain", "ruby", "otherwordly", " more amber from bonus AD"},
    {"dark matter chain", "amethyst", "cursed", "X prestige currency"},
    {"gold chain", "staurolite", "blessed", " gold every 5 seconds"},
}};

// Holds just what differs from an amulet of the same type; the enchant name and the effect text
// are taken from the amulet table.
struct TomeType {
    std::string_view title, material;
};

// Rows must stay in the order of kAmulet, since the same type number indexes both. Type 9, for
// example, is "tome of wealth" here and takes "X ore trading power" from there.
constexpr std::array<TomeType, kPartTypes> kTome = {{
    {"tome", "leather"},
    {"tome of magic", "dragon leather"},
    {"tome of mana", "tanned dragon leather"},
    {"tome of arcane", "boiled dragon leather"},
    {"tome of spells", "studded dragon leather"},
    {"tome of might", "dwarf leather"},
    {"tome of strength", "tanned dwarf leather"},
    {"tome of valor", "boiled dwarf leather"},
    {"tome of force", "studded dwarf leather"},
    {"tome of wealth", "fairy leather"},
    {"tome of riches", "tanned fairy leather"},
    {"tome of alchemy", "boiled fairy leather"},
    {"tome of trading", "studded fairy leather"},
    {"tome of agility", "elf leather"},
    {"tome of lightning", "tanned elf leather"},
    {"tome of quickness", "boiled elf leather"},
    {"tome of speed", "studded elf leather"},
    {"tome of secrets", "frog leather"},
    {"tome of beating", "tanned frog leather"},
    {"tome of protection", "demon leather"},
    {"tome from beyond", "faceless leather"},
    {"tome of the universes", "bat leather"},
}};

// Tomes share the amulet's effect texts except this type, which gives armor.
constexpr int kTomeArmorType = 19;
// The leading blank marks it as a text that follows an amount, like the gold text of the amulets.
constexpr std::string_view kTomeArmorDesc = " ARMOR";

// The end is exclusive: with first 0 and count 22, the numbers 0 to 21 pass and 22 fails. Negative
// numbers fail the first test, so the result can guard an array index directly.
bool in_range(int i, int first, int count) {
    return i >= first && i < first + count;
}

// The view refers to the string inside the table that is passed in, so that table has to outlive
// it. The callers pass function-local statics for this reason; a temporary table would leave the
// view dangling.
std::string_view tool_entry(const ToolTable& t, int entry) {
    return in_range(entry, 0, kToolEntries) ? std::string_view(t[entry]) : std::string_view();
}

// Null stands for a tier outside the table, and the accessors below turn it into an empty view.
// The amulet and tome lookups follow the same pattern.
const ArmorTier* armor_tier(int tier) {
    return in_range(tier, kFirstArmorTier, kArmorTiers) ? &kArmor[tier - kFirstArmorTier] : nullptr;
}

const PartType* amulet_type(int type) {
    return in_range(type, 0, kPartTypes) ? &kAmulet[type] : nullptr;
}

const TomeType* tome_type(int type) {
    return in_range(type, 0, kPartTypes) ? &kTome[type] : nullptr;
}

}  // namespace

std::string_view material_name(int entry) {
    // Built on the first call and kept until the program ends, so later calls only index it and
    // earlier views stay valid. C++ makes this initialization happen once even when several
    // threads arrive together.
    static const ToolTable t = compose("stone pick axe", kMetals, kPickHeads);
    return tool_entry(t, entry);
}

std::string_view material_name_lumber(int entry) {
    static const ToolTable t = compose("stone hatchet", kMetals, kAxeHeads);
    return tool_entry(t, entry);
}

std::string_view material_name_weapon(int entry) {
    // The starting blade is the kind alone, without "stone".
    static const ToolTable t = compose("dagger", kMetals, kBlades);
    return tool_entry(t, entry);
}

std::string_view wood_name(int entry) {
    // Here the treatment runs fastest: entry 1 is "Crude Basswood", entry 11 "Crude Spruce" and
    // entry 100 "Enchanted Undead Tree".
    static const ToolTable t = compose("Untreated Basswood", kTreatments, kWoods);
    return tool_entry(t, entry);
}

std::string_view leather_name(int entry) {
    // The handle names are literals, so nothing is built on first use. The text keeps its trailing
    // blank, which a caller showing the name alone has to allow for.
    return in_range(entry, 0, kToolEntries) ? kHandles[entry] : std::string_view();
}

std::string_view armor_name(int tier) {
    const ArmorTier* a = armor_tier(tier);
    return a ? a->name : std::string_view();
}

std::string_view armor_desc_1(int tier) {
    const ArmorTier* a = armor_tier(tier);
    return a ? a->desc_1 : std::string_view();
}

std::string_view armor_desc_2(int tier) {
    const ArmorTier* a = armor_tier(tier);
    return a ? a->desc_2 : std::string_view();
}

std::string_view amulet_chain_name(int type) {
    const PartType* p = amulet_type(type);
    return p ? p->chain : std::string_view();
}

std::string_view amulet_gem_name(int type) {
    const PartType* p = amulet_type(type);
    return p ? p->gem : std::string_view();
}

std::string_view amulet_enchant_name(int type) {
    const PartType* p = amulet_type(type);
    return p ? p->enchant : std::string_view();
}

// The text is only the tail of a line; the caller puts the factor or the amount in front of it.
std::string_view amulet_desc(int type) {
    const PartType* p = amulet_type(type);
    return p ? p->desc : std::string_view();
}

std::string_view tome_chain_name(int type) {
    const TomeType* t = tome_type(type);
    return t ? t->title : std::string_view();
}

std::string_view tome_gem_name(int type) {
    const TomeType* t = tome_type(type);
    return t ? t->material : std::string_view();
}

std::string_view tome_enchant_name(int type) {
    // The range check comes along with the call, so a bad type gives an empty view here too.
    return amulet_enchant_name(type);
}

std::string_view tome_desc(int type) {
    // Only type 19 departs from the amulets: it reads " ARMOR" instead of the amber text in that
    // row. Any other number, valid or not, is left to amulet_desc.
    return type == kTomeArmorType ? kTomeArmorDesc : amulet_desc(type);
}

// Maps a level to an entry from 0 to 100, with a new entry every ten levels and a return to entry
// 0 every 1010. Level 1009 gives 100, level 1010 gives 0, and level 1234 leaves 224 and gives 22.
int tool_tier(double level) {
    // NaN and infinity must be stopped before the cast, because converting a NaN to int is
    // undefined and fmod of infinity is NaN. The -1 is outside every tool table, so passing it on
    // to a name function yields an empty name.
    if (!std::isfinite(level) || level < 0) return -1;
    // fmod is exact, so levels far beyond any integer type still land on the right entry.
    return static_cast<int>(std::floor(std::fmod(level, 1010.0) / 10.0));
}

int tool_frame(double level) {
    const int t = tool_tier(level);
    // A frame number is needed even for a level that has no tier, so the -1 becomes frame 0. An
    // invalid level therefore has an empty name but shares its frame with levels 0 to 9.
    return t < 0 ? 0 : t;
}

}  // namespace state::names

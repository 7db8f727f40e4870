/*
 * Checks the tables that turn an entry number into display text, and the step from a tool's level
 * to its entry number. An accessor gives an empty text for a number outside its table. tool_tier
 * supplies the entry number for a level, and a full tool name is a handle name followed directly
 * by a head name. Sampled entries pin the wording, while the loops check rules that hold across
 * whole tables.
 */
#include "state/name_tables.h"

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace names = state::names;
using Accessor = std::string_view (*)(int);

// Both bounds are inclusive, and first is not the same for every table: the armor texts start at 1
// and the others at 0.
struct Table {
    const char* name;
    Accessor get;
    int first;
    int last;
};

// The accessors share one signature, so plain function pointers are enough to run the same checks
// over all of them. The text in front only labels failures.
const std::vector<Table> kTables = {
    {"material_name_", names::material_name, 0, 101},
    {"material_name_lumber_", names::material_name_lumber, 0, 101},
    {"material_name_weapon_", names::material_name_weapon, 0, 101},
    {"wood_name_", names::wood_name, 0, 101},
    {"leather_name_", names::leather_name, 0, 101},
    {"armor_name_", names::armor_name, 1, 11},
    {"armor_desc_1_", names::armor_desc_1, 1, 11},
    {"armor_desc_2_", names::armor_desc_2, 1, 11},
    {"amulet_chain_name_", names::amulet_chain_name, 0, 21},
    {"amulet_gem_name_", names::amulet_gem_name, 0, 21},
    {"amulet_enchant_name_", names::amulet_enchant_name, 0, 21},
    {"amulet_desc_", names::amulet_desc, 0, 21},
    {"tome_chain_name_", names::tome_chain_name, 0, 21},
    {"tome_gem_name_", names::tome_gem_name, 0, 21},
    {"tome_enchant_name_", names::tome_enchant_name, 0, 21},
    {"tome_desc_", names::tome_desc, 0, 21},
};

TEST(NameTables, EveryEntryIsFilledAndNothingOutside) {
    // The loop can't notice a table that is absent from the list, so the count guards against a
    // lost row. It has to change along with the list.
    ASSERT_EQ(kTables.size(), 16u);
    for (const Table& t : kTables) {
        SCOPED_TRACE(t.name);
        for (int i = t.first; i <= t.last; ++i) EXPECT_FALSE(t.get(i).empty()) << "entry " << i;
        // For the armor tables this asks for entry 0, which must be empty and not an alias of tier
        // 1; for the others it asks for -1.
        EXPECT_EQ(t.get(t.first - 1), "");
        EXPECT_EQ(t.get(t.last + 1), "");
        EXPECT_EQ(t.get(-1000), "");
        EXPECT_EQ(t.get(std::numeric_limits<int>::max()), "");
    }
    // Both constants count entry 0: 0 to 101 makes 102 tool entries, and 0 to 21 makes 22 part
    // types.
    EXPECT_EQ(names::kToolEntries, 102);
    EXPECT_EQ(names::kPartTypes, 22);
}

struct Entry {
    Accessor get;
    int entry;
    const char* text;
};

// After entry 0, head names run through ten materials per kind of head. Entry 10 is the last pick
// axe and entry 11 starts again at copper with the stone hammer, so the samples sit on both sides
// of that change. Entry 101 is the placeholder at the end of each table.
TEST(NameTables, ToolEntries) {
    const std::vector<Entry> cases = {
        {names::material_name, 0, "stone pick axe"},
        {names::material_name, 1, "copper pick axe"},
        {names::material_name, 9, "meteorite pick axe"},
        {names::material_name, 10, "dark matter pick axe"},
        {names::material_name, 11, "copper stone hammer"},
        {names::material_name, 68, "adamantine rock penetrator IV"},
        {names::material_name, 91, "copper Stonelisher 3000"},
        {names::material_name, 100, "dark matter Stonelisher 3000"},
        {names::material_name, 101, "???"},
        {names::material_name_lumber, 0, "stone hatchet"},
        {names::material_name_lumber, 1, "copper hatchet"},
        {names::material_name_lumber, 34, "steel two handed axe"},
        {names::material_name_lumber, 100, "dark matter root breaker 4000"},
        {names::material_name_lumber, 101, "???"},
        {names::material_name_weapon, 0, "dagger"},
        {names::material_name_weapon, 1, "copper dagger"},
        {names::material_name_weapon, 57, "mithril Kris"},
        {names::material_name_weapon, 100, "dark matter Mob Slicer 3000"},
        {names::material_name_weapon, 101, "???"},
        {names::wood_name, 0, "Untreated Basswood"},
        {names::wood_name, 1, "Crude Basswood"},
        {names::wood_name, 73, "Mud Treated Fringe Tree"},
        {names::wood_name, 100, "Enchanted Undead Tree"},
        {names::wood_name, 101, "???"},
        {names::leather_name, 0, "crude leather "},
        {names::leather_name, 13, "mammoth fur "},
        {names::leather_name, 33, "vegan fang "},
        {names::leather_name, 62, "narwhale horn "},
        {names::leather_name, 67, "octopussy tentacle "},
        {names::leather_name, 99, "glowing giant's toe "},
        {names::leather_name, 100, "dark giant's toe "},
        {names::leather_name, 101, "???"},
    };
    for (const Entry& c : cases) EXPECT_EQ(c.get(c.entry), c.text) << "entry " << c.entry;
}

TEST(NameTables, HandlesEndInOneBlank) {
    for (int i = 0; i <= 100; ++i) {
        const std::string_view h = names::leather_name(i);
        // Has to stop the test on failure, because size() - 2 below would wrap around for a
        // shorter text.
        ASSERT_GE(h.size(), 2u) << i;
        EXPECT_EQ(h.back(), ' ') << i;
        EXPECT_NE(h[h.size() - 2], ' ') << i;
    }
}

TEST(NameTables, ArmorTiers) {
    struct Armor {
        int tier;
        const char* name;
        const char* desc_1;
        const char* desc_2;
    };
    const std::vector<Armor> cases = {
        {1, "crappy miner's blue shirt", "Doesn't look good but", "keeps you warm."},
        {2, "medicore forest green shirt", "Green as forest! Offers", "little protection."},
        {4, "old fashion ocean blue tunic", "Old fashion is the", "new fasion! Buy it!"},
        {10, "fabulous tourmaline pink tunic", "Fabulous! This must have",
         "50 shades of pink on it!"},
        {11, "Futuristic Miner's Shirt", "I wonder what this is made of?",
         "I could never afford this..."},
    };
    for (const Armor& a : cases) {
        SCOPED_TRACE(a.tier);
        EXPECT_EQ(names::armor_name(a.tier), a.name);
        EXPECT_EQ(names::armor_desc_1(a.tier), a.desc_1);
        EXPECT_EQ(names::armor_desc_2(a.tier), a.desc_2);
    }
}

TEST(NameTables, AmuletAndTomeParts) {
    const std::vector<Entry> cases = {
        {names::amulet_chain_name, 0, "copper chain"},
        {names::amulet_gem_name, 0, "glass"},
        {names::amulet_enchant_name, 0, "unenchanted"},
        {names::amulet_desc, 0, "X universal damage"},
        {names::amulet_desc, 4, "X more ores,lumber&leather"},
        {names::amulet_chain_name, 18, "enriched iron chain"},
        {names::amulet_enchant_name, 19, "otherwordly"},
        {names::amulet_desc, 19, " more amber from bonus AD"},
        {names::amulet_chain_name, 21, "gold chain"},
        {names::amulet_gem_name, 21, "staurolite"},
        {names::amulet_enchant_name, 21, "blessed"},
        {names::amulet_desc, 21, " gold every 5 seconds"},
        {names::tome_chain_name, 0, "tome"},
        {names::tome_gem_name, 0, "leather"},
        {names::tome_enchant_name, 0, "unenchanted"},
        {names::tome_chain_name, 20, "tome from beyond"},
        {names::tome_chain_name, 21, "tome of the universes"},
        {names::tome_gem_name, 21, "bat leather"},
        {names::tome_desc, 18, "X damage against guards"},
        {names::tome_desc, 19, " ARMOR"},
        {names::tome_desc, 21, " gold every 5 seconds"},
    };
    for (const Entry& c : cases) EXPECT_EQ(c.get(c.entry), c.text) << "entry " << c.entry;
}

// Type 19 is the one exception: the amulet text speaks of amber and the tome text of armor. Any
// other wording changed for amulets has to be changed for tomes as well.
TEST(NameTables, TomesShareTheAmuletWordsExceptTheArmorText) {
    for (int type = 0; type < names::kPartTypes; ++type) {
        SCOPED_TRACE(type);
        EXPECT_EQ(names::tome_enchant_name(type), names::amulet_enchant_name(type));
        if (type != 19) {
            EXPECT_EQ(names::tome_desc(type), names::amulet_desc(type));
        }
    }
    EXPECT_NE(names::tome_desc(19), names::amulet_desc(19));
}

// A tier spans ten levels and the tiers repeat every 1010 levels, so 1009 gives 100 and 1010
// starts again at 0. For 1e15 the remainder after whole rounds of 1010 is 1000, which gives tier
// 100. Negative levels and those that are not finite give -1, for which the name accessors return
// an empty text.
TEST(NameTables, ToolTierOfALevel) {
    struct Tier {
        double level;
        int tier;
    };
    const std::vector<Tier> cases = {
        {0, 0},
        {9, 0},
        {10, 1},
        {25, 2},
        {130, 13},
        {999, 99},
        {1000, 100},
        {1009, 100},
        {1010, 0},
        {1019, 0},
        {1020, 1},
        {5 + 1000, 100},
        {15 + 1000, 0},
        {1e15, 100},
        // Taken away in doubles, floor(n / 1010) x 1010 misses by far more than 1010 here.
        {3.65e19, 62},
        {-1, -1},
        {std::nan(""), -1},
        {std::numeric_limits<double>::infinity(), -1},
    };
    for (const Tier& c : cases) EXPECT_EQ(names::tool_tier(c.level), c.tier) << c.level;
}

TEST(NameTables, ComposedToolNames) {
    // A handle name sits straight in front of a head name.
    auto current = [](Accessor head, double head_level, double handle_level) {
        // The views are copied into strings first because two string_views can't be joined with a
        // plus sign.
        return std::string(names::leather_name(names::tool_tier(handle_level))) +
               std::string(head(names::tool_tier(head_level)));
    };
    EXPECT_EQ(current(names::material_name, 0, 0), "crude leather stone pick axe");
    EXPECT_EQ(current(names::material_name_lumber, 0, 0), "crude leather stone hatchet");
    EXPECT_EQ(current(names::material_name_weapon, 0, 0), "crude leather dagger");
    // Head and handle levels are converted separately: 25 gives tier 2, the iron pick axe, and 130
    // gives tier 13, the mammoth fur handle.
    EXPECT_EQ(current(names::material_name, 25, 130), "mammoth fur iron pick axe");
    // One level apart, yet at opposite ends of the tables: 1009 is still tier 100 for the head,
    // while 1010 has wrapped to tier 0 for the handle.
    EXPECT_EQ(current(names::material_name, 1009, 1010),
              "crude leather dark matter Stonelisher 3000");
}

}  // namespace

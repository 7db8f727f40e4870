/*
 * Checks how numbers become text on screen, from plain numbers to abbreviated ones and the set of
 * strings built for drawing. number_text writes a value in full, shorten_number divides it by a
 * power of 1000 and adds a suffix or gives no value past its last row, and big_number turns that
 * missing value into an empty string. The draw strings apply big_number to a block of source
 * values and leave out those whose panel is closed. The expected texts pin down the rounding, the
 * row boundaries and the exact digits of large doubles.
 */
#include "state/display_strings.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using state::big_number;
using state::number_text;
using state::shorten_number;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct Case {
    double value;
    const char* text;
};

// Whole values get no decimals, others exactly two: 7 gives "7" and 12.345678 gives "12.35". A
// result that rounds to zero loses its minus sign, so -0.004 gives "0.00".
TEST(DisplayNumberText, WholeAndFractionalValues) {
    const std::vector<Case> cases = {
        {0, "0"},
        {-0.0, "0"},
        {7, "7"},
        {999999, "999999"},
        {-2500000, "-2500000"},
        {0.5, "0.50"},
        {12.5, "12.50"},
        {12.345678, "12.35"},
        {-3.25, "-3.25"},
        {0.004, "0.00"},
        {-0.004, "0.00"},
        {1.999, "2.00"},  // not whole, so the decimals stay even when they round to zero
        {999999.9999999999, "1000000.00"},
        // Past every 64-bit integer: the double's exact digits.
        {1e19, "10000000000000000000"},
        {1e30, "1000000000000000019884624838656"},
        {-1e50, "-100000000000000007629769841091887003294964970946560"},
        {1e101,
         "999999999999999977049513265245336628446842719924150006129995974731993452180789911303"
         "26129448151154688"},
    };
    for (const Case& c : cases) EXPECT_EQ(number_text(c.value), c.text) << c.value;
}

TEST(DisplayNumberText, NotANumberAndInfinitiesAreEmpty) {
    EXPECT_EQ(number_text(kNaN), "");
    EXPECT_EQ(number_text(kInf), "");
    EXPECT_EQ(number_text(-kInf), "");
}

// The decimals depend on the quotient before rounding: 2000000 / 1e6 is whole and gives "2 mil",
// while 1999999 / 1e6 is 1.999999 and gives "2.00 mil". Suffixes are not unique: 2e15 and 2e45
// both read "2 quad", so a text cannot be turned back into its value. The last row ends just below
// 1e102, and from there on the text is empty.
TEST(DisplayBigNumber, DocumentedExamples) {
    const std::vector<Case> cases = {
        {0, "0"},
        {12.5, "12.50"},
        {999999, "999999"},
        {-2500000, "-2500000"},
        {1000000, "1 mil"},
        {1500000, "1.50 mil"},
        {1999999, "2.00 mil"},
        {2000000, "2 mil"},
        {12345678, "12.35 mil"},
        {999999999, "1000.00 mil"},  // row picked on the value, rounded afterwards
        {1000000000, "1 bil"},
        {2e15, "2 quad"},
        {2e45, "2 quad"},
        {1e12, "1 tri"},
        {1e60, "1 novd"},
        {1e90, "1 nov"},
        {1e93, "1 tri"},
        {1e99, "1 dut"},
        {5e101, "500 dut"},
        {std::nextafter(1e102, 0.0), "1000.00 dut"},
        {1e102, ""},
        {1e200, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(big_number(c.value), c.text) << c.value;
}

// A negative value skips the suffix rows whatever its size and follows the plain number rule, two
// decimals included when it is not whole.
TEST(DisplayBigNumber, NegativesAreWrittenInFull) {
    EXPECT_EQ(big_number(-1e6), "-1000000");
    EXPECT_EQ(big_number(-12345678.5), "-12345678.50");
    EXPECT_EQ(big_number(-1e50), "-100000000000000007629769841091887003294964970946560");
}

TEST(DisplayBigNumber, NotANumberAndInfinitiesAreEmpty) {
    EXPECT_EQ(big_number(kNaN), "");
    EXPECT_EQ(big_number(kInf), "");
    EXPECT_EQ(big_number(-kInf), "");
    // shorten_number reports these as no value, which big_number shows as empty text.
    EXPECT_FALSE(shorten_number(kNaN).has_value());
    EXPECT_FALSE(shorten_number(kInf).has_value());
}

// One suffix row. k counts powers of 1000, so the first row, k = 2, starts at a million.
struct Row {
    int k;
    double bound;  // 10^(3k)
    const char* suffix;
    // The largest double below the bound, which still belongs to the row before. Its
    // quotient rounds to 1000 in doubles for a few bounds, and is then written whole.
    const char* just_below;
};

// Row 2 has no row before it, so the value just below a million is written in full, with decimals
// because it is not whole. Rows 12, 14, 16 and 31 are those where the quotient becomes exactly
// 1000 and the decimals vanish.
const std::vector<Row> kTable = {
    {2, 1e6, "mil", "1000000.00"},      {3, 1e9, "bil", "1000.00 mil"},
    {4, 1e12, "tri", "1000.00 bil"},    {5, 1e15, "quad", "1000.00 tri"},
    {6, 1e18, "quint", "1000.00 quad"}, {7, 1e21, "sext", "1000.00 quint"},
    {8, 1e24, "sept", "1000.00 sext"},  {9, 1e27, "oct", "1000.00 sept"},
    {10, 1e30, "non", "1000.00 oct"},   {11, 1e33, "dec", "1000.00 non"},
    {12, 1e36, "unde", "1000 dec"},     {13, 1e39, "duod", "1000.00 unde"},
    {14, 1e42, "tred", "1000 duod"},    {15, 1e45, "quad", "1000.00 tred"},
    {16, 1e48, "quid", "1000 quad"},    {17, 1e51, "sexd", "1000.00 quid"},
    {18, 1e54, "sepd", "1000.00 sexd"}, {19, 1e57, "octd", "1000.00 sepd"},
    {20, 1e60, "novd", "1000.00 octd"}, {21, 1e63, "vig", "1000.00 novd"},
    {22, 1e66, "unv", "1000.00 vig"},   {23, 1e69, "duv", "1000.00 unv"},
    {24, 1e72, "trv", "1000.00 duv"},   {25, 1e75, "qtv", "1000.00 trv"},
    {26, 1e78, "qnv", "1000.00 qtv"},   {27, 1e81, "sxv", "1000.00 qnv"},
    {28, 1e84, "spv", "1000.00 sxv"},   {29, 1e87, "ocv", "1000.00 spv"},
    {30, 1e90, "nov", "1000.00 ocv"},   {31, 1e93, "tri", "1000 nov"},
    {32, 1e96, "unt", "1000.00 tri"},   {33, 1e99, "dut", "1000.00 unt"},
};

TEST(DisplayBigNumber, EverySuffixBoundary) {
    // k runs from 2 to 33, which makes 32 rows.
    ASSERT_EQ(kTable.size(), 32u);
    for (const Row& r : kTable) {
        SCOPED_TRACE(r.k);
        const std::string suffix = r.suffix;
        EXPECT_EQ(state::suffix_of_row(r.k), suffix);
        // The bound itself already belongs to its row and divides to exactly 1, so no decimals
        // appear; a quotient of 123.456 is rounded to 123.46.
        EXPECT_EQ(big_number(r.bound), "1 " + suffix);
        EXPECT_EQ(big_number(2.5 * r.bound), "2.50 " + suffix);
        EXPECT_EQ(big_number(123.456 * r.bound), "123.46 " + suffix);
        EXPECT_EQ(big_number(std::nextafter(r.bound, 0.0)), r.just_below);
    }
    // The numbers on either side of the table, 1 and 34, have no suffix.
    EXPECT_EQ(state::suffix_of_row(1), "");
    EXPECT_EQ(state::suffix_of_row(34), "");
}

// A shorter table gives no value from 1000 times its last bound on, rather than larger and larger
// counts of the last suffix. The shop table ends with oct at 1e27, so 5e29 is still "500 oct" and
// 1e30 has no text; the short table ends with quid at 1e48 and stops at 1e51. Values below a
// million and negatives need no row, so they are written in full even with a limited table.
TEST(DisplayShortTables, StopAfterTheirLastRow) {
    struct ShortCase {
        int rows;
        double value;
        std::optional<std::string> text;
    };
    const std::vector<ShortCase> cases = {
        {state::kShopSuffixRows, 999999, "999999"},
        {state::kShopSuffixRows, 1e27, "1 oct"},
        {state::kShopSuffixRows, 5e29, "500 oct"},
        {state::kShopSuffixRows, std::nextafter(1e30, 0.0), "1000.00 oct"},
        {state::kShopSuffixRows, 1e30, std::nullopt},
        {state::kShopSuffixRows, 1e60, std::nullopt},
        {state::kShortSuffixRows, 2e15, "2 quad"},
        {state::kShortSuffixRows, 2e45, "2 quad"},
        {state::kShortSuffixRows, 1e48, "1 quid"},
        {state::kShortSuffixRows, 1e51, std::nullopt},
        {state::kShortSuffixRows, -1e60,
         "-999999999999999949387135297074018866963645011013410073083904"},
        {state::kSuffixRows, 1e99, "1 dut"},
        {state::kSuffixRows, 1e102, std::nullopt},
        {0, 999999, "999999"},
        {0, 1e6, std::nullopt},
    };
    for (const ShortCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.rows << " rows, " << c.value);
        EXPECT_EQ(shorten_number(c.value, c.rows), c.text);
        // With the same row limit, the one difference allowed between the two functions is that a
        // missing value becomes an empty string.
        EXPECT_EQ(big_number(c.value, c.rows), c.text.value_or(""));
    }
}

// Which strings each panel owns.
const std::vector<state::draw::Field> kCraftingFields = {
    state::draw::material_cost_dig,    state::draw::material_cost_lumber,
    state::draw::material_cost_attack, state::draw::armor_cost,
    state::draw::speed_cost_dig,       state::draw::speed_cost_lumber,
    state::draw::speed_cost_attack,    state::draw::damage_cost_dig,
    state::draw::damage_cost_lumber,   state::draw::damage_cost_leather,
};
// A field in neither this list nor the crafting one is expected to be built whatever is open. With
// 10 crafting and 6 trading fields, that leaves 8 of the 24.
const std::vector<state::draw::Field> kTradingFields = {
    state::draw::oreselleffect,     state::draw::sell_level_ore_cost,
    state::draw::lumberselleffect,  state::draw::sell_level_lumber_cost,
    state::draw::leatherselleffect, state::draw::sell_level_leather_cost,
};

bool contains(const std::vector<state::draw::Field>& fields, std::size_t i) {
    for (auto f : fields) {
        if (f == i) return true;
    }
    return false;
}

TEST(DisplayDrawStrings, PanelStringsOnlyWhileTheirPanelIsOpen) {
    // A new field stops the test here, so that someone decides which list it belongs to before it
    // passes as one that is built regardless of panels.
    ASSERT_EQ(state::draw::field_count, 24u);
    state::draw::Sources sources;
    // Each field gets a different value of at least 1.5 million, up to 36 million for the last, so
    // a string built from the wrong source shows up and no expected text is empty by accident.
    for (std::size_t i = 0; i < sources.size(); ++i) sources[i] = (i + 1) * 1.5e6;

    // The four combinations show that each panel's flag governs its own strings and leaves the
    // other panel's alone.
    for (bool craft : {false, true}) {
        for (bool trade : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "craft " << craft << ", trade " << trade);
            const state::draw::Strings out = state::draw::build(sources, craft, trade);
            for (std::size_t i = 0; i < out.size(); ++i) {
                const bool built = contains(kCraftingFields, i)  ? craft
                                   : contains(kTradingFields, i) ? trade
                                                                 : true;
                EXPECT_EQ(out[i], built ? big_number(sources[i]) : "") << "field " << i;
                // The comparison above would also pass if both sides were empty, so a built string
                // is checked for content separately.
                if (built) {
                    EXPECT_FALSE(out[i].empty()) << "field " << i;
                }
            }
        }
    }
}

TEST(DisplayDrawStrings, AlwaysBuiltFieldsFollowTheRule) {
    // The braces set the sources to zero, so fields not assigned below hold 0 and not leftover
    // memory.
    state::draw::Sources sources{};
    sources[state::draw::money] = 999999999;
    sources[state::draw::ores] = 12.5;
    sources[state::draw::enchants] = 0;
    // This string is built even with both panels closed, yet it is empty because the value is past
    // the last suffix row.
    sources[state::draw::universal_damage_cost] = 1e102;
    sources[state::draw::legacy] = 2e45;
    const state::draw::Strings out = state::draw::build(sources, false, false);
    EXPECT_EQ(out[state::draw::money], "1000.00 mil");
    EXPECT_EQ(out[state::draw::ores], "12.50");
    EXPECT_EQ(out[state::draw::enchants], "0");
    EXPECT_EQ(out[state::draw::universal_damage_cost], "");
    EXPECT_EQ(out[state::draw::legacy], "2 quad");
    // Its source is 0, which would read "0" if it were built; the empty string therefore comes
    // from the closed crafting panel.
    EXPECT_EQ(out[state::draw::armor_cost], "");
}

}  // namespace

#include "state/display_strings.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace state {

namespace {

constexpr int kFirstRow = 2;  // row k divides by 10^(3k)

struct SuffixRow {
    double divisor;
    std::string_view suffix;
};

// Literal powers: repeated multiplication by 1000 drifts off the nearest double and moves
// the row boundaries with it. "tri" and "quad" stand in two rows each.
constexpr std::array<SuffixRow, kSuffixRows> kRows{{
    {1e6, "mil"},   {1e9, "bil"},   {1e12, "tri"},  {1e15, "quad"}, {1e18, "quint"}, {1e21, "sext"},
    {1e24, "sept"}, {1e27, "oct"},  {1e30, "non"},  {1e33, "dec"},  {1e36, "unde"},  {1e39, "duod"},
    {1e42, "tred"}, {1e45, "quad"}, {1e48, "quid"}, {1e51, "sexd"}, {1e54, "sepd"},  {1e57, "octd"},
    {1e60, "novd"}, {1e63, "vig"},  {1e66, "unv"},  {1e69, "duv"},  {1e72, "trv"},   {1e75, "qtv"},
    {1e78, "qnv"},  {1e81, "sxv"},  {1e84, "spv"},  {1e87, "ocv"},  {1e90, "nov"},   {1e93, "tri"},
    {1e96, "unt"},  {1e99, "dut"},
}};

// Upper bound of row i: the next row's divisor, or 10^102 after the last row.
double row_end(std::size_t i) {
    return i + 1 < kRows.size() ? kRows[i + 1].divisor : 1e102;
}

}  // namespace

std::string number_text(double v) {
    if (!std::isfinite(v)) return "";
    if (v == std::trunc(v)) {
        if (v == 0) return "0";  // no "-0"
        // Whole values go up to 10^102, far past any integer type; fmt prints the double
        // exactly.
        return fmt::format("{:.0f}", v);
    }
    std::string text = fmt::format("{:.2f}", v);
    if (text == "-0.00") return "0.00";
    return text;
}

std::string_view suffix_of_row(int k) {
    if (k < kFirstRow || k >= kFirstRow + kSuffixRows) return "";
    return kRows[static_cast<std::size_t>(k - kFirstRow)].suffix;
}

std::optional<std::string> shorten_number(double v, int rows) {
    if (v < kRows[0].divisor) return number_text(v);
    const auto used = static_cast<std::size_t>(std::clamp(rows, 0, kSuffixRows));
    // The row is picked on v itself; rounding happens only in the number text, so
    // 999,999,999 reads "1000.00 mil".
    for (std::size_t i = 0; i < used; ++i) {
        if (v >= kRows[i].divisor && v < row_end(i)) {
            return number_text(v / kRows[i].divisor) + " " + std::string(kRows[i].suffix);
        }
    }
    return std::nullopt;
}

std::string big_number(double v, int rows) {
    return shorten_number(v, rows).value_or("");
}

namespace draw {

Strings build(const Sources& sources, bool craft_menu_open, bool trade_menu_open) {
    Strings out;
    for (std::size_t i = 0; i < field_count; ++i) {
        const Group g = group_of(static_cast<Field>(i));
        if ((g == Group::crafting && !craft_menu_open) ||
            (g == Group::trading && !trade_menu_open)) {
            continue;
        }
        out[i] = big_number(sources[i]);
    }
    return out;
}

}  // namespace draw

}  // namespace state

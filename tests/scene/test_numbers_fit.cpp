// Numbers that fit their places: the HUD counters beside their icons and the lines of the skill
// plates, at the widest values the game can reach, measured as the window draws them.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/game.h"
#include "state/display_strings.h"
#include "state/game_state.h"
#include "state/scene_ids.h"
#include "support/harness.h"

namespace {

using platform::Box;
using platform::RecordingCanvas;
using testing_support::Harness;

// The box a text call covers on the screen, at its scale and alignment.
Box text_box(const platform::Canvas& c, const platform::TextDraw& d) {
    // The measured size is unscaled and the drawn point is an anchor, so the box is scaled first
    // and then shifted. A text 40 wide at xscale 0.5, centred at x 100, covers 90 to 110.
    const auto size = c.measure(d.font, d.text);
    const double w = size.w * d.xscale, h = size.h * d.yscale;
    const double x = d.halign == platform::HAlign::center  ? d.x - w / 2
                     : d.halign == platform::HAlign::right ? d.x - w
                                                           : d.x;
    const double y = d.valign == platform::VAlign::middle   ? d.y - h / 2
                     : d.valign == platform::VAlign::bottom ? d.y - h
                                                            : d.y;
    return {x, y, w, h};
}

// Strict comparisons: boxes that merely share an edge, such as 0 to 10 and 10 to 20, do not
// overlap.
bool overlaps(const Box& a, const Box& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool inside(const Box& in, const Box& out) {
    // Slack for rounding in the scaled and shifted coordinates, so a text flush with an edge
    // counts as inside.
    const double e = 1e-6;
    return in.x >= out.x - e && in.y >= out.y - e && in.x + in.w <= out.x + out.w + e &&
           in.y + in.h <= out.y + out.h + e;
}

std::string describe(const Box& b) {
    return std::to_string(b.x) + "," + std::to_string(b.y) + " " + std::to_string(b.w) + "x" +
           std::to_string(b.h);
}

// Each text as drawn in its own colour: the last of its outlined copies at one place.
std::vector<platform::TextDraw> texts(Harness& h) {
    // An outlined text arrives as several calls with the same string within 2 units on both axes.
    // Each such call replaces the one kept before it, so the last remains. Equal texts further
    // apart, such as two counters showing the same value, are kept separately.
    std::vector<platform::TextDraw> out;
    for (const auto& c : h.canvas().calls()) {
        if (c.kind != RecordingCanvas::Kind::text) continue;
        if (!out.empty() && out.back().text == c.text.text &&
            std::abs(out.back().x - c.text.x) <= 2 && std::abs(out.back().y - c.text.y) <= 2)
            out.pop_back();
        out.push_back(c.text);
    }
    return out;
}

// A control's place on the screen as it stands.
std::optional<Box> on_screen(Harness& h, const char* kind) {
    // Nothing is returned for a kind that is absent, hidden or wholly past the left or right edge
    // of the screen; the vertical position is not checked. Taking off the camera turns the box
    // from scene to screen coordinates, to be comparable with the drawn texts.
    const platform::Entity* e = h.world().first_named(kind);
    if (!e || !e->visible) return std::nullopt;
    Box b = e->bbox();
    b.x -= h.world().camera().x;
    b.y -= h.world().camera().y;
    if (b.x + b.w <= 0 || b.x >= platform::kScreenW) return std::nullopt;
    return b;
}

// The widest counter text of the display strings: four figures and two decimals before the
// widest suffix of the table.
double widest_counter_value(const platform::Canvas& c) {
    double best = 0, best_w = 0;
    for (int k = 2; k < 2 + state::kSuffixRows; ++k) {
        // k is the power of a thousand, so k = 2 gives 999.999 million.
        const double v = 999.999 * std::pow(10.0, 3 * k);
        const std::string text = state::big_number(v);
        const double w = c.measure(platform::FontId::fnt_main, text).w;
        // A row without a text is skipped, and of equally wide texts the first stays.
        if (!text.empty() && w > best_w) {
            best = v;
            best_w = w;
        }
    }
    return best;
}

// Each case builds its own, so no currency or level carries over from the case before.
struct Hud {
    Harness h;
    Hud() {
        testing_support::past_tutorial_and_daily_reward(h);
        h.go(scenes::rm_main);
        h.run(3);
    }
};

// A name with no visible entity is skipped by on_screen, so this list may name controls that are
// not shown.
const char* const kCounterNeighbours[] = {
    "GUI_button_trade",
    "GUI_button_craft",
    "options",
    "sell_all",
    "sell_all_icon",
    "AD",
    "AD2",
    "pet_menu",
    "upg_power_armor",
    "coin_icon",
    "ore_icon",
    "lumber_icon",
    "leather_icon",
    "legacy_icon",
    "amber_icon",
    "legacy2_icon",
    "enchant_icon",
};

TEST(NumbersFit, CountersAtTheirWidestKeepClearOfTheButtonsIconsAndEachOther) {
    struct Case {
        const char* what;
        double value;  // of every currency; 0: the widest the game shows
        double legacy2;
    };
    const Case cases[] = {
        {"millions", 98.76e6, 0},
        {"billions", 123.46e9, 0},
        {"the widest suffix", 0, 1e15},
        {"just under a million, with decimals", 999999.99, 999999},
    };
    for (const Case& c : cases) {
        Hud s;
        GameState& g = s.h.g();
        const double v = c.value > 0 ? c.value : widest_counter_value(s.h.canvas());
        // One value in seven currencies lets a single string find seven counters. legacy2 is
        // matched by number_text instead, and is looked for only when it is above 0.
        g.money = g.ores = g.lumber = g.leather = g.legacy = g.premiummoney = g.enchants = v;
        g.legacy2 = c.legacy2;
        s.h.run(10);  // the display strings are rebuilt every other frame
        const std::string shown = state::big_number(v);
        std::vector<Box> counters;
        for (const platform::TextDraw& t : texts(s.h))
            if (t.text == shown || (c.legacy2 > 0 && t.text == state::number_text(c.legacy2)))
                counters.push_back(text_box(s.h.canvas(), t));
        // Without this count a HUD that drew other texts would leave the list empty, and the loops
        // below would check nothing.
        ASSERT_EQ(counters.size(), c.legacy2 > 0 ? 8u : 7u) << c.what << ": " << shown;
        for (size_t i = 0; i < counters.size(); ++i) {
            const Box& b = counters[i];
            EXPECT_TRUE(inside(b, {0, 0, platform::kScreenW, platform::kScreenH}))
                << c.what << ": " << describe(b);
            for (const char* kind : kCounterNeighbours)
                if (const auto n = on_screen(s.h, kind)) {
                    // Its own icon stands left of it.
                    if (n->x + n->w <= b.x) continue;
                    EXPECT_FALSE(overlaps(b, *n))
                        << c.what << ": the counter at " << describe(b) << " runs into " << kind;
                }
            for (size_t j = i + 1; j < counters.size(); ++j)
                EXPECT_FALSE(overlaps(b, counters[j])) << c.what << ": two counters meet";
        }
    }
}

TEST(NumbersFit, TheSkillPlatesLinesStayOnTheirPlatesAtAnyDamage) {
    struct Case {
        const char* what;
        double level;  // of universal damage and of the skills
    };
    // 1e40 is far above what a 64-bit integer holds, about 1.8e19, so no integer of that size
    // could carry the damage to the text.
    const Case cases[] = {
        {"a new game", 1},
        {"a few hundred", 300},
        {"millions", 4e6},
        {"beyond any integer", 1e40},
    };
    const char* const kPlates[] = {"upg_power_mining", "upg_power_lumber", "upg_power_attack",
                                   "universal_dmg_upgrade"};
    for (const Case& c : cases) {
        Hud s;
        GameState& g = s.h.g();
        g.universal_damage_level = c.level;
        g.ukko_power_dig = g.ukko_power_lumber = g.ukko_power_attack = c.level;
        s.h.run(4);
        int dps_lines = 0;
        for (const platform::TextDraw& t : texts(s.h)) {
            const Box b = text_box(s.h.canvas(), t);
            for (const char* kind : kPlates) {
                const auto plate = on_screen(s.h, kind);
                ASSERT_TRUE(plate) << kind;
                // A line belongs to the plate that contains the middle of its left edge. One that
                // runs over the right edge is therefore still matched, and fails the check below.
                if (!plate->contains(b.x, b.y + b.h / 2)) continue;
                dps_lines += t.text.find("(total dps ") != std::string::npos;
                EXPECT_TRUE(inside(b, *plate)) << c.what << ": \"" << t.text << "\" at "
                                               << describe(b) << " on " << describe(*plate);
            }
        }
        // Three dps lines must start on the plates, so lines that vanish or begin elsewhere fail
        // too.
        EXPECT_EQ(dps_lines, 3) << c.what;
    }
}

}  // namespace

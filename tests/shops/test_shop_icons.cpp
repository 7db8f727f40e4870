// The icons of all four shops: one kind under every name, each bound to its entry and to a
// picture of its own, and the check mark only on one-time items at their cap.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/game.h"
#include "platform/pixmap.h"
#include "shops/shop_pattern.h"
#include "state/game_state.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;

TEST(ShopIcons, EveryShopsIconsAreBuiltUnderTheirNames) {
    Harness h({.boot = false});
    const auto& kinds = h.world().kinds();
    struct Shop {
        int number;
        std::vector<int> entries;
    };
    std::vector<Shop> shops = {{1, {}}, {2, {}}, {3, {}}, {4, {}}};
    for (int e = 1; e <= 24; ++e) shops[0].entries.push_back(e);
    shops[0].entries.push_back(999);
    for (int e = 1; e <= 59; ++e) shops[1].entries.push_back(e);
    for (int e : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 20, 21, 22, 26, 30, 33, 34, 35})
        shops[2].entries.push_back(e);
    for (int e = 1; e <= 14; ++e) shops[3].entries.push_back(e);
    std::size_t total = 0;
    for (const Shop& s : shops) {
        for (int e : s.entries) {
            const std::string name =
                "shop" + std::to_string(s.number) + "_item_" + std::to_string(e);
            EXPECT_TRUE(kinds.has(name)) << name;
        }
        total += s.entries.size();
    }
    EXPECT_EQ(shops::icon_rows().size(), total) << "no icon beyond the catalogues";
    EXPECT_FALSE(kinds.has("shop3_item_12")) << "the amber shop's unplaced entries have none";
}

// Each entry has a picture of its own: every frame of a sheet is painted and differs from
// the others.
TEST(ShopIcons, EachEntryHasAPictureOfItsOwn) {
    Harness h({.boot = false});
    const auto& set = h.game().sprites();
    std::map<int, int> icons_of;
    for (const auto& r : shops::icon_rows()) icons_of[r.shop] += 1;
    for (int shop = 1; shop <= 4; ++shop) {
        const platform::SpriteDef* d = set.get(set.find(shops::picture_sheet(shop)));
        ASSERT_NE(d, nullptr) << shop;
        EXPECT_EQ(d->frames, icons_of[shop]) << "shop " << shop;
        std::set<std::vector<uint32_t>> seen;
        for (int f = 0; f < d->frames; ++f) {
            platform::Pixmap p(d->width, d->height);
            d->painter(p, f);
            const std::vector<uint32_t> px = p.argb();
            int painted = 0;
            for (uint32_t v : px) painted += (v >> 24) != 0;
            EXPECT_GT(painted, 60) << "shop " << shop << " picture " << f;
            EXPECT_TRUE(seen.insert(px).second) << "shop " << shop << " picture " << f;
        }
    }
}

// The mark shows at the cap, and only where the cap is 1: the repeatable entries never show it.
TEST(ShopIcons, TheCheckMarkShowsOnlyOnOneTimeItemsAtTheirCap) {
    struct Case {
        int shop, entry;
        double level;
        bool marked;
    };
    const Case cases[] = {
        {1, 7, 0, false},  {1, 7, 1, true},       {2, 1, 99999999, false}, {2, 34, 5, false},
        {2, 40, 1, true},  {3, 5, 999999, false}, {3, 20, 3, false},       {3, 30, 1, true},
        {4, 2, 10, false}, {4, 13, 1, true},      {4, 13, 0, false},
    };
    for (const Case& c : cases) {
        Harness h;
        h.run(2);
        GameState& g = h.g();
        shops::level_ref(g, c.shop, c.entry) = c.level;
        const std::string name =
            "shop" + std::to_string(c.shop) + "_item_" + std::to_string(c.entry);
        platform::Entity* icon = h.world().create(name, 100, 100);
        ASSERT_NE(icon, nullptr) << name;
        h.run(1);
        const platform::SpriteId check = h.game().sprites().find("spr_shop_check");
        EXPECT_EQ(h.canvas().drew_sprite(check), c.marked) << name << " at " << c.level;
    }
}

}  // namespace

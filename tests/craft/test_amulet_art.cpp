// The amulet and tome pictures: six strips with a frame of its own for every part type, and
// a sheet of whole amulets and tomes, built as the crafting views build them, to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/game.h"
#include "platform/pixmap.h"
#include "platform/sdl_canvas.h"
#include "support/golden.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;

std::vector<uint32_t> paint(const platform::SpriteDef& d, int frame) {
    platform::Pixmap p(d.width, d.height);
    d.painter(p, frame);
    return p.argb();
}

bool blank(const std::vector<uint32_t>& px) {
    for (uint32_t v : px)
        if (v >> 24) return false;
    return true;
}

TEST(AmuletArt, EveryPartTypeHasAFrameOfItsOwnInEachStrip) {
    Harness h({.boot = false});
    const platform::SpriteSet& set = h.game().sprites();
    // The enchant strips show nothing for an unenchanted part; the others always show it.
    const struct {
        const char* name;
        bool empty_first;
    } strips[] = {{"spr_amulet_chain", false},  {"spr_amulet_gems", false},
                  {"spr_amulet_enchant", true}, {"spr_tome_content", false},
                  {"spr_tome_cover", false},    {"spr_tome_enchant", true}};
    for (const auto& s : strips) {
        const platform::SpriteDef* d = set.get(set.find(s.name));
        ASSERT_NE(d, nullptr) << s.name;
        EXPECT_EQ(d->frames, 22) << s.name;
        std::set<std::vector<uint32_t>> seen;
        for (int type = 0; type < 22; ++type) {
            const auto px = paint(*d, type);
            EXPECT_EQ(blank(px), s.empty_first && type == 0) << s.name << " type " << type;
            EXPECT_TRUE(seen.insert(px).second) << s.name << " type " << type << " repeats";
        }
    }
}

// Whole amulets (enchant, chain, gem) and tomes (title, enchant, title again) of every type,
// at four times their size, with the cover swatches beside; the file lands in the temporary
// folder.
TEST(AmuletArt, SheetOfWholeAmuletsAndTomes) {
    constexpr int kGround = 0x302820;
    Harness h({.boot = false});
    const platform::SpriteSet& set = h.game().sprites();
    platform::SdlCanvas c(set, h.game().fonts(), 720, 560);
    ASSERT_TRUE(c.ok());
    c.begin_frame(kGround);
    const auto layer = [&](const char* name, int type, double x, double y) {
        platform::SpriteDraw d;
        d.sprite = set.find(name);
        d.frame = type;
        d.x = x;
        d.y = y;
        d.xscale = d.yscale = 4;
        c.sprite(d);
    };
    const auto place = [](int type, int row) {
        return std::pair<double, double>{8 + (type % 11) * 64, 8 + (type / 11) * 68 + row * 140};
    };
    for (int type = 0; type < 22; ++type) {
        auto [x, y] = place(type, 0);
        layer("spr_amulet_enchant", type, x, y);
        layer("spr_amulet_chain", type, x, y);
        layer("spr_amulet_gems", type, x, y);
        std::tie(x, y) = place(type, 1);
        layer("spr_tome_content", type, x, y);
        layer("spr_tome_enchant", type, x, y);
        layer("spr_tome_content", type, x, y);
        std::tie(x, y) = place(type, 2);
        layer("spr_tome_cover", type, x, y);
    }
    c.end_frame();
    for (int row = 0; row < 3; ++row)
        for (int type = 0; type < 22; ++type) {
            const auto [x, y] = place(type, row);
            int painted = 0;
            for (int j = 0; j < 64; j += 4)
                for (int i = 0; i < 64; i += 4)
                    painted += c.pixel(int(x) + i, int(y) + j) != kGround;
            EXPECT_GE(painted, 12) << "row " << row << " type " << type;
        }
    const auto file = testing_support::picture_dir() / "morvask-amulet-sheet.png";
    EXPECT_TRUE(c.save_png(file.string())) << file;
}

}  // namespace

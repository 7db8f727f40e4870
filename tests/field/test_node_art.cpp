/*
 * Checks the node pictures in two ways: as sprite definitions painted one by one onto bare
 * pixmaps, and as the sheet scene draws them together. The picture tests take a sprite name from
 * the node catalogue, look it up in the game's sprite set and inspect size, origin, frames,
 * duplicates and outline. The sheet test reads names and positions from a recording canvas, then
 * draws the same scene through SDL to save screenshots. Lookups go by name, so a name the
 * catalogue hands out without a registered sprite fails here.
 */
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "art/palette.h"
#include "field/node_catalogue.h"
#include "field/node_record.h"
#include "field/node_sheet.h"
#include "platform/pixmap.h"
#include "platform/sdl_canvas.h"
#include "support/golden.h"
#include "support/harness.h"

namespace {

using field::Family;
using testing_support::Harness;

// The pixmap takes its size from the definition and is new on every call, so nothing of an earlier
// picture shows through and two results can be compared by value.
std::vector<uint32_t> paint(const platform::SpriteDef& d, int frame) {
    platform::Pixmap p(d.width, d.height);
    d.painter(p, frame);
    return p.argb();
}

struct FamilyCase {
    Family family;
    const char* label;
};

constexpr FamilyCase kFamilies[] = {
    {Family::ore, "ore"}, {Family::tree, "tree"}, {Family::enemy, "enemy"}};

// Every kind has its own 8 x 8 picture standing on the cell's bottom edge, and no two kinds
// of one family share a picture.
TEST(NodeArt, EveryKindHasADistinctCellSizedPicture) {
    Harness h({.boot = false});
    const platform::SpriteSet& set = h.game().sprites();
    for (const FamilyCase& f : kFamilies) {
        // Keyed by the full pixels of frame 0 and started anew for each family, so an ore may look
        // like a tree but not like another ore. On a duplicate, emplace keeps the earlier entry,
        // which lets the message name the kind that came first.
        std::map<std::vector<uint32_t>, int> seen;
        for (int kind = 1; kind <= field::kKinds; ++kind) {
            const std::string name = field::node_sprite(f.family, kind, 0);
            const platform::SpriteDef* d = set.get(set.find(name));
            ASSERT_NE(d, nullptr) << f.label << " " << kind << " has no picture " << name;
            EXPECT_EQ(d->width, 8);
            EXPECT_EQ(d->height, 8);
            // The origin is a column and a row of the 8 x 8 picture. At 4 screen pixels to a
            // picture pixel, row 7 puts the top edge 7 x 4 = 28 above the drawn point and the
            // bottom edge 4 below it.
            EXPECT_EQ(d->origin_x, 4) << name;
            EXPECT_EQ(d->origin_y, 7) << name << ": drawn 28 pixels below the cell's top";
            EXPECT_GE(d->frames, 2) << name << " is animated";
            auto first = paint(*d, 0);
            const auto opaque = std::count_if(first.begin(), first.end(),
                                              [](uint32_t px) { return (px >> 24) != 0; });
            EXPECT_GE(opaque, 20) << name << " is too thin to read at a glance";
            auto [it, fresh] = seen.emplace(first, kind);
            EXPECT_TRUE(fresh) << f.label << " " << kind << " looks exactly like " << it->second;
        }
    }
}

// The figure carries the game's dark outline and does not leak past the picture.
TEST(NodeArt, FiguresAreOutlined) {
    Harness h({.boot = false});
    const platform::SpriteSet& set = h.game().sprites();
    for (const FamilyCase& f : kFamilies)
        for (int kind = 1; kind <= field::kKinds; ++kind) {
            const std::string name = field::node_sprite(f.family, kind, 0);
            const platform::SpriteDef* d = set.get(set.find(name));
            ASSERT_NE(d, nullptr);
            platform::Pixmap p(8, 8);
            d->painter(p, 0);
            int outline = 0;
            // Opacity is tested as well as colour, because a transparent pixel can still hold the
            // outline's colour bits. Each match adds 1 to the count.
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x)
                    outline += p.opaque(x, y) && p.bgr(x, y) == art::pal::outline;
            EXPECT_GE(outline, 8) << name;
        }
}

// The special kinds' pictures and the glows exist under the names the catalogue hands out.
TEST(NodeArt, SpecialKindsAndOverlaysHavePictures) {
    Harness h({.boot = false});
    const platform::SpriteSet& set = h.game().sprites();
    std::vector<std::string> names = {"spr_ore_12_frozen", "spr_aura_legendary", "spr_aura_strange",
                                      "spr_aura_stranger", "spr_node_crown",     "spr_dust",
                                      "spr_smoke2",        "spr_dust_2",         "spr_dust_4"};
    names.push_back(field::node_sprite(Family::enemy, field::kAmberBarrel, 0));
    for (int id = field::kFirstGuardian; id <= field::kLastGuardian; ++id)
        names.push_back(field::node_sprite(Family::enemy, id, 0));
    for (int id = field::kFirstAltGuardian; id <= field::kLastAltGuardian; ++id)
        names.push_back(field::node_sprite(Family::enemy, id, 0));
    for (const std::string& n : names) EXPECT_NE(set.find(n), platform::kNoSprite) << n;
}

// The sheet scene shows every ore, tree and enemy, each in a cell of its own. The
// screenshots land in the test pictures folder for a look at the whole set side by side.
TEST(NodeSheet, DrawsEveryKindInACellOfItsOwn) {
    Harness h({.boot = false});
    h.go(field::rm_node_sheet);
    h.run(1);
    const platform::SpriteSet& set = h.game().sprites();
    std::set<std::string> drawn;
    std::set<std::pair<double, double>> spots;
    for (const auto& call : h.canvas().calls()) {
        if (call.kind != platform::RecordingCanvas::Kind::sprite) continue;
        const std::string name = set.get(call.sprite.sprite)->name;
        drawn.insert(name);
        // Glows and crowns share the spot of the node they belong to. They count as drawn but stay
        // out of the overlap and edge checks, where they would fail as duplicates.
        if (name.rfind("spr_aura", 0) == 0 || name == "spr_node_crown") continue;
        EXPECT_TRUE(spots.emplace(call.sprite.x, call.sprite.y).second)
            << name << " drawn over another picture";
        EXPECT_GE(call.sprite.y - 28, 0);
        EXPECT_LE(call.sprite.y + 4, 640) << name << " is off the screen";
        EXPECT_LE(call.sprite.x + 16, 360) << name << " is off the screen";
    }
    for (const FamilyCase& f : kFamilies)
        for (int kind = 1; kind <= field::kKinds; ++kind)
            EXPECT_TRUE(drawn.count(field::node_sprite(f.family, kind, 0)))
                << f.label << " " << kind << " missing from the sheet";

    // The checks so far used recorded calls; pixels and screenshots need the scene drawn once more
    // on a canvas that renders.
    platform::SdlCanvas c(set, h.game().fonts(), 360, 640);
    ASSERT_TRUE(c.ok());
    h.game().frame({}, c);
    const auto dir = testing_support::picture_dir();
    EXPECT_TRUE(c.save_png((dir / "morvask-node-sheet.png").string()));
    EXPECT_NE(c.pixel(4 + 16, 6 + 20), c.pixel(359, 639)) << "Granite paints its cell";
    // A closer look, and the glint frame.
    h.first<node_sheet>()->zoom = 2;
    // Zoom 2 needs twice the canvas both ways, 2 x 360 by 2 x 640, to hold the whole sheet.
    platform::SdlCanvas big(set, h.game().fonts(), 720, 1280);
    ASSERT_TRUE(big.ok());
    h.game().frame({}, big);
    EXPECT_TRUE(big.save_png((dir / "morvask-node-sheet-x2.png").string()));
    h.first<node_sheet>()->frame = 2;
    h.game().frame({}, big);
    EXPECT_TRUE(big.save_png((dir / "morvask-node-sheet-x2-frame2.png").string()));
}

}  // namespace

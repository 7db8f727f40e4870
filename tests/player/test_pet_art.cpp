// The pets' standing pictures: one for each of the 39, each its own, and a sheet of them all
// for a look side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/game.h"
#include "platform/pixmap.h"
#include "platform/sdl_canvas.h"
#include "player/pet_screen.h"
#include "state/pet_catalogue.h"
#include "support/golden.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;

std::vector<uint32_t> paint(const platform::SpriteDef& d, int frame) {
    platform::Pixmap p(d.width, d.height);
    d.painter(p, frame);
    return p.argb();
}

int opaque(const std::vector<uint32_t>& px) {
    return int(std::count_if(px.begin(), px.end(), [](uint32_t v) { return (v >> 24) != 0; }));
}

// The follower shows them at four times their size, a cell wide, and animates them.
TEST(PetArt, EveryPetStandsInAPictureOfItsOwn) {
    Harness h({.boot = false});
    const platform::SpriteSet& set = h.game().sprites();
    std::map<std::vector<uint32_t>, int> seen;
    for (int pet = 1; pet <= player::kPetCount; ++pet) {
        const std::string name = player::pet_idle_sprite(pet);
        const platform::SpriteDef* d = set.get(set.find(name));
        ASSERT_NE(d, nullptr) << name;
        EXPECT_EQ(d->width, 8) << name;
        EXPECT_EQ(d->height, 8) << name;
        EXPECT_GE(d->frames, 2) << name << " stands still without breathing";
        const auto first = paint(*d, 0);
        EXPECT_GE(opaque(first), 24) << name << " is too thin to read at a glance";
        bool moves = false;
        for (int f = 1; f < d->frames && !moves; ++f) moves = paint(*d, f) != first;
        EXPECT_TRUE(moves) << name << " never moves";
        auto [it, fresh] = seen.emplace(first, pet);
        EXPECT_TRUE(fresh) << "pet " << pet << " looks exactly like pet " << it->second;
    }
}

// The follower walks and sits in pictures of the same pet: the same size as each other, each
// moving, none the same as another pet's or as its own standing picture.
TEST(PetArt, EveryPetWalksAndSitsInPicturesOfItsOwn) {
    Harness h({.boot = false});
    const platform::SpriteSet& set = h.game().sprites();
    std::map<std::vector<uint32_t>, std::string> seen;
    for (int pet = 1; pet <= player::kPetCount; ++pet) {
        const std::string base = "spr_pet" + std::to_string(pet);
        const platform::SpriteDef* idle = set.get(set.find(base + "_idle"));
        ASSERT_NE(idle, nullptr);
        for (const char* pose : {"_move", "_sit"}) {
            const std::string name = base + pose;
            const platform::SpriteDef* d = set.get(set.find(name));
            ASSERT_NE(d, nullptr) << name;
            // Centred as the standing picture is, so a change of pose does not jump.
            EXPECT_EQ(d->width / 2.0 - d->origin_x, idle->width / 2.0 - idle->origin_x) << name;
            EXPECT_EQ(d->height / 2.0 - d->origin_y, idle->height / 2.0 - idle->origin_y) << name;
            const auto first = paint(*d, 0);
            EXPECT_GE(opaque(first), 24) << name;
            bool moves = false;
            for (int f = 1; f < d->frames && !moves; ++f) moves = paint(*d, f) != first;
            EXPECT_TRUE(moves) << name << " never moves";
            auto [it, fresh] = seen.emplace(first, name);
            EXPECT_TRUE(fresh) << name << " looks exactly like " << it->second;
        }
        // Seated it is lower than standing: nothing in its top row but what stood above it.
        const platform::SpriteDef* sit = set.get(set.find(base + "_sit"));
        const auto s0 = paint(*sit, 0);
        const auto i0 = paint(*idle, 0);
        int top_sit = sit->height, top_idle = idle->height;
        for (int y = sit->height - 1; y >= 0; --y)
            for (int x = 0; x < sit->width; ++x)
                if (s0[size_t(y * sit->width + x)] >> 24) top_sit = y;
        for (int y = idle->height - 1; y >= 0; --y)
            for (int x = 0; x < idle->width; ++x)
                if (i0[size_t(y * idle->width + x)] >> 24) top_idle = y;
        EXPECT_GT(top_sit - (sit->height - idle->height) / 2, top_idle - 1) << base;
    }
}

// Draws the 39 pets in rows of six, large, for judging the set side by side; the files land
// in the temporary folder.
TEST(PetArt, SheetOfAllPets) {
    constexpr int kGround = 0x2A3A4A;
    Harness h({.boot = false});
    const platform::SpriteSet& set = h.game().sprites();
    platform::SdlCanvas c(set, h.game().fonts(), 720, 1000);
    ASSERT_TRUE(c.ok());
    for (int frame : {0, 9, 13}) {
        c.begin_frame(kGround);
        for (int pet = 1; pet <= player::kPetCount; ++pet) {
            platform::SpriteDraw d;
            d.sprite = set.find(player::pet_idle_sprite(pet));
            d.frame = frame;
            d.x = 60 + ((pet - 1) % 6) * 120;
            d.y = 60 + ((pet - 1) / 6) * 140;
            d.xscale = d.yscale = 12;
            c.sprite(d);
            platform::TextDraw t;
            t.font = platform::FontId::fnt_small;
            t.x = d.x;
            t.y = d.y + 52;
            t.halign = platform::HAlign::center;
            t.text = player::pet_row(pet).name;
            c.text(t);
        }
        c.end_frame();
        for (int pet = 1; pet <= player::kPetCount; ++pet) {
            const int cx = 60 + ((pet - 1) % 6) * 120, cy = 60 + ((pet - 1) / 6) * 140;
            int painted = 0;
            for (int y = cy - 48; y < cy + 48; y += 4)
                for (int x = cx - 48; x < cx + 48; x += 4) painted += c.pixel(x, y) != kGround;
            EXPECT_GE(painted, 24 * 4) << "pet " << pet << " in frame " << frame;
        }
        const auto file = testing_support::picture_dir() /
                          ("morvask-pet-sheet-" + std::to_string(frame) + ".png");
        EXPECT_TRUE(c.save_png(file.string())) << file;
    }
}

}  // namespace

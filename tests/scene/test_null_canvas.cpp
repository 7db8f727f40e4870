// A game drawn on nothing plays exactly as one drawn on screen: draw handlers always run.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/game_setup.h"
#include "platform/game.h"
#include "state/save_file.h"
#include "support/harness.h"

namespace {

// One game whose canvas is left to the caller. Both sides boot with the same seed and clock and
// differ in their data directory alone, so a difference between them points to the canvas.
struct Side {
    explicit Side(const std::filesystem::path& dir) {
        platform::GameConfig cfg;
        cfg.services.data_dir = dir;
        cfg.services.seed = 11;
        cfg.services.clock = "2026-03-02T12:00:00";
        game = game::make_game(cfg);
        game::boot(*game);
    }
    void frame(platform::Canvas& c, bool press = false, bool release = false, double x = 0,
               double y = 0) {
        // The snapshot is built anew for each frame, so a tap takes two calls: one with pressed
        // and held set, the next with released set and held false.
        platform::InputSnapshot in;
        in.pressed = press;
        in.held = press;
        in.released = release;
        in.screen_x = x;
        in.screen_y = y;
        game->frame(in, c);
    }
    // Where every entity stands, in creation order.
    std::vector<std::string> places() const {
        // std::to_string writes six decimals, so positions that differ by less than that compare
        // as equal.
        std::vector<std::string> out;
        for (const platform::Entity* e : game->world().all())
            out.push_back(e->kind_name() + " " + std::to_string(e->x) + " " + std::to_string(e->y));
        return out;
    }
    std::unique_ptr<platform::Game> game;
};

TEST(NullCanvas, PlaysTheSameGameAsADrawnOne) {
    const auto dir_a = testing_support::make_temp_dir("null-a");
    const auto dir_b = testing_support::make_temp_dir("null-b");
    {
        // This block ends both games, and the canvases that use their sprites and fonts, before
        // the directories are removed below.
        Side drawn(dir_a), blank(dir_b);
        platform::RecordingCanvas rec(drawn.game->sprites(), drawn.game->fonts());
        platform::NullCanvas none(blank.game->sprites(), blank.game->fonts());
        auto both = [&](bool press, bool release, double x, double y) {
            drawn.frame(rec, press, release, x, y);
            blank.frame(none, press, release, x, y);
        };
        for (int i = 0; i < 100; ++i) both(false, false, 0, 0);
        both(true, false, 300, 462);  // the agreement
        both(false, true, 300, 462);
        for (int i = 0; i < 40; ++i) both(false, false, 0, 0);
        // A walk across the hub, then time for the HUD to follow the camera.
        const double taps[][2] = {{300, 500}, {60, 200}, {200, 560}};
        for (const auto& t : taps) {
            both(true, false, t[0], t[1]);
            both(false, true, t[0], t[1]);
            for (int i = 0; i < 60; ++i) both(false, false, 0, 0);
        }
        for (int i = 0; i < 120; ++i) both(false, false, 0, 0);

        // First the entities by kind, order and position, then the state as a save would hold it;
        // either could drift while the other still agrees.
        EXPECT_EQ(blank.places(), drawn.places());
        EXPECT_EQ(state::save_text(blank.game->state()), state::save_text(drawn.game->state()));
    }
    std::filesystem::remove_all(dir_a);
    std::filesystem::remove_all(dir_b);
}

}  // namespace

/*
 * Runs a headless game for tests and feeds it one input snapshot per frame. The constructor
 * prepares a data folder, builds the game and a recording canvas, and boots if the options ask for
 * it; the destructor deletes the folder only if it was made here. Press and release remember the
 * pointer position, which idle frames and the back key reuse. Scene helpers start an existing
 * scene or add one built from given placements.
 */
#include "support/harness.h"

#include <atomic>
#include <random>

#include "app/game_setup.h"
#include "field/path_obstacles.h"
#include "state/game_state.h"

namespace testing_support {

void starter_achievement_won(Harness& h) {
    GameState& g = h.g();
    g.shopth_item_level_[21] = 1;
    g.shopth_item_level_[110] = 1;
}

void past_tutorial_and_daily_reward(Harness& h) {
    GameState& g = h.g();
    g.tutorial_level = 11;
    g.daily_reward_claimed = 1;
    g.daily_reward_claimed_last_time = h.game().services().clock().weekday();
    starter_achievement_won(h);
}

std::filesystem::path make_temp_dir(const std::string& tag) {
    static std::atomic<int> counter{0};
    std::random_device rd;
    // The random number separates processes running at once and the counter separates calls within
    // one.
    auto dir = std::filesystem::temp_directory_path() /
               ("morvask-" + tag + "-" + std::to_string(rd()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(dir);
    return dir;
}

Harness::Harness() : Harness(Options{}) {}

Harness::Harness(Options opt) {
    data_dir_ = opt.data_dir;
    if (data_dir_.empty()) {
        data_dir_ = make_temp_dir("test");
        own_dir_ = true;
    }
    platform::GameConfig cfg;
    cfg.services.data_dir = data_dir_;
    cfg.services.seed = opt.seed;
    cfg.services.clock = opt.clock;
    cfg.services.headless = true;
    game_ = game::make_game(cfg);
    canvas_ = std::make_unique<platform::RecordingCanvas>(game_->sprites(), game_->fonts());
    if (opt.boot) game::boot(*game_);
}

Harness::~Harness() {
    // Members are destroyed only after this body, so the game has to be released by hand before
    // its folder goes.
    game_.reset();
    if (own_dir_) {
        std::error_code ec;
        std::filesystem::remove_all(data_dir_, ec);
    }
}

void Harness::frame(const platform::InputSnapshot& in) {
    game_->frame(in, *canvas_);
}

void Harness::run(int frames) {
    for (int i = 0; i < frames; ++i) {
        platform::InputSnapshot in;
        in.screen_x = x_;
        in.screen_y = y_;
        frame(in);
    }
}

void Harness::press(double x, double y) {
    x_ = x;
    y_ = y;
    platform::InputSnapshot in;
    in.pressed = in.held = true;
    in.screen_x = x;
    in.screen_y = y;
    frame(in);
}

void Harness::release(double x, double y) {
    x_ = x;
    y_ = y;
    platform::InputSnapshot in;
    in.released = true;
    in.screen_x = x;
    in.screen_y = y;
    frame(in);
}

void Harness::tap(double x, double y) {
    press(x, y);
    release(x, y);
}

void Harness::hold(double x, double y, int frames) {
    press(x, y);
    // Starts at 1 because the press is the first held frame: with frames at 3 the game sees a
    // press, two held frames and a release, four in all.
    for (int i = 1; i < frames; ++i) {
        platform::InputSnapshot in;
        in.held = true;
        in.screen_x = x;
        in.screen_y = y;
        frame(in);
    }
    release(x, y);
}

void Harness::back() {
    platform::InputSnapshot in;
    in.back = true;
    in.screen_x = x_;
    in.screen_y = y_;
    frame(in);
}

void Harness::go(int scene) {
    world().start_scene(scene);
}

void Harness::go(const std::string& scene_name) {
    // An unknown name leaves the current scene running without a message.
    if (const platform::SceneDef* s = world().scene_def(scene_name)) go(s->index);
}

void Harness::enter(int index, int width, int height, std::vector<platform::Placement> placed) {
    platform::SceneDef s;
    s.index = index;
    s.name = "test";
    s.width = width;
    s.height = height;
    s.placements = std::move(placed);
    // The scene must be added before it can be started by index; the grids come last, once the
    // world has it.
    world().add_scene(s);
    go(index);
    field::make_scene_grid(world());
    field::rebuild_path_grid(world(), field::Obstacles::all);
}

}  // namespace testing_support

#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/game.h"

namespace testing_support {

// A headless game on a temporary data folder with a fixed seed and clock. Input helpers take
// screen coordinates and run the frames they need.
class Harness {
  public:
    struct Options {
        uint64_t seed = 1;
        std::string clock = "2026-03-02T12:00:00";
        bool boot = true;                  // start the launch's first scene
        std::filesystem::path data_dir{};  // empty: a fresh temporary folder
    };

    Harness();
    explicit Harness(Options opt);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    platform::Game& game() { return *game_; }
    platform::World& world() { return game_->world(); }
    GameState& g() { return game_->state(); }
    platform::RecordingCanvas& canvas() { return *canvas_; }
    const std::filesystem::path& data_dir() const { return data_dir_; }

    void run(int frames = 1);
    void press(double x, double y);             // one frame
    void release(double x, double y);           // one frame
    void tap(double x, double y);               // press, then release in the next frame
    void hold(double x, double y, int frames);  // press, held frames, then release
    void back();                                // one frame with the back key
    // Starts a scene between frames, as a scene change would.
    void go(int scene);
    void go(const std::string& scene_name);
    // Starts a scene made for the test (replacing any scene of that index in this game) and
    // gives it a path grid with its obstacles, as a scene controller would.
    void enter(int index, int width, int height, std::vector<platform::Placement> placed);

    template <class T>
    T* first() {
        return world().first<T>();
    }
    template <class T>
    int count() {
        return world().count<T>();
    }

  private:
    void frame(const platform::InputSnapshot& in);

    std::filesystem::path data_dir_;
    bool own_dir_ = false;
    std::unique_ptr<platform::Game> game_;
    std::unique_ptr<platform::RecordingCanvas> canvas_;
    double x_ = 0, y_ = 0;
};

// A game past its tutorial that has taken today's daily reward, so the reward's panel does not
// stand over the screen: the state most play after the first day is in.
void past_tutorial_and_daily_reward(Harness& h);

// The first frame of play wins the starter set's achievement and its pet, with a shake of
// the view: every save written after it holds them. For tests that measure the screen in a
// scene's first frames, where that shake would move what they measure.
void starter_achievement_won(Harness& h);

// A fresh empty folder under the system's temporary folder.
std::filesystem::path make_temp_dir(const std::string& tag);

}  // namespace testing_support

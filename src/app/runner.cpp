#include "app/runner.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <random>
#include <string_view>

#include "app/game_setup.h"
#include "platform/clock.h"
#include "platform/folder_lock.h"
#include "platform/script.h"
#include "platform/sdl_canvas.h"
#include "platform/window_fit.h"
#include "state/save_keeper.h"
#include "state/scene_ids.h"

namespace app {

namespace {

constexpr int kFps = 30;
// How long a close whose save failed still shows the game, so the player reads why.
constexpr int kNotSavedFrames = 3 * kFps;

bool valid_clock(const std::string& s) {
    double days = 0;
    return platform::Clock::parse_text(s, days);
}

// Why the saves cannot live in `dir`, or empty when they can. Made here when missing.
std::string data_dir_problem(const std::filesystem::path& dir) {
    std::error_code ec;
    const auto type = std::filesystem::status(dir, ec).type();
    if (type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::none &&
        type != std::filesystem::file_type::directory)
        return "is not a folder";
    std::filesystem::create_directories(dir, ec);
    if (ec) return "cannot be made: " + ec.message();
    if (!std::filesystem::is_directory(dir, ec)) return "is not a folder";
    return "";
}

// What both modes share: the game, the script and the frame count.
class Session {
  public:
    explicit Session(const Options& opt) : opt_(opt) {}

    bool start() {
        if (!opt_.clock.empty() && !valid_clock(opt_.clock)) {
            std::fprintf(stderr, "--clock wants YYYY-MM-DDTHH:MM:SS, got \"%s\"\n",
                         opt_.clock.c_str());
            return false;
        }
        if (std::string why = data_dir_problem(opt_.data_dir); !why.empty()) {
            std::fprintf(stderr, "data folder %s %s\n", opt_.data_dir.c_str(), why.c_str());
            return false;
        }
        // A second game on the folder would write over the first one's play.
        if (lock_.take(opt_.data_dir) == platform::FolderLock::Result::held_elsewhere) {
            std::fprintf(stderr, "morvask: another game is running on the data folder %s\n",
                         opt_.data_dir.c_str());
            return false;
        }
        platform::ScriptResult script = platform::parse_script(opt_.script_text);
        if (!script.error.empty()) {
            std::fprintf(stderr, "%s\n", script.error.c_str());
            return false;
        }
        player_ = std::make_unique<platform::ScriptPlayer>(std::move(script.actions));
        platform::GameConfig cfg;
        cfg.services.data_dir = opt_.data_dir;
        // Without --seed a launch still needs a seed; take it from the device once.
        cfg.services.seed = opt_.seed ? opt_.seed : std::random_device{}();
        cfg.services.headless = opt_.headless;
        cfg.services.clock = opt_.clock;
        cfg.services.verbose = opt_.verbose;
        game_ = game::make_game(cfg);
        game::boot(*game_);
        return true;
    }

    platform::Game& game() { return *game_; }
    int frame() const { return frame_; }
    bool finished() const {
        return (quit_ && closing_frames_ <= 0) || (opt_.frames > 0 && frame_ >= opt_.frames) ||
               game_->services().device().end_requested();
    }

    // The window's close, the system's end or a script's quit: the game saves once and ends.
    // A failed save is said first, in the window for a moment; a second close ends at once.
    void quit() {
        if (quit_) {
            closing_frames_ = 0;
            return;
        }
        quit_ = true;
        if (!state::save_before_end(*game_, state::kNotSavedAtClose)) {
            closing_frames_ = kNotSavedFrames;
            failed_ = true;
        }
    }

    // The system may end a game in the background without a word: what was played is kept.
    void to_background() {
        if (scenes::is_play_scene(game_->world().scene_index())) state::save(*game_);
    }

    // Runs one frame with the script's input merged with the live input.
    void step(platform::InputSnapshot live, platform::Canvas& no_pixels,
              platform::SdlCanvas* pixels, bool always_pixels) {
        ++frame_;
        auto in = player_->at(frame_);
        if (in.pressed || in.held || in.released) {
            live.pressed = in.pressed;
            live.held = in.held;
            live.released = in.released;
            live.screen_x = in.x;
            live.screen_y = in.y;
        } else if (in.secondary) {
            // A secondary tap lands where the script puts it, not where the last touch was.
            live.screen_x = in.x;
            live.screen_y = in.y;
        }
        live.secondary_released |= in.secondary;
        live.back |= in.back;
        if (closing_frames_ > 0) --closing_frames_;
        bool last = opt_.frames > 0 && frame_ == opt_.frames;
        bool want_pixels =
            pixels && (always_pixels || !in.screenshots.empty() ||
                       (in.quit && !opt_.screenshot.empty()) || (last && !opt_.screenshot.empty()));
        game_->frame(live, want_pixels ? static_cast<platform::Canvas&>(*pixels) : no_pixels);
        for (const std::string& f : in.screenshots) save(*pixels, f);
        if (last && !opt_.screenshot.empty()) save(*pixels, opt_.screenshot);
        if (in.quit && !opt_.screenshot.empty() && !last) {
            // A script that quits early still leaves the picture asked for.
            save(*pixels, opt_.screenshot);
        }
        if (in.quit) quit();
    }

    bool failed() const { return failed_; }

  private:
    void save(platform::SdlCanvas& c, const std::string& file) {
        if (!c.save_png(file)) {
            std::fprintf(stderr, "could not write %s: %s\n", file.c_str(), SDL_GetError());
            failed_ = true;
        }
    }

    const Options& opt_;
    platform::FolderLock lock_;
    std::unique_ptr<platform::Game> game_;
    std::unique_ptr<platform::ScriptPlayer> player_;
    int frame_ = 0;
    bool quit_ = false;
    int closing_frames_ = 0;  // frames the game still shows after a close whose save failed
    bool failed_ = false;
};

// The events that end or suspend the game, from the window or the system (SIGTERM and
// SIGINT reach SDL's queue as a quit). True when the event was one of them.
bool ending_event(const SDL_Event& ev, Session& s) {
    switch (ev.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            s.quit();
            return true;
        case SDL_APP_WILLENTERBACKGROUND:
            s.to_background();
            return true;
        default:
            return false;
    }
}

}  // namespace

int run_headless(const Options& opt) {
    if (opt.frames <= 0) {
        std::fprintf(stderr, "--headless needs --frames N\n");
        return 2;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // The events alone, for SDL's handling of SIGTERM and SIGINT.
    if (SDL_Init(SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    int rc = 0;
    {
        Session s(opt);
        if (!s.start()) {
            SDL_Quit();
            return 2;
        }
        platform::NullCanvas no_pixels(s.game().sprites(), s.game().fonts());
        platform::SdlCanvas pixels(s.game().sprites(), s.game().fonts(), platform::kScreenW,
                                   platform::kScreenH);
        while (!s.finished()) {
            SDL_Event ev;
            while (SDL_PollEvent(&ev)) ending_event(ev, s);
            if (s.finished()) break;
            s.step({}, no_pixels, &pixels, false);
        }
        rc = s.failed() ? 1 : 0;
    }
    SDL_Quit();
    return rc;
}

namespace {

// The first display's usable area, without its panels; nullopt where the system cannot tell.
std::optional<platform::Area> usable_area() {
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(0, &r) != 0 && SDL_GetDisplayBounds(0, &r) != 0)
        return std::nullopt;
    return platform::Area{r.x, r.y, r.w, r.h};
}

// A window at the largest whole scale that fits the display, or the asked one lowered to fit,
// placed fully on the screen once the window manager's borders are known.
SDL_Window* open_window(int asked) {
    const std::optional<platform::Area> area = usable_area();
    if (!area) {
        const int scale = asked > 0 ? asked : 1;
        return SDL_CreateWindow("Morvask", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                platform::kScreenW * scale, platform::kScreenH * scale, 0);
    }
    platform::WindowPlan plan = platform::plan_window(*area, asked);
    SDL_Window* win = SDL_CreateWindow("Morvask", plan.x, plan.y, plan.w, plan.h, 0);
    if (!win) return nullptr;
    platform::Borders b;
    if (SDL_GetWindowBordersSize(win, &b.top, &b.left, &b.bottom, &b.right) == 0) {
        plan = platform::plan_window(*area, asked, b);
        SDL_SetWindowSize(win, plan.w, plan.h);
        SDL_SetWindowPosition(win, plan.x, plan.y);
    }
    if (plan.lowered)
        std::fprintf(stderr,
                     "--scale %d does not fit the display's usable %d x %d; the window opens at "
                     "scale %d.\n",
                     asked, area->w, area->h, plan.scale);
    return win;
}

}  // namespace

int run_window(const Options& opt) {
    // SDL falls back to an invisible driver when there is no display; a window there helps no one.
    auto invisible = [] {
        const char* d = SDL_GetCurrentVideoDriver();
        return !d || std::string_view(d) == "offscreen" || std::string_view(d) == "dummy";
    };
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || invisible()) {
        SDL_Quit();
        std::fprintf(
            stderr,
            "No display could be opened.\n"
            "Run without a window: morvask --headless --frames N [--screenshot out.png]\n");
        return 1;
    }
    int rc = 0;
    {
        Session s(opt);
        if (!s.start()) {
            SDL_Quit();
            return 2;
        }
        SDL_Window* win = open_window(opt.scale);
        SDL_Renderer* ren = win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        if (win && !ren) ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
        if (!ren) {
            std::fprintf(stderr, "No window could be made (%s). Try --headless.\n", SDL_GetError());
            if (win) SDL_DestroyWindow(win);
            SDL_Quit();
            return 1;
        }
        SDL_RenderSetLogicalSize(ren, platform::kScreenW, platform::kScreenH);
        SDL_RenderSetIntegerScale(ren, SDL_TRUE);
        {
            platform::NullCanvas no_pixels(s.game().sprites(), s.game().fonts());
            platform::SdlCanvas canvas(s.game().sprites(), s.game().fonts(), ren);
            bool down = false;
            double mx = 0, my = 0;
            Uint64 next = SDL_GetTicks64();
            while (!s.finished()) {
                platform::InputSnapshot in;
                SDL_Event ev;
                while (SDL_PollEvent(&ev)) {
                    if (ending_event(ev, s)) continue;
                    switch (ev.type) {
                        case SDL_MOUSEBUTTONDOWN:
                            if (ev.button.button == SDL_BUTTON_LEFT) {
                                in.pressed = true;
                                down = true;
                            }
                            mx = ev.button.x;
                            my = ev.button.y;
                            break;
                        case SDL_MOUSEBUTTONUP:
                            if (ev.button.button == SDL_BUTTON_LEFT && down) {
                                in.released = true;
                                down = false;
                            } else if (ev.button.button == SDL_BUTTON_RIGHT) {
                                in.secondary_released = true;
                            }
                            mx = ev.button.x;
                            my = ev.button.y;
                            break;
                        case SDL_MOUSEMOTION:
                            mx = ev.motion.x;
                            my = ev.motion.y;
                            break;
                        case SDL_KEYDOWN:
                            if (ev.key.keysym.sym == SDLK_ESCAPE ||
                                ev.key.keysym.sym == SDLK_AC_BACK)
                                in.back = true;
                            break;
                        default:
                            break;
                    }
                }
                if (s.finished()) break;
                in.held = down;
                in.screen_x = mx;
                in.screen_y = my;
                s.step(in, no_pixels, &canvas, true);
                SDL_RenderPresent(ren);
                next += 1000 / kFps + (s.frame() % 3 == 0 ? 1 : 0);  // 33.33 ms on average
                Uint64 now = SDL_GetTicks64();
                if (next > now)
                    SDL_Delay(Uint32(next - now));
                else
                    next = now;
            }
        }
        rc = s.failed() ? 1 : 0;
        SDL_DestroyRenderer(ren);
        SDL_DestroyWindow(win);
    }
    SDL_Quit();
    return rc;
}

}  // namespace app

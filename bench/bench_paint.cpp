// The renderer's limit. The draw calls of each scene as a player has it (the hub, a busy mine
// with and without the crafting panel, each shop, the retirement office, a town hall page,
// the daily mine) are recorded for a run of frames, then painted again and again: through
// the SDL canvas, and as raw unscaled blits of pictures scaled in advance, the floor that
// plain blitting sets. Each scene reports both per frame and their ratio, measured in one run.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/game_setup.h"
#include "bench_input.h"
#include "craft/craft_setup.h"
#include "field/nodes.h"
#include "platform/game.h"
#include "platform/sdl_canvas.h"
#include "player/ukko.h"
#include "scene/daily_reward.h"
#include "scene/hud.h"
#include "scene/tutorial.h"
#include "state/game_state.h"
#include "state/scene_ids.h"
#include "townhall/townhall.h"

namespace {

// Long enough that every recording of a working mine holds one tap on an ore, since those come
// every 60 steps, and that the town hall's holds three tab taps, at steps 16, 32 and 48.
constexpr int kFrames = 60;

// Keeps every draw call of a run of frames in screen pixels, an outlined text as one call.
class FrameRecorder : public platform::Canvas {
  public:
    enum class Kind { sprite, text, outlined, rect, line };
    struct Call {
        Kind kind;
        platform::SpriteDraw sprite;
        platform::TextDraw text;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0, width = 1;
        int colour = 0;
        double alpha = 1;
        bool outline = false;
    };
    // One picture's worth of calls in the order they were made; painting keeps that order, as
    // later calls cover earlier ones.
    struct Frame {
        int background = 0;
        std::vector<Call> calls;
    };

    using Canvas::Canvas;
    using Canvas::sprite;
    // Opens a new frame, to which every later call is added until the next begin_frame.
    void begin_frame(int background) override { frames_.push_back({background, {}}); }
    void sprite(const platform::SpriteDraw& d) override {
        Call c{Kind::sprite, d, {}};
        // The canvas offset is taken off here, so that a call can be painted later without knowing
        // where the camera stood: x 500 under an offset of 300 is kept as 200.
        c.sprite.x -= off_x_;
        c.sprite.y -= off_y_;
        add(std::move(c));
    }
    void text(const platform::TextDraw& d) override { add_text(Kind::text, d); }
    void text_outlined(const platform::TextDraw& d) override { add_text(Kind::outlined, d); }
    void rect(double x1, double y1, double x2, double y2, int colour, double alpha,
              bool outline) override {
        add(shape(Kind::rect, x1, y1, x2, y2, colour, alpha, outline, 1));
    }
    void line(double x1, double y1, double x2, double y2, int colour, double alpha,
              double width) override {
        add(shape(Kind::line, x1, y1, x2, y2, colour, alpha, false, width));
    }

    const std::vector<Frame>& frames() const { return frames_; }

  private:
    void add(Call c) {
        // A call made before the first begin_frame has no frame to belong to and is dropped.
        if (!frames_.empty()) frames_.back().calls.push_back(std::move(c));
    }
    void add_text(Kind k, const platform::TextDraw& d) {
        Call c{k, {}, d};
        c.text.x -= off_x_;
        c.text.y -= off_y_;
        add(std::move(c));
    }
    // Rectangles and lines share one set of fields: a line keeps its ends in the corner fields and
    // passes no outline, a rectangle passes a width of 1 that painting does not read.
    Call shape(Kind k, double x1, double y1, double x2, double y2, int colour, double alpha,
               bool outline, double width) const {
        Call c{k, {}, {}};
        c.x1 = x1 - off_x_;
        c.y1 = y1 - off_y_;
        c.x2 = x2 - off_x_;
        c.y2 = y2 - off_y_;
        c.colour = colour;
        c.alpha = alpha;
        c.outline = outline;
        c.width = width;
        return c;
    }

    std::vector<Frame> frames_;
};

using bench::tap;

// A new game played as a player would: the agreement accepted, the tutorial skipped, then
// mine 7 with trading switched on and the player sent to the nearest ore every two seconds.
struct BusyMine {
    std::unique_ptr<platform::Game> game;
    // Must stay below `game`: members are made in the order they are declared, and this one takes
    // its sprites and fonts from the game.
    platform::NullCanvas none;
    int frame = 0;

    explicit BusyMine(const char* tag) : game(new_game(tag)), none(game->sprites(), game->fonts()) {
        for (int i = 0; i < 12; ++i) game->frame({}, none);
        tap(*game, none, 300, 462);
        for (int i = 0; i < 3; ++i) game->frame({}, none);
        platform::InputSnapshot skip;
        skip.pressed = true;
        skip.screen_x = 40;
        skip.screen_y = 248;
        game->frame(skip, none);
        for (int i = 0; i < 10; ++i) game->frame({}, none);
        game->world().start_scene(scenes::rm_mine1 + 6);
        for (int i = 0; i < 20; ++i) game->frame({}, none);
        tap(*game, none, scene::hud_place::sell_all_x, scene::hud_place::sell_all_y);
        for (int i = 0; i < 300; ++i) step(none);
    }

    static std::unique_ptr<platform::Game> new_game(const char* tag) {
        // The 0 leaves a driver already set in the environment alone. It has to come before the
        // game is made, as SDL reads the variable when its video starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        platform::GameConfig cfg;
        cfg.services.data_dir = std::filesystem::temp_directory_path() / tag;
        // A save left by an earlier run would change which screens appear, and the fixed taps that
        // follow would land on something else. Together with the fixed clock this makes each run
        // start alike.
        std::filesystem::remove_all(cfg.services.data_dir);
        cfg.services.clock = "2026-03-02T12:00:00";
        auto game = game::make_game(cfg);
        game::boot(*game);
        return game;
    }

    bool ready() const { return game->state().auto_sell == 1 && game->world().first<ukko>(); }

    void step(platform::Canvas& c) {
        platform::InputSnapshot in;
        // The first step already taps, then steps 61, 121 and so on; between them the player is
        // left to walk and work.
        if (++frame % 60 == 1) {
            auto& w = game->world();
            if (auto* u = w.first<ukko>())
                if (auto* o = w.nearest<ore_1>(u->x, u->y)) {
                    in.released = true;
                    // From world to screen: an ore at x 500 with the camera at 320 is tapped at
                    // 190, ten pixels in from its own position.
                    in.screen_x = o->x + 10 - w.camera().x;
                    in.screen_y = o->y + 10 - w.camera().y;
                }
        }
        game->frame(in, c);
    }
};

void paint(platform::SdlCanvas& c, const FrameRecorder::Frame& f) {
    using K = FrameRecorder::Kind;
    // The recorded calls are already in screen pixels, so an offset left on the canvas would shift
    // them a second time.
    c.set_offset(0, 0);
    c.begin_frame(f.background);
    for (const FrameRecorder::Call& call : f.calls) {
        switch (call.kind) {
            case K::sprite:
                c.sprite(call.sprite);
                break;
            case K::text:
                c.text(call.text);
                break;
            case K::outlined:
                c.text_outlined(call.text);
                break;
            case K::rect:
                c.rect(call.x1, call.y1, call.x2, call.y2, call.colour, call.alpha, call.outline);
                break;
            case K::line:
                c.line(call.x1, call.y1, call.x2, call.y2, call.colour, call.alpha, call.width);
                break;
        }
    }
    // Inside the timed call, so whatever the canvas does to finish a frame counts towards its
    // cost.
    c.end_frame();
}

// Returns null when SDL cannot make the surface; otherwise the caller owns it. Blend mode is set
// so that the surface's own alpha counts when it is blitted onto another.
SDL_Surface* argb_surface(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s) SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    return s;
}

// The same frames as plain SDL_BlitSurface calls of surfaces made beforehand: each sprite
// frame at its drawn size and mirror (turns are left out), each text once and each outlined
// text with its outline in one surface. Filled rectangles are SDL_FillRect; lines are left out.
// Every blit is worked out before painting, so painting is the blits alone.
class RawBlits {
  public:
    RawBlits(platform::Game& game, const std::vector<FrameRecorder::Frame>& frames)
        : game_(game), target_(argb_surface(platform::kScreenW, platform::kScreenH)) {
        // Without a target there is no pixel format to turn colours into, so nothing is planned
        // and ok() reports false.
        if (!target_) return;
        for (const auto& f : frames) {
            // The first op of each frame fills the whole target with the background, which also
            // wipes what the frame before left.
            std::vector<Op> ops{{nullptr, {0, 0, target_->w, target_->h}, {}, rgb(f.background)}};
            for (const auto& c : f.calls)
                if (auto op = plan(c)) ops.push_back(*op);
            frames_.push_back(std::move(ops));
        }
    }
    // Each surface sits in just one map entry and the ops only borrow it, so it is freed once.
    // Entries for pictures that could not be made hold null, which SDL_FreeSurface accepts.
    ~RawBlits() {
        for (auto& [k, p] : sprites_) SDL_FreeSurface(p.surface);
        for (auto& [k, s] : texts_) SDL_FreeSurface(s);
        SDL_FreeSurface(target_);
    }
    // A copy would hold the same surfaces and free them a second time.
    RawBlits(const RawBlits&) = delete;
    RawBlits& operator=(const RawBlits&) = delete;

    bool ok() const { return target_ != nullptr; }

    // The index is that of the recorded frame and must be below the number of frames given to the
    // constructor; it is not checked.
    void paint(size_t frame) {
        for (const Op& op : frames_[frame]) {
            // A copy, because SDL_BlitSurface writes the clipped rectangle back. A sprite at x -10
            // would have its op changed to 0 and stand in the wrong place from the second round
            // on.
            SDL_Rect r = op.at;
            if (!op.surface) {
                SDL_FillRect(target_, &r, op.fill);
                continue;
            }
            // Colour and alpha modulation stay on a surface after a blit, and ops with different
            // tints share one surface, so both are set before every blit.
            SDL_SetSurfaceColorMod(op.surface, op.mod.r, op.mod.g, op.mod.b);
            SDL_SetSurfaceAlphaMod(op.surface, op.mod.a);
            SDL_BlitSurface(op.surface, nullptr, target_, &r);
        }
    }

  private:
    // A fill uses the whole of `at` and `fill`; a blit uses only the position in `at`, taking its
    // size from the surface, and `mod`.
    struct Op {
        SDL_Surface* surface;  // none: a fill
        SDL_Rect at;
        SDL_Color mod;
        uint32_t fill;
    };
    struct Picture {
        SDL_Surface* surface = nullptr;
        double left = 0, top = 0;  // from the origin to the picture's corner
    };
    using SpriteKey = std::tuple<int, int, double, double, bool>;
    using TextKey = std::tuple<int, int, std::string, bool>;

    // Colours hold red in the lowest byte, so 0x0000FF is pure red and becomes 0xFFFF0000 in the
    // target's ARGB format.
    uint32_t rgb(int bgr) const {
        return SDL_MapRGB(target_->format, bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
    }

    // Turns one recorded call into one op, making its surface on first need. An empty result means
    // the call has no part in the floor.
    std::optional<Op> plan(const FrameRecorder::Call& c) {
        using K = FrameRecorder::Kind;
        switch (c.kind) {
            case K::sprite:
                return plan_sprite(c.sprite);
            case K::text:
            case K::outlined:
                return plan_text(c);
            case K::rect:
                if (c.outline) return {};
                // The corners may come in either order: x1 30 and x2 10 give a fill from 10 that
                // is 20 wide.
                return Op{nullptr,
                          {int(std::min(c.x1, c.x2)), int(std::min(c.y1, c.y2)),
                           int(std::abs(c.x2 - c.x1)), int(std::abs(c.y2 - c.y1))},
                          {},
                          rgb(c.colour)};
            case K::line:
                return {};
        }
        return {};
    }

    std::optional<Op> plan_sprite(const platform::SpriteDraw& d) {
        // Scale, mirror and flash are worked into the pixels and so belong to the key. Tint and
        // alpha are not: they are applied at the blit, which lets one picture serve them all.
        const SpriteKey key{d.sprite, d.frame, d.xscale, d.yscale, d.flash};
        auto it = sprites_.find(key);
        // A picture that could not be made is stored as well, so it is not tried again at every
        // draw.
        if (it == sprites_.end()) it = sprites_.emplace(key, picture(d)).first;
        const Picture& p = it->second;
        if (!p.surface || d.alpha <= 0) return {};
        // A flashing picture has already been painted white, so its tint is left at full and the
        // call's blend colour is not used.
        SDL_Color mod = d.flash ? SDL_Color{255, 255, 255, 255} : colour(d.blend, 1);
        mod.a = colour(0, d.alpha).a;
        // The drawn position is the sprite's origin, so the corner's distance is added: with the
        // origin 16 pixels in and a scale of 2, a sprite drawn at x 100 starts at 68.
        return Op{p.surface, {int(float(d.x + p.left)), int(float(d.y + p.top)), 0, 0}, mod, 0};
    }

    std::optional<Op> plan_text(const FrameRecorder::Call& c) {
        const platform::TextDraw& t = c.text;
        const bool outlined = c.kind == FrameRecorder::Kind::outlined;
        // The colour is not in the key because the glyphs are made white and tinted at the blit,
        // so a label that changes only its colour needs no new surface.
        const TextKey key{int(t.font), int(t.halign), t.text, outlined};
        auto it = texts_.find(key);
        if (it == texts_.end()) it = texts_.emplace(key, text_surface(c)).first;
        SDL_Surface* s = it->second;
        if (!s || t.alpha <= 0) return {};
        // An outlined surface has one pixel more on every side. Alignment works on the size
        // without it, so outlined and plain text stand alike: a surface 42 wide centred at 100
        // starts at 79 and its glyphs at 80.
        const int pad = outlined ? 1 : 0;
        const int w = s->w - 2 * pad, h = s->h - 2 * pad;
        int ox = t.halign == platform::HAlign::left     ? 0
                 : t.halign == platform::HAlign::center ? w / 2
                                                        : w;
        int oy = t.valign == platform::VAlign::top      ? 0
                 : t.valign == platform::VAlign::middle ? h / 2
                                                        : h;
        // The tint reaches the glyphs but not the outline, since white times a colour is that
        // colour and black stays black. That is why both can share one surface.
        SDL_Color mod = colour(t.colour, t.alpha);
        return Op{s, {int(t.x) - ox - pad, int(t.y) - oy - pad, 0, 0}, mod, 0};
    }

    Picture picture(const platform::SpriteDraw& d) const {
        const platform::SpriteDef* def = game_.sprites().get(d.sprite);
        Picture p;
        // No surface comes back for an unknown sprite, an empty size or a scale of zero;
        // plan_sprite then leaves the call out.
        if (!def || def->width <= 0 || def->height <= 0 || d.xscale == 0 || d.yscale == 0) return p;
        platform::Pixmap pm(def->width, def->height);
        int frames = std::max(1, def->frames);
        // Wraps the frame number into range, negative ones too: with four frames, 5 becomes 1 and
        // -1 becomes 3. The count is at least 1, so the remainder never divides by zero.
        if (def->painter) def->painter(pm, ((d.frame % frames) + frames) % frames);
        const std::vector<uint32_t> px = pm.argb();
        const int w = int(def->width * std::abs(d.xscale));
        const int h = int(def->height * std::abs(d.yscale));
        // A very small scale would round the size down to nothing; one pixel keeps the surface
        // valid and the divisions below defined.
        p.surface = argb_surface(std::max(1, w), std::max(1, h));
        if (!p.surface) return p;
        auto* out = static_cast<uint32_t*>(p.surface->pixels);
        for (int y = 0; y < p.surface->h; ++y)
            for (int x = 0; x < p.surface->w; ++x) {
                // Nearest-pixel scaling: a sprite 16 wide at scale 2 gives a surface of 32, where
                // x 31 reads column 15. With a negative scale the column is then counted from the
                // other side, so 15 becomes 0.
                int sx = std::min(def->width - 1, x * def->width / p.surface->w);
                int sy = std::min(def->height - 1, y * def->height / p.surface->h);
                if (d.xscale < 0) sx = def->width - 1 - sx;
                if (d.yscale < 0) sy = def->height - 1 - sy;
                uint32_t v = px[size_t(sy) * def->width + sx];
                // The flash turns every pixel white but keeps its alpha, so the sprite's shape
                // stays.
                if (d.flash) v = (v & 0xFF000000u) | 0x00FFFFFFu;
                // The pitch is in bytes and may include padding, so rows are stepped by pitch / 4
                // pixels and not by the width.
                out[size_t(y) * (p.surface->pitch / 4) + x] = v;
            }
        // A mirrored sprite lies on the other side of its origin, so the smaller edge is its left.
        // Width 16 and origin 4 give -4 at scale 1, but at scale -1 the edges are 4 and -12, so
        // -12.
        p.left = std::min(-def->origin_x * d.xscale, (def->width - def->origin_x) * d.xscale);
        p.top = std::min(-def->origin_y * d.yscale, (def->height - def->origin_y) * d.yscale);
        return p;
    }

    // The result belongs to the caller, here the texts_ map. Empty text or a missing font gives
    // null, which is kept in the map like any other result.
    SDL_Surface* text_surface(const FrameRecorder::Call& c) const {
        TTF_Font* font = game_.fonts().get(c.text.font);
        if (!font || c.text.text.empty()) return nullptr;
        SDL_Surface* glyphs =
            TTF_RenderUTF8_Blended_Wrapped(font, c.text.text.c_str(), {255, 255, 255, 255}, 0);
        if (!glyphs) return nullptr;
        SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
        if (c.kind != FrameRecorder::Kind::outlined) return glyphs;
        // Two pixels wider and taller than the glyphs, so that copies shifted by one pixel are not
        // cut off.
        SDL_Surface* s = argb_surface(glyphs->w + 2, glyphs->h + 2);
        // The outline is the glyphs themselves in black, once per offset. The white copy has to
        // come last, or the black ones would cover it.
        SDL_SetSurfaceColorMod(glyphs, 0, 0, 0);
        for (const auto& o : platform::kOutlineOffsets) {
            SDL_Rect r{1 + o[0], 1 + o[1], 0, 0};
            SDL_BlitSurface(glyphs, nullptr, s, &r);
        }
        SDL_SetSurfaceColorMod(glyphs, 255, 255, 255);
        SDL_Rect r{1, 1, 0, 0};
        SDL_BlitSurface(glyphs, nullptr, s, &r);
        SDL_FreeSurface(glyphs);
        return s;
    }

    // Takes the same red-lowest colours as rgb(). Alpha is held to 0..1 and rounded, so 0.5
    // becomes 128 and values outside the range cannot wrap round in the byte.
    static SDL_Color colour(int bgr, double alpha) {
        return SDL_Color{Uint8(bgr & 0xFF), Uint8((bgr >> 8) & 0xFF), Uint8((bgr >> 16) & 0xFF),
                         Uint8(std::clamp(alpha, 0.0, 1.0) * 255.0 + 0.5)};
    }

    platform::Game& game_;
    SDL_Surface* target_;
    // One list of ops per recorded frame, under the same index. They point at surfaces held by the
    // two maps below, so no entry may be freed while these lists are in use.
    std::vector<std::vector<Op>> frames_;
    std::map<SpriteKey, Picture> sprites_;
    std::map<TextKey, SDL_Surface*> texts_;
};

// A new game as a player leaves it on the first day: the agreement accepted, the tutorial
// skipped, today's reward collected. Then one scene, played for a while before recording.
struct SceneRun {
    std::unique_ptr<platform::Game> game;
    platform::NullCanvas none;
    // Moves only while send_to_ore or tab_taps is set, so the steps made in go() do not count and
    // the first tap is always the same distance from the switch being set.
    int frame = 0;
    bool send_to_ore = false;  // the player is sent to the nearest ore every two seconds
    int tab_taps = 0;          // a town hall tab tapped every so many frames

    explicit SceneRun(const char* tag)
        : game(BusyMine::new_game(tag)), none(game->sprites(), game->fonts()) {
        for (int i = 0; i < 12; ++i) game->frame({}, none);
        // The three taps answer the first day's screens in the order they come up, with idle
        // frames between them so that the next one is there to be tapped.
        tap(*game, none, 300, 462);
        for (int i = 0; i < 3; ++i) game->frame({}, none);
        namespace tp = scene::tutorial_place;
        tap(*game, none, tp::panel_x + tp::no_dx, tp::panel_y + tp::no_dy);
        for (int i = 0; i < 40; ++i) game->frame({}, none);
        tap(*game, none, field::daily_place::yes_screen_x, field::daily_place::yes_screen_y);
        for (int i = 0; i < 40; ++i) game->frame({}, none);
    }

    // Plays the first frames on the null canvas, so whatever happens as a scene opens is over
    // before recording starts.
    void go(int scene, int frames = 30) {
        game->world().start_scene(scene);
        for (int i = 0; i < frames; ++i) step(none);
    }

    void step(platform::Canvas& c) {
        platform::InputSnapshot in;
        auto& w = game->world();
        if (send_to_ore && ++frame % 60 == 1) {
            if (auto* u = w.first<ukko>())
                if (auto* o = w.nearest<ore_1>(u->x, u->y)) {
                    in.released = true;
                    in.screen_x = o->x + 10 - w.camera().x;
                    in.screen_y = o->y + 10 - w.camera().y;
                }
        } else if (tab_taps && ++frame % tab_taps == 0) {
            in.released = true;
            // Two gaps from the first tab, so the third one.
            in.screen_x = townhall::place::tab_x + townhall::place::tab_gap * 2;
            in.screen_y = townhall::place::tab_y;
        }
        game->frame(in, c);
    }
};

// Each scene the painting is measured in, as a player has it.
struct PaintScene {
    const char* name;
    int scene;
    // Sets the scene up after it started; false when it is not as meant.
    bool (*setup)(SceneRun&);
};

// The switch is set before the 300 steps, so the player is sent out five times here. The sell-all
// button's effect is checked at the end, as a missed tap would leave a quieter scene to be
// measured.
bool at_work(SceneRun& r) {
    r.send_to_ore = true;
    tap(*r.game, r.none, scene::hud_place::sell_all_x, scene::hud_place::sell_all_y);
    for (int i = 0; i < 300; ++i) r.step(r.none);
    return r.game->state().auto_sell == 1 && r.game->world().first<ukko>();
}

// Builds on at_work, so the panel is drawn over a mine in which the player and trading carry on;
// the 60 steps give it time to open.
bool crafting(SceneRun& r) {
    if (!at_work(r)) return false;
    namespace cp = craft::place;
    tap(*r.game, r.none, cp::craft_button_x + 48, cp::craft_button_y + 20);
    for (int i = 0; i < 60; ++i) r.step(r.none);
    return r.game->state().craft_menu_open == 1;
}

bool as_it_is(SceneRun&) {
    return true;
}

bool town_hall_page(SceneRun& r) {
    // Nothing is stepped after this, so tapping begins with the recording, which opens on the page
    // the scene started with.
    r.tab_taps = 16;
    return r.game->world().first<shop_tausta_th>() != nullptr;
}

bool daily(SceneRun& r) {
    return r.game->world().first<ukko>() != nullptr;
}

// The names become part of the benchmark names. The registered benchmarks keep references to these
// entries, so the array has to last for the whole program.
const PaintScene kScenes[] = {
    {"hub", scenes::rm_main, as_it_is},
    {"busy_mine", scenes::mine(7), at_work},
    {"mine_crafting_panel", scenes::mine(7), crafting},
    {"gold_shop", scenes::shop(1), as_it_is},
    {"legacy_shop", scenes::shop(2), as_it_is},
    {"amber_shop", scenes::shop(3), as_it_is},
    {"gem_shop", scenes::shop(4), as_it_is},
    {"retirement_office", scenes::rm_retire, as_it_is},
    {"town_hall_page", scenes::rm_townhall, town_hall_page},
    {"daily_mine", scenes::rm_mine_DAILY, daily},
};

struct Recording {
    SceneRun run;
    // Declared after `run`, whose game supplies the sprites and fonts.
    FrameRecorder recorder{run.game->sprites(), run.game->fonts()};
    bool ready = false;

    explicit Recording(const PaintScene& s) : run("morvask-bench-paint") {
        run.go(s.scene);
        // The scene is checked first, so setup never taps into a different one that the game may
        // have moved to.
        ready = run.game->world().scene_index() == s.scene && s.setup(run);
        for (int i = 0; i < kFrames; ++i) run.step(recorder);
        // Checked again because play goes on while recording; `&=` keeps an earlier failure.
        ready &= run.game->world().scene_index() == s.scene;
    }
    // Counts over the whole recording; the caller divides by the number of frames.
    size_t count(FrameRecorder::Kind k) const {
        size_t n = 0;
        for (const auto& f : recorder.frames())
            for (const auto& c : f.calls) n += c.kind == k;
        return n;
    }
};

using Clock = std::chrono::steady_clock;

// A scene's recorded frames painted through the canvas and through the floor. Both painters
// take each frame in turn, so the ratio compares like with like even on a busy machine.
void paint_canvas_and_floor(benchmark::State& state, const PaintScene& scene) {
    Recording rec(scene);
    if (!rec.ready) {
        state.SkipWithError("the scene is not as the benchmark sets it");
        return;
    }
    platform::Game& game = *rec.run.game;
    platform::SdlCanvas canvas(game.sprites(), game.fonts(), platform::kScreenW,
                               platform::kScreenH);
    // All pictures and ops are made here, before any timing.
    RawBlits floor(game, rec.recorder.frames());
    if (!canvas.ok() || !floor.ok()) {
        state.SkipWithError("no software renderer");
        return;
    }
    const auto& frames = rec.recorder.frames();
    // A first pass makes what each painter makes on first use.
    for (const auto& f : frames) paint(canvas, f);
    for (size_t i = 0; i < frames.size(); ++i) floor.paint(i);
    // Per frame the quickest of all rounds as well as the mean: on a busy machine the quickest
    // is the painting's own cost.
    double canvas_s = 0, floor_s = 0;
    // The start value is in seconds and far above any real frame, so the first round always
    // replaces it.
    std::vector<double> canvas_best(frames.size(), 1e9), floor_best(frames.size(), 1e9);
    for (auto _ : state) {
        for (size_t i = 0; i < frames.size(); ++i) {
            const auto t0 = Clock::now();
            paint(canvas, frames[i]);
            // One reading ends the canvas's time and starts the floor's, so the pair is measured
            // back to back.
            const auto t1 = Clock::now();
            floor.paint(i);
            const auto t2 = Clock::now();
            const double c = std::chrono::duration<double>(t1 - t0).count();
            const double f = std::chrono::duration<double>(t2 - t1).count();
            canvas_s += c;
            floor_s += f;
            canvas_best[i] = std::min(canvas_best[i], c);
            floor_best[i] = std::min(floor_best[i], f);
        }
    }
    // One iteration paints every recorded frame with both painters, so the time the library
    // reports covers all of that; the counters are brought down to a single frame by this number.
    const double n = double(state.iterations()) * double(frames.size());
    double canvas_min = 0, floor_min = 0;
    for (size_t i = 0; i < frames.size(); ++i) {
        // The quickest times are added frame by frame and may come from different rounds, so one
        // disturbed round does not spoil the ratio.
        canvas_min += canvas_best[i];
        floor_min += floor_best[i];
    }
    state.counters["canvas_us"] = 1e6 * canvas_s / n;
    state.counters["floor_us"] = 1e6 * floor_s / n;
    state.counters["canvas_over_floor"] = canvas_s / floor_s;
    state.counters["best_canvas_over_floor"] = canvas_min / floor_min;
    state.counters["sprites"] =
        double(rec.count(FrameRecorder::Kind::sprite)) / double(frames.size());
    state.counters["labels"] =
        double(rec.count(FrameRecorder::Kind::outlined)) / double(frames.size());
}

// Registers one benchmark per scene while the program's globals are initialised, before main runs
// them. The value only gives the initialiser something to return. It has to stand below kScenes,
// which is initialised first for that reason.
const bool kRegistered = [] {
    for (const PaintScene& s : kScenes)
        benchmark::RegisterBenchmark(
            (std::string("BM_PaintCanvasAndFloor/") + s.name).c_str(),
            [&s](benchmark::State& state) { paint_canvas_and_floor(state, s); })
            ->Unit(benchmark::kMillisecond);
    return true;
}();

// A whole frame of the busy mine, the game's logic and its painting.
void BM_BusyMineFramePainted(benchmark::State& state) {
    // Made once outside the loop, so starting the game and its 300 steps of play are not timed.
    BusyMine mine("morvask-bench-paint-frame");
    platform::SdlCanvas canvas(mine.game->sprites(), mine.game->fonts(), platform::kScreenW,
                               platform::kScreenH);
    if (!mine.ready() || !canvas.ok()) {
        state.SkipWithError("no busy mine or no software renderer");
        return;
    }
    // Play moves on with each iteration, so this averages over working, walking and tapping frames
    // and does not repeat one frame.
    for (auto _ : state) mine.step(canvas);
}
BENCHMARK(BM_BusyMineFramePainted)->Unit(benchmark::kMicrosecond);

// The same frames with nothing painted, for the logic's share.
void BM_BusyMineFrameLogic(benchmark::State& state) {
    BusyMine mine("morvask-bench-paint-logic");
    if (!mine.ready()) {
        state.SkipWithError("the mine is not busy: no player or trading off");
        return;
    }
    // A second of play at a time; the quickest second is the frame's own cost on a busy machine.
    constexpr int kSecond = 60;
    double best = 1e9;
    int in_second = 0;
    auto start = Clock::now();
    for (auto _ : state) {
        mine.step(mine.none);
        // Only full runs of 60 steps are compared, each holding one tap, so none looks quick just
        // for lacking it. A run of 12 ms counts as 200 microseconds a frame.
        if (++in_second < kSecond) continue;
        const auto now = Clock::now();
        best = std::min(best, std::chrono::duration<double>(now - start).count() / kSecond);
        in_second = 0;
        // The next run starts at the reading that ended this one, so no step falls between two
        // runs.
        start = now;
    }
    state.counters["best_us"] = 1e6 * best;
    // The number alive when timing ends, to set the time per frame against.
    state.counters["entities"] = mine.game->world().instance_count();
}
BENCHMARK(BM_BusyMineFrameLogic)->Unit(benchmark::kMicrosecond);

}  // namespace

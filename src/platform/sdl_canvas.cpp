#include "platform/sdl_canvas.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/fonts.h"

namespace platform {

namespace {

SDL_Color to_sdl(int bgr, double alpha) {
    return SDL_Color{Uint8(bgr & 0xFF), Uint8((bgr >> 8) & 0xFF), Uint8((bgr >> 16) & 0xFF),
                     Uint8(std::clamp(alpha, 0.0, 1.0) * 255.0 + 0.5)};
}

void set_colour(SDL_Renderer* r, int bgr, double alpha) {
    SDL_Color c = to_sdl(bgr, alpha);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
}

SDL_Texture* texture_from(SDL_Renderer* r, const std::vector<uint32_t>& argb, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(argb.data()), w, h,
                                                        32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

// Where a picture of w x h lands when its point (ox, oy) goes to (x, y) at the given scales
// (negative scales mirror).
SDL_FRect placed(double w, double h, double ox, double oy, double x, double y, double xs,
                 double ys) {
    SDL_FRect dst;
    dst.w = float(w * std::abs(xs));
    dst.h = float(h * std::abs(ys));
    dst.x = float(x + std::min(-ox * xs, (w - ox) * xs));
    dst.y = float(y + std::min(-oy * ys, (h - oy) * ys));
    return dst;
}

// Copies a texture region so that its point (ox, oy) lands on (x, y), scaled (negative
// scales mirror) and turned counter-clockwise by angle degrees about that point.
void copy_ex(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src, double w, double h, double ox,
             double oy, double x, double y, double xs, double ys, double angle) {
    if (xs == 0 || ys == 0) return;
    // Texts and outlines come here too; SDL fails on a rectangle past every number.
    for (double v : {x, y, xs, ys, angle})
        if (!std::isfinite(v)) return;
    SDL_FRect dst = placed(w, h, ox, oy, x, y, xs, ys);
    SDL_FPoint centre{float(x) - dst.x, float(y) - dst.y};
    int flip = (xs < 0 ? SDL_FLIP_HORIZONTAL : 0) | (ys < 0 ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(r, t, src, &dst, -angle, &centre, SDL_RendererFlip(flip));
}

// The scale as a whole number from 1 to kMaxScale (or its negative), else 0.
constexpr int kMaxScale = 8;
int whole_scale(double s) {
    const double r = std::round(s);
    return r == s && std::abs(r) >= 1 && std::abs(r) <= kMaxScale ? int(r) : 0;
}

// One colour channel as the software renderer blends a pixel of value s and alpha a over d.
// Its quick blitter takes untinted copies, its general one tinted or faded ones (s tinted
// already); the two round differently.
int blend_untinted(int d, int s, int a) {
    if (a == 0) return d;
    if (a == 255) return s;
    return ((s * a) >> 8) + ((d * (255 - a)) >> 8);
}

int blend_tinted(int d, int s, int a) {
    if (a < 255) s = s * a / 255;
    return s + (255 - a) * d / 255;
}

// Where a text's picture of w x h lands unscaled at (x, y), in whole pixels as the renderer
// puts it.
SDL_Rect text_rect(const TextDraw& d, int w, int h, double x, double y) {
    double ox = d.halign == HAlign::left ? 0 : d.halign == HAlign::center ? w / 2.0 : w;
    double oy = d.valign == VAlign::top ? 0 : d.valign == VAlign::middle ? h / 2.0 : h;
    SDL_FRect r = placed(w, h, std::round(ox), std::round(oy), x, y, 1, 1);
    return {int(r.x), int(r.y), int(r.w), int(r.h)};
}

// Once a cache holds many, what has not been drawn for a while goes.
template <class Map, class Drop>
void forget_unused(Map& cache, uint64_t frame, Drop drop) {
    if (cache.size() <= 600) return;
    for (auto it = cache.begin(); it != cache.end();) {
        if (frame - it->second.used > 30) {
            drop(it->second);
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
}

// The three colour channels of a pixel side by side in 16-bit lanes, so one multiply blends
// them all.
constexpr uint64_t kLanes = 0x000000FF00FF00FFull;
constexpr uint64_t kLaneOnes = 0x0000000100010001ull;

uint64_t lanes_of(uint32_t p) {
    return (p >> 16 & 0xFF) | uint64_t(p >> 8 & 0xFF) << 16 | uint64_t(p & 0xFF) << 32;
}

uint32_t rgb_of(uint64_t d) {
    return uint32_t(d & 0xFF) << 16 | uint32_t(d >> 16 & 0xFF) << 8 | uint32_t(d >> 32 & 0xFF);
}

// x / 255 rounded down in each lane, exact for lanes up to 255 * 255.
uint64_t lanes_div255(uint64_t x) {
    return (x + kLaneOnes + (x >> 8 & kLanes)) >> 8 & kLanes;
}

// Blends n bytes of a wide row over the surface's: each what it adds, and what it keeps of
// what lies under it shifted down by 8 as the quick blitter does, or divided by 255 as the
// general one does (exact up to 255 * 255). Plain loops, so the compiler blends many at once.
void blend_cut(uint8_t* __restrict d, const uint8_t* __restrict add, const uint8_t* __restrict keep,
               int n) {
    for (int i = 0; i < n; ++i) d[i] = uint8_t(add[i] + ((d[i] * keep[i]) >> 8));
}

void blend_exact(uint8_t* __restrict d, const uint8_t* __restrict add,
                 const uint8_t* __restrict keep, int n) {
    for (int i = 0; i < n; ++i) {
        const unsigned x = unsigned(d[i]) * keep[i];
        d[i] = uint8_t(add[i] + ((x + 1 + (x >> 8)) >> 8));
    }
}

}  // namespace

// An outlined text over the offscreen surface: row by row, runs of the pixels it touches that
// take a colour of their own, and runs where the outline's soft edge lets the ground show
// through, with what the five draws do to what lies under them. Alpha never feeds into a
// colour nor into the saved picture, so the pixels written are opaque.
struct SdlCanvas::Outline {
    // Only the black copies that reach a pixel blend over it (one that does not would keep
    // all, x * 255 / 255). The text's step runs for every pixel, as one that changes nothing
    // where the text does not reach, and blends as a tinted copy or as an untinted one, the
    // same throughout one outline.
    struct Layers {
        uint64_t fill_add = 0;     // the text's own share, per lane
        uint8_t keep[4] = {};      // per black copy that reaches it, in order: 255 less its alpha
        uint8_t copies = 0;        // how many do
        uint16_t fill_keep = 256;  // what is left of what lies under the text

        uint32_t over(uint32_t p, bool tinted) const {
            uint64_t d = lanes_of(p);
            for (int i = 0; i < copies; ++i) d = lanes_div255(d * keep[i]);
            d = fill_add + (tinted ? lanes_div255(d * fill_keep) : (d * fill_keep) >> 8 & kLanes);
            return (p & 0xFF000000u) | rgb_of(d);
        }
    };
    struct Run {
        int x, y, n;
        bool see_through;
        size_t first;  // in colours or in layers
    };
    int w = 0, h = 0;  // of the text itself; the outline adds a pixel on each side
    bool tinted = false;
    std::vector<Run> runs;
    std::vector<uint32_t> colours;
    std::vector<Layers> layers;
    uint64_t used = 0;

    // Adds one pixel from the alphas of the four black copies and of the text (whose channels
    // are rgb, tinted already where tinted) over it.
    void add(int x, int y, const uint8_t black[4], uint8_t fill, const int rgb[3], bool tinted);
};

void SdlCanvas::Outline::add(int x, int y, const uint8_t black[4], uint8_t fill, const int rgb[3],
                             bool tinted) {
    // Each draw is monotone in what lies under it, so equal ends mean one colour throughout.
    auto channel = [&](int c, int d) {
        for (int i = 0; i < 4; ++i)
            if (black[i]) d = blend_tinted(d, 0, black[i]);
        if (!fill) return d;
        return tinted ? blend_tinted(d, rgb[c], fill) : blend_untinted(d, rgb[c], fill);
    };
    bool see_through = false;
    uint32_t solid = 0;
    for (int c = 0; c < 3; ++c) {
        const int lo = channel(c, 0);
        see_through |= lo != channel(c, 255);
        solid |= uint32_t(lo) << (16 - 8 * c);
    }
    if (runs.empty() || runs.back().y != y || runs.back().x + runs.back().n != x ||
        runs.back().see_through != see_through)
        runs.push_back({x, y, 0, see_through, see_through ? layers.size() : colours.size()});
    runs.back().n++;
    if (!see_through) {
        colours.push_back(0xFF000000u | solid);
        return;
    }
    // A missing copy keeps all: x * 255 / 255 for a black one; for the text x * 255 / 255 when
    // tinted, x * 256 >> 8 when not.
    Layers l;
    for (int i = 0; i < 4; ++i)
        if (black[i]) l.keep[l.copies++] = uint8_t(255 - black[i]);
    l.fill_keep = tinted ? 255 - fill : fill ? 255 - fill : 256;
    for (int c = 0; c < 3; ++c) {
        const int share = !fill        ? 0
                          : tinted     ? (fill < 255 ? rgb[c] * fill / 255 : rgb[c])
                          : fill < 255 ? (rgb[c] * fill) >> 8
                                       : rgb[c];
        l.fill_add |= uint64_t(share) << (16 * c);
    }
    layers.push_back(l);
}

SdlCanvas::SdlCanvas(const SpriteSet& sprites, const Fonts& fonts, int w, int h)
    : Canvas(sprites, fonts), w_(w), h_(h) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    owns_renderer_ = true;
    if (renderer_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlCanvas::SdlCanvas(const SpriteSet& sprites, const Fonts& fonts, SDL_Renderer* renderer)
    : Canvas(sprites, fonts), renderer_(renderer) {
    if (renderer_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlCanvas::~SdlCanvas() {
    drop_textures();
    if (owns_renderer_ && renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void SdlCanvas::drop_textures() {
    flush_wide();
    for (SpriteTex& t : sprite_tex_) {
        if (t.normal) SDL_DestroyTexture(t.normal);
        if (t.flash) SDL_DestroyTexture(t.flash);
        for (const Scaled& sc : t.scaled) {
            if (sc.tex) SDL_DestroyTexture(sc.tex);
            if (sc.surface) SDL_FreeSurface(sc.surface);
            for (SDL_Texture* f : sc.frames)
                if (f) SDL_DestroyTexture(f);
        }
    }
    sprite_tex_.clear();
    for (auto& [k, t] : text_cache_) SDL_DestroyTexture(t.tex);
    text_cache_.clear();
    for (auto& [k, t] : outline_tex_cache_) SDL_DestroyTexture(t.tex);
    outline_tex_cache_.clear();
    outline_cache_.clear();
}

void SdlCanvas::begin_frame(int background) {
    if (!renderer_) return;
    flush_wide();
    ++frame_;
    set_colour(renderer_, background, 1);
    SDL_RenderClear(renderer_);
}

void SdlCanvas::end_frame() {
    flush_wide();
    auto destroy = [](TextTex& t) { SDL_DestroyTexture(t.tex); };
    forget_unused(text_cache_, frame_, destroy);
    forget_unused(outline_tex_cache_, frame_, destroy);
    if (outline_cache_.size() > 600)
        std::erase_if(outline_cache_, [&](const auto& e) { return frame_ - e.second->used > 30; });
}

SdlCanvas::SpriteTex& SdlCanvas::texture_for(SpriteId id) {
    if (id >= int(sprite_tex_.size())) sprite_tex_.resize(id + 1);
    SpriteTex& t = sprite_tex_[id];
    if (t.normal) return t;
    const SpriteDef* d = sprites_.get(id);
    int frames = std::max(1, d->frames);
    int w = d->width, h = d->height;
    std::vector<uint32_t> sheet(size_t(w) * frames * h, 0);
    for (int f = 0; f < frames; ++f) {
        Pixmap pm(w, h);
        if (d->painter) d->painter(pm, f);
        std::vector<uint32_t> px = pm.argb();
        for (int y = 0; y < h; ++y)
            std::copy_n(px.begin() + size_t(y) * w, w,
                        sheet.begin() + size_t(y) * w * frames + f * w);
    }
    t.normal = texture_from(renderer_, sheet, w * frames, h);
    t.soft_edges = std::any_of(sheet.begin(), sheet.end(),
                               [](uint32_t p) { return (p >> 24) != 0 && (p >> 24) != 0xFF; });
    t.sheet = sheet;
    for (uint32_t& p : sheet) p = (p & 0xFF000000u) | 0x00FFFFFFu;
    t.flash = texture_from(renderer_, sheet, w * frames, h);
    return t;
}

SdlCanvas::Scaled* SdlCanvas::scaled_copy(SpriteTex& t, const SpriteDef& def, int kx, int ky,
                                          bool flash) {
    for (Scaled& sc : t.scaled)
        if (sc.kx == kx && sc.ky == ky && sc.flash == flash) return &sc;
    // Every frame blown up pixel by pixel and mirrored in its own place, so frame f still
    // starts at f times the frame's width.
    const int frames = std::max(1, def.frames);
    const int fw = def.width * std::abs(kx), fh = def.height * std::abs(ky);
    const int sheet_w = def.width * frames;
    std::vector<uint32_t> big(size_t(fw) * frames * fh);
    for (int y = 0; y < fh; ++y) {
        int sy = y / std::abs(ky);
        if (ky < 0) sy = def.height - 1 - sy;
        for (int x = 0; x < fw * frames; ++x) {
            const int f = x / fw;
            int sx = x % fw / std::abs(kx);
            if (kx < 0) sx = def.width - 1 - sx;
            uint32_t p = t.sheet[size_t(sy) * sheet_w + f * def.width + sx];
            if (flash) p = (p & 0xFF000000u) | 0x00FFFFFFu;
            big[size_t(y) * fw * frames + x] = p;
        }
    }
    Scaled sc;
    sc.kx = kx;
    sc.ky = ky;
    sc.flash = flash;
    if (surface_) {
        sc.surface =
            SDL_CreateRGBSurfaceWithFormat(0, fw * frames, fh, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!sc.surface) return nullptr;
        for (int y = 0; y < fh; ++y)
            std::copy_n(big.begin() + size_t(y) * fw * frames, fw * frames,
                        reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(sc.surface->pixels) +
                                                    size_t(y) * sc.surface->pitch));
        SDL_SetSurfaceBlendMode(sc.surface, SDL_BLENDMODE_BLEND);
        if (!t.soft_edges) {
            sc.spans.resize(frames);
            for (int f = 0; f < frames; ++f)
                for (int y = 0; y < fh; ++y)
                    for (int x = 0; x < fw; ++x) {
                        if (!(big[size_t(y) * fw * frames + f * fw + x] >> 24)) continue;
                        auto& spans = sc.spans[f];
                        if (spans.empty() || spans.back().y != y ||
                            spans.back().x + spans.back().n != x)
                            spans.push_back({y, x, 0});
                        spans.back().n++;
                    }
        }
    } else {
        sc.tex = texture_from(renderer_, big, fw * frames, fh);
        if (!sc.tex) return nullptr;
    }
    t.scaled.push_back(std::move(sc));
    return &t.scaled.back();
}

SDL_Texture* SdlCanvas::frame_texture(Scaled& sc, const SpriteDef& def, int frame) {
    const int frames = std::max(1, def.frames);
    if (sc.frames.empty()) sc.frames.resize(frames, nullptr);
    if (sc.frames[frame]) return sc.frames[frame];
    const int w = def.width * std::abs(sc.kx), h = def.height * std::abs(sc.ky);
    std::vector<uint32_t> px(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(sc.surface->pixels) + size_t(y) * sc.surface->pitch);
        std::copy_n(row + frame * w, w, px.begin() + size_t(y) * w);
    }
    return sc.frames[frame] = texture_from(renderer_, px, w, h);
}

void SdlCanvas::copy_spans(const Scaled& sc, int frame, int w, int x, int y) {
    // What the renderer's blitter does with the opaque pixels of an untinted copy: their colour
    // replaces what is under them. Alpha never reaches a colour or the picture saved, so they
    // go over whole.
    const SDL_Rect& clip = surface_->clip_rect;
    auto row = [](SDL_Surface* s, int y) {
        return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + size_t(y) * s->pitch);
    };
    for (const Span& sp : sc.spans[frame]) {
        const int dy = y + sp.y;
        if (dy < clip.y || dy >= clip.y + clip.h) continue;
        const int x0 = std::max(x + sp.x, clip.x), x1 = std::min(x + sp.x + sp.n, clip.x + clip.w);
        if (x0 >= x1) continue;
        std::copy_n(row(sc.surface, sp.y) + frame * w + (x0 - x), x1 - x0, row(surface_, dy) + x0);
    }
}

const SdlCanvas::Wide* SdlCanvas::wide_copy(SpriteTex& t, const SpriteDef& def, int kx, int ky,
                                            int frame) {
    for (const auto& w : t.wide)
        if (w->kx == kx && w->ky == ky && w->frame == frame) return w.get();
    auto wide = std::make_unique<Wide>();
    Wide& wd = *wide;
    wd.kx = kx;
    wd.ky = ky;
    wd.frame = frame;
    wd.w = def.width * kx;
    wd.h = def.height * ky;
    const int sheet_w = def.width * std::max(1, def.frames);
    const size_t row_bytes = size_t(wd.w) * 4;
    wd.add_cut.resize(row_bytes * def.height);
    wd.add_exact.resize(row_bytes * def.height);
    wd.keep.resize(row_bytes * def.height);
    wd.row_runs.reserve(def.height + 1);
    for (int r = 0; r < def.height; ++r) {
        wd.row_runs.push_back(int(wd.runs.size()));
        for (int x = 0; x < wd.w; ++x) {
            const uint32_t p = t.sheet[size_t(r) * sheet_w + frame * def.width + x / kx];
            const unsigned a = p >> 24;
            const size_t at = r * row_bytes + size_t(x) * 4;
            // Bytes in memory order: blue, green, red, then alpha, which blends as one more
            // channel of full value.
            for (int i = 0; i < 4; ++i) {
                const unsigned v = i == 3 ? 255 : (p >> (8 * i)) & 0xFF;
                wd.add_cut[at + i] = uint8_t(a == 255 ? v : (v * a) >> 8);
                wd.add_exact[at + i] = uint8_t(a == 255 ? v : v * a / 255);
                wd.keep[at + i] = uint8_t(255 - a);
            }
            if (!a) continue;
            if (wd.runs.empty() || wd.runs.back().y != r ||
                wd.runs.back().x + wd.runs.back().n != x)
                wd.runs.push_back({r, x, 0});
            wd.runs.back().n++;
        }
    }
    wd.row_runs.push_back(int(wd.runs.size()));
    t.wide.push_back(std::move(wide));
    return t.wide.back().get();
}

void SdlCanvas::flush_wide() {
    if (wide_draws_.empty()) return;
    const SDL_Rect& clip = surface_->clip_rect;
    int top = clip.y + clip.h, bottom = clip.y;
    for (const WideDraw& d : wide_draws_) {
        top = std::min(top, d.y);
        bottom = std::max(bottom, d.y + d.wide->h);
    }
    top = std::max(top, clip.y);
    bottom = std::min(bottom, clip.y + clip.h);
    const int left = clip.x, right = clip.x + clip.w;
    // Row by row, each row of the surface taking every waiting frame while it is at hand.
    for (int y = top; y < bottom; ++y) {
        uint8_t* row = static_cast<uint8_t*>(surface_->pixels) + size_t(y) * surface_->pitch;
        for (const WideDraw& d : wide_draws_) {
            const Wide& wd = *d.wide;
            if (y < d.y || y >= d.y + wd.h) continue;
            const int r = (y - d.y) / wd.ky;
            const size_t base = size_t(r) * wd.w * 4;
            const uint8_t* add = (d.exact ? wd.add_exact : wd.add_cut).data() + base;
            const uint8_t* keep = wd.keep.data() + base;
            for (int i = wd.row_runs[r]; i < wd.row_runs[r + 1]; ++i) {
                const Span& sp = wd.runs[i];
                const int x0 = std::max(d.x + sp.x, left);
                const int x1 = std::min(d.x + sp.x + sp.n, right);
                if (x0 >= x1) continue;
                const size_t from = size_t(x0 - d.x) * 4;
                uint8_t* out = row + size_t(x0) * 4;
                if (d.exact)
                    blend_exact(out, add + from, keep + from, (x1 - x0) * 4);
                else
                    blend_cut(out, add + from, keep + from, (x1 - x0) * 4);
            }
        }
    }
    wide_draws_.clear();
}

bool SdlCanvas::drawn_wide(SpriteTex& t, const SpriteDef& def, const SpriteDraw& d, int f,
                           const SDL_Color& c, double x, double y) {
    // Untinted soft-edged pictures blown up by the renderer: stretched into a picture of the
    // drawn size and blended in its quick way where that reaches past the surface, else
    // blended in its general way as they stretch.
    if (!surface_ || d.flash || !t.soft_edges || d.angle != 0) return false;
    if ((c.r & c.g & c.b & c.a) != 0xFF) return false;
    const int kx = whole_scale(d.xscale), ky = whole_scale(d.yscale);
    if (kx <= 0 || ky <= 0 || (kx == 1 && ky == 1)) return false;
    const SDL_FRect at =
        placed(def.width, def.height, def.origin_x, def.origin_y, x, y, d.xscale, d.yscale);
    const SDL_Rect dst{int(at.x), int(at.y), def.width * kx, def.height * ky};
    if (!SDL_HasIntersection(&dst, &surface_->clip_rect)) return true;
    const bool inside =
        dst.x >= 0 && dst.y >= 0 && dst.x + dst.w <= surface_->w && dst.y + dst.h <= surface_->h;
    if (wide_draws_.empty()) SDL_RenderFlush(renderer_);
    wide_draws_.push_back({wide_copy(t, def, kx, ky, f), dst.x, dst.y, inside});
    return true;
}

void SdlCanvas::placeholder(const SpriteDraw& d) {
    // A magenta box with a cross marks a sprite the catalogue lacks.
    double x = d.x - off_x_, y = d.y - off_y_;
    SDL_FRect r{float(x - 8), float(y - 8), 16, 16};
    SDL_SetRenderDrawColor(renderer_, 255, 0, 255, 255);
    SDL_RenderFillRectF(renderer_, &r);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderDrawRectF(renderer_, &r);
    SDL_RenderDrawLineF(renderer_, r.x, r.y, r.x + r.w - 1, r.y + r.h - 1);
    SDL_RenderDrawLineF(renderer_, r.x + r.w - 1, r.y, r.x, r.y + r.h - 1);
}

void SdlCanvas::sprite(const SpriteDraw& d) {
    if (!renderer_ || d.alpha <= 0) return;
    // A pulse tapped without end can grow past every number; no picture has such a place.
    for (double v : {d.x, d.y, d.xscale, d.yscale, d.angle})
        if (!std::isfinite(v)) return;
    const SpriteDef* def = sprites_.get(d.sprite);
    if (!def || def->width <= 0 || def->height <= 0) {
        flush_wide();
        placeholder(d);
        return;
    }
    SpriteTex& t = texture_for(d.sprite);
    SDL_Texture* tex = d.flash ? t.flash : t.normal;
    if (!tex) return;
    int frames = std::max(1, def->frames);
    int f = ((d.frame % frames) + frames) % frames;
    SDL_Color c = d.flash ? SDL_Color{255, 255, 255, 255} : to_sdl(d.blend, 1);
    c.a = to_sdl(0, d.alpha).a;
    const double x = d.x - off_x_, y = d.y - off_y_;
    if (!plain_ && drawn_wide(t, *def, d, f, c, x, y)) return;
    flush_wide();
    if (!plain_ && scaled_once(t, *def, d, f, c, x, y)) return;
    // Stretched by the renderer as it draws.
    SDL_Rect src{f * def->width, 0, def->width, def->height};
    SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex, c.a);
    copy_ex(renderer_, tex, &src, def->width, def->height, def->origin_x, def->origin_y, x, y,
            d.xscale, d.yscale, d.angle);
}

bool SdlCanvas::scaled_once(SpriteTex& t, const SpriteDef& def, const SpriteDraw& d, int f,
                            const SDL_Color& c, double x, double y) {
    const int kx = whole_scale(d.xscale), ky = whole_scale(d.yscale);
    if (!kx || !ky) return false;
    if (d.angle != 0) {
        // The software renderer turns a frame of the drawn size as it is, the very pixels it
        // turns after stretching one.
        if (!surface_ || kx < 0 || ky < 0) return false;
        Scaled* sc = scaled_copy(t, def, kx, ky, d.flash);
        SDL_Texture* ft = sc ? frame_texture(*sc, def, f) : nullptr;
        if (!ft) return false;
        SDL_SetTextureColorMod(ft, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(ft, c.a);
        copy_ex(renderer_, ft, nullptr, def.width * kx, def.height * ky, def.origin_x * kx,
                def.origin_y * ky, x, y, 1, 1, d.angle);
        return true;
    }
    const bool tinted = (c.r & c.g & c.b & c.a) != 0xFF;
    const bool own_size = kx == 1 && ky == 1;
    // On a window the painted texture is the copy at its own size.
    if (own_size && !surface_) return false;
    // Only the renderer's stretching blends partly transparent pixels its own way: such a
    // sprite keeps stretching where nothing tints it.
    if (t.soft_edges && !tinted && !own_size) return false;
    const Scaled* sc = scaled_copy(t, def, kx, ky, d.flash);
    if (!sc) return false;
    const int w = def.width * std::abs(kx), h = def.height * std::abs(ky);
    SDL_Rect src{f * w, 0, w, h};
    SDL_FRect at =
        placed(def.width, def.height, def.origin_x, def.origin_y, x, y, d.xscale, d.yscale);
    if (!sc->surface) {
        SDL_SetTextureColorMod(sc->tex, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(sc->tex, c.a);
        SDL_RenderCopyF(renderer_, sc->tex, &src, &at);
        return true;
    }
    // Offscreen, blitted as the software renderer would blit it, without its round trip.
    SDL_Rect dst{int(at.x), int(at.y), w, h};
    if (!SDL_HasIntersection(&dst, &surface_->clip_rect)) return true;
    SDL_RenderFlush(renderer_);
    if (!tinted && !sc->spans.empty()) {
        copy_spans(*sc, f, w, dst.x, dst.y);
        return true;
    }
    SDL_SetSurfaceColorMod(sc->surface, c.r, c.g, c.b);
    SDL_SetSurfaceAlphaMod(sc->surface, c.a);
    SDL_BlitSurface(sc->surface, &src, surface_, &dst);
    return true;
}

SDL_Surface* SdlCanvas::render_text(const TextDraw& d) const {
    TTF_Font* font = fonts_.get(d.font);
    if (!font) return nullptr;
    int align = d.halign == HAlign::left     ? TTF_WRAPPED_ALIGN_LEFT
                : d.halign == HAlign::center ? TTF_WRAPPED_ALIGN_CENTER
                                             : TTF_WRAPPED_ALIGN_RIGHT;
    TTF_SetFontWrappedAlign(font, align);
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, d.text.c_str(), {255, 255, 255, 255}, 0);
    if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return argb;
}

SDL_Texture* SdlCanvas::text_texture(const TextDraw& d, int& w, int& h) {
    auto key = std::make_tuple(int(d.font), int(d.halign), std::string_view(d.text));
    auto it = text_cache_.find(key);
    if (it != text_cache_.end()) {
        it->second.used = frame_;
        w = it->second.w;
        h = it->second.h;
        return it->second.tex;
    }
    SDL_Surface* s = render_text(d);
    if (!s) return nullptr;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, s);
    w = s->w;
    h = s->h;
    SDL_FreeSurface(s);
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    text_cache_.emplace(std::make_tuple(int(d.font), int(d.halign), d.text),
                        TextTex{tex, w, h, frame_});
    return tex;
}

void SdlCanvas::text(const TextDraw& d) {
    if (!renderer_ || d.text.empty() || d.alpha <= 0) return;
    flush_wide();
    int w = 0, h = 0;
    SDL_Texture* tex = text_texture(d, w, h);
    if (!tex) return;
    double ox = d.halign == HAlign::left ? 0 : d.halign == HAlign::center ? w / 2.0 : w;
    double oy = d.valign == VAlign::top ? 0 : d.valign == VAlign::middle ? h / 2.0 : h;
    SDL_Color c = to_sdl(d.colour, d.alpha);
    SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex, c.a);
    copy_ex(renderer_, tex, nullptr, w, h, std::round(ox), std::round(oy), d.x - off_x_,
            d.y - off_y_, d.xscale, d.yscale, d.angle);
}

const SdlCanvas::Outline* SdlCanvas::outline_for(const TextDraw& d) {
    auto key = std::make_tuple(int(d.font), int(d.halign), std::string_view(d.text), d.colour);
    auto it = outline_cache_.find(key);
    if (it != outline_cache_.end()) {
        it->second->used = frame_;
        return it->second.get();
    }
    SDL_Surface* s = render_text(d);
    if (!s) return nullptr;
    auto o = std::make_unique<Outline>();
    o->w = s->w;
    o->h = s->h;
    const SDL_Color tint = to_sdl(d.colour, 1);
    const bool tinted = (tint.r & tint.g & tint.b) != 0xFF;
    o->tinted = tinted;
    const uint8_t mod[3] = {tint.r, tint.g, tint.b};
    auto glyph = [&](int x, int y) -> uint32_t {
        if (x < 0 || y < 0 || x >= s->w || y >= s->h) return 0;
        return static_cast<const uint32_t*>(s->pixels)[size_t(y) * (s->pitch / 4) + x];
    };
    for (int y = 0; y < o->h + 2; ++y) {
        for (int x = 0; x < o->w + 2; ++x) {
            uint8_t black[4];
            for (int k = 0; k < 4; ++k)
                black[k] =
                    glyph(x - 1 - kOutlineOffsets[k][0], y - 1 - kOutlineOffsets[k][1]) >> 24;
            const uint32_t g = glyph(x - 1, y - 1);
            const uint8_t fill = g >> 24;
            if (!fill && !black[0] && !black[1] && !black[2] && !black[3]) continue;
            int rgb[3];
            for (int c = 0; c < 3; ++c) {
                rgb[c] = (g >> (16 - 8 * c)) & 0xFF;
                if (tinted) rgb[c] = rgb[c] * mod[c] / 255;
            }
            o->add(x, y, black, fill, rgb, tinted);
        }
    }
    SDL_FreeSurface(s);
    o->used = frame_;
    return outline_cache_
        .emplace(std::make_tuple(int(d.font), int(d.halign), d.text, d.colour), std::move(o))
        .first->second.get();
}

SDL_Texture* SdlCanvas::outline_texture(const TextDraw& d, int& w, int& h) {
    auto it = outline_tex_cache_.find(
        std::make_tuple(int(d.font), int(d.halign), std::string_view(d.text)));
    if (it != outline_tex_cache_.end()) {
        it->second.used = frame_;
        w = it->second.w;
        h = it->second.h;
        return it->second.tex;
    }
    SDL_Surface* s = render_text(d);
    if (!s) return nullptr;
    // The four black copies and the white text over them, composed as they would blend.
    w = s->w;
    h = s->h;
    const int bw = w + 2, bh = h + 2;
    std::vector<uint32_t> px(size_t(bw) * bh, 0);
    auto alpha = [&](int x, int y) -> double {
        if (x < 0 || y < 0 || x >= s->w || y >= s->h) return 0;
        return (static_cast<const uint32_t*>(s->pixels)[size_t(y) * (s->pitch / 4) + x] >> 24) /
               255.0;
    };
    for (int y = 0; y < bh; ++y)
        for (int x = 0; x < bw; ++x) {
            double a = 0;
            for (const auto& o : kOutlineOffsets) a += alpha(x - 1 - o[0], y - 1 - o[1]) * (1 - a);
            const double fill = alpha(x - 1, y - 1);
            a = fill + a * (1 - fill);
            if (a <= 0) continue;
            const uint32_t grey = uint32_t(std::lround(255 * fill / a));
            px[size_t(y) * bw + x] =
                (uint32_t(std::lround(255 * a)) << 24) | (grey << 16) | (grey << 8) | grey;
        }
    SDL_FreeSurface(s);
    SDL_Texture* tex = texture_from(renderer_, px, bw, bh);
    if (!tex) return nullptr;
    outline_tex_cache_.emplace(std::make_tuple(int(d.font), int(d.halign), d.text),
                               TextTex{tex, w, h, frame_});
    return tex;
}

bool SdlCanvas::outline_at_once(const TextDraw& d) {
    // A fading text blends each of its five draws on its own; it keeps them.
    const SDL_Color c = to_sdl(d.colour, d.alpha);
    if (plain_ || c.a != 255 || d.xscale != 1 || d.yscale != 1 || d.angle != 0) return false;
    int w = 0, h = 0;
    const Outline* o = nullptr;
    SDL_Texture* tex = nullptr;
    if (surface_) {
        o = outline_for(d);
        if (!o) return false;
        w = o->w;
        h = o->h;
    } else {
        tex = outline_texture(d, w, h);
        if (!tex) return false;
    }
    // The renderer puts each draw on whole pixels by itself; where that breaks the one-pixel
    // pattern (left of the screen's edge), the five draws stay.
    const SDL_Rect at = text_rect(d, w, h, d.x - off_x_, d.y - off_y_);
    for (const auto& off : kOutlineOffsets) {
        const SDL_Rect r = text_rect(d, w, h, d.x + off[0] - off_x_, d.y + off[1] - off_y_);
        if (r.x != at.x + off[0] || r.y != at.y + off[1]) return false;
    }
    if (tex) {
        SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(tex, 255);
        SDL_Rect dst{at.x - 1, at.y - 1, w + 2, h + 2};
        SDL_RenderCopy(renderer_, tex, nullptr, &dst);
        return true;
    }
    SDL_RenderFlush(renderer_);
    const SDL_Rect& clip = surface_->clip_rect;
    const int left = at.x - 1, top = at.y - 1;
    for (const Outline::Run& run : o->runs) {
        const int y = top + run.y;
        if (y < clip.y || y >= clip.y + clip.h) continue;
        const int x0 = std::max(left + run.x, clip.x);
        const int x1 = std::min(left + run.x + run.n, clip.x + clip.w);
        if (x0 >= x1) continue;
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface_->pixels) +
                                                size_t(y) * surface_->pitch);
        const size_t first = run.first + (x0 - left - run.x);
        if (run.see_through) {
            const Outline::Layers* l = &o->layers[first];
            for (int x = x0; x < x1; ++x) row[x] = (l++)->over(row[x], o->tinted);
        } else {
            std::copy_n(&o->colours[first], x1 - x0, row + x0);
        }
    }
    return true;
}

void SdlCanvas::text_outlined(const TextDraw& d) {
    if (!renderer_ || d.text.empty() || d.alpha <= 0) return;
    flush_wide();
    if (!outline_at_once(d)) Canvas::text_outlined(d);
}

void SdlCanvas::rect(double x1, double y1, double x2, double y2, int colour, double alpha,
                     bool outline) {
    if (!renderer_) return;
    flush_wide();
    set_colour(renderer_, colour, alpha);
    SDL_FRect r{float(std::min(x1, x2) - off_x_), float(std::min(y1, y2) - off_y_),
                float(std::abs(x2 - x1)), float(std::abs(y2 - y1))};
    if (outline)
        SDL_RenderDrawRectF(renderer_, &r);
    else
        SDL_RenderFillRectF(renderer_, &r);
}

void SdlCanvas::line(double x1, double y1, double x2, double y2, int colour, double alpha,
                     double width) {
    if (!renderer_) return;
    flush_wide();
    x1 -= off_x_;
    x2 -= off_x_;
    y1 -= off_y_;
    y2 -= off_y_;
    if (width <= 1) {
        set_colour(renderer_, colour, alpha);
        SDL_RenderDrawLineF(renderer_, float(x1), float(y1), float(x2), float(y2));
        return;
    }
    double len = std::hypot(x2 - x1, y2 - y1);
    if (len <= 0) return;
    double nx = -(y2 - y1) / len * width / 2, ny = (x2 - x1) / len * width / 2;
    SDL_Color c = to_sdl(colour, alpha);
    SDL_Vertex v[4] = {
        {{float(x1 + nx), float(y1 + ny)}, c, {0, 0}},
        {{float(x2 + nx), float(y2 + ny)}, c, {0, 0}},
        {{float(x2 - nx), float(y2 - ny)}, c, {0, 0}},
        {{float(x1 - nx), float(y1 - ny)}, c, {0, 0}},
    };
    int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
}

SDL_Surface* SdlCanvas::read_surface() {
    if (!renderer_) return nullptr;
    flush_wide();
    int w = w_, h = h_;
    if (!surface_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) !=
        0) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

bool SdlCanvas::save_png(const std::string& file) {
    SDL_Surface* s = read_surface();
    if (!s) return false;
    // The picture is opaque; keep it so regardless of how sprites blended alpha.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(s);
    if (!rgb) return false;
    bool ok = IMG_SavePNG(rgb, file.c_str()) == 0;
    SDL_FreeSurface(rgb);
    return ok;
}

int SdlCanvas::pixel(int x, int y) {
    if (!renderer_) return 0;
    flush_wide();
    SDL_Rect r{x, y, 1, 1};
    uint32_t p = 0;
    if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, &p, 4) != 0) return 0;
    int red = (p >> 16) & 0xFF, green = (p >> 8) & 0xFF, blue = p & 0xFF;
    return red | (green << 8) | (blue << 16);
}

}  // namespace platform

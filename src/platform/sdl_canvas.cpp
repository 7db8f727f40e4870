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

}  // namespace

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
    for (SpriteTex& t : sprite_tex_) {
        if (t.normal) SDL_DestroyTexture(t.normal);
        if (t.flash) SDL_DestroyTexture(t.flash);
        for (const Scaled& sc : t.scaled) SDL_DestroyTexture(sc.tex);
    }
    sprite_tex_.clear();
    for (auto& [k, t] : text_cache_) SDL_DestroyTexture(t.tex);
    text_cache_.clear();
}

void SdlCanvas::begin_frame(int background) {
    if (!renderer_) return;
    ++frame_;
    set_colour(renderer_, background, 1);
    SDL_RenderClear(renderer_);
}

void SdlCanvas::end_frame() {
    // Old text textures go once they have not been drawn for a while.
    if (text_cache_.size() > 600) {
        for (auto it = text_cache_.begin(); it != text_cache_.end();) {
            if (frame_ - it->second.used > 30) {
                SDL_DestroyTexture(it->second.tex);
                it = text_cache_.erase(it);
            } else {
                ++it;
            }
        }
    }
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

SDL_Texture* SdlCanvas::scaled_texture(SpriteTex& t, const SpriteDef& def, int kx, int ky,
                                       bool flash) {
    for (const Scaled& sc : t.scaled)
        if (sc.kx == kx && sc.ky == ky && sc.flash == flash) return sc.tex;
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
    SDL_Texture* tex = texture_from(renderer_, big, fw * frames, fh);
    if (tex) t.scaled.push_back({kx, ky, flash, tex});
    return tex;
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
    const SpriteDef* def = sprites_.get(d.sprite);
    if (!def || def->width <= 0 || def->height <= 0) {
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
    // Whole-number scales draw a copy scaled once, unscaled. Only the renderer's stretching
    // blends partly transparent pixels its own way; such a sprite keeps stretching where
    // nothing tints it, so its pixels stay the same.
    const int kx = whole_scale(d.xscale), ky = whole_scale(d.yscale);
    const bool tinted = (c.r & c.g & c.b & c.a) != 0xFF;
    if (!plain_ && d.angle == 0 && kx && ky && (kx != 1 || ky != 1) && (tinted || !t.soft_edges)) {
        if (SDL_Texture* big = scaled_texture(t, *def, kx, ky, d.flash)) {
            const int w = def->width * std::abs(kx), h = def->height * std::abs(ky);
            SDL_Rect src{f * w, 0, w, h};
            SDL_FRect dst = placed(def->width, def->height, def->origin_x, def->origin_y, x, y,
                                   d.xscale, d.yscale);
            SDL_SetTextureColorMod(big, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(big, c.a);
            SDL_RenderCopyF(renderer_, big, &src, &dst);
            return;
        }
    }
    SDL_Rect src{f * def->width, 0, def->width, def->height};
    SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex, c.a);
    copy_ex(renderer_, tex, &src, def->width, def->height, def->origin_x, def->origin_y, x, y,
            d.xscale, d.yscale, d.angle);
}

SDL_Texture* SdlCanvas::text_texture(const TextDraw& d, int& w, int& h) {
    auto key = std::make_tuple(int(d.font), int(d.halign), d.text);
    auto it = text_cache_.find(key);
    if (it != text_cache_.end()) {
        it->second.used = frame_;
        w = it->second.w;
        h = it->second.h;
        return it->second.tex;
    }
    TTF_Font* font = fonts_.get(d.font);
    if (!font) return nullptr;
    int align = d.halign == HAlign::left     ? TTF_WRAPPED_ALIGN_LEFT
                : d.halign == HAlign::center ? TTF_WRAPPED_ALIGN_CENTER
                                             : TTF_WRAPPED_ALIGN_RIGHT;
    TTF_SetFontWrappedAlign(font, align);
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, d.text.c_str(), {255, 255, 255, 255}, 0);
    if (!s) return nullptr;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, s);
    w = s->w;
    h = s->h;
    SDL_FreeSurface(s);
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    text_cache_[key] = {tex, w, h, frame_};
    return tex;
}

void SdlCanvas::text(const TextDraw& d) {
    if (!renderer_ || d.text.empty() || d.alpha <= 0) return;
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

void SdlCanvas::rect(double x1, double y1, double x2, double y2, int colour, double alpha,
                     bool outline) {
    if (!renderer_) return;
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
    SDL_Rect r{x, y, 1, 1};
    uint32_t p = 0;
    if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, &p, 4) != 0) return 0;
    int red = (p >> 16) & 0xFF, green = (p >> 8) & 0xFF, blue = p & 0xFF;
    return red | (green << 8) | (blue << 16);
}

}  // namespace platform

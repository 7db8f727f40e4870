#include "platform/fonts.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>

namespace platform {

namespace {

constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";

struct FontFile {
    const char* file;
    int size;
};
constexpr FontFile kFiles[3] = {
    {"DejaVuSans-Bold.ttf", 15},  // fnt_main
    {"DejaVuSans-Bold.ttf", 10},  // fnt_small
    {"DejaVuSans-Bold.ttf", 26},  // fnt_large
};

}  // namespace

Fonts::Fonts() {
    if (TTF_Init() != 0) return;
    ttf_ = true;
    for (int i = 0; i < 3; ++i) {
        std::string path = std::string(kFontDir) + kFiles[i].file;
        fonts_[i] = TTF_OpenFont(path.c_str(), kFiles[i].size);
        if (fonts_[i]) TTF_SetFontHinting(fonts_[i], TTF_HINTING_LIGHT);
    }
}

Fonts::~Fonts() {
    for (TTF_Font*& f : fonts_) {
        if (f) TTF_CloseFont(f);
        f = nullptr;
    }
    // TTF_Init counts its users, so every game's Fonts pairs with one quit.
    if (ttf_) TTF_Quit();
}

int Fonts::point_size(FontId f) const {
    return kFiles[int(f)].size;
}

int Fonts::line_height(FontId f) const {
    TTF_Font* font = get(f);
    // Without the font files, keep a plausible size so layout code still works.
    return font ? TTF_FontLineSkip(font) : point_size(f) + 3;
}

TextSize Fonts::measure(FontId f, std::string_view text) const {
    auto& sizes = sizes_[int(f)];
    if (auto it = sizes.find(text); it != sizes.end()) return it->second;
    // Numbers that count up make new texts every frame; the old ones are let go now and then.
    if (sizes.size() >= 4096) sizes.clear();
    const TextSize size = measure_now(f, text);
    sizes.emplace(std::string(text), size);
    return size;
}

TextSize Fonts::measure_now(FontId f, std::string_view text) const {
    TTF_Font* font = get(f);
    int lines = 0;
    double widest = 0;
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        std::string line(text.substr(start, end == std::string_view::npos ? end : end - start));
        int w = 0, h = 0;
        if (font && !line.empty()) {
            TTF_SizeUTF8(font, line.c_str(), &w, &h);
        } else if (!font) {
            w = int(line.size()) * point_size(f) * 6 / 10;
        }
        widest = std::max(widest, double(w));
        ++lines;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return {widest, double(lines * line_height(f))};
}

}  // namespace platform

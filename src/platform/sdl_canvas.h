#pragma once
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/canvas.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace platform {

// Draws with an SDL renderer: a window's, or a software one over an offscreen surface.
class SdlCanvas : public Canvas {
  public:
    // Offscreen: a 360 x 640 surface that can be saved as PNG; needs no display.
    SdlCanvas(const SpriteSet& sprites, const Fonts& fonts, int w, int h);
    // Onto a window's renderer (not owned).
    SdlCanvas(const SpriteSet& sprites, const Fonts& fonts, SDL_Renderer* renderer);
    ~SdlCanvas() override;
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    using Canvas::sprite;
    void begin_frame(int background) override;
    void end_frame() override;
    void sprite(const SpriteDraw& d) override;
    void text(const TextDraw& d) override;
    void rect(double x1, double y1, double x2, double y2, int colour, double alpha,
              bool outline) override;
    void line(double x1, double y1, double x2, double y2, int colour, double alpha,
              double width) override;

    bool ok() const { return renderer_ != nullptr; }
    // Writes what has been drawn as a PNG; false on failure.
    bool save_png(const std::string& file);
    // One pixel of what has been drawn, as a blue-green-red integer.
    int pixel(int x, int y);
    // Forgets painted sprites (after the catalogue changed).
    void drop_textures();
    // Plain drawing: every sprite stretched by the renderer as it draws, every outline as five
    // texts. The quicker ways must leave the same pixels; tests compare the two.
    void set_plain(bool plain) { plain_ = plain; }

  private:
    // A sprite's frames side by side, as painted and flat white, and copies scaled by whole
    // numbers (negative: mirrored), made on first use.
    struct Scaled {
        int kx, ky;
        bool flash;
        SDL_Texture* tex;
    };
    struct SpriteTex {
        SDL_Texture* normal = nullptr;
        SDL_Texture* flash = nullptr;
        bool soft_edges = false;  // some pixels partly transparent
        std::vector<uint32_t> sheet;
        std::vector<Scaled> scaled;
    };
    SpriteTex& texture_for(SpriteId id);
    SDL_Texture* scaled_texture(SpriteTex& t, const SpriteDef& def, int kx, int ky, bool flash);
    SDL_Texture* text_texture(const TextDraw& d, int& w, int& h);
    void placeholder(const SpriteDraw& d);
    SDL_Surface* read_surface();

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // offscreen target, owned
    bool owns_renderer_ = false;
    int w_ = 360;
    int h_ = 640;
    std::vector<SpriteTex> sprite_tex_;
    struct TextTex {
        SDL_Texture* tex;
        int w, h;
        uint64_t used;
    };
    std::map<std::tuple<int, int, std::string>, TextTex> text_cache_;
    uint64_t frame_ = 0;
    bool plain_ = false;
};

}  // namespace platform

#pragma once
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/canvas.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Color;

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
    void text_outlined(const TextDraw& d) override;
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
    // numbers (negative: mirrored), made on first use: surfaces to blit straight onto the
    // offscreen surface, textures for a window.
    struct Span {
        int y, x, n;
    };
    struct Scaled {
        int kx, ky;
        bool flash;
        SDL_Texture* tex = nullptr;
        SDL_Surface* surface = nullptr;
        // Of a hard-edged copy, per frame: the runs of opaque pixels, all an untinted draw
        // changes.
        std::vector<std::vector<Span>> spans;
        // Each frame on its own, for the renderer to turn.
        std::vector<SDL_Texture*> frames;
    };
    // A soft-edged frame at a whole scale for blending straight into the offscreen surface:
    // per picture row, widened to the drawn width, what each pixel adds (premultiplied the
    // two ways the renderer rounds) and keeps of what lies under it, byte by byte, and the
    // runs where it is not clear.
    struct Wide {
        int kx, ky, frame;
        int w = 0, h = 0;                // drawn size
        std::vector<uint8_t> add_cut;    // as the quick blitter: s * a >> 8, opaque whole
        std::vector<uint8_t> add_exact;  // as the general one: s * a / 255
        std::vector<uint8_t> keep;       // 255 - a
        std::vector<Span> runs;          // y is the picture's row
        std::vector<int> row_runs;       // per row, its first run; one more at the end
    };
    // A wide frame waiting to be blended, with the next ones drawn straight after it.
    struct WideDraw {
        const Wide* wide;
        int x, y;
        bool exact;  // wholly inside the surface: the renderer blends it in its general way
    };
    struct SpriteTex {
        SDL_Texture* normal = nullptr;
        SDL_Texture* flash = nullptr;
        bool soft_edges = false;  // some pixels partly transparent
        std::vector<uint32_t> sheet;
        std::vector<Scaled> scaled;
        std::vector<std::unique_ptr<Wide>> wide;
    };
    SpriteTex& texture_for(SpriteId id);
    Scaled* scaled_copy(SpriteTex& t, const SpriteDef& def, int kx, int ky, bool flash);
    SDL_Texture* frame_texture(Scaled& sc, const SpriteDef& def, int frame);
    // Draws from a copy scaled once where that leaves the pixels stretching would; false
    // where it cannot.
    bool scaled_once(SpriteTex& t, const SpriteDef& def, const SpriteDraw& d, int frame,
                     const SDL_Color& c, double x, double y);
    void copy_spans(const Scaled& sc, int frame, int w, int x, int y);
    // Queues an untinted soft-edged sprite at a whole scale for blending row by row; false
    // where it cannot.
    bool drawn_wide(SpriteTex& t, const SpriteDef& def, const SpriteDraw& d, int frame,
                    const SDL_Color& c, double x, double y);
    const Wide* wide_copy(SpriteTex& t, const SpriteDef& def, int kx, int ky, int frame);
    // Blends the wide frames waiting, row by row; every other drawing comes after.
    void flush_wide();
    SDL_Surface* render_text(const TextDraw& d) const;
    SDL_Texture* text_texture(const TextDraw& d, int& w, int& h);

    struct Outline;
    const Outline* outline_for(const TextDraw& d);
    SDL_Texture* outline_texture(const TextDraw& d, int& w, int& h);
    bool outline_at_once(const TextDraw& d);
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
    // Keyed by font, alignment and text (and colour); looked up without copying the text.
    // Compared field by field, since not every compiler compares tuples of unlike fields.
    struct KeyLess {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return less(a, b, std::make_index_sequence<std::tuple_size_v<A>>{});
        }
        template <class A, class B, size_t... I>
        static bool less(const A& a, const B& b, std::index_sequence<I...>) {
            int order = 0;
            ((order = order != 0                        ? order
                      : std::get<I>(a) < std::get<I>(b) ? -1
                      : std::get<I>(b) < std::get<I>(a) ? 1
                                                        : 0),
             ...);
            return order < 0;
        }
    };
    using TextKey = std::tuple<int, int, std::string>;
    std::map<TextKey, TextTex, KeyLess> text_cache_;
    // Outlined texts: on the offscreen surface per colour, as pixels worked out once; on a
    // window as one picture of the outline under the text in white.
    std::map<std::tuple<int, int, std::string, int>, std::unique_ptr<Outline>, KeyLess>
        outline_cache_;
    std::map<TextKey, TextTex, KeyLess> outline_tex_cache_;
    std::vector<WideDraw> wide_draws_;
    uint64_t frame_ = 0;
    bool plain_ = false;
};

}  // namespace platform

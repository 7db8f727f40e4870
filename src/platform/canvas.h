#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/sprite.h"

namespace platform {

enum class FontId { fnt_main, fnt_small, fnt_large };
enum class HAlign { left, center, right };
enum class VAlign { top, middle, bottom };

inline constexpr int c_white = 0xFFFFFF;
inline constexpr int c_black = 0x000000;

// Where the outline's four black copies go, in drawing order.
inline constexpr int kOutlineOffsets[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

struct TextSize {
    double w = 0;
    double h = 0;
};

class Fonts;

struct SpriteDraw {
    SpriteId sprite = kNoSprite;
    int frame = 0;
    double x = 0;
    double y = 0;
    double xscale = 1;
    double yscale = 1;
    double angle = 0;
    int blend = c_white;
    double alpha = 1;
    bool flash = false;  // drawn flat white in its own shape
};

struct TextDraw {
    FontId font = FontId::fnt_main;
    double x = 0;
    double y = 0;
    std::string text;
    HAlign halign = HAlign::left;
    VAlign valign = VAlign::top;
    double xscale = 1;
    double yscale = 1;
    double angle = 0;
    int colour = c_white;
    double alpha = 1;
};

// Where the game draws. Coordinates are scene pixels shifted by the offset (the camera while
// the scene draws, zero for the screen-space pass). Colours are blue-green-red integers.
class Canvas {
  public:
    Canvas(const SpriteSet& sprites, const Fonts& fonts) : sprites_(sprites), fonts_(fonts) {}
    virtual ~Canvas() = default;

    virtual void begin_frame(int background) = 0;
    virtual void end_frame() {}
    virtual void sprite(const SpriteDraw& d) = 0;
    virtual void text(const TextDraw& d) = 0;
    // Text outlined: black one pixel left, right, up and down, then the colour on top. Five
    // text draws here; a backend may draw the same in one.
    virtual void text_outlined(const TextDraw& d);
    virtual void rect(double x1, double y1, double x2, double y2, int colour, double alpha,
                      bool outline) = 0;
    virtual void line(double x1, double y1, double x2, double y2, int colour, double alpha,
                      double width) = 0;

    void set_offset(double x, double y) {
        off_x_ = x;
        off_y_ = y;
    }
    double offset_x() const { return off_x_; }
    double offset_y() const { return off_y_; }

    // The same in every backend: both measure with the game's fonts.
    TextSize measure(FontId font, std::string_view text) const;
    const SpriteSet& sprites() const { return sprites_; }

    // Convenience for the common case.
    void sprite(SpriteId id, int frame, double x, double y) {
        SpriteDraw d;
        d.sprite = id;
        d.frame = frame;
        d.x = x;
        d.y = y;
        sprite(d);
    }

  protected:
    const SpriteSet& sprites_;
    const Fonts& fonts_;
    double off_x_ = 0;
    double off_y_ = 0;
};

// Keeps every draw call of the last frame, for tests.
class RecordingCanvas : public Canvas {
  public:
    enum class Kind { sprite, text, rect, line };
    struct Call {
        Kind kind;
        SpriteDraw sprite;  // in screen pixels (offset applied)
        TextDraw text;      // in screen pixels (offset applied)
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        int colour = 0;
        double alpha = 1;
        bool outline = false;
    };

    using Canvas::Canvas;
    using Canvas::sprite;
    void begin_frame(int background) override;
    void sprite(const SpriteDraw& d) override;
    void text(const TextDraw& d) override;
    void rect(double x1, double y1, double x2, double y2, int colour, double alpha,
              bool outline) override;
    void line(double x1, double y1, double x2, double y2, int colour, double alpha,
              double width) override;

    const std::vector<Call>& calls() const { return calls_; }
    int background() const { return background_; }
    // Texts drawn this frame, in order.
    std::vector<std::string> texts() const;
    bool drew_text(std::string_view s) const;
    bool drew_sprite(SpriteId id) const;

  private:
    std::vector<Call> calls_;
    int background_ = 0;
};

// Draws nothing, for tests and benchmarks that need no pictures. The draw handlers still run
// against it, so the game plays exactly as it does on screen.
class NullCanvas : public Canvas {
  public:
    using Canvas::Canvas;
    using Canvas::sprite;
    void begin_frame(int) override {}
    void sprite(const SpriteDraw&) override {}
    void text(const TextDraw&) override {}
    void text_outlined(const TextDraw&) override {}
    void rect(double, double, double, double, int, double, bool) override {}
    void line(double, double, double, double, int, double, double) override {}
};

// Draws text outlined: black one pixel left, right, up and down, then the colour on top.
inline void draw_text_outlined(Canvas& c, const TextDraw& d) {
    c.text_outlined(d);
}

}  // namespace platform

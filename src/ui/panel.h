#pragma once
#include <optional>

#include "ui/cover.h"
#include "ui/pinned.h"

// Screens are panels that wait off screen while their flag is 0, slide in while it is 1 and
// then stay pinned to the view; their controls ride on them. A screen adds its own flag,
// numbers, texts and rules.

// Where a panel waits and how it comes in.
struct PanelSlide {
    // x from the view's left edge while the panel is closed.
    double parked = -1000;
    // Pixels a frame; positive comes in from the left, negative from the right.
    double step = 80;
    // Scene x of a panel as its scene makes it, so one that opens at once slides in from
    // there; where it was placed when none.
    std::optional<double> start_x;
};

struct PanelBase : hud_pinned, ui::Board {
    // The flag the panel follows.
    virtual bool open() const = 0;
    // Parks, slides or snaps the panel and pins its y to the view, then draws it while open.
    // A screen that draws more on it (its title, texts that go off screen with it) or runs
    // its rules in the draw calls this first.
    void draw(platform::Canvas& c) override;

  protected:
    void setup_panel(const char* sprite, double depth, const PanelSlide& slide);
    // Closed, the panel jumps to its parked place. Open, it moves one step toward its place
    // on the view and takes that place once it reaches or passes it, so it stays there after.
    void place();

  private:
    PanelSlide slide_;
};

// A control that keeps its placed offset from its panel's placed position, so it slides in,
// stays and jumps back with the panel, and is out of reach while the panel is closed.
struct PanelControl : hud_pinned {
  protected:
    void ride(const hud_pinned& panel, double extra_x = 0);
    // Rides on the first panel of kind P; false while the scene holds none.
    template <class P>
    bool ride_on(double extra_x = 0) {
        const P* panel = world().template first<P>();
        if (!panel) return false;
        ride(*panel, extra_x);
        return true;
    }
};

// The pop-in of a page of icons after a page change: its clock runs 2 a frame up to 30, and
// the icon at place k of the page (1 to 16) grows by 0.5 a frame on each axis that is below
// the target once the clock has reached k. Icons of the other pages are held at scale 0.
class PopIn {
  public:
    static constexpr double kStep = 2, kEnd = 30, kGrowth = 0.5;

    void restart() { counter_ = 0; }
    // One frame of the clock; false once it has stopped at its end.
    bool tick();
    // Not clamped: a target off the 0.5 steps ends on the step above it.
    void grow(platform::Entity& icon, int place, double target) const;
    static void collapse(platform::Entity& icon);
    double counter() const { return counter_; }

  private:
    double counter_ = 0;
};

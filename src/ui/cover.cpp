#include "ui/cover.h"

#include "platform/world.h"

namespace ui {

namespace {

// Drawn later in the frame: scenes draw by depth, higher first, ties in creation order.
bool drawn_after(const platform::Entity& a, const platform::Entity& b) {
    if (a.depth != b.depth) return a.depth < b.depth;
    return a.order() > b.order();
}

}  // namespace

bool covered(const platform::Entity& e, double x, double y) {
    for (const platform::Entity* other : e.world().all()) {
        if (other == &e || !other->active() || !other->visible) continue;
        if (!dynamic_cast<const Board*>(other)) continue;
        if (drawn_after(*other, e) && other->bbox().contains(x, y)) return true;
    }
    return false;
}

bool touched(const platform::Entity& e) {
    const platform::InputSnapshot& in = e.world().input();
    return e.bbox().contains(in.x, in.y) && !covered(e, in.x, in.y);
}

bool released_on(const platform::Entity& e) {
    return e.world().input().released && touched(e);
}

bool pressed_on(const platform::Entity& e) {
    return e.world().input().pressed && touched(e);
}

bool held_on(const platform::Entity& e) {
    return e.world().input().held && touched(e);
}

}  // namespace ui

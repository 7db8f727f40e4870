/*
 * Decides whether a touch reaches an entity or a board lies in the way. The board tests walk the
 * world's entities and consider only active, visible ones that derive from Board. on_board and
 * board_over ignore draw order, while covered counts only boards drawn after the entity. The
 * press, hold and release tests all go through touched, so they share one idea of being in reach.
 */
#include "ui/cover.h"

#include "platform/world.h"

namespace ui {

namespace {

// Drawn later in the frame: scenes draw by depth, higher first, ties in creation order.
bool drawn_after(const platform::Entity& a, const platform::Entity& b) {
    if (a.depth != b.depth) return a.depth < b.depth;
    return a.order() > b.order();
}

bool shown_board(const platform::Entity& e) {
    // Entity knows nothing of Board, so only a run-time cast can tell that an entity is both.
    return e.active() && e.visible && dynamic_cast<const Board*>(&e) != nullptr;
}

bool overlap(const platform::Box& a, const platform::Box& b) {
    // Strict comparisons: a box from 0 to 10 and one starting at 10 share an edge but do not
    // overlap.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

bool on_board(const platform::World& w, double x, double y) {
    for (const platform::Entity* e : w.all())
        if (shown_board(*e) && e->bbox().contains(x, y)) return true;
    return false;
}

bool board_over(const platform::World& w, const platform::Box& box) {
    for (const platform::Entity* e : w.all())
        if (shown_board(*e) && overlap(e->bbox(), box)) return true;
    return false;
}

bool covered(const platform::Entity& e, double x, double y) {
    for (const platform::Entity* other : e.world().all()) {
        if (other == &e || !shown_board(*other)) continue;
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

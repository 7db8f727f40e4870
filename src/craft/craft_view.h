#pragma once
#include "craft/craft_panel.h"

// What the crafting panel tells of the selected item: the equipped view (craft_panel.h)
// shows it as it is, and the three rows here what each part becomes with the next purchase,
// or, for an amulet or a tome, what each part is. The rows only show; they take no touch.
namespace craft {

// Whether the tutorial's panel stands over the middle of the crafting panel, where the
// view's and the rows' texts go; they keep back while it does.
bool tutorial_over_panel(const platform::World& world);

// Which part a row previews, as the buy buttons under the rows are numbered.
enum class RowPart { head, wood, handle };

}  // namespace craft

// One class for the three rows, each made with its part.
struct craft_next : craft_control {
    craft::RowPart part = craft::RowPart::head;
    void create() override;
    void draw(platform::Canvas& c) override;
};

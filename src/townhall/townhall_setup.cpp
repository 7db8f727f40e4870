/*
 * Registers the book's kinds with the world and lists what a scene places of them. The icon kinds
 * are generated, one per entry, from a table that is built once and then shared by registration
 * and every later reader. The placements are the catalogue's own plus the painter of the icons'
 * pictures.
 */
#include "state/scene_ids.h"
#include "townhall/th_pages.h"
#include "townhall/townhall.h"
#include "ui/field_taps.h"

namespace townhall {

namespace {

std::vector<shopth_item::Row> make_rows() {
    std::vector<shopth_item::Row> rows;
    each_entry([&](int e) { rows.push_back({"shopth_item_" + std::to_string(e), e}); });
    return rows;
}

}  // namespace

std::span<const shopth_item::Row> icon_rows() {
    // Static, so the span returned here and the row pointers of the icons stay valid after
    // registration returns.
    static const std::vector<shopth_item::Row> kRows = make_rows();
    return kRows;
}

void register_townhall(platform::World& world) {
    auto& k = world.kinds();
    k.add<shop_tausta_th>("shop_tausta_th");
    ui::stops_field_taps(world, "shop_tausta_th");
    k.add_rows<shopth_item>(icon_rows(), &shopth_item::row);
    // Each kind's setter keeps its own copy of t, so a th_menu3 gets tab 3.
    for (int t = 1; t <= 5; ++t)
        k.add<th_menu>("th_menu" + std::to_string(t), [t](th_menu& m) { m.tab = t; });
    k.add<th_kehys>("th_kehys");
    k.add<shop_arrow_rightth>("shop_arrow_rightth");
    k.add<shop_arrow_leftth>("shop_arrow_leftth");
    k.add<shop_kehys_th>("shop_kehys_th");
    k.add<shopth_can_buy_arrow>("shopth_can_buy_arrow");
    k.add<shopth_purchase>("shopth_purchase");
    k.add<draw_shopth_sprites>("draw_shopth_sprites");
}

std::vector<platform::Placement> townhall_placements(int scene) {
    if (scene != scenes::rm_townhall) return {};
    // Every page's icons on the same sixteen places; the panel shows one page at a time.
    std::vector<platform::Placement> out = shops::placements(book());
    out.push_back({"draw_shopth_sprites", 0, 0});
    return out;
}

}  // namespace townhall

/*
 * Ties each shop entry to the name of its icon kind and to its picture's position on the shop's
 * sprite sheet. The entry order fixed per shop is numbered from 0 to make the rows, which are
 * built once, on first use, and then handed out as a view of the same static table.
 */
#include <vector>

#include "shops/shop_pattern.h"

namespace shops {

namespace {

// Entries of each shop that have an icon, in the order of their pictures on the shop's sheet.
std::vector<int> entries_of(int shop) {
    std::vector<int> out;
    const auto run = [&out](int first, int last) {
        for (int i = first; i <= last; ++i) out.push_back(i);
    };
    switch (shop) {
        case 1:
            run(1, 24);
            out.push_back(999);
            break;
        case 2:
            run(1, 59);
            break;
        case 3:
            run(1, 11);
            for (int e : {20, 21, 22, 26, 30, 33, 34, 35}) out.push_back(e);
            break;
        case 4:
            run(1, 14);
            break;
        default:
            break;
    }
    return out;
}

std::vector<ShopIcon::Row> make_rows() {
    std::vector<ShopIcon::Row> rows;
    for (int shop = 1; shop <= 4; ++shop) {
        const std::vector<int> entries = entries_of(shop);
        // The picture index is the place in this list, not the entry number: in shop 3, entry 11
        // has picture 10 and the next one, entry 20, has picture 11.
        for (std::size_t i = 0; i < entries.size(); ++i)
            rows.push_back({"shop" + std::to_string(shop) + "_item_" + std::to_string(entries[i]),
                            shop, entries[i], int(i)});
    }
    return rows;
}

}  // namespace

std::span<const ShopIcon::Row> icon_rows() {
    static const std::vector<ShopIcon::Row> kRows = make_rows();
    return kRows;
}

const char* picture_sheet(int shop) {
    switch (shop) {
        case 1:
            return "spr_shop1_items";
        case 2:
            return "spr_shop2_items";
        case 3:
            return "spr_shop3_items";
        case 4:
            return "spr_shop4_items";
        default:
            return "";
    }
}

}  // namespace shops

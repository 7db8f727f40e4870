#pragma once

// How the book's entries fall on tabs and pages: tab t holds the entries from
// 100 (t - 1) + 1 on, sixteen to a page.
namespace townhall {

inline constexpr int kPerPage = 16;
inline constexpr int kLastPage = 4;

inline constexpr int tab_base(int tab) {
    return 100 * (tab - 1);
}
inline constexpr int tab_last(int tab) {
    constexpr int kLast[] = {37, 139, 249, 349, 449};
    return tab >= 1 && tab <= 5 ? kLast[tab - 1] : 0;
}
inline constexpr int page_count(int tab) {
    return (tab_last(tab) - tab_base(tab) + kPerPage - 1) / kPerPage;
}
// The tab an entry belongs to; 0 for a number that names no entry.
inline constexpr int tab_of(int entry) {
    const int t = (entry - 1) / 100 + 1;
    return entry >= 1 && t <= 5 && entry <= tab_last(t) ? t : 0;
}
inline constexpr int page_of(int entry) {
    return (entry - tab_base(tab_of(entry)) - 1) / kPerPage + 1;
}
// Place 1-16 of an entry on its page; the lone entries of page 4 stand side by side.
inline constexpr int position_of(int entry) {
    const int t = tab_of(entry);
    if (page_of(entry) == kLastPage) return t - 2;
    return entry - tab_base(t) - kPerPage * (page_of(entry) - 1);
}
inline constexpr int first_on_page(int tab, int page) {
    return tab_base(tab) + kPerPage * (page - 1) + 1;
}
inline constexpr int last_on_page(int tab, int page) {
    const int end = tab_base(tab) + kPerPage * page;
    return end < tab_last(tab) ? end : tab_last(tab);
}

// Every entry number in ascending order, 223 in all.
inline constexpr int kEntries = 223;
template <class Fn>
void each_entry(Fn&& fn) {
    for (int t = 1; t <= 5; ++t)
        for (int e = tab_base(t) + 1; e <= tab_last(t); ++e) fn(e);
}

}  // namespace townhall

#include "support/save_check.h"

#include <utility>
#include <vector>

#include "state/save_check.h"
#include "state/saved_fields.h"

namespace testing_support {

namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == ' ')) s.remove_suffix(1);
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    return s;
}

// The table's keys as the file holds them: sections in the order they first appear, each
// with its keys in table order.
const std::vector<std::pair<std::string, std::string>>& file_order() {
    static const auto order = [] {
        std::vector<std::string> sections;
        for (const auto& f : state::saved_fields()) {
            bool seen = false;
            for (const auto& s : sections) seen = seen || s == f.section;
            if (!seen) sections.push_back(f.section);
        }
        std::vector<std::pair<std::string, std::string>> keys;
        for (const auto& s : sections)
            for (const auto& f : state::saved_fields())
                if (f.section == s) keys.emplace_back(f.section, f.key);
        return keys;
    }();
    return order;
}

}  // namespace

std::string whole_save_problem(std::string_view text) {
    // Every key a finite number, by the game's own rule for a text that reads as its save;
    // what is left to check here is the order the file holds them in.
    if (std::string problem = state::whole_save_problem(text); !problem.empty()) return problem;
    const auto& table = file_order();
    size_t next = 0;
    std::string_view section;
    bool section_open = false;
    size_t line_no = 0;
    while (!text.empty()) {
        const size_t nl = text.find('\n');
        std::string_view line = trimmed(text.substr(0, nl));
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        ++line_no;
        const std::string where = "line " + std::to_string(line_no) + ": ";
        if (line.empty()) continue;
        if (line.front() == '[') {
            if (line.back() != ']') return where + "broken section line";
            section = line.substr(1, line.size() - 2);
            section_open = true;
            continue;
        }
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) return where + "no '=' in a key line";
        if (!section_open) return where + "key before any section";
        if (next >= table.size()) return where + "more keys than the save table has";
        const auto& [want_section, want_key] = table[next];
        if (section != want_section || line.substr(0, eq) != want_key)
            return where + "found [" + std::string(section) + "] " +
                   std::string(line.substr(0, eq)) + ", expected [" + want_section + "] " +
                   want_key;
        ++next;
    }
    if (next != table.size())
        return "cut short after " + std::to_string(next) + " of " + std::to_string(table.size()) +
               " keys";
    return {};
}

}  // namespace testing_support

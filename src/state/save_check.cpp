#include "state/save_check.h"

#include <cmath>
#include <limits>

#include "platform/ini_store.h"
#include "state/saved_fields.h"

namespace state {

namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    return s;
}

// A line that is neither blank, a comment, a section nor a key with a number: what the store
// would drop without a word.
std::string junk_line(std::string_view text) {
    for (std::size_t n = 1; !text.empty(); ++n) {
        const std::size_t nl = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, nl));
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[' && line.back() == ']') continue;
        const std::size_t eq = line.find('=');
        double v = 0;
        if (eq == std::string_view::npos || eq == 0 ||
            !platform::parse_ini_number(line.substr(eq + 1), v))
            return "holds a line that is not a number at line " + std::to_string(n);
    }
    return {};
}

}  // namespace

std::string whole_save_problem(std::string_view text) {
    if (text.empty()) return "is empty";
    if (text.size() > kMaxSaveTextBytes) return "is larger than 1 MiB";
    if (text.find('\0') != std::string_view::npos) return "holds NUL bytes";
    platform::IniStore ini;
    ini.set_text(text);
    const double none = std::numeric_limits<double>::quiet_NaN();
    for (const SavedField& f : saved_fields())
        if (!std::isfinite(ini.read(f.section, f.key, none)))
            return "lacks a number for [" + f.section + "] " + f.key;
    return junk_line(text);
}

}  // namespace state

/*
 * Judges a save text by its raw bytes first, then by looking up each table key in the parsed text,
 * and returns the first problem found.
 */
#include "state/save_check.h"

#include <cmath>
#include <limits>

#include "platform/ini_store.h"
#include "state/saved_fields.h"

namespace state {

std::string whole_save_problem(std::string_view text) {
    if (text.empty()) return "is empty";
    if (text.size() > kMaxSaveTextBytes) return "is larger than 1 MiB";
    if (text.find('\0') != std::string_view::npos) return "holds NUL bytes";
    platform::IniStore ini;
    ini.set_text(text);
    // As the default, NaN makes a missing key fail the same test as a non-finite value.
    const double none = std::numeric_limits<double>::quiet_NaN();
    for (const SavedField& f : saved_fields())
        if (!std::isfinite(ini.read(f.section, f.key, none)))
            return "lacks a number for [" + f.section + "] " + f.key;
    return platform::ini_text_problem(text);
}

}  // namespace state

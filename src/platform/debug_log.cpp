#include "platform/debug_log.h"

#include <algorithm>
#include <cstdio>

namespace platform {

namespace {
// A long session must not grow without bound; tests look at the recent lines.
constexpr size_t kKeep = 2000;
}  // namespace

void DebugLog::write(std::string_view text) {
    if (verbose_) std::fprintf(stderr, "%.*s\n", int(text.size()), text.data());
    if (lines_.size() >= kKeep) lines_.erase(lines_.begin(), lines_.begin() + kKeep / 2);
    lines_.emplace_back(text);
}

bool DebugLog::contains(std::string_view text) const {
    return std::find(lines_.begin(), lines_.end(), text) != lines_.end();
}

}  // namespace platform

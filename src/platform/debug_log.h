#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Debug messages: kept for tests, printed to stderr with --verbose.
class DebugLog {
  public:
    explicit DebugLog(bool verbose = false) : verbose_(verbose) {}

    void write(std::string_view text);
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view text) const;
    void set_verbose(bool v) { verbose_ = v; }

  private:
    bool verbose_;
    std::vector<std::string> lines_;
};

}  // namespace platform

#pragma once
#include <string>

#include "platform/debug_log.h"

namespace platform {

// Install attribution: initialised once with the developer key; the game reads nothing back.
class Attribution {
  public:
    explicit Attribution(DebugLog& log) : log_(log) {}
    void init(std::string key);
    bool initialised() const { return initialised_; }
    const std::string& key() const { return key_; }

  private:
    DebugLog& log_;
    std::string key_;
    bool initialised_ = false;
};

}  // namespace platform

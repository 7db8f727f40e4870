#include "platform/attribution.h"

namespace platform {

void Attribution::init(std::string key) {
    key_ = std::move(key);
    initialised_ = true;
    // The key itself stays out of the log.
    log_.write(key_.empty() ? "attribution: initialised without a key"
                            : "attribution: initialised");
}

}  // namespace platform

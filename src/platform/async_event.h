#pragma once
#include <string>

namespace platform {

// An answer from a device service, delivered to every entity's async handler.
struct AsyncEvent {
    enum class Type {
        games_login,
        cloud_upload,
        cloud_sync,
        advert_loaded,
        advert_watched,
        advert_closed
    };
    Type type = Type::games_login;
    int id = 0;        // the request id the service handed out
    int status = 0;    // negative on failure
    std::string text;  // the synchronised file for cloud_sync
};

}  // namespace platform

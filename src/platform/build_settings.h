#pragma once
#include <string>
#include <vector>

namespace platform {

struct Leaderboard {
    std::string id;     // the games service's identifier
    std::string title;  // shown in the leaderboard overlay
};

// Everything that differs between builds, in one place. Identifiers that a real build keeps
// secret come from the build (empty unless the build defines them), never from the code.
struct BuildSettings {
    // Web addresses. The agreement screen opens publisher_site + "/eula" and
    // publisher_site + "/privacy-policy".
    std::string publisher_site;
    std::string eula_page;
    std::string privacy_page;
    std::string social_page;
    std::string forum_page;
    std::string chat_page;

    // Advert network: test devices, the rewarded-video unit and the app.
    std::vector<std::string> advert_test_devices;
    std::string advert_video_unit;
    std::string advert_app_id;
    // Install attribution developer key.
    std::string attribution_key;

    // Whether this build has a games service at all.
    bool games_service = true;
    // The six boards, in the order the game posts them.
    std::vector<Leaderboard> leaderboards;

    // Credits.
    std::string publisher_name;
    std::string studio_name;
    std::string music_artist;
    std::string version_text;
    std::string developer_name;
    std::string rights_notice;

    // The developer's debug button in every play scene. Its grants break every price and its
    // secondary tap wipes the save unasked, so only a developer build turns it on.
    bool debug_button = false;

    // Every address the game may open.
    std::vector<std::string> web_addresses() const;
    bool allows_address(const std::string& url) const;
};

// The settings of this build.
const BuildSettings& build_settings();

}  // namespace platform

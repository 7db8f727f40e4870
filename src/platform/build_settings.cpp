/*
 * Gathers the settings of one build into a single object, made on first use and constant
 * afterwards. Identifiers come from macros that the build may define, and the rest are literals in
 * make(). The address check works from the same fields, so a page and its permission change
 * together.
 */
#include "platform/build_settings.h"

#include <algorithm>

// A release build passes its own identifiers in; the code carries none.
#ifndef MORVASK_ADVERT_VIDEO_UNIT
#define MORVASK_ADVERT_VIDEO_UNIT ""
#endif
#ifndef MORVASK_ADVERT_APP_ID
#define MORVASK_ADVERT_APP_ID ""
#endif
#ifndef MORVASK_ADVERT_TEST_DEVICES
// Expands inside a braced list, so a build may define any number of comma-separated strings.
#define MORVASK_ADVERT_TEST_DEVICES "", "", "", ""
#endif
#ifndef MORVASK_ATTRIBUTION_KEY
#define MORVASK_ATTRIBUTION_KEY ""
#endif
#ifndef MORVASK_DEBUG_BUTTON
#define MORVASK_DEBUG_BUTTON 0
#endif

namespace platform {
namespace {

BuildSettings make() {
    BuildSettings s;
    s.publisher_site = "https://example.com";
    // Built from publisher_site, which must be set first.
    s.eula_page = s.publisher_site + "/eula";
    s.privacy_page = s.publisher_site + "/privacy-policy";
    s.social_page = "https://example.com/social";
    s.forum_page = "https://example.com/forum";
    s.chat_page = "https://example.com/chat";

    s.advert_test_devices = {MORVASK_ADVERT_TEST_DEVICES};
    s.advert_video_unit = MORVASK_ADVERT_VIDEO_UNIT;
    s.advert_app_id = MORVASK_ADVERT_APP_ID;
    s.attribution_key = MORVASK_ATTRIBUTION_KEY;

    s.games_service = true;
    s.leaderboards = {{"prestige_currency_total", "Prestige currency earned"},
                      {"highest_total_craft_levels", "Highest crafting levels"},
                      {"prestige_level", "Prestige level"},
                      {"strange_minerals_collected", "Strange minerals collected"},
                      {"hours_played", "Hours played"},
                      {"daily_mine_floor", "Daily mine floor"}};

    s.publisher_name = "Quillfen Games LLC";
    s.studio_name = "Tollmar Games";
    s.music_artist = "Halvard Ostenmere";
    s.version_text = "v1.0.0";
    s.developer_name = "Eino Varpula";
    s.rights_notice = "\u00a9 2026 " + s.studio_name;

    s.debug_button = MORVASK_DEBUG_BUTTON != 0;
    return s;
}

}  // namespace

std::vector<std::string> BuildSettings::web_addresses() const {
    // A new page field must be added here too, or allows_address() will refuse it.
    return {publisher_site, eula_page, privacy_page, social_page, forum_page, chat_page};
}

bool BuildSettings::allows_address(const std::string& url) const {
    // Refused before the search, since a page field left empty would otherwise match.
    if (url.empty()) return false;
    auto all = web_addresses();
    // Compares whole strings, so an extra trailing slash or query makes an address differ.
    return std::find(all.begin(), all.end(), url) != all.end();
}

const BuildSettings& build_settings() {
    static const BuildSettings s = make();
    return s;
}

}  // namespace platform

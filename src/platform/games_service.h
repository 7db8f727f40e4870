#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/build_settings.h"
#include "platform/canvas.h"
#include "platform/debug_log.h"
#include "platform/device.h"
#include "platform/input.h"

namespace platform {

// The games service, kept locally: login, leaderboards in the data folder, and a cloud file
// store whose one copy is a file in the data folder. Requests answer on a later frame with
// their id and a status (0 = done, negative = failed), as a real service would.
class GamesService {
  public:
    enum Status {
        ok = 0,
        not_available = -1,
        not_logged_in = -2,
        no_network = -3,
        refused = -4,       // a test asked for the next request to fail
        write_failed = -5,  // the data folder took no copy
        nothing_stored = -6,
    };
    static constexpr const char* kScoresFile = "leaderboards.ini";
    static constexpr const char* kCloudFile = "cloud_save.ini";
    static constexpr const char* kCloudDescriptionFile = "cloud_save_description.txt";

    // `stamp` names the copy kept aside of a damaged scores file.
    GamesService(const BuildSettings& settings, const Device& device, DebugLog& log,
                 std::filesystem::path data_dir, std::string stamp = "unknown");

    bool available() const { return available_; }
    bool logged_in() const { return logged_in_; }
    // A games_login answer; on status 0 the player is logged in from the answer's frame on,
    // and the answer's text is the player's name.
    int login();

    // Keeps the best score of each board.
    void post_score(std::string_view board, double score);
    std::optional<double> best_score(std::string_view board) const;
    // What to tell the player about a damaged scores file met at start; empty when whole.
    const std::string& damaged_notice() const { return damaged_notice_; }
    // An overlay listing the boards until tapped (or the back key).
    void show_leaderboards();
    bool leaderboards_showing() const { return showing_; }

    // Uploads a whole text as the cloud copy: a cloud_upload answer with the returned id.
    int upload(std::string text, std::string description);
    // Asks for the cloud copy: a cloud_sync answer with the id and, on status 0, the text.
    int sync();
    std::optional<std::string> cloud_text() const;
    std::optional<std::string> cloud_description() const;

    // What tests set.
    void set_available(bool a) { available_ = a; }
    void set_logged_in(bool l) { logged_in_ = l; }
    void fail_next_upload() { fail_upload_ = true; }
    void fail_next_sync() { fail_sync_ = true; }
    void set_answer_delay(int frames) { delay_ = frames < 1 ? 1 : frames; }
    int answer_delay() const { return delay_; }
    // The next successful sync answers with this text instead of the stored copy.
    void hand_back_text(std::string text) { hand_back_ = std::move(text); }

    // Frame hooks, called by Services.
    void tick();
    void take_events(std::vector<AsyncEvent>& out) { queue_.take_due(out); }
    bool take_touch(const InputSnapshot& in);
    void draw(Canvas& c) const;

  private:
    int refusal(bool& fail_flag) const;
    void load_scores(const std::string& stamp);
    void save_scores();

    const BuildSettings& settings_;
    const Device& device_;
    DebugLog& log_;
    std::filesystem::path dir_;
    bool available_;
    bool logged_in_ = false;
    bool showing_ = false;
    bool fail_upload_ = false;
    bool fail_sync_ = false;
    int delay_ = 2;
    int next_id_ = 1;
    std::optional<std::string> hand_back_;
    std::vector<std::pair<std::string, double>> scores_;  // first-post order
    bool scores_dirty_ = false;
    std::string damaged_notice_;   // for the player, when the scores file was damaged
    bool scores_refused_ = false;  // a damaged scores file could not be kept aside: never write it
    AsyncQueue queue_;
};

// A score as the overlay shows it: whole numbers plainly, others with two decimals.
std::string score_text(double v);

}  // namespace platform

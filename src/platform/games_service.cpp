/*
 * Plays the part of an online service with local files and a frame-driven queue. A request settles
 * its status when it is made; the callback posted with it does the work and may still change that
 * status. Scores live in memory: they are read once at construction, changed by posts, and written
 * by the next tick after a change. The leaderboard overlay lists the same scores and claims the
 * input while it shows.
 */
#include "platform/games_service.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/ini_store.h"

namespace platform {

namespace {
constexpr const char* kBestKey = "best";
}  // namespace

// 1200 gives 1200 and 12.5 gives 12.50; infinities and NaN give a dash. Whole numbers from 1e15 up
// take the two-decimal form.
std::string score_text(double v) {
    if (!std::isfinite(v)) return "-";
    if (v == std::floor(v) && std::abs(v) < 1e15) return fmt::format("{:.0f}", v);
    return fmt::format("{:.2f}", v);
}

GamesService::GamesService(const BuildSettings& settings, const Device& device, DebugLog& log,
                           std::filesystem::path data_dir, std::string stamp)
    : settings_(settings),
      device_(device),
      log_(log),
      dir_(std::move(data_dir)),
      available_(settings.games_service) {
    load_scores(stamp);
}

// Reads the test flag but leaves clearing it to the caller. The order decides which reason wins:
// with the network down, a request set to fail answers no_network.
int GamesService::refusal(bool& fail_flag) const {
    if (!available_) return not_available;
    if (!device_.network_up()) return no_network;
    if (fail_flag) return refused;
    return ok;
}

int GamesService::login() {
    int id = next_id_++;
    AsyncEvent ev;
    ev.type = AsyncEvent::Type::games_login;
    ev.id = id;
    bool never = false;
    ev.status = refusal(never);
    // The login takes effect here, not at the call: an upload requested in between gets
    // not_logged_in. The callback holds this, so the service must stay at its address while
    // answers wait.
    queue_.post(std::move(ev), delay_, [this](AsyncEvent& e) {
        if (e.status == ok) {
            logged_in_ = true;
            e.text = "Local player";
        }
        log_.write(e.status == ok ? "games service: logged in" : "games service: login failed");
    });
    return id;
}

void GamesService::load_scores(const std::string& stamp) {
    // Without a folder the scores last only as long as this object.
    if (dir_.empty()) return;
    const auto file = dir_ / kScoresFile;
    // A damaged file is kept as it is before the next scores replace it; what it still holds
    // counts.
    const KeptFile k = read_keeping_damaged(file, stamp);
    if (k.found == KeptFile::Found::damaged || k.found == KeptFile::Found::unreadable) {
        const std::string said =
            file.string() + " " + k.problem +
            (k.kept ? "; kept as " + k.aside.string()
                    : "; it could not be kept aside, so the scores will not be written");
        std::fprintf(stderr, "morvask: %s\n", said.c_str());
        log_.write(said);
        // Blocks save_scores, so the only copy of the damaged file is not overwritten.
        scores_refused_ = !k.kept;
        damaged_notice_ = k.kept
                              ? "The leaderboards file was damaged. A copy of it is kept as " +
                                    k.aside.filename().string() + "."
                              : "The leaderboards file is damaged and could not be copied, so new "
                                "scores are not written.";
    }
    IniStore s;
    // An unreadable file gives no text, so the boards start empty; a damaged one still gives the
    // entries that parse.
    s.set_text(k.text);
    // The store offers no listing, so the known boards are read; that is all the game posts.
    for (const Leaderboard& b : settings_.leaderboards)
        if (s.has(b.id, kBestKey)) scores_.push_back({b.id, s.read(b.id, kBestKey, 0)});
}

void GamesService::save_scores() {
    if (dir_.empty() || scores_refused_) return;
    IniStore s;
    // Opening reads the file first, so numbers under boards missing from scores_ are written back
    // with the rest.
    s.open(dir_ / kScoresFile);
    for (const auto& [board, best] : scores_) s.write(board, kBestKey, best);
    if (!s.close()) log_.write("games service: could not keep the scores");
}

void GamesService::post_score(std::string_view board, double score) {
    if (!available_ || !std::isfinite(score) || board.empty()) return;
    auto it = std::find_if(scores_.begin(), scores_.end(),
                           [&](const auto& p) { return p.first == board; });
    // A first score is kept whatever its size, even a negative one; later ones must be higher.
    // After 50, a post of 40 or 50 changes nothing and causes no write.
    if (it == scores_.end()) {
        scores_.push_back({std::string(board), score});
        scores_dirty_ = true;
    } else if (score > it->second) {
        it->second = score;
        scores_dirty_ = true;
    }
}

std::optional<double> GamesService::best_score(std::string_view board) const {
    for (const auto& [b, v] : scores_)
        if (b == board) return v;
    return std::nullopt;
}

void GamesService::show_leaderboards() {
    if (available_) showing_ = true;
}

int GamesService::upload(std::string text, std::string description) {
    int id = next_id_++;
    AsyncEvent ev;
    ev.type = AsyncEvent::Type::cloud_upload;
    ev.id = id;
    ev.status = refusal(fail_upload_);
    // The flag is spent by this request, even if another reason refused it.
    fail_upload_ = false;
    if (ev.status == ok && !logged_in_) ev.status = not_logged_in;
    queue_.post(
        std::move(ev), delay_,
        [this, text = std::move(text), description = std::move(description)](AsyncEvent& e) {
            // The description is written only once the text has landed; failure of either turns
            // the answer into write_failed.
            if (e.status == ok &&
                !(write_text_file_atomic(dir_ / kCloudFile, text) &&
                  write_text_file_atomic(dir_ / kCloudDescriptionFile, description)))
                e.status = write_failed;
            log_.write(fmt::format("cloud upload {}: status {}", e.id, e.status));
        });
    return id;
}

int GamesService::sync() {
    int id = next_id_++;
    AsyncEvent ev;
    ev.type = AsyncEvent::Type::cloud_sync;
    ev.id = id;
    ev.status = refusal(fail_sync_);
    fail_sync_ = false;
    if (ev.status == ok && !logged_in_) ev.status = not_logged_in;
    queue_.post(std::move(ev), delay_, [this](AsyncEvent& e) {
        if (e.status == ok) {
            // The test text serves one successful sync; a failed one leaves it waiting.
            if (hand_back_) {
                e.text = std::move(*hand_back_);
                hand_back_.reset();
            } else if (auto t = cloud_text()) {
                e.text = std::move(*t);
            } else {
                // A missing and an unreadable file both end here; an empty one is a success with
                // empty text.
                e.status = nothing_stored;
            }
        }
        log_.write(fmt::format("cloud sync {}: status {}", e.id, e.status));
    });
    return id;
}

std::optional<std::string> GamesService::cloud_text() const {
    if (dir_.empty()) return std::nullopt;
    return read_text_file(dir_ / kCloudFile);
}

std::optional<std::string> GamesService::cloud_description() const {
    if (dir_.empty()) return std::nullopt;
    return read_text_file(dir_ / kCloudDescriptionFile);
}

void GamesService::tick() {
    queue_.tick();
    // Scores are kept once per frame at most, however many were posted in it.
    if (scores_dirty_) {
        scores_dirty_ = false;
        save_scores();
    }
}

bool GamesService::take_touch(const InputSnapshot& in) {
    if (!showing_) return false;
    // Closes on release, not on press, so the closing release is itself claimed and does not reach
    // the game behind.
    if (in.released || in.back || in.secondary_released) showing_ = false;
    // The overlay covers the screen: the game sees none of the touches meant for it.
    return true;
}

void GamesService::draw(Canvas& c) const {
    if (!showing_) return;
    constexpr double kW = 360, kH = 640;
    c.rect(0, 0, kW, kH, 0x1A120C, 0.94, false);
    c.rect(16, 48, kW - 16, kH - 48, 0x5A8AA8, 1, true);
    TextDraw t;
    t.font = FontId::fnt_large;
    t.halign = HAlign::center;
    t.x = kW / 2;
    t.y = 64;
    t.text = "Leaderboards";
    draw_text_outlined(c, t);

    double y = 120;
    auto row = [&](const std::string& title, std::optional<double> best) {
        TextDraw l;
        l.font = FontId::fnt_small;
        l.x = 32;
        l.y = y;
        l.text = title;
        draw_text_outlined(c, l);
        // The same text record is reused for the score, right-aligned at x 328 on the title's
        // line. Rows step by 40: 120, then 160.
        l.halign = HAlign::right;
        l.x = kW - 32;
        l.text = best ? score_text(*best) : "-";
        l.colour = 0x60E0FF;
        draw_text_outlined(c, l);
        y += 40;
    };
    for (const Leaderboard& b : settings_.leaderboards) row(b.title, best_score(b.id));
    // Boards posted but absent from the settings follow, with their id as title.
    for (const auto& entry : scores_) {
        const auto& board = entry.first;
        bool known = std::any_of(settings_.leaderboards.begin(), settings_.leaderboards.end(),
                                 [&](const Leaderboard& b) { return b.id == board; });
        if (!known) row(board, entry.second);
    }
    TextDraw hint;
    hint.font = FontId::fnt_small;
    hint.halign = HAlign::center;
    hint.valign = VAlign::bottom;
    hint.x = kW / 2;
    hint.y = kH - 64;
    hint.text = "Tap to close";
    draw_text_outlined(c, hint);
}

}  // namespace platform

/*
 * Turns the text of a play script into pointer and key input, frame by frame. Parsing checks each
 * line against a table of verbs and stops at the first bad one; good actions are sorted by frame.
 * The player then walks that sorted list with a cursor that only moves forward, carrying the
 * pointer's position, whether it is down and when it is due up from one frame to the next. Frames
 * must therefore be asked for in rising order.
 */
#include "platform/script.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <sstream>

namespace platform {

namespace {

// The whole word must be used up, so "12px" fails instead of passing as 12.
bool to_number(const std::string& s, double& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool to_int(const std::string& s, int& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

struct Verb {
    const char* name;
    ScriptAction::Kind kind;
    int args;  // 2 = x y, 3 = x y frames, 1 = file, 0 = none
};
constexpr Verb kVerbs[] = {
    {"tap", ScriptAction::Kind::tap, 2},
    {"press", ScriptAction::Kind::press, 2},
    {"release", ScriptAction::Kind::release, 2},
    {"hold", ScriptAction::Kind::hold, 3},
    {"rtap", ScriptAction::Kind::rtap, 2},
    {"back", ScriptAction::Kind::back, 0},
    {"screenshot", ScriptAction::Kind::screenshot, 1},
    {"quit", ScriptAction::Kind::quit, 0},
};

}  // namespace

ScriptResult parse_script(const std::string& text) {
    ScriptResult result;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty() || w[0][0] == '#') continue;
        // Clears what was parsed so far, so a failed script yields an error and no actions.
        auto fail = [&](const char* why) {
            result.actions.clear();
            result.error = fmt::format("script line {}: {}: \"{}\"", number, why, line);
            return result;
        };
        ScriptAction a;
        if (!to_int(w[0], a.frame) || a.frame < 1) return fail("the frame must be a number from 1");
        if (w.size() < 2) return fail("missing action");
        const Verb* verb = nullptr;
        for (const Verb& v : kVerbs)
            if (w[1] == v.name) verb = &v;
        if (!verb) return fail("unknown action");
        a.kind = verb->kind;
        // Counts the frame and the verb too: "10 hold 5 6 30" has 2 + 3 words. The indexing of w
        // below relies on this check.
        if (int(w.size()) != 2 + verb->args) return fail("wrong number of arguments");
        if (verb->args >= 2 && (!to_number(w[2], a.x) || !to_number(w[3], a.y)))
            return fail("coordinates must be numbers");
        if (verb->args == 3 && (!to_int(w[4], a.frames) || a.frames < 1))
            return fail("hold needs a frame count from 1");
        if (verb->args == 1) a.file = w[2];
        result.actions.push_back(a);
    }
    // Actions on one frame keep their script order, which the player applies in turn.
    std::stable_sort(
        result.actions.begin(), result.actions.end(),
        [](const ScriptAction& a, const ScriptAction& b) { return a.frame < b.frame; });
    return result;
}

ScriptPlayer::ScriptPlayer(std::vector<ScriptAction> actions) : actions_(std::move(actions)) {}

int ScriptPlayer::last_frame() const {
    int last = 0;
    // A hold at 10 for 30 frames ends at 40, the frame that reports its release; a tap at 10 ends
    // at 11.
    for (const auto& a : actions_)
        last = std::max(last, a.frame + (a.kind == ScriptAction::Kind::hold ? a.frames : 1));
    return last;
}

ScriptPlayer::FrameInput ScriptPlayer::at(int frame) {
    FrameInput f;
    // Runs before this frame's actions, so a press due now still registers and leaves the pointer
    // down.
    if (down_ && release_at_ == frame) {
        f.released = true;
        down_ = false;
        release_at_ = -1;
    }
    for (; next_ < actions_.size() && actions_[next_].frame <= frame; ++next_) {
        const ScriptAction& a = actions_[next_];
        // Actions on skipped frames are passed over without effect.
        if (a.frame < frame) continue;
        using K = ScriptAction::Kind;
        switch (a.kind) {
            case K::tap:
            case K::press:
            case K::hold:
                x_ = a.x;
                y_ = a.y;
                f.pressed = true;
                down_ = true;
                // A tap at 10 is released at 11; a press waits for its own release. Each replaces
                // any release still pending.
                release_at_ = a.kind == K::tap    ? frame + 1
                              : a.kind == K::hold ? frame + a.frames
                                                  : -1;
                break;
            case K::release:
                x_ = a.x;
                y_ = a.y;
                if (down_) f.released = true;
                down_ = false;
                release_at_ = -1;
                break;
            case K::rtap:
                x_ = a.x;
                y_ = a.y;
                f.secondary = true;
                break;
            case K::back:
                f.back = true;
                break;
            case K::screenshot:
                f.screenshots.push_back(a.file);
                break;
            case K::quit:
                f.quit = true;
                break;
        }
    }
    // Taken last, so it is true on the press frame and false on the release frame.
    f.held = down_;
    f.x = x_;
    f.y = y_;
    return f;
}

}  // namespace platform

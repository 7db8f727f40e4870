#pragma once
#include <optional>
#include <string>
#include <vector>

namespace platform {

// One line of a play script: `FRAME ACTION ARGS`.
struct ScriptAction {
    enum class Kind { tap, press, release, hold, rtap, back, screenshot, quit };
    int frame = 0;  // frames count from 1, the first frame run
    Kind kind = Kind::tap;
    double x = 0;
    double y = 0;
    int frames = 0;    // for hold
    std::string file;  // for screenshot
};

struct ScriptResult {
    std::vector<ScriptAction> actions;  // sorted by frame, stable
    std::string error;                  // names the first malformed line; empty when fine
};

ScriptResult parse_script(const std::string& text);

// Turns a script into per-frame input.
class ScriptPlayer {
  public:
    explicit ScriptPlayer(std::vector<ScriptAction> actions);

    struct FrameInput {
        bool pressed = false, held = false, released = false;
        double x = 0, y = 0;
        bool secondary = false, back = false, quit = false;
        std::vector<std::string> screenshots;
    };
    // The input for the given frame (1-based); call once per frame in order.
    FrameInput at(int frame);
    int last_frame() const;

  private:
    std::vector<ScriptAction> actions_;
    size_t next_ = 0;
    bool down_ = false;
    int release_at_ = -1;
    double x_ = 0, y_ = 0;
};

}  // namespace platform

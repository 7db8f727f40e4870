#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/debug_log.h"

namespace platform {

// Named music tracks with gains and timed linear fades. The game ships no recordings: the
// desktop output plays a short loop synthesized for each track. A headless game, or a machine
// without a sound device, keeps the same state silently, so tests read the gains.
class Audio {
  public:
    Audio(bool headless, DebugLog& log);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Starts the track from its beginning (again, if it was playing). False for a name that
    // is not one of the game's tracks.
    bool play(std::string_view track, bool loop);
    void stop(std::string_view track);
    bool playing(std::string_view track) const;
    // The gain (0 to 1) now, or reached linearly over `ms` milliseconds of frames. A track's
    // gain is kept whether or not it plays. New tracks start at 1.
    void set_gain(std::string_view track, double gain, int ms = 0);
    double gain(std::string_view track) const;
    bool fading(std::string_view track) const;

    // One frame, 1000/30 ms: fades move on and a track played once ends after its length.
    void tick();

    // True when a sound device is open and playing.
    bool has_output() const;
    static const std::vector<std::string>& track_names();
    static double track_seconds(std::string_view track);

  private:
    struct Track {
        bool playing = false;
        bool loop = false;
        double gain = 1;
        double fade_from = 1;
        double fade_to = 1;
        double fade_ms = 0;
        int fade_frames = 0;
        long long played_frames = 0;
    };
    class Output;

    Track* find(std::string_view track);
    const Track* find(std::string_view track) const;
    void push(const std::string& name, const Track& t, bool restart);

    DebugLog& log_;
    std::map<std::string, Track, std::less<>> tracks_;
    std::unique_ptr<Output> out_;
};

// The loop of a track as mono samples at `rate` Hz, from -1 to 1; empty for an unknown name.
std::vector<float> synthesize_track(std::string_view track, int rate);

}  // namespace platform

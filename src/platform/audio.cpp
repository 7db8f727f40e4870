/*
 * Turns a small table of chord songs into sample loops and plays them through SDL, while the game
 * thread keeps its own state for each track. Play, stop and gain calls change that state first and
 * then push it to the matching voice; tick() moves fades and one-shot endings on and pushes what
 * changed. The SDL callback reads the pushed atomics and keeps the playback position to itself.
 * Nothing flows back from it, so the game state is the same with or without a device.
 */
#include "platform/audio.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

namespace platform {
namespace {

constexpr double kFrameMs = 1000.0 / 30.0;
constexpr int kRate = 44100;
constexpr double kTau = 6.283185307179586;

// A loop of bars, one chord each: a soft pad, a bass on beats one and three, and a plucked
// arpeggio in eighths over the chord.
struct Song {
    const char* name;
    double bpm;
    std::vector<std::array<int, 3>> chords;  // MIDI notes
    // Needs an entry for each chord, because synthesis indexes both lists by the same bar number.
    std::vector<int> bass;                   // MIDI note per bar
    std::array<int, 8> arp;                  // chord tone per eighth; 3 = root an octave up
    int arp_shift;                           // semitones above the chord
    double arp_decay;                        // seconds
};

const std::vector<Song>& songs() {
    static const std::vector<Song> s = {
        // A minor, calm: Am F C G.
        {"snd_music",
         92,
         {{57, 60, 64}, {53, 57, 60}, {55, 60, 64}, {55, 59, 62}},
         {45, 41, 48, 43},
         {0, 1, 2, 1, 3, 2, 1, 2},
         12,
         0.35},
        // D dorian, a little livelier: Dm G C Am.
        {"snd_music2",
         104,
         {{57, 62, 65}, {55, 59, 62}, {55, 60, 64}, {57, 60, 64}},
         {38, 43, 48, 45},
         {0, 2, 1, 2, 3, 2, 1, 0},
         12,
         0.25},
    };
    return s;
}

const Song* song(std::string_view name) {
    for (const Song& s : songs())
        if (name == s.name) return &s;
    return nullptr;
}

double midi_hz(int note) {
    // Note 69 is 440 Hz and 12 notes double the pitch, so note 57 gives 220 Hz.
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

double triangle(double phase) {
    double t = phase - std::floor(phase);
    // Peaks at 1 on whole phases and reaches -1 halfway between: t = 0 gives 4 * 0.5 - 1 = 1, t =
    // 0.5 gives -1.
    return 4 * std::abs(t - 0.5) - 1;
}

// Adds a note; its tail wraps to the start so the loop joins without a click.
template <class Wave, class Env>
void add_note(std::vector<float>& buf, int rate, double start_s, double len_s, Wave wave, Env env) {
    // The buffer must not be empty, since its size is the divisor of the wrap below.
    const size_t n = buf.size();
    const size_t first = size_t(start_s * rate);
    const size_t count = size_t(len_s * rate);
    for (size_t i = 0; i < count; ++i) {
        double t = double(i) / rate;
        buf[(first + i) % n] += float(wave(t) * env(t));
    }
}

double seconds_of(const Song& s) {
    // Four beats to a bar: 4 bars at 92 bpm last 4 * 4 * 60 / 92, about 10.43 seconds.
    return double(s.chords.size()) * 4 * 60.0 / s.bpm;
}

}  // namespace

std::vector<float> synthesize_track(std::string_view track, int rate) {
    const Song* s = song(track);
    // A rate of zero would make an empty buffer, which add_note cannot wrap around.
    if (!s || rate <= 0) return {};
    const double beat = 60.0 / s->bpm, bar = 4 * beat;
    std::vector<float> buf(size_t(seconds_of(*s) * rate), 0.0f);
    for (size_t b = 0; b < s->chords.size(); ++b) {
        const double t0 = double(b) * bar;
        // Pad: slow swell and fade across the bar.
        for (int note : s->chords[b]) {
            double hz = midi_hz(note);
            // The pad runs 0.4 seconds past its bar, so its release overlaps the swell of the next
            // chord and the harmony has no gap.
            add_note(
                buf, rate, t0, bar + 0.4,
                [hz](double t) {
                    return std::sin(kTau * hz * t) + 0.3 * std::sin(kTau * 2 * hz * t);
                },
                [bar](double t) {
                    double a = std::min(1.0, t / 0.35);
                    double r = t < bar ? 1.0 : std::max(0.0, 1 - (t - bar) / 0.4);
                    return 0.045 * a * r;
                });
        }
        // Bass on beats one and three.
        for (int half = 0; half < 2; ++half) {
            double hz = midi_hz(s->bass[b]);
            add_note(
                buf, rate, t0 + half * 2 * beat, 2 * beat,
                [hz](double t) {
                    return std::sin(kTau * hz * t) + 0.2 * std::sin(kTau * 2 * hz * t);
                },
                [beat](double t) {
                    double a = std::min(1.0, t / 0.01);
                    // After two beats at 92 bpm the exponential is still near 16 percent, so the
                    // last 0.05 seconds ramp to zero to avoid a click.
                    double fade = std::min(1.0, (2 * beat - t) / 0.05);
                    return 0.16 * a * std::exp(-t / 0.7) * fade;
                });
        }
        // Arpeggio in eighths.
        for (int e = 0; e < 8; ++e) {
            int idx = s->arp[e];
            // Index 3 is not a chord element but the root raised by 12. Over the chord 57, 60, 64
            // with a shift of 12 it gives 57 + 12 + 12 = 81, which is 880 Hz.
            int note = (idx == 3 ? s->chords[b][0] + 12 : s->chords[b][idx]) + s->arp_shift;
            double hz = midi_hz(note), decay = s->arp_decay;
            // Five decay times bring the pluck below 1 percent of its peak before it is cut. It
            // outlasts the eighth note, so plucks ring into each other.
            add_note(
                buf, rate, t0 + e * beat / 2, decay * 5,
                [hz](double t) { return triangle(hz * t); },
                [decay](double t) {
                    double a = std::min(1.0, t / 0.004);
                    return 0.07 * a * std::exp(-t / decay);
                });
        }
    }
    // Overlapping notes add up to an unknown peak, so the whole loop is scaled to make its loudest
    // sample 0.8. A silent buffer is left alone to avoid dividing by zero.
    float peak = 0;
    for (float v : buf) peak = std::max(peak, std::abs(v));
    if (peak > 0)
        for (float& v : buf) v *= 0.8f / peak;
    return buf;
}

// SDL output: one voice per track, mixed in SDL's audio thread. The game thread only writes
// atomics, so neither side ever waits for the other.
class Audio::Output {
  public:
    static std::unique_ptr<Output> open(DebugLog& log) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            log.write(std::string("no sound: ") + SDL_GetError());
            return nullptr;
        }
        // Made only after the subsystem has started, because the destructor always quits it; each
        // later return is then balanced.
        auto out = std::unique_ptr<Output>(new Output);
        // Voices follow the order of track_names(), which set() relies on to find them. They must
        // all exist before the device starts, as the callback walks this vector without a lock.
        for (const std::string& name : track_names()) {
            auto v = std::make_unique<Voice>();
            v->samples = synthesize_track(name, kRate);
            out->voices_.push_back(std::move(v));
        }
        SDL_AudioSpec want{}, have{};
        want.freq = kRate;
        want.format = AUDIO_F32SYS;
        want.channels = 1;
        want.samples = 1024;
        want.callback = &Output::mix;
        want.userdata = out.get();
        // Allowing no changes makes SDL convert to the device's own format, so mix() can count on
        // mono floats at kRate.
        out->dev_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (out->dev_ == 0) {
            log.write(std::string("no sound device: ") + SDL_GetError());
            return nullptr;  // the destructor gives the subsystem back
        }
        // SDL opens devices paused; the callback starts running from here.
        SDL_PauseAudioDevice(out->dev_, 0);
        return out;
    }

    ~Output() {
        // Closing the device ends the callback before the voices it reads are destroyed.
        if (dev_ != 0) SDL_CloseAudioDevice(dev_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void set(const std::string& name, const Track& t, bool restart) {
        const auto& names = track_names();
        auto it = std::find(names.begin(), names.end(), name);
        if (it == names.end()) return;
        Voice& v = *voices_[size_t(it - names.begin())];
        v.gain.store(float(t.gain));
        v.loop.store(t.loop);
        // A counter needs no reset by the audio thread, and several restarts between two callbacks
        // simply become one rewind.
        if (restart) v.restarts.fetch_add(1);
        // Stored last: mix() reads this before gain and loop, so a start it sees comes with their
        // new values.
        v.playing.store(t.playing);
    }

  private:
    struct Voice {
        std::vector<float> samples;
        std::atomic<bool> playing{false};
        std::atomic<bool> loop{false};
        std::atomic<float> gain{1};
        std::atomic<int> restarts{0};
        // Owned by the audio thread.
        size_t pos = 0;
        int seen_restarts = 0;
        // Set when a track played once runs out; it keeps the voice silent until the next restart,
        // even while the game thread still says playing.
        bool done = false;
        // The smoothed gain. It falls back to 0 while the voice is silent, so the next start rises
        // from nothing instead of jumping in.
        float level = 0;
    };

    Output() = default;

    static void mix(void* self, Uint8* stream, int bytes) {
        auto* out = static_cast<Output*>(self);
        float* dst = reinterpret_cast<float*>(stream);
        const int n = bytes / int(sizeof(float));
        // SDL does not clear the buffer, and the voices are added onto it.
        std::fill(dst, dst + n, 0.0f);
        for (auto& vp : out->voices_) {
            Voice& v = *vp;
            int r = v.restarts.load();
            if (r != v.seen_restarts) {
                v.seen_restarts = r;
                v.pos = 0;
                v.done = false;
            }
            if (!v.playing.load() || v.done || v.samples.empty()) {
                v.level = 0;
                continue;
            }
            // Read once per callback, so with 1024 samples at 44100 Hz a new gain takes effect in
            // steps of about 23 ms. The glide below covers some 63 percent of the gap in 333
            // samples, about 7.6 ms.
            const float target = v.gain.load();
            const bool loop = v.loop.load();
            for (int i = 0; i < n; ++i) {
                // Glide to the gain over a few milliseconds: per-frame steps would buzz.
                v.level += (target - v.level) * 0.003f;
                dst[i] += v.samples[v.pos] * v.level;
                if (++v.pos >= v.samples.size()) {
                    v.pos = 0;
                    if (!loop) {
                        v.done = true;
                        break;
                    }
                }
            }
        }
    }

    SDL_AudioDeviceID dev_ = 0;
    std::vector<std::unique_ptr<Voice>> voices_;
};

Audio::Audio(bool headless, DebugLog& log) : log_(log) {
    // Every known track gets its entry here, and later lookups go through find(), which adds none,
    // so an unknown name stays unknown.
    for (const std::string& name : track_names()) tracks_[name] = Track{};
    if (!headless) out_ = Output::open(log_);
}

// Defined here because deleting the output needs the complete Output type, which the header only
// declares.
Audio::~Audio() = default;

const std::vector<std::string>& Audio::track_names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const Song& s : songs()) n.push_back(s.name);
        return n;
    }();
    return names;
}

double Audio::track_seconds(std::string_view track) {
    const Song* s = song(track);
    return s ? seconds_of(*s) : 0;
}

Audio::Track* Audio::find(std::string_view track) {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? nullptr : &it->second;
}

const Audio::Track* Audio::find(std::string_view track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? nullptr : &it->second;
}

void Audio::push(const std::string& name, const Track& t, bool restart) {
    if (out_) out_->set(name, t, restart);
}

bool Audio::play(std::string_view track, bool loop) {
    Track* t = find(track);
    if (!t) {
        log_.write("no such sound: " + std::string(track));
        return false;
    }
    t->playing = true;
    t->loop = loop;
    t->played_frames = 0;
    // Only play() asks for a restart; the other pushes leave the playback position where it is.
    push(std::string(track), *t, true);
    return true;
}

void Audio::stop(std::string_view track) {
    if (Track* t = find(track)) {
        // The gain and a running fade are left as they are, so tick() still carries the fade to
        // its end.
        t->playing = false;
        push(std::string(track), *t, false);
    }
}

bool Audio::playing(std::string_view track) const {
    const Track* t = find(track);
    return t && t->playing;
}

void Audio::set_gain(std::string_view track, double gain, int ms) {
    Track* t = find(track);
    // A NaN would pass through the clamp unchanged and stay in the gain, so non-finite values are
    // refused.
    if (!t || !std::isfinite(gain)) return;
    gain = std::clamp(gain, 0.0, 1.0);
    if (ms <= 0) {
        t->gain = gain;
        // Zero means no fade, so setting a gain at once also cancels a fade in progress.
        t->fade_ms = 0;
    } else {
        // Starting from the gain of this moment lets a new fade replace a running one without a
        // jump.
        t->fade_from = t->gain;
        t->fade_to = gain;
        t->fade_ms = ms;
        t->fade_frames = 0;
    }
    push(std::string(track), *t, false);
}

double Audio::gain(std::string_view track) const {
    const Track* t = find(track);
    return t ? t->gain : 0;
}

bool Audio::fading(std::string_view track) const {
    const Track* t = find(track);
    return t && t->fade_ms > 0;
}

void Audio::tick() {
    for (auto& [name, t] : tracks_) {
        bool changed = false;
        if (t.fade_ms > 0) {
            ++t.fade_frames;
            // From the frame count, so the fade lands on its values without drift.
            double done = std::min(1.0, t.fade_frames * 1000.0 / (30.0 * t.fade_ms));
            // Fading 1 to 0 over 500 ms, frame 3 has done = 3000 / 15000 = 0.2 and gain 0.8; at
            // frame 15 the target is assigned exactly.
            t.gain = done >= 1 ? t.fade_to : t.fade_from + (t.fade_to - t.fade_from) * done;
            if (done >= 1) t.fade_ms = 0;
            changed = true;
        }
        if (t.playing) {
            ++t.played_frames;
            // The end is worked out from frames, not from the audio thread. A 10.43 second track
            // played once stops on frame 314, the first whose time reaches its length.
            if (!t.loop && t.played_frames * kFrameMs >= track_seconds(name) * 1000.0) {
                t.playing = false;
                changed = true;
            }
        }
        if (changed) push(name, t, false);
    }
}

bool Audio::has_output() const {
    return out_ != nullptr;
}

}  // namespace platform

#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Where a real clock reads the time; tests put in their own.
class TimeSource {
  public:
    virtual ~TimeSource() = default;
    virtual double utc_seconds() = 0;           // zone-free seconds since 1970-01-01 UTC
    virtual double utc_offset(double utc) = 0;  // local minus UTC at that moment, in seconds
};

// The device clock.
//
// The date-time value counts days, with the time of day as the fraction, from 1970-01-01
// 00:00 of the device's local time (so 0.75 is 18:00 local on that day). Weekday, hour and
// minute are local too.
//
// Underneath runs a zone-free timeline (UTC seconds); local time is that plus the UTC offset
// in force. Time away is measured on that timeline: span_since() turns a stored date-time
// value back into zone-free time with the offset that was in force when the value was read,
// so a daylight-saving or time-zone change between then and now never counts as time, and a
// clock set back gives zero, never a negative span. The clock remembers every offset it has
// seen in this run; remember_zone_in() also keeps the last one on disk, so a change while the
// game was closed is recognised on the next launch.
//
// A pinned clock (tests, scripts, --clock) stands still except where it is set or advanced;
// tick_frame() moves it on by one frame, 1/30 s.
class Clock {
  public:
    // The device's own clock.
    Clock();
    explicit Clock(std::unique_ptr<TimeSource> source);
    // A clock pinned at a date-time value, with a UTC offset of 0 until told otherwise.
    explicit Clock(double pinned_days);
    ~Clock();

    double now_days() const;
    double now_seconds() const { return now_days() * 86400.0; }
    int weekday() const;  // 0 = Sunday .. 6 = Saturday
    int hour() const;
    int minute() const;
    int second() const;

    // Setting or advancing pins the clock. set_from_text takes "YYYY-MM-DDTHH:MM:SS" in
    // local time and leaves the clock alone (returning false) when the text is not a date.
    void set(double days);
    bool set_from_text(std::string_view text);
    void advance(double seconds);
    bool pinned() const { return pinned_; }

    // Once per frame: a pinned clock moves on by 1/30 s; the real one looks for a change of
    // its UTC offset about once a second.
    void tick_frame();

    // Local minus UTC, in seconds. Setting it on a pinned clock is a zone or daylight-saving
    // change at this moment: local time jumps, zone-free time does not.
    double utc_offset() const { return offset_; }
    void set_utc_offset(double seconds);

    // Zone-free seconds of now, and of a local date-time value read from this clock earlier.
    double zone_free_seconds() const;
    double zone_free_seconds_of(double days) const;
    // Seconds from an earlier date-time value (days, or days x 86400) to now, as described
    // above: zone changes never count, a clock set back gives 0.
    double span_since(double then_days) const;
    double span_since_seconds(double then_seconds) const {
        return span_since(then_seconds / 86400.0);
    }

    // Reads the offset the last run saw from this file and keeps it there from now on.
    void remember_zone_in(const std::filesystem::path& file);

    // "YYYY-MM-DDTHH:MM:SS" to days; false when it is not a valid date and time.
    static bool parse_text(std::string_view text, double& days);
    // A date-time value as "YYYYMMDD-HHMMSS", for file names.
    static std::string stamp(double days);

  private:
    struct Period {
        double from_utc;  // zone-free second this offset took effect
        double offset;
    };
    double local_seconds() const;
    void note_offset(double utc, double offset);
    void save_zone() const;

    std::unique_ptr<TimeSource> source_;
    bool pinned_ = false;
    double pinned_days_ = 0;   // the value last set
    double pinned_extra_ = 0;  // seconds advanced since, and offset jumps
    long long frames_ = 0;     // frames ticked since
    double offset_ = 0;
    std::vector<Period> periods_;  // oldest first; the first reaches back without limit
    int poll_countdown_ = 0;
    std::filesystem::path zone_file_;
};

}  // namespace platform

/*
 * Turns a raw UTC reading, or a pinned day value, into local date-time values, and measures spans
 * that ignore offset changes. local_seconds() feeds the weekday, hour, minute and second getters,
 * while periods_ records which offset held from which UTC second, so that zone_free_seconds_of()
 * can undo it later. tick_frame() and set_utc_offset() extend that record through note_offset(),
 * and remember_zone_in() puts the last run's offset in front of it. Once set() has pinned the
 * clock, source_ is no longer consulted.
 */
#include "platform/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

#include <fmt/format.h>

#include "platform/ini_store.h"

namespace platform {
namespace {

class SystemTime : public TimeSource {
  public:
    double utc_seconds() override {
        using namespace std::chrono;
        return duration<double>(system_clock::now().time_since_epoch()).count();
    }
    double utc_offset(double utc) override {
        // The zone may have been changed under us; tzset() reads it again.
        ::tzset();
        // Floor, not truncation: a moment before 1970 such as -0.5 belongs to second -1.
        std::time_t t = std::time_t(std::floor(utc));
        std::tm tm{};
        if (!::localtime_r(&t, &tm)) return 0;
        return double(tm.tm_gmtoff);
    }
};

// Days from 1970-01-01 of a proleptic Gregorian date.
long long days_from_civil(long long y, unsigned m, unsigned d) {
    // Years run from March to February here, so the leap day comes last and one formula fits the
    // month lengths. 1970-01-01 becomes year 1969, month 10: era 4, yoe 369, doy 306, doe 135080,
    // and 4 * 146097 + 135080 - 719468 = 0.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + (long long)doe - 719468;
}

// The proleptic Gregorian date of a day count from 1970-01-01.
void civil_from_days(long long z, long long& y, unsigned& m, unsigned& d) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    // Takes out the leap days passed so far before dividing by 365. On the last day of an era, doe
    // 146096, this gives (146096 - 100 + 4 - 1) / 365 = 399, where a plain division would give
    // 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = (long long)yoe + era * 400 + (m <= 2);
}

bool leap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int days_in_month(int y, int m) {
    static const int n[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && leap(y) ? 29 : n[m - 1];
}

// Does no bounds check: the caller must know that at + count lies within s.
bool digits(std::string_view s, size_t at, size_t count, int& out) {
    out = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}

constexpr int kPollFrames = 30;
constexpr const char* kZoneSection = "zone";
constexpr const char* kZoneKey = "offset";

}  // namespace

Clock::Clock() : Clock(std::make_unique<SystemTime>()) {}

Clock::Clock(std::unique_ptr<TimeSource> source) : source_(std::move(source)) {
    double utc = source_ ? source_->utc_seconds() : 0;
    offset_ = source_ ? source_->utc_offset(utc) : 0;
    // Starting at minus infinity lets a value from before this run still find an offset.
    periods_.push_back({-std::numeric_limits<double>::infinity(), offset_});
}

Clock::Clock(double pinned_days) {
    periods_.push_back({-std::numeric_limits<double>::infinity(), 0});
    set(pinned_days);
    // set() ignores a NaN or infinite value; the clock must be pinned even then, at day 0, as it
    // has no source to read.
    pinned_ = true;
}

Clock::~Clock() = default;

double Clock::local_seconds() const {
    // Frames are counted whole and divided here, so 90 ticks make exactly 3 seconds with no
    // rounding error piling up.
    if (pinned_) return pinned_days_ * 86400.0 + pinned_extra_ + double(frames_) / 30.0;
    return source_->utc_seconds() + offset_;
}

// A pinned value is kept in days instead of going through seconds and back, so what was set reads
// back unchanged.
double Clock::now_days() const {
    if (pinned_) return pinned_days_ + (pinned_extra_ + double(frames_) / 30.0) / 86400.0;
    return local_seconds() / 86400.0;
}

int Clock::weekday() const {
    long long day = (long long)std::floor(local_seconds() / 86400.0);
    // 1970-01-01 was a Thursday.
    return int(((day + 4) % 7 + 7) % 7);
}

// The floor keeps the remainder positive before 1970: -3600 s gives 82800, hour 23. The min()
// catches a tiny negative time whose remainder rounds up to a full 86400.
int Clock::hour() const {
    double s = local_seconds();
    double in_day = s - std::floor(s / 86400.0) * 86400.0;
    return std::min(23, int(in_day / 3600.0));
}

int Clock::minute() const {
    double s = local_seconds();
    double in_hour = s - std::floor(s / 3600.0) * 3600.0;
    return std::min(59, int(in_hour / 60.0));
}

int Clock::second() const {
    double s = local_seconds();
    double in_minute = s - std::floor(s / 60.0) * 60.0;
    return std::min(59, int(in_minute));
}

void Clock::set(double days) {
    if (!std::isfinite(days)) return;
    pinned_ = true;
    pinned_days_ = days;
    pinned_extra_ = 0;
    frames_ = 0;
}

bool Clock::parse_text(std::string_view t, double& days) {
    if (t.size() != 19 || t[4] != '-' || t[7] != '-' || (t[10] != 'T' && t[10] != ' ') ||
        t[13] != ':' || t[16] != ':')
        return false;
    int y, mo, d, h, mi, s;
    if (!digits(t, 0, 4, y) || !digits(t, 5, 2, mo) || !digits(t, 8, 2, d) ||
        !digits(t, 11, 2, h) || !digits(t, 14, 2, mi) || !digits(t, 17, 2, s))
        return false;
    // The month is tested before days_in_month() uses it as an index. A leap second, :60, is
    // refused.
    if (mo < 1 || mo > 12 || d < 1 || d > days_in_month(y, mo) || h > 23 || mi > 59 || s > 59)
        return false;
    days =
        double(days_from_civil(y, unsigned(mo), unsigned(d))) + (h * 3600 + mi * 60 + s) / 86400.0;
    return true;
}

std::string Clock::stamp(double days) {
    // Far outside any real clock the stamp is of no use; keep the arithmetic in range.
    if (!std::isfinite(days) || std::fabs(days) > 1e8) days = 0;
    const long long whole = (long long)std::floor(days);
    // Rounding may reach a full 86400, which the next lines carry into the day: 0.999999 gives
    // 19700102-000000, not an hour of 24.
    long long secs = std::llround((days - double(whole)) * 86400.0);
    long long day = whole + secs / 86400;
    secs %= 86400;
    long long y;
    unsigned m, d;
    civil_from_days(day, y, m, d);
    return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", y, m, d, secs / 3600, secs / 60 % 60,
                       secs % 60);
}

bool Clock::set_from_text(std::string_view text) {
    double days = 0;
    if (!parse_text(text, days)) return false;
    set(days);
    return true;
}

void Clock::advance(double seconds) {
    if (!std::isfinite(seconds)) return;
    // A running clock is frozen at its present time first; set() clears pinned_extra_, so it has
    // to come before the addition.
    if (!pinned_) set(now_days());
    pinned_extra_ += seconds;
}

void Clock::tick_frame() {
    if (pinned_) {
        ++frames_;
        return;
    }
    // The countdown starts at 0, so the first tick checks at once and later checks come every 30
    // ticks.
    if (--poll_countdown_ > 0) return;
    poll_countdown_ = kPollFrames;
    double utc = source_->utc_seconds();
    double off = source_->utc_offset(utc);
    if (off != offset_) {
        note_offset(utc, off);
        save_zone();
    }
}

void Clock::set_utc_offset(double seconds) {
    if (!pinned_ || !std::isfinite(seconds) || seconds == offset_) return;
    // Read before anything changes: the new period starts at this moment. Adding the same
    // difference to pinned_extra_ and the offset then leaves zone-free time where it was.
    double utc = zone_free_seconds();
    pinned_extra_ += seconds - offset_;
    note_offset(utc, seconds);
}

void Clock::note_offset(double utc, double offset) {
    offset_ = offset;
    periods_.push_back({utc, offset});
}

double Clock::zone_free_seconds() const {
    return local_seconds() - offset_;
}

double Clock::zone_free_seconds_of(double days) const {
    const double local = days * 86400.0;
    const double now = zone_free_seconds();
    // A stamp lies in the past, inside the period whose offset it was read with. A local time
    // that a change made ambiguous takes the later reading, which gives the shorter span.
    for (size_t i = periods_.size(); i-- > 0;) {
        // Newest period first. If the offset falls from 7200 to 3600 at second U, local U + 5400
        // reads as U + 1800 under the new offset and U - 1800 under the old; the first wins unless
        // it is still ahead of now.
        double utc = local - periods_[i].offset;
        double end = i + 1 < periods_.size() ? periods_[i + 1].from_utc : now;
        if (utc >= periods_[i].from_utc && utc <= end && utc <= now) return utc;
    }
    // No period contains the value, as with a local time skipped by a forward jump. Take the
    // newest offset that does not put it in the future.
    for (size_t i = periods_.size(); i-- > 0;) {
        double utc = local - periods_[i].offset;
        if (utc <= now) return utc;
    }
    // Ahead of now under every known offset; span_since() turns the negative span into 0.
    return local - periods_.front().offset;
}

double Clock::span_since(double then_days) const {
    if (!std::isfinite(then_days)) return 0;
    double span = zone_free_seconds() - zone_free_seconds_of(then_days);
    return span > 0 ? span : 0;
}

void Clock::remember_zone_in(const std::filesystem::path& file) {
    zone_file_ = file;
    IniStore s;
    s.set_text(read_keeping_damaged(file, stamp(now_days())).text);
    if (s.has(kZoneSection, kZoneKey)) {
        double before = s.read(kZoneSection, kZoneKey, offset_);
        // Everything before this run was read under the offset the last run saw.
        if (before != periods_.front().offset) {
            // The old offset holds up to now and the current one from now on. Call this before any
            // change has been noted: the new entry goes second, and periods_ must stay oldest
            // first.
            double start = zone_free_seconds();
            periods_.front().offset = before;
            periods_.insert(periods_.begin() + 1, {start, offset_});
        }
    }
    save_zone();
}

void Clock::save_zone() const {
    if (zone_file_.empty()) return;
    IniStore s;
    s.open(zone_file_);
    // The has() test matters at offset 0: a missing key also reads as 0 and would never be
    // written.
    if (s.has(kZoneSection, kZoneKey) && s.read(kZoneSection, kZoneKey, 0) == offset_) return;
    s.write(kZoneSection, kZoneKey, offset_);
    s.close();
}

}  // namespace platform

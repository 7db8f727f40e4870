/*
 * Checks how a clock turns local time into days, weekday, hour and minute, and how it measures
 * time that has passed. A clock set from text is pinned and moves by ticks and advance(), so
 * results can be stated exactly; a clock built on a time source follows that source instead.
 * Stamps from now_days() are local time, so span_since() has to take offset changes out again. A
 * zone file carries the last known offset from one launch to the next for the same purpose.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/clock.h"

namespace fs = std::filesystem;
using platform::Clock;

struct DateCase {
    const char* text;
    double days;
    // Weekdays count from Sunday as 0, like tm_wday; 1970-01-01 was a Thursday, hence 4 in the
    // first case.
    int weekday, hour, minute;
};

void PrintTo(const DateCase& d, std::ostream* os) {
    *os << d.text;
}

class ClockDates : public ::testing::TestWithParam<DateCase> {};

TEST_P(ClockDates, TextGivesDaysWeekdayHourAndMinute) {
    const auto& p = GetParam();
    Clock c(0.0);
    ASSERT_TRUE(c.set_from_text(p.text));
    EXPECT_TRUE(c.pinned());
    EXPECT_NEAR(c.now_days(), p.days, 1e-9);
    EXPECT_NEAR(c.now_seconds(), p.days * 86400, 1e-4);
    EXPECT_EQ(c.weekday(), p.weekday);
    EXPECT_EQ(c.hour(), p.hour);
    EXPECT_EQ(c.minute(), p.minute);
}

// Days are whole days since 1970 plus a fraction: 2000-02-29 is 10957 + 31 + 28 = 11016, and 12:30
// adds 0.5 + 30/1440. The 1969 case is negative, so hour 23 on a Wednesday needs rounding down,
// not toward zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClockDates,
    ::testing::Values(DateCase{"1970-01-01T00:00:00", 0, 4, 0, 0},
                      DateCase{"1970-01-01T18:00:00", 0.75, 4, 18, 0},
                      DateCase{"2000-01-01T00:00:00", 10957, 6, 0, 0},
                      DateCase{"2000-02-29T12:30:00", 11016.5 + 30.0 / 1440, 2, 12, 30},
                      DateCase{"2024-01-01T09:05:00", 19723 + (9 * 60 + 5) / 1440.0, 1, 9, 5},
                      DateCase{"2024-03-10 23:59:59", 19792 + 86399 / 86400.0, 0, 23, 59},
                      DateCase{"1969-12-31T23:00:00", -1.0 / 24, 3, 23, 0}));

TEST(Clock, BadTextLeavesTheClockAlone) {
    Clock c(100.25);
    // The list covers days a month lacks, a leap day in a common year, fields one past their
    // range, missing or trailing text, and a sign where a digit belongs.
    for (const char* bad : {"", "2024-02-30T00:00:00", "2023-02-29T00:00:00", "2024-13-01T00:00:00",
                            "2024-00-10T00:00:00", "2024-01-01T24:00:00", "2024-01-01T00:60:00",
                            "2024-01-01T00:00:60", "2024-01-01", "2024-01-01T00:00:0x",
                            "2024/01/01T00:00:00", "2024-01-01T00:00:00Z", "-024-01-01T00:00:00"}) {
        EXPECT_FALSE(c.set_from_text(bad)) << bad;
        EXPECT_EQ(c.now_days(), 100.25) << bad;
    }
}

TEST(Clock, FramesAndAdvanceMoveAPinnedClock) {
    Clock c(0.0);
    ASSERT_TRUE(c.set_from_text("2024-03-09T23:59:59"));  // a Saturday
    const double start = c.now_seconds();
    // Thirty ticks of 1/30 s must land on midnight. A sum that fell a rounding error short would
    // still read Saturday, 23:59.
    for (int i = 0; i < 30; ++i) c.tick_frame();
    EXPECT_NEAR(c.now_seconds() - start, 1.0, 1e-4);
    EXPECT_EQ(c.weekday(), 0);
    EXPECT_EQ(c.hour(), 0);
    EXPECT_EQ(c.minute(), 0);

    c.advance(3600 * 5 + 60 * 7);
    EXPECT_EQ(c.hour(), 5);
    EXPECT_EQ(c.minute(), 7);
    c.advance(-86400);
    EXPECT_EQ(c.weekday(), 6);
}

TEST(ClockSpan, CountsRealTimeAndNeverGoesNegative) {
    Clock c(0.0);
    ASSERT_TRUE(c.set_from_text("2024-06-01T12:00:00"));
    const double then = c.now_days();
    EXPECT_EQ(c.span_since(then), 0);
    c.advance(90);
    EXPECT_NEAR(c.span_since(then), 90, 1e-4);
    EXPECT_NEAR(c.span_since_seconds(then * 86400), 90, 1e-3);

    // A clock set back before the stamp gives no time away, not a negative one.
    c.advance(-3600);
    // The clock is now 90 - 3600 = -3510 s from the stamp, which is clamped to 0.
    EXPECT_EQ(c.span_since(then), 0);
    ASSERT_TRUE(c.set_from_text("2020-01-01T00:00:00"));
    EXPECT_EQ(c.span_since(then), 0);
}

TEST(ClockSpan, ZoneAndDaylightSavingChangesAreNotTimeAway) {
    struct Change {
        const char* what;
        double new_offset;
    } changes[] = {{"spring forward", 3600}, {"fall back", -3600}, {"fly east", 9 * 3600}};
    for (const auto& ch : changes) {
        Clock c(0.0);
        ASSERT_TRUE(c.set_from_text("2024-03-31T01:30:00"));
        const double then = c.now_days();
        const int hour_before = c.hour();
        c.set_utc_offset(ch.new_offset);
        // The local clock jumps, time away does not.
        EXPECT_NEAR((c.now_days() - then) * 86400, ch.new_offset, 1e-3) << ch.what;
        EXPECT_NE(c.hour(), hour_before) << ch.what;
        EXPECT_NEAR(c.span_since(then), 0, 1e-4) << ch.what;
        c.advance(600);
        // After "fall back" the local clock reads 00:40, earlier than the 01:30 stamp. The raw
        // difference is -3000 s, and taking out the -3600 s change gives 600.
        EXPECT_NEAR(c.span_since(then), 600, 1e-3) << ch.what;
        // A stamp read after the change measures from then on.
        const double later = c.now_days();
        c.advance(60);
        EXPECT_NEAR(c.span_since(later), 60, 1e-3) << ch.what;
    }
}

namespace {

struct FakeTime : platform::TimeSource {
    double utc = 1.7e9;
    double offset = 0;
    double utc_seconds() override { return utc; }
    double utc_offset(double) override { return offset; }
};

class TempDir {
  public:
    TempDir() {
        // mkdtemp() writes the unique name over the X characters, so it needs a mutable buffer;
        // path_ then copies the result.
        std::string tmpl = (fs::temp_directory_path() / "morvask-clock-XXXXXX").string();
        path_ = ::mkdtemp(tmpl.data());
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    fs::path operator/(const char* n) const { return path_ / n; }

  private:
    fs::path path_;
};

std::unique_ptr<FakeTime> fake(double utc, double offset) {
    auto f = std::make_unique<FakeTime>();
    f->utc = utc;
    f->offset = offset;
    return f;
}

}  // namespace

TEST(ClockSpan, AZoneChangeWhileTheGameWasClosedIsRecognisedNextLaunch) {
    TempDir dir;
    double stamp = 0;
    {
        Clock first(fake(1.7e9, 3600));
        first.remember_zone_in(dir / "clock.ini");
        EXPECT_FALSE(first.pinned());
        stamp = first.now_days();
    }
    // Ten minutes later, two zones further east.
    Clock second(fake(1.7e9 + 600, 3 * 3600));
    // Local times differ by 600 s of real time plus 10800 - 3600 = 7200 s of offset. Until the
    // zone file is read, the clock cannot tell these apart.
    EXPECT_NEAR(second.span_since(stamp), 600 + 2 * 3600, 1e-2) << "unaware of the old zone";
    second.remember_zone_in(dir / "clock.ini");
    EXPECT_NEAR(second.span_since(stamp), 600, 1e-2);

    // The new zone is on record for the launch after.
    Clock third(fake(1.7e9 + 1200, 3 * 3600));
    third.remember_zone_in(dir / "clock.ini");
    EXPECT_NEAR(third.span_since(second.now_days()), 600, 1e-2);
}

TEST(ClockSpan, ARealClockSeesAnOffsetChangeWhileRunning) {
    auto src = fake(1.7e9, 0);
    // Taken before the move: the clock owns the source from then on, and this pointer is valid
    // only while the clock lives.
    FakeTime* t = src.get();
    Clock c(std::move(src));
    const double then = c.now_days();
    t->offset = 3600;
    t->utc += 5;
    // The source moved 5 s, and the span must be 5 too: ticks let a real clock notice the new
    // offset but add no time of their own.
    for (int i = 0; i < 31; ++i) c.tick_frame();
    EXPECT_EQ(c.utc_offset(), 3600);
    EXPECT_NEAR(c.span_since(then), 5, 1e-3);
}

TEST(Clock, RealClockFollowsTheDeviceLocalTime) {
    Clock c;
    EXPECT_FALSE(c.pinned());
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    double expect_days = (double(now) + double(tm.tm_gmtoff)) / 86400.0;
    EXPECT_NEAR(c.now_days(), expect_days, 5.0 / 86400);
    // Skip the comparison in the rare second when the minute turns over.
    if (tm.tm_sec < 58) {
        EXPECT_EQ(c.weekday(), tm.tm_wday);
        EXPECT_EQ(c.hour(), tm.tm_hour);
        EXPECT_EQ(c.minute(), tm.tm_min);
    }
    // Moving a real clock by hand pins it.
    c.advance(60);
    EXPECT_TRUE(c.pinned());
}

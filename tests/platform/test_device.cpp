/*
 * Drives a device the way the game loop does and reads the outcome from a recording canvas and the
 * device's own state. Messages queue up, are drawn as a box, and leave by timeout or by a tap that
 * the game then does not see. Other tests cover which web addresses open, the simple device
 * switches and the build settings. The last one follows events through a queue that hands them out
 * by frame count.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/device.h"
#include "platform/fonts.h"
#include "platform/sprite.h"

using namespace platform;

namespace {

class DeviceTest : public ::testing::Test {
  protected:
    // Members are built in the order they are declared, so log must stay above device, and sprites
    // and fonts above canvas, because the constructors take them.
    DeviceTest() : device(build_settings(), log, true), canvas(sprites, fonts) {}

    // One frame as the game runs it: tick, touch, draw.
    bool frame(const InputSnapshot& in = {}) {
        // The order matters to the tests: a tick may swap the message before anything is drawn,
        // and a touch that closes the box takes effect before the draw of the same frame.
        device.tick();
        bool taken = device.take_touch(in);
        canvas.begin_frame(0);
        device.draw(canvas);
        return taken;
    }
    // A release snapshot has held false, so a full tap takes two frames: one with press, one with
    // release.
    static InputSnapshot touch(double x, double y, bool press, bool release) {
        InputSnapshot in;
        in.pressed = press;
        in.held = press;
        in.released = release;
        in.screen_x = x;
        in.screen_y = y;
        return in;
    }

    DebugLog log;
    Device device;
    SpriteSet sprites;
    Fonts fonts;
    RecordingCanvas canvas;
};

}  // namespace

TEST_F(DeviceTest, MessageShowsForAboutThreeSecondsThenTheNextOne) {
    device.show_message("Cloud save succesful!");
    device.show_message("Loaded succesfully from cloud!");
    int shown = 0;
    // The cap of 200 ends the loop if the message never gives way.
    while (shown < 200 && device.message() == "Cloud save succesful!") {
        frame();
        // Asked again because the tick inside frame() may have moved on to the second message, and
        // the canvas then shows that one.
        if (device.message() == "Cloud save succesful!") {
            EXPECT_TRUE(canvas.drew_text("Cloud save succesful!"));
            ++shown;
        }
    }
    // The tick of frame number kMessageFrames already brings in the next message, so the first is
    // seen on one frame fewer.
    EXPECT_EQ(shown, Device::kMessageFrames - 1);
    EXPECT_GE(shown, 80);
    EXPECT_LE(shown, 100);
    frame();
    EXPECT_TRUE(canvas.drew_text("Loaded succesfully from cloud!"));
    for (int i = 0; i < Device::kMessageFrames; ++i) frame();
    EXPECT_FALSE(device.message_showing());
    EXPECT_TRUE(canvas.texts().empty());
}

TEST_F(DeviceTest, ATapOnTheBoxClosesItAndIsTakenOthersPassThrough) {
    device.show_message("Loaded succesfully from cloud!");
    frame();  // drawn once, so the box has a place

    // Outside the box: the game gets the touch and the box stays.
    EXPECT_FALSE(frame(touch(10, 10, true, false)));
    EXPECT_FALSE(frame(touch(10, 10, false, true)));
    EXPECT_TRUE(device.message_showing());

    // On the box: both halves of the tap are taken, the release closes it.
    EXPECT_TRUE(frame(touch(180, 320, true, false)));
    EXPECT_TRUE(device.message_showing());
    EXPECT_TRUE(frame(touch(180, 320, false, true)));
    EXPECT_FALSE(device.message_showing());
    EXPECT_FALSE(canvas.drew_text("Loaded succesfully from cloud!"));
    // With the box gone, the same release belongs to the game again.
    EXPECT_FALSE(frame(touch(180, 320, false, true)));
}

TEST_F(DeviceTest, LongMessagesWrapInsideTheScreen) {
    const std::string text =
        "This is a rather long message that cannot possibly fit on one line of a phone screen "
        "held upright.\nAnd a second paragraph.";
    auto lines = wrap_text(canvas, FontId::fnt_main, text, 300);
    ASSERT_GE(lines.size(), 3u);
    std::string joined;
    for (const auto& l : lines) {
        EXPECT_LE(canvas.measure(FontId::fnt_main, l).w, 300) << l;
        // Joining the lines with single spaces must give back the text with its newline turned
        // into a space, which shows that wrapping neither loses nor splits a word.
        joined += (joined.empty() ? "" : " ") + l;
    }
    EXPECT_EQ(joined,
              "This is a rather long message that cannot possibly fit on one line of a phone "
              "screen held upright. And a second paragraph.");
    // The newline forces a break, even where the next words would have fitted on the line before.
    EXPECT_EQ(lines.back(), "And a second paragraph.");

    device.show_message(text);
    frame();
    for (const auto& c : canvas.calls()) {
        if (c.kind != RecordingCanvas::Kind::rect) continue;
        EXPECT_GE(c.x1, 0);
        EXPECT_LE(c.x2, 360);
    }
}

TEST_F(DeviceTest, OnlyTheBuildsOwnAddressesOpen) {
    const BuildSettings& s = build_settings();
    for (const std::string& url : s.web_addresses()) {
        EXPECT_FALSE(url.empty());
        EXPECT_TRUE(device.open_url(url)) << url;
    }
    // Opened addresses are recorded in order, so the record must equal the list; refused ones must
    // not lengthen it.
    EXPECT_EQ(device.opened_urls(), s.web_addresses());
    for (const char* bad : {"", "https://elsewhere.example", "file:///etc/passwd",
                            "https://example.com/eula; rm -rf ~", "https://example.com/eula?x"}) {
        EXPECT_FALSE(device.open_url(bad)) << bad;
    }
    EXPECT_EQ(device.opened_urls().size(), s.web_addresses().size());
    EXPECT_EQ(s.eula_page, s.publisher_site + "/eula");
    EXPECT_EQ(s.privacy_page, s.publisher_site + "/privacy-policy");
}

TEST_F(DeviceTest, NetworkPowerSavingEndAndPlatform) {
    EXPECT_TRUE(device.network_up());
    device.set_network_up(false);
    EXPECT_FALSE(device.network_up());

    EXPECT_TRUE(device.power_saving());
    device.power_saving_off();
    EXPECT_FALSE(device.power_saving());

    EXPECT_FALSE(device.end_requested());
    device.end_app();
    EXPECT_TRUE(device.end_requested());

    EXPECT_EQ(device.platform_name(), SDL_GetPlatform());
    EXPECT_FALSE(device.platform_name().empty());
    EXPECT_EQ(device.mobile(),
              device.platform_name() == "Android" || device.platform_name() == "iOS");
}

TEST(BuildSettings, SecretIdentifiersAreEmptyUnlessTheBuildGivesThem) {
    const BuildSettings& s = build_settings();
    EXPECT_EQ(s.attribution_key, "");
    EXPECT_EQ(s.advert_video_unit, "");
    EXPECT_EQ(s.advert_app_id, "");
    // The list lengths are fixed here, so adding or dropping an entry in the settings means
    // changing these numbers too.
    EXPECT_EQ(s.advert_test_devices.size(), 4u);
    EXPECT_EQ(s.leaderboards.size(), 6u);
    EXPECT_FALSE(s.music_artist.empty());
}

TEST(AsyncQueue, AnswersComeOnTheirFrameInOrder) {
    AsyncQueue q;
    std::vector<AsyncEvent> out;
    AsyncEvent a, b, c;
    a.id = 1;
    b.id = 2;
    c.id = 3;
    q.post(a, 2);
    q.post(b, 1);
    q.post(c, 0);  // never in the asking frame
    int delivered = 0;
    // The callback gets the event by reference when it falls due and may change it before the
    // caller sees it: the -9 set here turns up in out.
    q.post(AsyncEvent{}, 3, [&](AsyncEvent& e) {
        ++delivered;
        e.status = -9;
    });
    q.take_due(out);
    EXPECT_TRUE(out.empty());
    q.tick();
    q.take_due(out);
    // One tick makes both b (delay 1) and c (delay 0, treated as 1) due. They come out in the
    // order they were posted.
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].id, 2);
    EXPECT_EQ(out[1].id, 3);
    out.clear();
    q.tick();
    q.take_due(out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].id, 1);
    EXPECT_EQ(delivered, 0);
    out.clear();
    q.tick();
    q.take_due(out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].status, -9);
    EXPECT_EQ(delivered, 1);
    EXPECT_EQ(q.pending(), 0);
}

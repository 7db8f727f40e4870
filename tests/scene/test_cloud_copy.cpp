// The cloud copy of the save through the settings screen's two buttons: the two-tap load and
// its cool-down, which downloads replace "saves.ini", the uploads' answers and the login;
// and the answers of the advert service.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "field/popups.h"
#include "field/room_changer.h"
#include "platform/game.h"
#include "platform/ini_store.h"
#include "scene/hud.h"
#include "scene/settings_screen.h"
#include "scene/travel.h"
#include "state/game_state.h"
#include "state/prices.h"
#include "state/save_file.h"
#include "state/save_keeper.h"
#include "state/scene_ids.h"
#include "state/silent_upload.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;
namespace sp = scene::settings_place;
namespace place = scene::hud_place;

// Frames the settings screen needs to come in before the tests tap its buttons.
constexpr int kComeIn = 9;

// A game past its tutorial and today's reward, logged in by start-up, with its save on disk.
struct Cloud {
    Harness h;
    // The three frames give the login time to be answered, and the save comes last so that a file
    // is on disk to compare with. EXPECT is used because the ASSERT macros return from the
    // function, which a constructor does not allow.
    explicit Cloud(int scene = scenes::rm_main) {
        testing_support::past_tutorial_and_daily_reward(h);
        h.go(scene);
        h.run(3);
        EXPECT_EQ(g().PlayerConnected, 1) << "start-up's login has been answered";
        EXPECT_TRUE(state::save(h.game()).ok());
    }
    GameState& g() { return h.g(); }
    platform::GamesService& games() { return h.game().services().games(); }
    platform::Device& device() { return h.game().services().device(); }
    std::filesystem::path save_file() { return h.data_dir() / "saves.ini"; }
    std::string file_text() { return platform::read_text_file(save_file()).value_or("<none>"); }
    void toggle_settings() { h.tap(place::options_x, place::options_y); }
    // The same button opens and closes the screen, so call this with the screen closed; on an open
    // one it would close it and the ASSERT would fail.
    void open() {
        toggle_settings();
        ASSERT_EQ(g().options_menu_open, 1);
        h.run(kComeIn);
    }
    void tap(const char* kind) {
        const platform::Point d = scene::settings_offset(kind);
        h.tap(sp::panel_x + d.x, sp::panel_y + d.y);
    }
    // Runs until no answer is awaited, at most a second.
    void await_answers() {
        // An id of -1 means that no answer is awaited. The loop gives up after 30 frames, and the
        // checks below then fail instead of the test hanging.
        for (int i = 0; i < 30 && (g().cloud_save_id != -1 || g().cloud_sync_id != -1); ++i)
            h.run(1);
        ASSERT_EQ(g().cloud_save_id, -1);
        ASSERT_EQ(g().cloud_sync_id, -1);
    }
    void upload() {
        tap("cloud_save");
        ASSERT_NE(g().cloud_save_id, -1) << "an upload was started";
        await_answers();
    }
    // The first tap asks for confirmation and the second starts the download. The screen has to be
    // open and the cool-down at 0, or no download starts and the ASSERT fails.
    void load() {
        tap("cloud_load");
        tap("cloud_load");
        ASSERT_NE(g().cloud_sync_id, -1) << "a download was started";
        await_answers();
    }
};

// The save as text without the clocks and the play time, which move on by themselves.
std::string lasting(const GameState& g) {
    std::istringstream in(state::save_text(g));
    std::string out, line;
    while (std::getline(in, line))
        if (line.rfind("aika=", 0) != 0 && line.rfind("time=", 0) != 0) out += line + "\n";
    return out;
}

TEST(CloudLoad, TwoTapsClosingCancelsAndTheCoolDownRefusesBoth) {
    Cloud c;
    c.open();
    c.tap("cloud_load");
    EXPECT_EQ(c.g().cloud_load_confirm, 1);
    EXPECT_EQ(c.g().cloud_sync_id, -1) << "the first tap only asks";
    EXPECT_TRUE(c.h.canvas().drew_text("CONFIRM"));

    c.toggle_settings();
    EXPECT_EQ(c.g().cloud_load_confirm, 0) << "closing cancels";
    c.open();
    c.tap("cloud_load");
    EXPECT_EQ(c.g().cloud_sync_id, -1) << "two taps needed again";
    EXPECT_EQ(c.g().cloud_load_confirm, 1);

    // A reroll starts the cool-down: the confirming tap is refused, and so is a first one.
    c.g().cloudtimer = 900;
    // During the cool-down a tap leaves the confirmation as it was: here it stays 1, and after
    // closing and reopening it stays 0.
    c.tap("cloud_load");
    EXPECT_EQ(c.g().cloud_sync_id, -1);
    EXPECT_EQ(c.g().cloud_load_confirm, 1);
    c.toggle_settings();
    c.open();
    c.tap("cloud_load");
    EXPECT_EQ(c.g().cloud_load_confirm, 0);
    EXPECT_EQ(c.g().cloud_sync_id, -1);

    // With the cool-down over, the same two taps go through, and starting the download takes the
    // confirmation back to 0.
    c.g().cloudtimer = 0;
    c.tap("cloud_load");
    c.tap("cloud_load");
    EXPECT_NE(c.g().cloud_sync_id, -1);
    EXPECT_EQ(c.g().cloud_load_confirm, 0);
}

TEST(CloudLoad, ConfirmedInTheDailyMineGoesToTheHubAndDropsThePendingGems) {
    Cloud c;
    c.open();
    c.upload();
    const double gems = c.g().enchants;
    c.h.go(scenes::rm_mine_DAILY);
    c.h.run(kComeIn);           // the screen, still open, comes in again
    c.g().dailycavereward = 7;  // earned on the mine's floors, paid in the scenes after
    c.tap("cloud_load");
    c.tap("cloud_load");
    // The scene change is ordered by the confirming tap itself, before the download has been
    // answered.
    EXPECT_EQ(c.h.first<room_changer>()->targetroom, scenes::rm_main);
    c.await_answers();
    EXPECT_EQ(c.g().dailycavereward, 0);
    for (int i = 0; i < 60 && c.h.world().scene_index() != scenes::rm_main; ++i) c.h.run(1);
    ASSERT_EQ(c.h.world().scene_index(), scenes::rm_main);
    // Long enough for a forgotten reward to show: the gem drip pays first at frame 20 and then
    // every ten frames, so 7 gems would all be paid by frame 80.
    c.h.run(120);
    EXPECT_EQ(c.g().enchants, gems) << "none of the gems is paid in the hub";
}

TEST(CloudLoad, AGoodDownloadIsWrittenThenTakenInTheSameScene) {
    Cloud c;
    c.open();
    c.g().ukko_damage_level_dig = 12;
    c.g().money = 5000;
    // The levels are set directly, so the costs have to be worked out by hand here; without this
    // cost_at_12 would not belong to level 12.
    scene::price_all(c.g());  // as the purchase of those levels did
    const double cost_at_12 = c.g().damage_cost_dig;
    c.upload();
    const std::string uploaded = c.games().cloud_text().value_or("");
    ASSERT_FALSE(uploaded.empty());
    // Waiting the upload's message out matters, since a message still showing would satisfy the
    // check for one after the load.
    c.h.run(100);  // the upload's message has gone
    ASSERT_FALSE(c.device().message_showing());

    c.g().ukko_damage_level_dig = 0;
    c.g().money = 7;
    c.g().craft_menu_open = 1;
    c.g().trade_menu_open = 1;
    scene::price_all(c.g());
    // Guards the later price check: if both levels cost the same, it would pass without any
    // repricing.
    ASSERT_NE(c.g().damage_cost_dig, cost_at_12);
    c.load();
    EXPECT_EQ(c.h.world().scene_index(), scenes::rm_main) << "the scene is kept";
    EXPECT_EQ(c.file_text(), uploaded);
    EXPECT_EQ(c.g().ukko_damage_level_dig, 12);
    EXPECT_EQ(c.g().money, 5000);
    EXPECT_EQ(c.g().damage_cost_dig, cost_at_12) << "the prices follow the loaded levels";
    EXPECT_EQ(c.g().craft_menu_open, 0);
    EXPECT_EQ(c.g().trade_menu_open, 0);
    EXPECT_TRUE(c.device().message_showing());
    EXPECT_EQ(c.device().message(), "Loaded succesfully from cloud!");
}

TEST(CloudLoad, ARoundTripGivesBackTheUploadedGame) {
    Cloud c;
    c.open();
    c.g().premiummoney = 321;
    c.g().pet_level_[3] = 14;
    // This item also pays 500 gold every 150 frames of a scene. The upload and the snapshot below
    // are both taken well before the first payment, so the money in them agrees.
    c.g().shop2_item_level_[9] = 1;
    c.upload();
    const std::string uploaded = lasting(c.g());
    c.g().premiummoney = 1;
    c.g().pet_level_[3] = 2;
    c.g().shop2_item_level_[9] = 0;
    c.g().money += 999;
    // Proves that the changes show in the compared text; otherwise the last check would hold even
    // if the load did nothing.
    ASSERT_NE(lasting(c.g()), uploaded);
    c.load();
    EXPECT_EQ(lasting(c.g()), uploaded);
}

std::string without_line(std::string text, const std::string& line) {
    // The newlines on both sides make it a whole-line match. Taking out "ID=1" from "a\nID=1\nb\n"
    // finds position 1 and erases 5 characters from position 2, which leaves "a\nb\n". Text
    // without the line comes back unchanged.
    const auto at = text.find("\n" + line + "\n");
    if (at != std::string::npos) text.erase(at + 1, line.size() + 1);
    return text;
}

TEST(CloudLoad, WhatIsNoSaveOfOursChangesNothing) {
    Cloud seed;
    seed.g().money = 424242;
    const std::string other_game = state::save_text(seed.g());
    ASSERT_NE(without_line(other_game, "ID=1"), other_game) << "the copy lacks the active pet";
    // A complete save with a padding section of distinct keys, grown until it passes 2 MiB
    // (2,097,152 bytes).
    std::string huge = other_game + "[pad]\n";
    for (int i = 0; huge.size() <= (2u << 20); ++i) {
        huge += 'k';
        huge += std::to_string(i);
        huge += "=0\n";
    }
    std::string binary = "\x89PNG\r\n\x1a\n";
    constexpr char kTail[] = "\0\x01\x02[global]\nmoney=5\n";
    // The length is passed explicitly because the tail begins with a zero byte, at which a plain C
    // string would end. The -1 drops the literal's own terminator.
    binary += std::string(kTail, sizeof kTail - 1);
    const struct {
        const char* name;
        std::string text;
    } rows[] = {
        {"empty", ""},      {"binary", binary},
        {"hello", "hello"}, {"a copy missing a key", without_line(other_game, "ID=1")},
        {"2 MiB", huge},
    };
    for (const auto& r : rows) {
        Cloud c;
        c.open();
        // This passes the autosave sixty frames into the scene, and the next is 900 frames later,
        // so the file does not change by itself between the snapshot and the comparison.
        c.h.run(100);
        const std::string file = c.file_text();
        const std::string state = lasting(c.g());
        c.games().hand_back_text(r.text);
        c.load();
        EXPECT_EQ(c.file_text(), file) << r.name;
        // Comparing inside EXPECT_TRUE keeps a failure from printing two whole saves.
        EXPECT_TRUE(lasting(c.g()) == state) << r.name;
        // Said on screen, in the box the cloud copy uses.
        EXPECT_EQ(c.device().message(),
                  "The cloud copy is damaged and was not loaded. Your save is kept.")
            << r.name;
        const auto& lines = c.h.game().services().log().lines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find("cloud copy refused") != std::string::npos;
        })) << r.name;
    }
}

// A disk that fills up mid-write: writes past the size fail.
class FullDisk {
  public:
    // Going past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default; ignored, it lets
    // the write fail with an error. The signal is therefore dealt with before the limit is
    // lowered. Both settings hold for the whole process, so keep the object's scope short.
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit l = old_;
        // The soft limit alone is lowered. With the hard limit untouched, the destructor can raise
        // it again without special rights.
        l.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &l);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, old_handler_);
    }

  private:
    rlimit old_{};
    void (*old_handler_)(int) = nullptr;
};

TEST(CloudLoad, AFullDiskKeepsTheOldFileAndTheGame) {
    Cloud c;
    c.open();
    c.g().money = 5000;
    c.upload();
    c.h.run(100);
    c.g().money = 7;
    // The file now holds 7 and the cloud copy 5000, so the checks below can tell which of them was
    // kept.
    ASSERT_TRUE(state::save(c.h.game()).ok());
    const std::string file = c.file_text();
    c.tap("cloud_load");
    c.tap("cloud_load");
    {
        FullDisk full(100);
        c.await_answers();
    }
    EXPECT_EQ(c.file_text(), file);
    EXPECT_EQ(c.g().money, 7);
    EXPECT_EQ(c.device().message(), "The cloud copy could not be written. Your save is kept.");
}

TEST(CloudSave, OnlyTheLatestUploadIsAnswered) {
    Cloud c;
    c.open();
    // The delay leaves room for a second tap before the first answer. The 7 frames run below bring
    // in that answer but not the second, whose upload started one tap later.
    c.games().set_answer_delay(10);
    c.games().fail_next_upload();
    c.tap("cloud_save");
    const double first = c.g().cloud_save_id;
    c.tap("cloud_save");
    const double second = c.g().cloud_save_id;
    ASSERT_NE(first, second);
    c.h.run(7);  // the first, failed, answer is in
    EXPECT_EQ(c.g().cloud_save_id, second);
    EXPECT_EQ(c.g().PlayerConnected, 1) << "the older upload's failure is not acted on";
    EXPECT_FALSE(c.device().message_showing());
    c.await_answers();
    EXPECT_TRUE(c.device().message_showing());
    EXPECT_EQ(c.device().message(), "Cloud save succesful!");
}

TEST(CloudSave, ASilentUploadNeverTells) {
    for (bool fails : {false, true}) {
        Cloud c;
        if (fails) c.games().fail_next_upload();
        state::save_and_upload_silently(c.h.game());
        ASSERT_NE(c.g().cloud_save_id, -1);
        c.await_answers();
        EXPECT_FALSE(c.device().message_showing()) << fails;
        // Silence covers the message alone: a failed silent upload still counts the player out.
        EXPECT_EQ(c.g().PlayerConnected, fails ? 0 : 1);
    }
}

TEST(CloudSave, AFailedUploadCountsThePlayerOutUntilALoginAnswer) {
    Cloud c;
    c.open();
    c.games().fail_next_upload();
    c.upload();
    EXPECT_EQ(c.g().PlayerConnected, 0);
    EXPECT_FALSE(c.device().message_showing());

    // The service has let the player go too: the next tap saves and asks to log in only.
    c.games().set_logged_in(false);
    const std::string before = c.file_text();
    // A changed amount makes the new save differ from the old text, so the file check can see that
    // it was written.
    c.g().money = 77;
    c.tap("cloud_save");
    EXPECT_EQ(c.g().cloud_save_id, -1) << "nothing is sent while counted out";
    EXPECT_NE(c.file_text(), before) << "the save is made all the same";
    c.h.run(3);
    EXPECT_EQ(c.g().PlayerConnected, 1) << "the login answer";
    c.upload();
    EXPECT_EQ(c.games().cloud_text(), state::save_text(c.g()));
    EXPECT_EQ(c.device().message(), "Cloud save succesful!");
}

TEST(AdvertAnswers, WatchedPaysWhatWasAskedClosedNothing) {
    struct Row {
        const char* name;
        double boost, bonus;
        bool watched;
        double ad_bonus_rarity;  // of a bonus chain on the selected amulet; 0 = none
        bool hat45;
        double timer, amber;
        int icons;
    };
    const Row rows[] = {
        {"both watched", 1, 1, true, 0, false, 600, 20, 20},
        {"boost watched", 1, 0, true, 0, false, 600, 0, 0},
        {"bonus 3 with hat 45", 0, 1, true, 3, true, 0, 46, 23},
        {"closed", 1, 1, false, 0, false, 0, 0, 0},
    };
    for (const Row& r : rows) {
        Cloud c;
        GameState& g = c.g();
        if (r.ad_bonus_rarity > 0) {
            g.amulet_slot_selected = 1;
            g.amulet_chain_[1] = 19;
            g.amulet_chain_rarity_[1] = r.ad_bonus_rarity;
        }
        if (r.hat45) {
            g.shop2_item_level_[45] = 1;
            g.hat_equipped = 45;
        }
        g.ad_reward_1 = r.boost;
        g.ad_reward_2 = r.bonus;
        c.h.run(2);
        // Amounts are compared with these starting values, so amber and icons present before the
        // answer are not taken for its pay.
        const double amber = g.premiummoney;
        const double seconds_per_hit = g.ukko_speed_dig_effect;
        const int icons = c.h.count<money_text_amber>();
        auto& ads = c.h.game().services().adverts();
        r.watched ? ads.raise_watched() : ads.raise_closed();
        c.h.run(1);
        EXPECT_EQ(g.ad_reward_1, 0) << r.name;
        EXPECT_EQ(g.ad_reward_2, 0) << r.name;
        EXPECT_EQ(g.ad_timer, r.timer) << r.name;
        EXPECT_EQ(g.premiummoney - amber, r.amber) << r.name;
        EXPECT_EQ(c.h.count<money_text_amber>() - icons, r.icons) << r.name;
        if (r.timer > 0) {
            // The boost halves the seconds per hit, which shows up here because the answer also
            // has the effects worked out again.
            EXPECT_DOUBLE_EQ(g.ukko_speed_dig_effect, seconds_per_hit / 2) << "prices ran";
        }
    }
}

}  // namespace

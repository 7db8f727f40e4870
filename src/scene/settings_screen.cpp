/*
 * Shows a settings board and the controls that ride on it, and applies what a tap on a control
 * changes. The controls share one entity type and differ by their row in a constant table, which
 * gives sprite, offset and optional functions for label, picture and action. Those functions read
 * and write the flags in GameState directly, so no control keeps a setting of its own. In draw a
 * control places itself on the board, answers a release, then paints, so the new value shows in
 * the same frame. The label text also sets the size of the tap area. The two cloud rows carry no
 * action; their taps can be asked for through released_on_setting.
 */
#include "scene/settings_screen.h"
#include "ui/cover.h"

#include <algorithm>
#include <cmath>

#include "platform/game.h"
#include "scene/rm_main_controller.h"
#include "state/display_strings.h"
#include "state/game_state.h"
#include "state/scene_ids.h"
#include "ui/field_taps.h"
#include "ui/outlined.h"

namespace {

using platform::HAlign;
using scene::outlined;

constexpr double kPanelDepth = -13;
constexpr double kControlDepth = kPanelDepth - 1;
// A release multiplies the scale by 1.2 and each later frame divides it by 1.03 until it is back:
// from 2 it jumps to 2.4, then 2.33, 2.26 and so on, reaching 2 again on the seventh frame.
constexpr double kPulseGrow = 1.2, kPulseSettle = 1.03;
constexpr int kFadeMs = 1000;

constexpr double kTitleDx = 80, kTitleDy = 6;
constexpr double kCaptionDx = 40, kCaptionDy = 120;
constexpr double kCreditsDx = 80, kCreditsDy = 167, kCreditGap = 10;
// Two lines start at -11 and -1, and a single line at -6 sits midway between them, so both kinds
// of label centre on the same height beside the icon.
constexpr double kLabelDx = 18, kFirstLineDy = -11, kLineGap = 10, kOneLineDy = -6;

constexpr const char* kMainTrack = "snd_music";
constexpr const char* kDailyTrack = "snd_music2";

// Any language value other than 2 gets the English texts, 0 included.
bool finnish(const GameState& g) {
    return g.language == 2;
}

// Flags are doubles, and only exactly 1 counts as on, just as in on_off: a value such as 0.5 reads
// OFF and the next tap makes it 1.
void toggle(double& flag) {
    flag = flag == 1 ? 0 : 1;
}

// ---- Labels and pictures ------------------------------------------------------------------

std::string on_off(double v) {
    return v == 1 ? "ON" : "OFF";
}

std::vector<std::string> music_label(const GameState& g) {
    if (finnish(g)) return {"AANET", g.music == 1 ? "PAALLA" : "POIS"};
    return {"AUDIO", on_off(g.music)};
}

// Reads the same in both languages, as does the damage text label.
std::vector<std::string> particles_label(const GameState& g) {
    return {"PARTICLES", on_off(g.options_particles)};
}

std::vector<std::string> dmgtext_label(const GameState& g) {
    return {"DAMAGE TEXTS", on_off(g.options_dmgtext)};
}

std::vector<std::string> cloud_save_label(const GameState& g) {
    if (finnish(g)) return {"TALLENNA", "PILVEEN"};
    return {"SAVE TO", "CLOUD"};
}

// m:ss, minutes without a leading zero.
std::string countdown(double seconds) {
    // Both parts are rounded down: 125.7 seconds gives m = 2, then 5.7 left over becomes 5 and is
    // padded, so the text is 2:05. During the last second it reads 0:00.
    const double m = std::floor(seconds / 60);
    const double ss = std::floor(seconds - 60 * m);
    return state::number_text(m) + ":" + (ss < 10 ? "0" : "") + state::number_text(ss);
}

std::vector<std::string> cloud_load_label(const GameState& g) {
    // The Finnish label stays the same whatever the button waits for.
    if (finnish(g)) return {"LATAA", "PILVESTA"};
    // The wait is tested before the confirmation, so a pending confirmation does not show until
    // the timer has run out.
    if (g.cloudtimer > 0) return {"AVAILABLE", "IN " + countdown(g.cloudtimer)};
    if (g.cloud_load_confirm == 1) return {"CLICK TO", "CONFIRM"};
    return {"LOAD FROM", "CLOUD"};
}

// The state is not needed; the parameter is there to fit the label pointer in the table.
std::vector<std::string> eula_label(const GameState&) {
    return {"EULA"};
}

int music_frame(const GameState& g) {
    return g.music == 1 ? 0 : 1;
}

int language_frame(const GameState& g) {
    return finnish(g) ? 1 : 0;
}

// The finite test comes first because clamp lets a NaN through and converting that to int is
// undefined; NaN and infinities become picture 0. Clamping before the conversion also keeps huge
// values in range, and fractions are cut, so 1.7 shows picture 1.
int time_frame(const GameState& g) {
    // A saved value outside the three formats shows the nearest picture.
    return int(std::clamp(std::isfinite(g.time) ? g.time : 0.0, 0.0, 2.0));
}

// ---- Actions --------------------------------------------------------------------------------

void switch_music(options_control& self) {
    GameState& s = self.g();
    platform::Audio& audio = self.services().audio();
    if (s.music == 0) {
        s.music = 1;
        // The daily mine has its own track, so anywhere else only the main one is faded in, over
        // one second.
        if (self.world().scene_index() != scenes::rm_mine_DAILY) {
            audio.set_gain(kMainTrack, 1, kFadeMs);
            return;
        }
        // Entered with the music off, the mine's track never started: it plays once now.
        if (!audio.playing(kDailyTrack)) audio.play(kDailyTrack, false);
        // Drops the gain to 0 first, so the fade that follows rises from silence whether the track
        // was just started or was already playing.
        audio.set_gain(kDailyTrack, 0);
        audio.set_gain(kDailyTrack, 1, kFadeMs);
    } else {
        s.music = 0;
        // Both go on playing, silent, so turning the music on again only fades them in.
        audio.set_gain(kMainTrack, 0, kFadeMs);
        audio.set_gain(kDailyTrack, 0, kFadeMs);
    }
}

void switch_particles(options_control& self) {
    toggle(self.g().options_particles);
}

void switch_dmgtext(options_control& self) {
    toggle(self.g().options_dmgtext);
}

void next_language(options_control& self) {
    // Steps 1, 2, 1 and so on; 0 becomes 1, and a value above 2 also returns to 1.
    double& l = self.g().language;
    l += 1;
    if (l > 2) l = 1;
}

void next_time(options_control& self) {
    // Never back to 0: 0 and 2 read the same, as the 24-hour clock.
    double& t = self.g().time;
    t += 1;
    if (t > 2) t = 1;
}

void show_leaderboards(options_control& self) {
    platform::Services& services = self.services();
    // Without the games service the tap does nothing beyond the button's pulse.
    if (!services.games().available()) return;
    // Sends the current scores before the boards open; otherwise they would wait for the
    // controller's own timer, which can be up to 1800 frames away.
    scene::post_leaderboard_scores(services, self.g());
    services.games().show_leaderboards();
}

void open_eula(options_control& self) {
    self.services().device().open_url(self.services().settings().eula_page);
}
void open_social(options_control& self) {
    self.services().device().open_url(self.services().settings().social_page);
}
void open_forum(options_control& self) {
    self.services().device().open_url(self.services().settings().forum_page);
}
void open_chat(options_control& self) {
    self.services().device().open_url(self.services().settings().chat_page);
}

// Offsets from the board's origin. Left: the three switches, FOLLOW US with its links and the
// credits; right: language, clock, leaderboards, then the cloud buttons and the licence.
const scene::SettingsControlDef kControls[] = {
    {"options_music", "spr_options_music", 10, 40, music_label, music_frame, switch_music},
    {"options_PARTICLES", "spr_options_particles", 10, 68, particles_label, nullptr,
     switch_particles},
    {"options_DMGTEXT", "spr_options_dmgtext", 10, 96, dmgtext_label, nullptr, switch_dmgtext},
    {"options_LANGUAGE", "spr_options_language", 158, 40, nullptr, language_frame, next_language},
    {"options_TIME", "spr_options_time", 190, 40, nullptr, time_frame, next_time},
    {"options_LEADERBOARDS", "spr_options_leaderboards", 222, 40, nullptr, nullptr,
     show_leaderboards},
    {"cloud_save", "spr_cloud_save", 158, 72, cloud_save_label, nullptr, nullptr},
    {"cloud_load", "spr_cloud_load", 158, 104, cloud_load_label, nullptr, nullptr},
    {"options_EULA", "spr_options_eula", 158, 136, eula_label, nullptr, open_eula},
    {"options_FB", "spr_options_fb", 14, 148, nullptr, nullptr, open_social},
    {"options_REDDIT", "spr_options_reddit", 42, 148, nullptr, nullptr, open_forum},
    {"options_DISCORD", "spr_options_discord", 70, 148, nullptr, nullptr, open_chat},
};

// Compares the text of the names, not their addresses. The pointer leads into the constant table,
// so it stays valid for the whole run; an unknown kind gives null, which callers must test.
const scene::SettingsControlDef* control_row(std::string_view kind) {
    for (const auto& r : kControls)
        if (kind == r.kind) return &r;
    return nullptr;
}

// The offsets and line spacing here are repeated in tap_box; change both together, or taps will no
// longer match the text on screen.
void draw_label(platform::Canvas& c, double x, double y, const std::vector<std::string>& lines) {
    const double first = lines.size() == 1 ? kOneLineDy : kFirstLineDy;
    for (std::size_t i = 0; i < lines.size(); ++i)
        outlined(c, x + kLabelDx, y + first + kLineGap * double(i), lines[i]);
}

}  // namespace

// ---- The board ------------------------------------------------------------------------------

void options_tausta::create() {
    namespace p = scene::settings_place;
    setup_panel("spr_options_tausta", kPanelDepth,
                {.parked = p::parked, .step = -80, .start_x = std::nullopt});
    // Parked from the first frame, so no control stands where a release could reach it.
    x = world().camera().x + p::parked;
}

bool options_tausta::open() const {
    return g().options_menu_open == 1;
}

void options_tausta::draw(platform::Canvas& c) {
    // Runs before the captions, so they are painted after it and use the position it leaves the
    // board at.
    PanelBase::draw(c);
    // Drawn with the board wherever it stands, out of sight while it waits off screen.
    const GameState& s = g();
    outlined(c, x + kTitleDx, y + kTitleDy, finnish(s) ? "ASETUKSET" : "SETTINGS", HAlign::center);
    outlined(c, x + kCaptionDx, y + kCaptionDy, finnish(s) ? "SEURAA MEITA" : "FOLLOW US",
             HAlign::center);
    const auto lines = scene::settings_credits(s, services().settings());
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!lines[i].empty())
            outlined(c, x + kCreditsDx, y + kCreditsDy + kCreditGap * double(i), lines[i],
                     HAlign::center);
}

// ---- The controls ---------------------------------------------------------------------------

void options_control::create() {
    // The row must be set before this runs, since the sprite comes from it. A control without one
    // is left unset here and draw passes it over too.
    if (!row) return;
    setup(row->sprite, kControlDepth, 0);
    ride_on<options_tausta>();
}

// Testing the horizontal scale is enough because both scales grow and shrink by the same factors.
// The max stops the last division from going below the placed size.
void options_control::settle() {
    if (image_xscale <= placed_scale) return;
    image_xscale = std::max(placed_scale, image_xscale / kPulseSettle);
    image_yscale = std::max(placed_scale, image_yscale / kPulseSettle);
}

void options_control::draw(platform::Canvas& c) {
    if (!row || !ride_on<options_tausta>()) return;
    const bool open = g().options_menu_open == 1;
    // Where it stands now, so a control on a board still sliding in acts where it is seen.
    const auto& in = world().input();
    // The flag is tested as well as the position, so a board sliding out after closing no longer
    // acts on releases.
    if (open && in.released && tap_box().contains(in.x, in.y) && !ui::covered(*this, in.x, in.y)) {
        // The growth builds on the current scale, so a second tap before the pulse has settled
        // goes further, from 2.4 to 2.88. Cloud buttons pulse too, though they have no action.
        image_xscale *= kPulseGrow;
        image_yscale *= kPulseGrow;
        if (row->act) row->act(*this);
    } else {
        // Comes before the return for a closed board, so a pulse still dies down after closing.
        settle();
    }
    if (!open) return;
    // Read after the action, so the picture and the label below already show the setting just
    // changed.
    image_index = row->frame ? row->frame(g()) : 0;
    draw_self(c);
    if (row->label) draw_label(c, x, y, row->label(g()));
}

// Joins the sprite's box with the box of each label line. The left edge stays the sprite's, while
// the right, top and bottom move outwards only where text reaches past the icon. The label is read
// anew at each call, so the area follows the language and the current state. Without a label the
// sprite's box is the whole area.
platform::Box options_control::tap_box() const {
    platform::Box box = bbox();
    if (!row || !row->label) return box;
    const auto lines = row->label(g());
    const platform::Fonts& fonts = world().game().fonts();
    const double first = lines.size() == 1 ? kOneLineDy : kFirstLineDy;
    double right = box.x + box.w, top = box.y, bottom = box.y + box.h;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const platform::TextSize size = fonts.measure(platform::FontId::fnt_small, lines[i]);
        const double line_y = y + first + kLineGap * double(i);
        right = std::max(right, x + kLabelDx + size.w);
        top = std::min(top, line_y);
        bottom = std::max(bottom, line_y + size.h);
    }
    return {box.x, top, right - box.x, bottom - top};
}

namespace scene {

// The kind must be one registered from the control table, because each entity found is cast to
// options_control unchecked. Position and cover decide the answer; options_menu_open is not looked
// at here.
bool released_on_setting(const platform::World& world, platform::KindId kind) {
    const auto& in = world.input();
    if (!in.released) return false;
    for (platform::Entity* e : world.all_named(platform::one_kind(kind)))
        if (static_cast<options_control*>(e)->tap_box().contains(in.x, in.y) &&
            !ui::covered(*e, in.x, in.y))
            return true;
    return false;
}

std::vector<std::string> settings_label(const GameState& g, std::string_view kind) {
    const SettingsControlDef* r = control_row(kind);
    return r && r->label ? r->label(g) : std::vector<std::string>{};
}

std::vector<std::string> settings_credits(const GameState& g, const platform::BuildSettings& b) {
    const std::string music = finnish(g) ? "Musiikki: " : "Music: ";
    return {b.version_text, b.developer_name, b.rights_notice, music + b.music_artist, ""};
}

platform::Point settings_offset(std::string_view kind) {
    const SettingsControlDef* r = control_row(kind);
    return r ? platform::Point{r->dx, r->dy} : platform::Point{};
}

std::vector<platform::Placement> settings_placements() {
    namespace p = settings_place;
    // The board heads the list, ahead of the controls that look for it in their create.
    std::vector<platform::Placement> out = {{"options_tausta", p::panel_x, p::panel_y}};
    // Row offsets are added to the board's open position, so the music switch is placed at 56 +
    // 10, 140 + 40, which is (66, 180), at scale 2.
    for (const SettingsControlDef& r : kControls)
        out.push_back({r.kind, p::panel_x + r.dx, p::panel_y + r.dy, 2, 2});
    return out;
}

void register_settings(platform::World& world) {
    auto& k = world.kinds();
    k.add<options_tausta>("options_tausta");
    ui::stops_field_taps(world, "options_tausta");
    // Takes its kinds from the table and names row as the field that links a control to its entry,
    // so a new control needs a new table row and no type of its own.
    k.add_rows<options_control>(kControls, &options_control::row);
}

}  // namespace scene

// Every screen the player meets, read from the recording canvas: no text under a picture or
// text drawn over it, no control acting where a board hides it, and every building's door in
// the clear. MORVASK_SCREENS_DIR=folder also writes each screen there as a picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "field/room_changer.h"
#include "platform/game.h"
#include "platform/sdl_canvas.h"
#include "player/boost_buttons.h"
#include "player/ukko.h"
#include "scene/hud.h"
#include "shops/shop_pattern.h"
#include "state/game_state.h"
#include "state/item_ids.h"
#include "state/saved_fields.h"
#include "state/scene_ids.h"
#include "support/harness.h"
#include "townhall/ach_tausta.h"

namespace {

using testing_support::Harness;
using Call = platform::RecordingCanvas::Call;
using Kind = platform::RecordingCanvas::Kind;

constexpr int kSettle = 40;  // frames for boards to slide in and banners to grow

// The box is half-open: x1 and y1 belong to it, x2 and y2 do not, so two boxes that only touch
// share no point. A default Rect is empty, and sprite_rect returns one for an unknown sprite.
struct Rect {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool empty() const { return x2 <= x1 || y2 <= y1; }
    bool contains(double x, double y) const { return x >= x1 && x < x2 && y >= y1 && y < y2; }
    // Boxes that miss each other give an inverted result rather than a zero one: 0..10 cut with
    // 20..30 gives x1 = 20 and x2 = 10. empty() treats that as empty, so check it before using the
    // corners or the area.
    Rect cut(const Rect& o) const {
        return {std::max(x1, o.x1), std::max(y1, o.y1), std::min(x2, o.x2), std::min(y2, o.y2)};
    }
};

// ---- The states ------------------------------------------------------------------------------

struct State {
    // The name does three jobs: it labels failures, names the picture file, and is how the
    // row-pictures test finds its states. Keep names unique, and change that test's table along
    // with them.
    std::string name;
    int scene;
    // Required: reach() calls it without a check, and an empty std::function throws when called.
    // The other hook may be left empty.
    std::function<void(Harness&)> before;  // on the booted game, before the scene starts
    std::function<void(Harness&)> after;   // once the scene has started, before it settles
};

void playing(Harness& h) {
    testing_support::past_tutorial_and_daily_reward(h);
    h.g().pets_owned = 2;
    h.g().shop1_item_level_[item::shop1::miner_implant] = 1;
}

// The bonus button shows after five minutes in a scene; the screens are read with it up.
void bonus_up(Harness& h) {
    // A scene without the bonus button is left as it is, so this hook can be given to any state.
    if (AD2* bonus = h.first<AD2>()) bonus->timer = AD2::kWait;
}

// Builds a list of recipes only; no game is booted here. The lambdas run later and repeatedly,
// long after the loops below have ended, so they must capture loop variables by value.
std::vector<State> states() {
    std::vector<State> out;
    auto add = [&](std::string name, int scene, std::function<void(Harness&)> before,
                   std::function<void(Harness&)> after = {}) {
        out.push_back({std::move(name), scene, std::move(before), std::move(after)});
    };
    add("hub", scenes::rm_main, playing, bonus_up);
    // The view panning with a walk toward the hub's side edges, names coming up on the way.
    for (double x : {10.0, 350.0})
        add(std::string("hub-walking-") + (x < 180 ? "left" : "right"), scenes::rm_main, playing,
            [x](Harness& h) {
                // The tap comes two frames into the scene, and reach() then runs its settling
                // frames, so the frame that is read falls during or after the walk and not at its
                // start.
                h.run(2);
                h.tap(x, 330);
            });
    add("mine", scenes::mine(1), playing, bonus_up);
    add("forest", scenes::forest(1), playing, bonus_up);
    add("daily-mine", scenes::rm_mine_DAILY, playing, bonus_up);
    // These show each shop as it opens; the states for pages 2 and 3 are added further down.
    for (int s = 1; s <= 4; ++s) add("shop" + std::to_string(s), scenes::shop(s), playing);
    add("retire", scenes::rm_retire, playing);
    add("townhall-crafting", scenes::rm_townhall, [](Harness& h) {
        playing(h);
        h.g().ores = 1000;
        h.g().craft_menu_open = 1;
    });
    for (int tab = 1; tab <= 5; ++tab)
        add("townhall-tab" + std::to_string(tab), scenes::rm_townhall, [tab](Harness& h) {
            playing(h);
            h.g().th_menu_selected = tab;
        });
    for (int tab = 1; tab <= 6; ++tab)
        add("craft-tab" + std::to_string(tab), scenes::mine(1), [tab](Harness& h) {
            playing(h);
            h.g().craft_menu_open = 1;
            h.g().craft_menu_selected = tab;
        });
    // The amulet and tome tabs with a crafted piece in the first slot, so their pictures show.
    for (int tab : {5, 6})
        add("craft-tab" + std::to_string(tab) + "-crafted", scenes::mine(1), [tab](Harness& h) {
            playing(h);
            GameState& g = h.g();
            g.craft_menu_open = 1;
            g.craft_menu_selected = tab;
            // Slot 1 is selected on both tabs, and index 1 is the entry filled in each array
            // below. The two have to agree, or the tab would show a slot with nothing crafted in
            // it.
            g.amulet_slot_selected = g.tome_slot_selected = 1;
            for (auto* part : {&g.amulet_chain_, &g.amulet_gem_, &g.amulet_enchant_, &g.tome_chain_,
                               &g.tome_gem_, &g.tome_enchant_})
                (*part)[1] = 3;
            for (auto* r :
                 {&g.amulet_chain_rarity_, &g.amulet_gem_rarity_, &g.amulet_enchant_rarity_,
                  &g.tome_chain_rarity_, &g.tome_gem_rarity_, &g.tome_enchant_rarity_})
                (*r)[1] = 2;
        });
    add("trading", scenes::mine(1), [](Harness& h) {
        playing(h);
        h.g().trade_menu_open = 1;
    });
    add("pets", scenes::rm_main, [](Harness& h) {
        playing(h);
        h.g().pet_menu_open = 1;
    });
    add("settings", scenes::rm_main, [](Harness& h) {
        playing(h);
        h.g().options_menu_open = 1;
    });
    for (int scene : {scenes::rm_main, scenes::mine(1)})
        add(
            std::string("daily-reward-") + (scene == scenes::rm_main ? "hub" : "mine"), scene,
            [](Harness& h) {
                playing(h);
                // Set after playing() so that this value is the one the scene starts with. The
                // same order holds in the other states: shared set-up first, then the field that
                // makes the state.
                h.g().daily_reward_claimed = 0;
            },
            bonus_up);
    // Eleven states, steps 0 to 10. Step 1 is the one read in the mine; the others start in the
    // hub.
    for (int step = 0; step <= 10; ++step)
        add("tutorial-step" + std::to_string(step), step == 1 ? scenes::mine(1) : scenes::rm_main,
            [step](Harness& h) {
                testing_support::starter_achievement_won(h);
                h.g().tutorial_level = step;
            });
    // A new game's first view once the intro credits have gone and the names come up.
    add(
        "tutorial-step0-names", scenes::rm_main,
        [](Harness& h) {
            testing_support::starter_achievement_won(h);
            h.g().tutorial_level = 0;
        },
        [](Harness& h) { h.run(300); });
    add("tutorial-automine", scenes::rm_main, [](Harness& h) {
        testing_support::starter_achievement_won(h);
        h.g().tutorial_level = 3;
        h.g().shop1_item_level_[item::shop1::miner_implant] = 1;
        h.g().automine_menu_open = 1;
    });
    add("automine-menu", scenes::mine(1), [](Harness& h) {
        playing(h);
        h.g().automine_menu_open = 1;
    });
    for (int shop = 1; shop <= 4; ++shop)
        for (int page = 2; page <= 3; ++page)
            add("shop" + std::to_string(shop) + "-page" + std::to_string(page), scenes::shop(shop),
                playing, [page](Harness& h) {
                    // The page is set on the live panel in the world, not on the game state, so it
                    // has to happen in the hook that runs after the scene has started.
                    h.world().each<shops::ShopPanel>([page](shops::ShopPanel& p) {
                        // A panel with fewer pages keeps the page it is on: with pagemax 2, the
                        // page 3 state leaves it alone instead of pointing it past its last page.
                        if (page <= p.pagemax) p.page = page;
                    });
                });
    add(
        "achievement-over-crafting", scenes::rm_main,
        [](Harness& h) {
            playing(h);
            h.g().craft_menu_open = 1;
            h.g().craft_menu_selected = 1;
        },
        [](Harness& h) {
            if (ach_tausta* b = h.first<ach_tausta>()) b->triggered = 1;
        });
    return out;
}

// A fresh game brought to the state, its last frame on the recording canvas.
std::unique_ptr<Harness> reach(const State& s) {
    // Each call boots a new game, so nothing done to one state leaks into another and the same
    // state can be reached again for comparison. The caller owns the harness, and references to
    // its canvas calls or sprites must not outlive it.
    auto h = std::make_unique<Harness>();
    s.before(*h);
    h->go(s.scene);
    if (s.after) s.after(*h);
    h->run(kSettle);
    return h;
}

// ---- Reading the draw list ---------------------------------------------------------------

bool effect(const platform::SpriteDef& d) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // every sprite whose name begins with spr_dust counts as an effect.
    return d.name.rfind("spr_dust", 0) == 0;
}

// The key is sprite id and frame only. One cache is shared by many harnesses, so it relies on each
// of them giving a sprite the same id.
struct Opaque {
    // Opaque pixels of each sprite frame, painted once.
    std::map<std::pair<int, int>, std::shared_ptr<platform::Pixmap>> frames;
    // The id must exist in the set, since the definition is used without a check;
    // picture_pixels_in looks it up first. The returned reference stays good while the cache
    // lives, because map entries are never removed.
    const platform::Pixmap& of(const platform::SpriteSet& set, platform::SpriteId id, int frame) {
        auto& p = frames[{id, frame}];
        if (!p) {
            const platform::SpriteDef* d = set.get(id);
            p = std::make_shared<platform::Pixmap>(d->width, d->height);
            // The frame wraps round, so frame 7 of a four-frame sprite paints frame 3. The max
            // keeps a sprite that gives zero frames from dividing by zero.
            if (d->painter) d->painter(*p, frame % std::max(1, d->frames));
        }
        return *p;
    }
};

// The rotation angle is not taken into account; this is the box of the unturned sprite.
Rect sprite_rect(const platform::SpriteSet& set, const platform::SpriteDraw& d) {
    const platform::SpriteDef* def = set.get(d.sprite);
    if (!def) return {};
    // A negative scale mirrors the sprite about its origin and swaps the edges. With x = 100,
    // origin 10, width 30 and scale -1, x1 is 110 and x2 is 80; the min and max below turn that
    // into 80..110.
    const double x1 = d.x - def->origin_x * d.xscale, y1 = d.y - def->origin_y * d.yscale;
    const double x2 = x1 + def->width * d.xscale, y2 = y1 + def->height * d.yscale;
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// Opaque picture pixels of a sprite draw inside a box (unrotated draws; a turned one counts
// its whole box).
int picture_pixels_in(Opaque& cache, const platform::SpriteSet& set, const platform::SpriteDraw& d,
                      const Rect& box) {
    const platform::SpriteDef* def = set.get(d.sprite);
    // A zero scale has to leave here, because the mapping back to sprite pixels divides by it.
    if (!def || d.alpha <= 0 || d.xscale == 0 || d.yscale == 0) return 0;
    const Rect r = sprite_rect(set, d).cut(box);
    if (r.empty()) return 0;
    if (d.angle != 0) return int((r.x2 - r.x1) * (r.y2 - r.y1));
    const platform::Pixmap& px = cache.of(set, d.sprite, d.frame);
    int n = 0;
    // Samples sit at screen pixel centres. An overlap from 10.3 to 12.6 is read at 10.5, 11.5 and
    // 12.5, so three columns count.
    for (double y = std::floor(r.y1) + 0.5; y < r.y2; y += 1)
        for (double x = std::floor(r.x1) + 0.5; x < r.x2; x += 1) {
            // Undoes the placement in sprite_rect to find the source pixel. With the sprite at x =
            // 100, origin 10 and scale 2, screen x 104.5 gives 4.5 / 2 + 10 = 12.25, which is
            // column 12. A negative scale works too, reading the columns mirrored.
            const int sx = int(std::floor((x - d.x) / d.xscale + def->origin_x));
            const int sy = int(std::floor((y - d.y) / d.yscale + def->origin_y));
            n += px.opaque(sx, sy);
        }
    return n;
}

Rect text_rect(const platform::Canvas& c, const platform::TextDraw& t) {
    const platform::TextSize s = c.measure(t.font, t.text);
    // Only the size of the scale matters here, so a negative one still gives a box with positive
    // width and height. Left and top alignment need no shift; a text 40 wide centred on x = 100
    // spans 80..120.
    const double w = s.w * std::abs(t.xscale), h = s.h * std::abs(t.yscale);
    double x = t.x, y = t.y;
    if (t.halign == platform::HAlign::center) x -= w / 2;
    if (t.halign == platform::HAlign::right) x -= w;
    if (t.valign == platform::VAlign::middle) y -= h / 2;
    if (t.valign == platform::VAlign::bottom) y -= h;
    return {x, y, x + w, y + h};
}

// The glyphs' box sits inside the line's box; the font's leading above and below is no
// part of what a reader sees, so a neighbour may reach into it.
Rect ink(const Rect& r) {
    const double pad = (r.y2 - r.y1) * 0.2;
    return {r.x1 + 1, r.y1 + pad, r.x2 - 1, r.y2 - pad};
}

bool outline_of(const platform::TextDraw& a, const platform::TextDraw& b) {
    // The same words within 2 pixels on both axes count as one text drawn several times. Three
    // pixels apart they are two texts, and the later one is reported over the earlier.
    return a.text == b.text && std::abs(a.x - b.x) <= 2 && std::abs(a.y - b.y) <= 2;
}

// (a): every text's box against what is drawn over it later in the frame.
std::vector<std::string> texts_overdrawn(Harness& h, Opaque& cache) {
    std::vector<std::string> out;
    // Calls are in draw order, so a higher index lies on top; the loops below look only forward
    // from the text.
    const auto& calls = h.canvas().calls();
    const platform::SpriteSet& set = h.game().sprites();
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].kind != Kind::text || calls[i].text.text.empty()) continue;
        const platform::TextDraw& t = calls[i].text;
        // Black text is not examined as a victim, but it can still overrun another text: the loop
        // over later calls does not look at colour.
        if (t.alpha <= 0 || t.colour == platform::c_black) continue;
        const Rect box = ink(text_rect(h.canvas(), t));
        if (box.empty() || box.x2 < 0 || box.x1 > platform::kScreenW || box.y2 < 0 ||
            box.y1 > platform::kScreenH)
            continue;
        // Nothing the screen shows runs off its sides.
        if (box.x1 < 0 || box.x2 > platform::kScreenW)
            out.push_back("\"" + t.text + "\" cut at the screen's edge");
        // A text a board covers whole is hidden with what it belongs to, not overrun.
        bool hidden = false;
        // A full pass of its own, before anything is reported. For a text, then an icon over it,
        // then a board over both, a single pass would report the icon before reaching the board
        // that hides the text.
        for (std::size_t j = i + 1; j < calls.size() && !hidden; ++j) {
            if (calls[j].kind != Kind::sprite) continue;
            const platform::SpriteDef* d = set.get(calls[j].sprite.sprite);
            const Rect r = sprite_rect(set, calls[j].sprite);
            // The banners are no boards: what they cover is overrun, not put away.
            hidden = d && d->name.find("tausta") != std::string::npos &&
                     d->name != "spr_ach_tausta" && d->name != "spr_tome_tausta" &&
                     r.cut(box).x1 == box.x1 && r.cut(box).x2 == box.x2 &&
                     r.cut(box).y1 == box.y1 && r.cut(box).y2 == box.y2;
        }
        if (hidden) continue;
        for (std::size_t j = i + 1; j < calls.size(); ++j) {
            const Call& over = calls[j];
            if (over.kind == Kind::sprite) {
                const platform::SpriteDef* d = set.get(over.sprite.sprite);
                if (!d || effect(*d)) continue;
                // A sprite is judged by its opaque pixels, so its transparent corners may lie over
                // a text, but a single opaque pixel inside the ink box is enough to report.
                const int n = picture_pixels_in(cache, set, over.sprite, box);
                if (n > 0)
                    out.push_back("\"" + t.text + "\" under " + d->name + " (" + std::to_string(n) +
                                  " px)");
            } else if (over.kind == Kind::text && !over.text.text.empty() && over.text.alpha > 0 &&
                       !outline_of(t, over.text)) {
                // Two texts are compared box against box, not glyph by glyph.
                if (!ink(text_rect(h.canvas(), over.text)).cut(box).empty())
                    out.push_back("\"" + t.text + "\" under \"" + over.text.text + "\"");
            }
        }
    }
    // unique drops only neighbours that are equal, so the sort must come first. Identical reports,
    // such as those from a picture drawn twice, then appear once.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// ---- (b): releases where a board hides what lies under it --------------------------------

// The boards of the screens: every kind named a backdrop ("tausta").
bool board(const platform::Entity& e) {
    return e.kind_name().find("tausta") != std::string::npos;
}

struct Probe {
    double x, y;       // screen
    std::string what;  // the picture hidden there
};

// One point for each picture a board hides, where the board is the top picture.
std::vector<Probe> hidden_points(Harness& h) {
    std::vector<Probe> out;
    const auto& calls = h.canvas().calls();
    const platform::SpriteSet& set = h.game().sprites();
    const auto& cam = h.world().camera();
    std::vector<std::string> seen;
    for (const platform::Entity* b : h.world().all()) {
        // Only boards that are both active and visible can hide something.
        if (!b->active() || !b->visible || !board(*b)) continue;
        const platform::Box bb = b->bbox();
        // Entity boxes are in world coordinates and draw calls in screen coordinates, so the
        // camera is taken off before the two are compared. The cut keeps probes on the screen,
        // where a release can land.
        const Rect screen =
            Rect{bb.x - cam.x, bb.y - cam.y, bb.x + bb.w - cam.x, bb.y + bb.h - cam.y}.cut(
                {0, 0, platform::kScreenW, platform::kScreenH});
        if (screen.empty()) continue;
        // The board's own draw in the list.
        std::size_t at = calls.size();
        // Takes the first draw of the board's sprite that overlaps the board's place on the
        // screen. If none is found, at stays at calls.size() and the board is skipped.
        for (std::size_t i = 0; i < calls.size(); ++i)
            if (calls[i].kind == Kind::sprite && calls[i].sprite.sprite == b->sprite_index &&
                !sprite_rect(set, calls[i].sprite).cut(screen).empty()) {
                at = i;
                break;
            }
        if (at == calls.size()) continue;
        for (std::size_t i = 0; i < at; ++i) {
            if (calls[i].kind != Kind::sprite) continue;
            const platform::SpriteDef* d = set.get(calls[i].sprite.sprite);
            if (!d || d->name.find("tausta") != std::string::npos) continue;
            // One probe for each pair of picture name and board kind: ten copies of one icon under
            // one board are tried once. Each probe costs a newly booted game, so this keeps the
            // run short.
            const std::string key = d->name + "@" + b->kind_name();
            if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
            const Rect r = sprite_rect(set, calls[i].sprite).cut(screen);
            if (r.empty()) continue;
            // A point of the overlap that nothing drawn after the board stands on.
            std::optional<Probe> p;
            // Tries a grid of points 4 apart, starting 2 inside the overlap, so an overlap 2 or
            // less wide or high gives no probe. Later sprites count by their whole box, so a point
            // is taken only where the board is surely on top.
            for (double y = r.y1 + 2; y < r.y2 && !p; y += 4)
                for (double x = r.x1 + 2; x < r.x2 && !p; x += 4) {
                    bool clear = true;
                    for (std::size_t j = at + 1; j < calls.size() && clear; ++j)
                        if (calls[j].kind == Kind::sprite &&
                            sprite_rect(set, calls[j].sprite).contains(x, y))
                            clear = false;
                    if (clear) p = Probe{x, y, key};
                }
            if (!p) continue;
            // Recorded only once a clear point is found. If the first copy of a picture has no
            // clear point, a later copy still gets its turn.
            seen.push_back(key);
            out.push_back(*p);
        }
    }
    return out;
}

// What a release can change: the saved game, the open screens and the scene.
std::vector<double> fingerprint(Harness& h) {
    std::vector<double> f;
    for (const state::SavedField& s : state::saved_fields()) f.push_back(s.get(h.g()));
    const GameState& g = h.g();
    for (double v :
         {g.automine_menu_open, g.craft_menu_open, g.craft_menu_selected, g.trade_menu_open,
          g.options_menu_open, g.pet_menu_open, g.th_menu_selected, g.daily_menu_open, g.buycounter,
          g.automineore, g.autominelumber, g.automineleather})
        f.push_back(v);
    // The walk target is included, so a release that only sends the character walking counts as
    // acting. With no character the list is shorter, which also makes two fingerprints differ.
    if (const ukko* u = h.first<ukko>()) {
        f.push_back(u->target_x);
        f.push_back(u->target_y);
    }
    f.push_back(h.world().scene_index());
    const room_changer* r = h.first<room_changer>();
    // A scene change that is still under way shows here before the scene index moves; -1 stands
    // for no change in progress.
    f.push_back(r ? r->targetroom : -1);
    return f;
}

std::vector<std::string> hidden_controls_acting(const State& s, Harness& seen) {
    std::vector<std::string> out;
    const std::vector<Probe> probes = hidden_points(seen);
    if (probes.empty()) return out;
    // The yardstick is the same state left untouched. The comparison is exact, so it needs the
    // game to play out the same way on every boot, and the frames run here must keep step with the
    // tap and run below; otherwise fields that move with time would look like an action.
    auto quiet = reach(s);
    quiet->run(4);
    const std::vector<double> still = fingerprint(*quiet);
    for (const Probe& p : probes) {
        // A fresh game for each probe, so what one release changed cannot hide or cause a
        // difference at the next point.
        auto h = reach(s);
        h->tap(p.x, p.y);
        h->run(2);
        if (fingerprint(*h) != still)
            out.push_back("a release at (" + std::to_string(int(p.x)) + "," +
                          std::to_string(int(p.y)) + ") on " + p.what + " acted");
    }
    return out;
}

void picture(Harness& h, const std::string& name) {
    const char* dir = std::getenv("MORVASK_SCREENS_DIR");
    if (!dir) return;
    platform::SdlCanvas pixels{h.game().sprites(), h.game().fonts(), platform::kScreenW,
                               platform::kScreenH};
    if (!pixels.ok()) return;
    // This plays a further frame with no input, drawn to the pixel canvas. With the folder set,
    // the checks therefore read the game slightly later than they do without it.
    h.game().frame({}, pixels);
    std::filesystem::create_directories(dir);
    pixels.save_png((std::filesystem::path(dir) / (name + ".png")).string());
    h.run(1);  // the recording canvas holds the last frame again
}

TEST(ScreenStates, NoTextHiddenAndNoHiddenControlActs) {
    Opaque cache;
    for (const State& s : states()) {
        SCOPED_TRACE(s.name);
        auto h = reach(s);
        // Stops the whole test, since the later checks mean nothing in the wrong scene. The
        // violations below are added without stopping, so one run lists them for every state.
        ASSERT_EQ(h->world().scene_index(), s.scene);
        picture(*h, s.name);
        for (const std::string& v : texts_overdrawn(*h, cache)) ADD_FAILURE() << v;
        for (const std::string& v : hidden_controls_acting(s, *h)) ADD_FAILURE() << v;
    }
}

// Pictures that stand beside texts of their own row: drawn before the texts or after, none
// of their pixels may reach into a text's glyphs.
TEST(ScreenStates, RowPicturesStayOutOfTheTextsBesideThem) {
    // The state must match a name from states() exactly, and the pictures are full sprite names,
    // not prefixes.
    struct Case {
        const char* state;
        std::vector<std::string> pictures;
    };
    const Case cases[] = {
        {"craft-tab5-crafted", {"spr_amulet_chain", "spr_amulet_enchant", "spr_amulet_gems"}},
        {"craft-tab6-crafted", {"spr_tome_content", "spr_tome_cover", "spr_tome_enchant"}},
        {"shop1", {"spr_shopkeeper", "spr_shopkeeper1", "spr_shopkeeper2", "spr_shopkeeper4"}},
        {"shop2", {"spr_shopkeeper", "spr_shopkeeper1", "spr_shopkeeper2", "spr_shopkeeper4"}},
        {"shop3", {"spr_shopkeeper", "spr_shopkeeper1", "spr_shopkeeper2", "spr_shopkeeper4"}},
        {"shop4", {"spr_shopkeeper", "spr_shopkeeper1", "spr_shopkeeper2", "spr_shopkeeper4"}},
    };
    const std::vector<State> all = states();
    Opaque cache;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        const auto s = std::find_if(all.begin(), all.end(),
                                    [&](const State& st) { return st.name == c.state; });
        ASSERT_NE(s, all.end());
        auto h = reach(*s);
        const auto& calls = h->canvas().calls();
        const platform::SpriteSet& set = h->game().sprites();
        int pictures_seen = 0;
        for (const Call& p : calls) {
            if (p.kind != Kind::sprite) continue;
            const platform::SpriteDef* d = set.get(p.sprite.sprite);
            if (!d || std::find(c.pictures.begin(), c.pictures.end(), d->name) == c.pictures.end())
                continue;
            ++pictures_seen;
            // Goes through all the texts, not just those drawn earlier, and makes no exception for
            // texts that a board covers.
            for (const Call& t : calls) {
                if (t.kind != Kind::text || t.text.text.empty() || t.text.alpha <= 0 ||
                    t.text.colour == platform::c_black)
                    continue;
                const Rect box = ink(text_rect(h->canvas(), t.text));
                if (box.empty()) continue;
                const int n = picture_pixels_in(cache, set, p.sprite, box);
                EXPECT_EQ(n, 0) << d->name << " over \"" << t.text.text << "\"";
            }
        }
        // Without this, a renamed or undrawn sprite would let the case pass with nothing compared.
        EXPECT_GT(pictures_seen, 0) << "the pictures are drawn";
    }
}

// (c): every building's way out is in the clear, and a release on it leaves.
TEST(ScreenStates, EveryBuildingsDoorIsClearAndATapOnItLeaves) {
    const int buildings[] = {scenes::shop(1), scenes::shop(2),   scenes::shop(3),
                             scenes::shop(4), scenes::rm_retire, scenes::rm_townhall};
    for (int scene : buildings) {
        SCOPED_TRACE(scene);
        Harness h;
        playing(h);
        h.go(scene);
        h.run(kSettle);
        const platform::Entity* door = h.world().first_named("entrance_exit_shops");
        ASSERT_NE(door, nullptr);
        const auto& cam = h.world().camera();
        const platform::Box b = door->bbox();
        const Rect box{b.x - cam.x, b.y - cam.y, b.x + b.w - cam.x, b.y + b.h - cam.y};
        ASSERT_TRUE(box.cut({0, 0, platform::kScreenW, platform::kScreenH}).x1 == box.x1 &&
                    box.cut({0, 0, platform::kScreenW, platform::kScreenH}).y2 == box.y2)
            << "on the screen";
        const auto& calls = h.canvas().calls();
        const platform::SpriteSet& set = h.game().sprites();
        std::size_t at = calls.size();
        // Stops at the first draw of the door's sprite; only what comes after it can cover the
        // door.
        for (std::size_t i = 0; i < calls.size() && at == calls.size(); ++i)
            if (calls[i].kind == Kind::sprite && calls[i].sprite.sprite == door->sprite_index)
                at = i;
        ASSERT_LT(at, calls.size()) << "the door is drawn";
        Opaque cache;
        for (std::size_t j = at + 1; j < calls.size(); ++j) {
            if (calls[j].kind != Kind::sprite) continue;
            const platform::SpriteDef* d = set.get(calls[j].sprite.sprite);
            // Its own arrow points it out; the room's light falls over everything.
            if (!d || effect(*d) || d->name.rfind("spr_entrance_arrow", 0) == 0 ||
                d->name == "spr_lightdarkblur_shade")
                continue;
            EXPECT_EQ(picture_pixels_in(cache, set, calls[j].sprite, box), 0)
                << d->name << " over the door";
        }
        h.tap((box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2);
        // Waits up to 300 frames and stops as soon as the scene changes. The check below then
        // wants the hub itself, so leaving for another scene fails as well.
        for (int f = 0; f < 300 && h.world().scene_index() == scene; ++f) h.run(1);
        EXPECT_EQ(h.world().scene_index(), scenes::rm_main) << "a release on the door leaves";
    }
}

// In the mines and forests the character stays between the HUD and the skill buttons' dock,
// wherever it stands, the scene's edges included.
TEST(ScreenStates, TheCharacterStaysInTheBandBetweenTheHudAndTheDock) {
    for (int scene :
         {scenes::mine(1), scenes::mine(12), scenes::forest(1), scenes::rm_mine_DAILY}) {
        Harness h;
        playing(h);
        h.go(scene);
        h.run(2);
        ukko* u = h.first<ukko>();
        ASSERT_NE(u, nullptr);
        const double w = h.world().width(), ht = h.world().height();
        // Three heights and two sides give six places in each scene, 48 in from the edges, so the
        // camera is tried at its limits and halfway down.
        for (double y : {48.0, ht / 2, ht - 48})
            for (double x : {48.0, w - 48}) {
                SCOPED_TRACE(std::to_string(scene) + " at " + std::to_string(int(x)) + "," +
                             std::to_string(int(y)));
                // The character is put in place directly rather than walked there. The frame run
                // afterwards lets the camera respond, and only then are the camera and the box
                // read.
                u->x = x;
                u->y = y;
                h.run(1);
                const auto& cam = h.world().camera();
                const platform::Box b = u->bbox();
                EXPECT_GE(b.y - cam.y, scene::hud_place::band_top);
                EXPECT_LE(b.y + b.h - cam.y, scene::hud_place::dock_top);
                EXPECT_GE(b.x - cam.x, 0);
                EXPECT_LE(b.x + b.w - cam.x, platform::kScreenW);
            }
    }
}

}  // namespace

/*
 * Runs the curtain that hides a scene change, advancing it from the GUI draw call. While
 * `targetroom` is set the curtain grows, is held shut for a few frames and then the scene is
 * switched; once `targetroom` is 0 again it shrinks away. The music, the universe flag and the
 * scene change are handled in that order, while the old scene and the player's place in it can
 * still be read. Other code only writes `targetroom`, through scene::change_scene_to.
 */
#include "field/room_changer.h"

#include <algorithm>

#include "platform/game.h"
#include "state/game_state.h"
#include "state/scene_ids.h"
#include "state/universe.h"

namespace {

constexpr double kStep = 10;
constexpr double kMaxGrowth = 50;
constexpr int kHoldFrames = 8;
constexpr double kScreenW = 360;
constexpr double kDepth = -100000;  // over every HUD layer and banner

}  // namespace

void room_changer::create() {
    persistent = true;
    depth = kDepth;
}

// The curtain is painted at the height left by the previous call, then moved. In the call that
// ends close(), `targetroom` is already 0, so open() takes its first step at once.
void room_changer::draw_gui(platform::Canvas& c) {
    if (yy2 > 0) c.rect(0, 0, kScreenW, yy2, scene::kCurtainColour, 1, false);
    if (targetroom != 0) close();
    if (targetroom == 0 && yy2 > 0) open();
    // The exact test against 0 works because open() clamps the height there; the next closing then
    // starts at the base speed.
    if (targetroom == 0 && yy2 == 0) speedincrease = speedincreasebase;
    speedincrease = std::min(speedincrease, kMaxGrowth);
    place_after_death();
}

// The steps start at 10 + 20 = 30, then 36 and 43.8, and level off at 60 once draw_gui caps the
// growth at 50.
void room_changer::close() {
    if (yy2 < scene::kCurtainClosed) yy2 += kStep + speedincrease;
    speedincrease *= 1.3;
    if (yy2 < scene::kCurtainClosed) return;
    if (++counter < kHoldFrames) return;
    transition();
    targetroom = 0;
    speedincrease = speedincreasebase;
    counter = 0;
}

void room_changer::open() {
    yy2 = std::max(0.0, yy2 - (kStep + speedincrease));
    speedincrease *= 1.5;
}

void room_changer::transition() {
    platform::Entity* ukko = scene::player(world());
    switch_music();
    if (ukko) pass_portal(*ukko);
    // A target that names no play scene would leave the game stranded; the curtain just
    // opens again over the same scene.
    if (scenes::is_play_scene(targetroom)) world().goto_scene(targetroom);
}

void room_changer::switch_music() {
    if (g().music != 1) return;
    auto& audio = services().audio();
    const int scene = world().scene_index();
    if (scene == scenes::rm_main && targetroom == scenes::rm_mine_DAILY) {
        audio.set_gain("snd_music", 0, 1000);
        // The track may still be running silently from an earlier visit, so it is stopped first
        // and restarts from the beginning as a single copy.
        if (audio.playing("snd_music2")) audio.stop("snd_music2");
        audio.play("snd_music2", true);
        audio.set_gain("snd_music2", 0);
        audio.set_gain("snd_music2", 1, 1000);
    } else if (scene == scenes::rm_mine_DAILY && targetroom == scenes::rm_main) {
        // The daily-mine track plays on silently.
        audio.set_gain("snd_music", 1, 1000);
        audio.set_gain("snd_music2", 0, 1000);
    }
}

void room_changer::pass_portal(platform::Entity& ukko) {
    // The player's position decides whether this change goes through the portal; other changes
    // leave the universe as it is.
    if (!world().at_point_named({"entrance_portal"}, ukko.x, ukko.y)) return;
    GameState& s = g();
    if (s.universe == 1) {
        s.universe = 0;
        scene::universe_exit(s);
    } else {
        s.universe = 1;
        scene::universe_enter(s);
    }
}

// After a death in the far mines the player wakes beside the shop 4 entrance.
void room_changer::place_after_death() {
    GameState& s = g();
    if (world().scene_index() != scenes::rm_main || s.ukko_died_in_new_area != 1) return;
    platform::Entity* ukko = scene::player(world());
    const platform::Entity* door = world().first_named("entrance_shop4");
    if (ukko && door) {
        ukko->x = door->x;
        ukko->y = door->y + 128;
    }
    // Cleared even when the player or the door is missing, so the move is tried once per death.
    s.ukko_died_in_new_area = 0;
}

namespace scene {

room_changer& scene_changer(platform::World& world) {
    if (room_changer* c = world.first<room_changer>()) return *c;
    return *world.create<room_changer>(0, 0);
}

void change_scene_to(platform::World& world, int index) {
    scene_changer(world).targetroom = index;
}

namespace {

// The player's id, held once per game.
struct PlayerKind {
    platform::KindId id{};
};

}  // namespace

platform::Entity* player(platform::World& world) {
    auto& k = world.game().extension<PlayerKind>();
    // The name is looked up on the first call only; later calls search by the held id.
    if (k.id == platform::KindId::none) k.id = world.kinds().hold("ukko");
    return world.first_named(k.id);
}

}  // namespace scene

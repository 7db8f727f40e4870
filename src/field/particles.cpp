/*
 * Runs the small puffs of dust, smoke and sparkle from a table of setups. Each kind's create()
 * passes its setup to start(), which rolls picture, course, speed and lifetime; each step() then
 * calls age(), which counts frames and finally shrinks the puff away. The kinds differ in their
 * setup, in how fast they shrink and in whether a crowd of their own kind removes them.
 */
#include "field/particles.h"

#include "platform/game.h"

namespace field {

namespace {

constexpr int kCap = 50;  // a crowd this big is cut back to one less
// Scale lost per frame on each axis: from 4 down to 0 takes 8 frames, so a puff with lifetime 8
// goes on its 15th step.
constexpr double kShrink = 0.5;

// Directions 0 to 360 scatter all round; the smoke rows give 90 twice, so those puffs all go
// straight up.
constexpr PuffSetup kDrift{"spr_dust", 0, 360, 0.3, 1, 8, 15};
constexpr PuffSetup kSmoke{"spr_dust", 90, 90, 0.3, 1, 8, 15};
constexpr PuffSetup kSmoke2{"spr_smoke2", 90, 90, 0.3, 1, 8, 15};
constexpr PuffSetup kBlast{"spr_dust", 0, 360, 1, 4, 10, 15};
constexpr PuffSetup kSparkle2{"spr_dust_2", 0, 360, 0.3, 1, 16, 25};
constexpr PuffSetup kSparkle4{"spr_dust_4", 0, 360, 0.3, 1, 16, 25};
constexpr PuffSetup kSparkle3{"spr_dust_3", 0, 360, 0.3, 1, 16, 25};
constexpr PuffSetup kModSmoke[3] = {{"spr_smoke_mod1", 90, 90, 0.3, 1, 8, 15},
                                    {"spr_smoke_mod2", 90, 90, 0.3, 1, 8, 15},
                                    {"spr_smoke_mod3", 90, 90, 0.3, 1, 8, 15}};

}  // namespace

// Shifts the puff from the point it was made at, so call it once, from create().
void Puff::start(const PuffSetup& s) {
    platform::Random& rng = services().random();
    sprite_index = game().sprites().find(s.sprite);
    // The picture doesn't animate: the frame rolled next stays for the puff's whole life.
    image_speed = 0;
    image_index = rng.irandom_range(0, frame_count() - 1);
    direction = rng.irandom_range(int(s.dir_lo), int(s.dir_hi));
    speed = rng.random_range(s.speed_lo, s.speed_hi);
    lifetime = rng.irandom_range(s.life_lo, s.life_hi);
    counter = 0;
    image_xscale = image_yscale = 4;
    y += rng.irandom_range(2, 18);
    x += rng.irandom_range(-8, 8);
}

// Until the lifetime is reached only the counter moves. After that the puff stands still and
// shrinks, and the width alone decides when it goes. On true it is already destroyed, so the
// caller should do nothing more with it.
bool Puff::age(double shrink_x, double shrink_y) {
    ++counter;
    if (counter < lifetime) return false;
    speed = 0;
    image_xscale -= shrink_x;
    image_yscale -= shrink_y;
    if (image_xscale > 0) return false;
    destroy();
    return true;
}

// Other code makes puffs by these names too, as the popup icons do with "dust".
void register_particles(platform::World& world) {
    world.kinds().add<dust>("dust");
    world.kinds().add<smoke>("smoke");
    world.kinds().add<smoke2>("smoke2");
    world.kinds().add<dust_exp>("dust_exp");
    world.kinds().add<dust_2>("dust_2");
    world.kinds().add<dust_4>("dust_4");
    world.kinds().add<dust_3>("dust_3");
    world.kinds().add<smoke_mod1>("smoke_mod1");
    world.kinds().add<smoke_mod2>("smoke_mod2");
    world.kinds().add<smoke_mod3>("smoke_mod3");
}

}  // namespace field

void dust::create() {
    // Walking and breaking make dust constantly; 49 at once is plenty.
    if (world().count<dust>() >= field::kCap) {
        destroy();
        return;
    }
    start(field::kDrift);
}

void dust::step() {
    age(field::kShrink, field::kShrink);
}

void smoke::create() {
    start(field::kSmoke);
}

void smoke::step() {
    age(field::kShrink, field::kShrink);
}

void smoke2::create() {
    start(field::kSmoke2);
}

void smoke2::step() {
    age(field::kShrink, field::kShrink);
}

void dust_exp::create() {
    start(field::kBlast);
}

void dust_exp::step() {
    platform::Random& rng = services().random();
    // Rolled anew each frame for each axis, so a blast shrinks unevenly; the width takes between 8
    // and 20 frames to go from 4 to 0.
    const double sx = rng.random_range(0.2, 0.5);
    const double sy = rng.random_range(0.2, 0.5);
    if (age(sx, sy)) return;
    // Only the width ends the puff; a flat one stays flat rather than turning upside down.
    if (image_yscale < 0) image_yscale = 0;
}

void dust_2::create() {
    start(field::kSparkle2);
}

void dust_2::step() {
    if (age(field::kShrink, field::kShrink)) return;
    // The cap is tested while stepping, not at creation, so a big burst does appear first. With 60
    // alive, the first eleven to step go and 49 stay.
    if (world().count<dust_2>() >= field::kCap) destroy();
}

void dust_4::create() {
    start(field::kSparkle4);
}

void dust_4::step() {
    if (age(field::kShrink, field::kShrink)) return;
    if (world().count<dust_4>() >= field::kCap) destroy();
}

void dust_3::create() {
    start(field::kSparkle3);
}

void dust_3::step() {
    age(field::kShrink, field::kShrink);
}

void smoke_mod1::create() {
    start(field::kModSmoke[0]);
}

void smoke_mod1::step() {
    age(field::kShrink, field::kShrink);
}

void smoke_mod2::create() {
    start(field::kModSmoke[1]);
}

void smoke_mod2::step() {
    age(field::kShrink, field::kShrink);
}

void smoke_mod3::create() {
    start(field::kModSmoke[2]);
}

void smoke_mod3::step() {
    age(field::kShrink, field::kShrink);
}

#pragma once
#include <string>

#include "platform/entity.h"
#include "platform/game.h"
#include "platform/world.h"

// Short-lived gains shown where they happen: resource icons bursting from a broken node, amber
// icons, the reward text and the pet's XP text. Creators set `worth` right after creating one.

// The shared flight: a random direction, a distance taken in the first update, then a rest.
struct popup_base : platform::Entity {
    double worth = 0;
    double xorig = 0, yorig = 0;
    double dist = 0;
    int speedset = 0;
    int life = 0;
    int age = 0;

  protected:
    void start(int life_lo, int life_hi, double fixed_depth);
    // Takes the flight distance and speed; true on the first update.
    bool set_speed_once(double dist_lo, double dist_hi, double divisor);
    // Stops the flight beyond `dist`; true the first time it stops.
    bool stop_when_far();
    // Ages by one frame; true when the pop-up removed itself.
    bool grow_old();
};

namespace player {

// The last burst of one kind of icon: how many there were and the worth it wrote.
struct LastBurst {
    uint64_t count = 0;
    double worth = 0;
};
template <class T>
struct LastBurstOf : LastBurst {};

template <class T>
LastBurst& last_burst(platform::World& world) {
    return world.game().extension<LastBurstOf<T>>();
}

}  // namespace player

// Ore, lumber, leather and amber icons.
struct popup_icon : popup_base {
    int dust_created = 0;

    // Its worth, with the last burst of its kind since it was made.
    double worth_now() {
        if (bursts_ && bursts_->count != bursts_seen_) {
            bursts_seen_ = bursts_->count;
            worth = bursts_->worth;
        }
        return worth;
    }

  protected:
    // A burst writes its worth into every icon of its kind alive then; each icon takes it when
    // it next looks, which is the same, without the burst visiting them all.
    template <class T>
    void start_icon(const char* sprite) {
        bursts_ = &player::last_burst<T>(world());
        bursts_seen_ = bursts_->count;
        start_icon(sprite);
    }
    void start_icon(const char* sprite);
    void fly(bool dust_on_stop);

  private:
    const player::LastBurst* bursts_ = nullptr;
    uint64_t bursts_seen_ = 0;
};

struct money_text_ores : popup_icon {
    void create() override;
    void step() override { fly(true); }
};
struct money_text_lumber : popup_icon {
    void create() override;
    void step() override { fly(true); }
};
struct money_text_leather : popup_icon {
    void create() override;
    void step() override { fly(true); }
};
struct money_text_amber : popup_icon {
    void create() override;
    void step() override;
};

// "+" and the reward, yellow.
struct money_text_worth : popup_base {
    std::string draw_worth;
    int worthset = 0;
    void create() override;
    void step() override;
    void draw(platform::Canvas& c) override;
};

// The pet's XP gain, white.
struct money_text_worth_PET_XP : popup_base {
    void create() override;
    void step() override;
    void draw(platform::Canvas& c) override;
};

namespace player {

// At most this many icons fly from one burst, however large the gain.
inline constexpr int kMaxBurst = 30;

void register_popups(platform::World& world);

// Makes min(count, kMaxBurst) icons of kind T at a point and writes `worth` into every live
// icon of that kind, older ones included.
template <class T>
void burst(platform::World& world, double x, double y, double count, double worth) {
    for (int i = 0; i < count && i < kMaxBurst; ++i) world.create<T>(x, y);
    LastBurst& last = last_burst<T>(world);
    ++last.count;
    last.worth = worth;
}

}  // namespace player

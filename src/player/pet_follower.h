#pragma once
#include "platform/entity.h"
#include "platform/path.h"
#include "platform/sprite.h"
#include "platform/world.h"

// The active pet walking behind the player: it walks up when the player gets away, jumps onto
// them when they are far, sits when it has rested, and now and then strolls to another side of
// a player who stands still. Only its look and place matter to the rest of the game.
struct pet : platform::Entity {
    platform::SpriteId sprite_idle = platform::kNoSprite;
    platform::SpriteId sprite_move = platform::kNoSprite;
    platform::SpriteId sprite_sit = platform::kNoSprite;
    double dist = 0;
    bool askedtomove = false;
    platform::Path path2;
    int staycounter = 0;
    int noppa = 0, noppaprev = 0;
    int dustcounter = 0;

    void create() override;
    void step() override;

    // Not walking a path: at its start or at its end.
    bool at_rest() const;

  private:
    void take_pictures();
    void walk_up(const platform::Entity& player);
    void walking_look();
    void rest(const platform::Entity& player);
    bool walk_to(double gx, double gy);

    int pictures_of_ = 0;  // the pet whose pictures are held
    bool seated_ = false;
};

namespace player {
// Spacing of the follower's images, for the pictures of each pet.
inline constexpr double kPetScale = 4;
// Beyond this gap the follower gives up walking and jumps onto the player.
inline constexpr double kPetJumpGap = 240;
}  // namespace player

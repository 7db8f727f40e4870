#pragma once
#include "platform/entity.h"

// The legacy shop's equip button: wears the selected owned hat, or takes the worn one off.
// A star marks the worn hat's icon while the hats' page is shown.
struct shop2_equip : platform::Entity {
    double xorig = 0, yorig = 0, xscaleorig = 1, yscaleorig = 1;
    void create() override;
    void draw(platform::Canvas& c) override;

  private:
    void tap(int hat);
    void wear(int hat);
    void show(platform::Canvas& c, int hat);
    void star(platform::Canvas& c);
    void shrink();

    platform::SpriteId star_ = platform::kNoSprite;
};

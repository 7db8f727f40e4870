#pragma once
#include "field/node_record.h"
#include "platform/entity.h"

// A lone Iron ore to try the field with: nothing in the game places one, nothing hits it and
// it pays nothing. It blocks paths and taps like an ore and shows its hit points.
struct ore_2 : platform::Entity {
    field::NodeRecord rec;

    void create() override;
    void draw(platform::Canvas& c) override;
};

// Walls, gates, stairs, entrances and the arrows that point them out.
#include <cmath>

#include "art/paint.h"
#include "art/palette.h"
#include "art/sets.h"
#include "art/sprite_def.h"

namespace art {

namespace {

// Stone blocks in rows, with a palette per frame pair.
void wall_picture(Pixmap& p, int frame) {
    struct Look {
        int base, seam, fleck;
    };
    // The second frame of each pair stays in the same colour family: the stone pair only swaps its
    // fleck to leaf green, while the red and purple pairs also change the base.
    const Look looks[6] = {
        {pal::stone, pal::stone_dark, pal::stone_light},
        {pal::stone, pal::stone_dark, pal::leaf},
        {pal::red_dark, pal::outline, pal::orange},
        {pal::rgb(92, 40, 36), pal::outline, pal::red},
        {pal::purple_dark, pal::outline, pal::purple},
        {pal::rgb(52, 40, 86), pal::outline, pal::cyan},
    };
    // The remainder keeps a frame of zero or more inside the table, so frame 7 would paint like
    // frame 1.
    const Look& l = looks[frame % 6];
    fill_rect(p, 0, 0, 8, 8, l.base);
    hline(p, 0, 7, 3, l.seam);
    hline(p, 0, 7, 7, l.seam);
    // The upright seams are staggered between the two courses, at x 3 in the upper one and at x 1
    // and 6 in the lower, so the joints don't line up as a grid.
    vline(p, 3, 0, 2, l.seam);
    vline(p, 6, 4, 6, l.seam);
    vline(p, 1, 4, 6, l.seam);
    p.set(1, 1, l.fleck);
    p.set(5, 5, l.fleck);
    shade(p, 0.25);
}

void gate_picture(Pixmap& p, int frame) {
    fill_rect(p, 0, 0, 8, 8, pal::wood);
    // Frame 0 has upright planks held by two level bands; the other frame swaps the axes, for a
    // gate turned a quarter.
    if (frame == 0) {
        for (int x = 1; x < 8; x += 2) vline(p, x, 0, 7, pal::wood_dark);
        hline(p, 0, 7, 1, pal::grey);
        hline(p, 0, 7, 6, pal::grey);
    } else {
        for (int y = 1; y < 8; y += 2) hline(p, 0, 7, y, pal::wood_dark);
        vline(p, 1, 0, 7, pal::grey);
        vline(p, 6, 0, 7, pal::grey);
    }
    // The lock goes on after planks and bands, since in both frames a plank line crosses its
    // square.
    fill_rect(p, 3, 3, 2, 2, pal::gold);
    p.set(3, 4, pal::outline);
    shade(p, 0.2);
}

// Steps cut down from the floor into the dark of a cellar: the floor's edge along the top,
// then each step lower, further in and a shade darker than the one before.
void stairs_picture(Pixmap& p, int frame) {
    fill_rect(p, 0, 0, 8, 8, pal::outline);
    // Each pass fills from the left edge to the bottom, so a later step must overpaint the lower
    // part of the earlier ones. Step 0 covers x 0 to 1 from y 1 down, step 2 covers x 0 to 5 from
    // y 5 down. What no step reaches, at the upper right, keeps the dark fill.
    for (int s = 0; s < 4; ++s) {
        const int x = 2 * s, y = 1 + 2 * s;
        const double deep = s / 3.0;
        fill_rect(p, 0, y, x + 2, 8 - y, mix(pal::stone_light, pal::stone, deep));
        hline(p, x, x + 1, y, mix(pal::parchment, pal::stone_light, deep));
        p.set(x + 1, y + 1, mix(pal::stone_dark, pal::outline, deep));  // the step's shadowed face
    }
    hline(p, 0, 7, 0, pal::stone_dark);  // the floor's edge over the opening
    // A faint light far below, breathing.
    p.set(7, 6, mix(pal::outline, pal::gold, 0.15 + 0.15 * (frame % 2)));
}

void forest_exit_picture(Pixmap& p, int frame) {
    fill_rect(p, 0, 0, 8, 8, pal::leaf_dark);
    fill_rect(p, 2, 2, 4, 6, pal::sand);
    fill_rect(p, 3, 1, 2, 7, pal::sand);
    // The two leaves move a pixel towards each other on odd frames, from x 1 to 2 and from x 6 to
    // 5. They are painted after the path, so the right one then overlaps its edge.
    int sway = frame % 2;
    p.set(1 + sway, 1, pal::leaf_light);
    p.set(6 - sway, 2, pal::leaf_light);
    p.set(0, 5, pal::leaf);
    p.set(7, 4, pal::leaf);
    hline(p, 3, 4, 7, lighter(pal::sand, 0.3));
}

// Shared by the mine and daily entrances, which differ only in the inner colour. That glow is
// mixed at 0.3 on even frames and 0.45 on odd ones, so two frames make it pulse.
void cave_mouth(Pixmap& p, int frame, int inner) {
    fill_rect(p, 0, 0, 8, 8, pal::stone);
    fill_ellipse(p, 4, 5, 3.2, 3.6, pal::outline);
    fill_ellipse(p, 4, 6, 2, 2.5, mix(pal::outline, inner, frame % 2 ? 0.45 : 0.3));
    p.set(1, 1, pal::stone_light);
    p.set(6, 0, pal::stone_light);
    // Drawn last so the sill runs unbroken across the bottom row, over the lower end of the dark
    // mouth.
    hline(p, 0, 7, 7, pal::stone_dark);
}

void door_picture(Pixmap& p, int) {
    // The door leaves columns 0 and 7 unpainted, which gives the outline room at its sides.
    fill_rect(p, 1, 0, 6, 8, pal::wood);
    vline(p, 3, 0, 7, pal::wood_dark);
    vline(p, 5, 0, 7, pal::wood_dark);
    p.set(5, 4, pal::gold);
    shade(p, 0.2);
    outline(p, pal::outline);
}

void portal_picture(Pixmap& p, int frame) {
    fill_circle(p, 4, 4, 3.6, pal::purple_dark);
    fill_circle(p, 4, 4, 2.6, pal::purple);
    fill_circle(p, 4, 4, 1.2, pal::pink);
    // A spark runs round the rim.
    const int rim[4][2] = {{4, 1}, {7, 4}, {4, 7}, {1, 4}};
    // The spark visits top, right, bottom and left in turn, so four frames make one clockwise
    // round.
    p.set(rim[frame % 4][0], rim[frame % 4][1], pal::white);
}

void exit_mat(Pixmap& p, int) {
    fill_rect(p, 0, 2, 8, 5, pal::red_dark);
    fill_rect(p, 1, 3, 6, 3, pal::red);
    hline(p, 2, 5, 4, pal::gold);
}

enum class Dir { up, down, left, right };

// An arrow bobbing a pixel in the way it points: painted pointing up, then turned.
platform::Painter arrow_painter(Dir dir) {
    // The direction is captured by value because the painter is called after this function has
    // returned.
    return [dir](Pixmap& p, int frame) {
        static const int bob[4] = {0, 1, 1, 0};
        int o = bob[frame % 4];
        auto put = [&](int x, int y) {
            // The bob is taken off before the turn, so it always runs the way the arrow points.
            // For the right arrow on frame 1, the tip pixel (3, 2) becomes (3, 1) and lands on (6,
            // 3), one further right than on frame 0.
            y -= o;
            switch (dir) {
                case Dir::up:
                    p.set(x, y, pal::gold);
                    break;
                case Dir::down:
                    p.set(x, 7 - y, pal::gold);
                    break;
                case Dir::left:
                    p.set(y, 7 - x, pal::gold);
                    break;
                case Dir::right:
                    p.set(7 - y, x, pal::gold);
                    break;
            }
        };
        // The head widens by a pixel on each side per row: x 3 to 4 on row 2, 2 to 5 on row 3, 1
        // to 6 on row 4. Starting at row 2 leaves space above for the bob.
        for (int y = 0; y < 3; ++y)
            for (int x = 3 - y; x <= 4 + y; ++x) put(x, y + 2);
        for (int y = 5; y < 8; ++y) {
            put(3, y);
            put(4, y);
        }
        outline(p, pal::outline);
    };
}

}  // namespace

void add_exit_sprites(platform::SpriteSet& set) {
    // Its painter draws nothing, so the name exists in the set with a blank picture.
    set.add(make_sprite("spr_wall_default_", 8, 8, 1, 0, 0, [](Pixmap&, int) {}));
    // Walls and gates are anchored at the middle of their bottom row, unlike the stairs and
    // entrances below, which use their top left corner.
    set.add(make_sprite("spr_wall", 8, 8, 6, 4, 7, wall_picture));
    set.add(make_sprite("spr_wall_gate", 8, 8, 2, 4, 7, gate_picture));
    set.add(make_sprite("spr_stairs_down", 8, 8, 2, 0, 0, stairs_picture));
    set.add(make_sprite("spr_entrance", 8, 8, 2, 0, 0, forest_exit_picture));
    set.add(make_sprite("spr_entrance_mine", 8, 8, 2, 0, 0,
                        [](Pixmap& p, int f) { cave_mouth(p, f, pal::orange); }));
    set.add(make_sprite("spr_entrance_daily", 8, 8, 2, 0, 0,
                        [](Pixmap& p, int f) { cave_mouth(p, f, pal::cyan); }));
    set.add(make_sprite("spr_entrance_door", 8, 8, 1, 0, 0, door_picture));
    set.add(make_sprite("spr_entrance_portal", 8, 8, 4, 0, 0, portal_picture));
    set.add(make_sprite("spr_entrance_exit", 8, 8, 1, 0, 0, exit_mat));
    // Arrows sit on the middle of the marked cell at scale 2.
    set.add(make_sprite("spr_entrance_arrow_top", 8, 8, 4, -4, -4, arrow_painter(Dir::up)));
    set.add(make_sprite("spr_entrance_arrow_down", 8, 8, 4, -4, -4, arrow_painter(Dir::down)));
    set.add(make_sprite("spr_entrance_arrow_left", 8, 8, 4, -4, -4, arrow_painter(Dir::left)));
    set.add(make_sprite("spr_entrance_arrow_right", 8, 8, 4, -4, -4, arrow_painter(Dir::right)));
}

}  // namespace art

// The cell lookup behind the enclosure and giving-way tests follows the world at once.
#include <gtest/gtest.h>

#include "field/cell_index.h"
#include "field/nodes.h"
#include "field/walls.h"
#include "support/harness.h"

namespace {

// Creates, puts to sleep, destroys and moves entities in one world and asks the lookup after each
// change with no frame run in between, so an answer left from the state before fails at once.
// Probes are pixel positions: a node at 320 answers for 320 and 330, while 352 already belongs to
// the next cell.
TEST(CellIndex, FollowsCreationDestructionAndSleep) {
    testing_support::Harness h;
    h.run(1);
    auto& w = h.world();
    using field::CellKinds;
    EXPECT_FALSE(field::cell_taken(w, CellKinds::nodes, 330, 330));
    auto* t = w.create<tree_1>(320, 320);
    EXPECT_TRUE(field::cell_taken(w, CellKinds::nodes, 330, 330));
    EXPECT_TRUE(field::cell_taken(w, CellKinds::nodes, 320, 320)) << "the corner is in the cell";
    EXPECT_FALSE(field::cell_taken(w, CellKinds::nodes, 352, 330));
    w.create<wall>(352, 320);
    EXPECT_FALSE(field::cell_taken(w, CellKinds::nodes, 360, 330)) << "walls are not nodes";
    EXPECT_TRUE(field::cell_taken(w, CellKinds::solids, 360, 330));
    w.deactivate_kind<tree_1>();
    EXPECT_FALSE(field::cell_taken(w, CellKinds::nodes, 330, 330)) << "asleep";
    w.activate_all();
    t->remove_node();
    EXPECT_FALSE(field::cell_taken(w, CellKinds::nodes, 330, 330)) << "gone within the frame";
    auto* st = w.create("stairs_down", 64, 64);
    EXPECT_TRUE(field::cell_taken(w, CellKinds::solids, 70, 70));
    st->x = 640;
    // The new x is written straight into the entity, so the world is told of the move before the
    // lookup is asked again.
    w.note_moved();
    EXPECT_FALSE(field::cell_taken(w, CellKinds::solids, 70, 70));
    EXPECT_TRUE(field::cell_taken(w, CellKinds::solids, 650, 70));
}

}  // namespace

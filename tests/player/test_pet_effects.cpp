// Pet effect totals: how a pet's level becomes its total, when the game recomputes them, and
// that a new game nobody has touched gets nothing from pets, amulets or tomes.
#include <gtest/gtest.h>

#include <string>

#include "player/pet_effects.h"
#include "player/ukko.h"
#include "state/game_state.h"
#include "state/save_file.h"
#include "state/scene_ids.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;

struct FormCase {
    std::string name;
    int pet;
    double level;
    double per_level;
    double total;
};

class PetForms : public testing::TestWithParam<FormCase> {};

TEST_P(PetForms, TurnTheLevelIntoTheTotal) {
    Harness h;  // the load has set the bases
    GameState& g = h.g();
    const FormCase& c = GetParam();
    g.pet_level_[c.pet] = c.level;
    player::recompute_pet_effects(g);
    EXPECT_DOUBLE_EQ(g.pet_effect_per_level_[c.pet], c.per_level);
    EXPECT_NEAR(g.pet_effect_total_[c.pet], c.total, 1e-9);
}

// Only pet 1 is owned in a new game: the others count all the same.
INSTANTIATE_TEST_SUITE_P(
    Cases, PetForms,
    testing::Values(
        // Multipliers: 1 + (L - 1) x P / 100, the trait raising P for every level at once.
        FormCase{"ores_24", 1, 24, 1, 1.23}, FormCase{"ores_25_experienced", 1, 25, 1.25, 1.3},
        FormCase{"ores_99", 1, 99, 1.25, 2.225}, FormCase{"ores_100_veteran", 1, 100, 1.5, 2.485},
        FormCase{"daily_mine_hit_points_100", 21, 100, 15, 15.85},
        FormCase{"trading_by_wood_11", 19, 11, 0.001, 1.0001},
        // Counts: floor((L - 1) x P).
        FormCase{"splash_24", 28, 24, 1, 23}, FormCase{"splash_25", 28, 25, 1.25, 30},
        FormCase{"splash_99", 28, 99, 1.25, 122}, FormCase{"splash_100", 28, 100, 1.5, 148},
        FormCase{"armor_20", 32, 20, 0.05, 0}, FormCase{"armor_21", 32, 21, 0.05, 1},
        FormCase{"armor_32", 32, 32, 0.0625, 1}, FormCase{"armor_33", 32, 33, 0.0625, 2},
        FormCase{"armor_48", 32, 48, 0.0625, 2}, FormCase{"armor_49", 32, 49, 0.0625, 3},
        FormCase{"armor_65", 32, 65, 0.0625, 4}, FormCase{"armor_81", 32, 81, 0.0625, 5},
        FormCase{"armor_96", 32, 96, 0.0625, 5}, FormCase{"armor_97", 32, 97, 0.0625, 6},
        FormCase{"armor_99", 32, 99, 0.0625, 6}, FormCase{"armor_100", 32, 100, 0.075, 7},
        FormCase{"daily_timer_2", 22, 2, 1, 1}, FormCase{"early_floors_30", 33, 30, 1.25, 36},
        // Chances in percent: (L - 1) x P, not rounded.
        FormCase{"stranger_10", 38, 10, 0.1, 0.9}, FormCase{"stranger_100", 38, 100, 0.15, 14.85},
        FormCase{"stranger_other_100", 39, 100, 0.075, 7.425}),
    [](const auto& info) { return info.param.name; });

TEST(PetForms, AtLevelOneEveryPetIsNeutral) {
    Harness h;
    GameState& g = h.g();
    player::recompute_pet_effects(g);
    for (int p = 1; p <= 39; ++p) {
        const bool count_or_chance = p == 22 || p == 28 || (p >= 32 && p <= 35) || p >= 38;
        EXPECT_EQ(g.pet_effect_total_[p], count_or_chance ? 0 : 1) << "pet " << p;
        EXPECT_EQ(g.pet_effect_per_level_[p], g.pet_effect_per_level_base_[p]) << "pet " << p;
    }
}

// A game whose save holds pet 28 at level 25, started afresh from that save.
struct SavedPets {
    Harness first;
    std::unique_ptr<Harness> h;
    SavedPets() {
        first.g().pet_level_[28] = 25;
        EXPECT_TRUE(state::save(first.g(), first.data_dir()).ok());
        Harness::Options opt;
        opt.data_dir = first.data_dir();
        h = std::make_unique<Harness>(opt);
    }
    GameState& g() { return h->g(); }
    double splash() { return g().pet_effect_total_[28]; }
};

TEST(PetSchedule, FifteenFramesAfterEachSceneStartThenEveryFifteen) {
    SavedPets s;
    EXPECT_EQ(s.splash(), 1) << "the load's value";
    s.h->go(scenes::rm_main);
    s.h->run(14);
    EXPECT_EQ(s.splash(), 1);
    EXPECT_EQ(s.g().pet_effect_total_[38] + s.g().pet_effect_total_[39], 2)
        << "the load's chances too";
    EXPECT_EQ(s.g().splashable_extra_nodes_max, 1);
    s.h->run(1);
    EXPECT_EQ(s.splash(), 30) << "from the saved level";
    EXPECT_EQ(s.g().splashable_extra_nodes_max, 30) << "read in the same frame";

    s.g().pet_level_[28] = 100;
    s.h->run(14);
    EXPECT_EQ(s.splash(), 30);
    s.h->run(1);
    EXPECT_EQ(s.splash(), 148);

    // A new scene starts the count again; until then the old totals hold.
    s.h->run(5);
    s.g().pet_level_[28] = 99;
    s.h->go(scenes::rm_mine1);
    s.h->run(14);
    EXPECT_EQ(s.splash(), 148);
    s.h->run(1);
    EXPECT_EQ(s.splash(), 122);
}

// A new game through the real start-up and the agreement, then left alone.
struct Untouched {
    Harness h;
    Untouched() {
        h.run(12);
        EXPECT_EQ(h.world().scene_index(), scenes::rm_EULA);
        h.tap(300, 462);
        h.run(2);
        EXPECT_EQ(h.world().scene_index(), scenes::rm_main);
    }
    GameState& g() { return h.g(); }
};

TEST(UntouchedNewGame, TheHubPaysNothingAndPetsAndTomeGiveNoArmorOrSplash) {
    Untouched u;
    ASSERT_EQ(u.h.world().scene_index(), scenes::rm_main);
    int paid_at = 0, armored_at = 0;
    for (int frame = 1; frame <= 1000; ++frame) {
        u.h.run(1);
        const ukko* p = u.h.first<ukko>();
        if (!paid_at && u.g().money != 0) paid_at = frame;
        // From the pets' first recompute on; the load's totals stand until then.
        if (frame >= 15 && !armored_at && p && p->armor != 0) armored_at = frame;
    }
    EXPECT_EQ(paid_at, 0) << "gold appeared at frame " << paid_at;
    EXPECT_EQ(armored_at, 0) << "armor at frame " << armored_at;
    EXPECT_EQ(u.g().money, 0);
    ASSERT_NE(u.h.first<ukko>(), nullptr);
    EXPECT_EQ(u.h.first<ukko>()->armor, 0);
    EXPECT_EQ(u.g().splashable_extra_nodes_max, 0);
    EXPECT_EQ(u.g().tutorial_level, 0) << "the tutorial waits for BEGIN";
}

TEST(UntouchedNewGame, NoFloorTurnsStranger) {
    Untouched u;
    u.h.run(1000);
    int stranger = 0;
    for (int i = 0; i < 300; ++i) {
        u.h.go(scenes::mine(1 + i % 14));
        u.h.run(1);
        stranger += u.g().strange_area_2 == 1;
    }
    EXPECT_EQ(stranger, 0);
}

}  // namespace

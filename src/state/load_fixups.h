#pragma once

struct GameState;

// What load does beside reading keys: the constant tables, a few derived values put back to
// their start values, and moving the old single amulet into slot 1. None of these reads
// the file, so a load of any file builds the same tables.
namespace state::fixups {

// Pet effect bases and diets; per-level values copy the bases, totals start at 1.
void set_pet_tables(GameState& g);
// Copies the old single amulet into slot 1 when slot 1 has no part; types decide, rarities
// do not. The old fields keep their values so they are written back unchanged.
void migrate_old_amulet(GameState& g);
void clear_offline_income(GameState& g);
void set_tutorial_end(GameState& g);
// Achievement thresholds and their amber rewards.
void set_achievement_tables(GameState& g);
void clear_playtime_hours(GameState& g);
// Maximum levels of the town-hall entries and the four shops.
void set_level_caps(GameState& g);
// Crafting-skill needs and cost factors until the skills panel next draws.
void clear_craft_values(GameState& g);

}  // namespace state::fixups

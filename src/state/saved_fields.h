#pragma once
#include <array>
#include <string>
#include <vector>

#include "state/game_state.h"

namespace state {

// Timestamps have no fixed new-game value: they take the clock of the load or reset.
enum class NewGameClock { none, seconds, days };

// One key of saves.ini and the field it holds.
struct SavedField {
    std::string section;
    std::string key;
    double GameState::*scalar = nullptr;
    // Array entries go through these instead of `scalar`.
    double& (*entry_ref)(GameState&, int) = nullptr;
    double (*entry_get)(const GameState&, int) = nullptr;
    int index = 0;
    double new_game = 0;
    NewGameClock clock = NewGameClock::none;

    double& ref(GameState& g) const { return scalar ? g.*scalar : entry_ref(g, index); }
    double get(const GameState& g) const { return scalar ? g.*scalar : entry_get(g, index); }
    double new_game_value(double now_days) const {
        switch (clock) {
            case NewGameClock::seconds:
                return now_days * 86400;
            case NewGameClock::days:
                return now_days;
            case NewGameClock::none:
                break;
        }
        return new_game;
    }
};

// Every saved field, in the order save writes them. save, load and reset all run from it.
const std::vector<SavedField>& saved_fields();

// The 21 values that exist once per universe: the active field, the alternative
// universe's copy (_2) and the parked home copy (_3), in the order a copy is written.
struct RunValue {
    double GameState::*active;
    double GameState::*alt;
    double GameState::*home;
};
const std::array<RunValue, 21>& run_values();

}  // namespace state

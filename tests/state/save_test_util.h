#pragma once
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "state/game_state.h"
#include "state/save_file.h"
#include "state/saved_fields.h"

namespace save_test {

// 2026-03-02 12:00 as a date-time value.
inline constexpr double kNow = 20514.5;

inline std::filesystem::path data_folder() {
    return std::filesystem::path(MORVASK_TESTS_DIR) / "state" / "data";
}

// A fresh folder per test, removed afterwards.
class TempDir {
  public:
    TempDir() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("morvask-state-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path file(std::string_view name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

inline std::string read_file(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline void write_file(const std::filesystem::path& p, std::string_view text) {
    std::ofstream out(p, std::ios::binary);
    out.write(text.data(), std::streamsize(text.size()));
}

// GameState is large (two 1000-entry shop tables); keep it off the stack.
inline std::unique_ptr<GameState> fresh_state() {
    return std::make_unique<GameState>();
}

// The state a first launch loads: no file at all.
inline std::unique_ptr<GameState> new_game(double now = kNow) {
    TempDir empty;
    auto g = fresh_state();
    state::load(*g, empty.path(), now);
    return g;
}

// Values a save must carry exactly: fractions, -1, past 2^53, near 10^102 and the extremes.
inline double awkward_value(std::mt19937_64& rng) {
    static const double kSpecial[] = {
        -1,
        0.1,
        1.0 / 3.0,
        9007199254740994.0,  // 2^53 + 2
        25000000000000000.0,
        123456789012345678901234567.0,
        9.999999999999999e101,
        1e102,
        -2.5e-7,
        5e-324,
        1.7976931348623157e308,
        -0.0,
        20514.512345678901,
    };
    std::uniform_int_distribution<int> pick(0, 2);
    switch (pick(rng)) {
        case 0:
            return kSpecial[rng() % std::size(kSpecial)];
        case 1:
            return std::uniform_real_distribution<double>(-1e6, 1e6)(rng);
        default: {
            // Any finite double, by bit pattern.
            double d;
            do {
                uint64_t bits = rng();
                std::memcpy(&d, &bits, sizeof d);
            } while (!std::isfinite(d));
            return d;
        }
    }
}

// Every saved field set to an awkward value.
inline void scramble_saved_fields(GameState& g, uint64_t seed) {
    std::mt19937_64 rng(seed);
    for (const auto& f : state::saved_fields()) f.ref(g) = awkward_value(rng);
}

}  // namespace save_test

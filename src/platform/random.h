#pragma once
#include <cstdint>
#include <initializer_list>

namespace platform {

// The game's one random generator: xoshiro256** seeded through splitmix64. Fixed arithmetic,
// so a seed gives the same rolls on every compiler and standard library.
class Random {
  public:
    explicit Random(uint64_t seed = 1) { set_seed(seed); }

    void set_seed(uint64_t seed);
    // A "fresh seed" for the game: reseeds from the generator's own stream, never from the
    // clock, so a fixed start seed still gives a repeatable run.
    void fresh_seed();

    uint64_t next_u64();
    // Whole numbers from lo to hi inclusive, in either order; unbiased.
    int irandom_range(int lo, int hi);
    // Whole numbers from 0 to n inclusive.
    int irandom(int n) { return irandom_range(0, n); }
    // Reals from lo up to but not including hi (either order).
    double random_range(double lo, double hi);
    // Reals in [0, n) (in (n, 0] for a negative n).
    double random(double n);

    // One of the values with equal odds; a default value for an empty list.
    template <class T>
    T choose(std::initializer_list<T> values) {
        if (values.size() == 0) return T{};
        return values.begin()[irandom_range(0, int(values.size()) - 1)];
    }

  private:
    double unit();  // [0, 1) with 53 random bits
    uint64_t s_[4] = {};
};

}  // namespace platform

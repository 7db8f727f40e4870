#include "platform/random.h"

#include <cmath>
#include <utility>

namespace platform {
namespace {

uint64_t splitmix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

void Random::set_seed(uint64_t seed) {
    uint64_t x = seed;
    for (auto& s : s_) s = splitmix64(x);
}

void Random::fresh_seed() {
    set_seed(next_u64());
}

uint64_t Random::next_u64() {
    uint64_t result = rotl(s_[1] * 5, 7) * 9;
    uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

int Random::irandom_range(int lo, int hi) {
    if (lo > hi) std::swap(lo, hi);
    // The span of two ints always fits in 64 bits, also for INT_MIN to INT_MAX.
    uint64_t span = uint64_t(int64_t(hi) - int64_t(lo)) + 1;
    // Rejection keeps every value equally likely.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    do r = next_u64();
    while (r >= limit);
    return int(int64_t(lo) + int64_t(r % span));
}

double Random::unit() {
    return double(next_u64() >> 11) * 0x1.0p-53;
}

double Random::random(double n) {
    if (n == 0 || !std::isfinite(n)) return 0;
    double v = unit() * n;
    // Rounding can land on n itself for some n; the range stays open at that end.
    if (v == n) v = std::nextafter(n, 0.0);
    return v;
}

double Random::random_range(double lo, double hi) {
    if (lo > hi) std::swap(lo, hi);
    if (!std::isfinite(lo) || !std::isfinite(hi)) return lo;
    double v = lo + unit() * (hi - lo);
    if (v >= hi && hi > lo) v = std::nextafter(hi, lo);
    return v;
}

}  // namespace platform

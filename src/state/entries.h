#pragma once
#include <array>
#include <cmath>
#include <optional>

namespace state {

// The entry number held in a stored value, when it is a whole number in [lo, hi]. Saved
// indices are doubles and may be anything a damaged or edited file holds (NaN, 2.5, 1e300),
// so they go through here before they become array positions.
constexpr std::optional<int> entry_number(double v, int lo, int hi) {
    if (!(v >= lo && v <= hi)) return std::nullopt;  // also refuses NaN
    const int i = static_cast<int>(v);
    if (i != v) return std::nullopt;
    return i;
}

// A stored value as a whole number pulled into [lo, hi], for uses that want the nearest
// sensible entry rather than none. NaN gives lo; fractions round down.
constexpr int clamped_number(double v, int lo, int hi) {
    if (!(v > lo)) return lo;  // also catches NaN
    if (v >= hi) return hi;
    return static_cast<int>(v);
}

// A stored level as play reads it: never below its new-game value `lo`, whatever a damaged or
// hand-edited file holds (NaN reads as `lo` too), so no price falls below the first one.
constexpr double level_at_least(double v, double lo) {
    return v >= lo ? v : lo;
}

// An array field indexed by the game's own entry numbers 0..Last. Entry 0 exists only so
// that the numbers need no offset; entries no item uses stay 0.
template <int Last>
class Entries {
  public:
    static constexpr int kLast = Last;

    // Out of range reads 0 and drops writes, so a bad index can never reach past the array.
    double& operator[](int i) {
        if (i >= 0 && i <= Last) return v_[static_cast<std::size_t>(i)];
        spare_ = 0;
        return spare_;
    }
    double operator[](int i) const {
        return i >= 0 && i <= Last ? v_[static_cast<std::size_t>(i)] : 0;
    }

    // The same with an index taken from saved data.
    static bool holds(double i) { return entry_number(i, 0, Last).has_value(); }
    double get(double i, double fallback = 0) const {
        auto n = entry_number(i, 0, Last);
        return n ? v_[static_cast<std::size_t>(*n)] : fallback;
    }
    double* find(double i) {
        auto n = entry_number(i, 0, Last);
        return n ? &v_[static_cast<std::size_t>(*n)] : nullptr;
    }

    void fill(double value) { v_.fill(value); }
    void set(int first, int last, double value) {
        for (int i = first; i <= last; ++i) (*this)[i] = value;
    }

    friend bool operator==(const Entries& a, const Entries& b) { return a.v_ == b.v_; }

  private:
    std::array<double, Last + 1> v_{};
    double spare_ = 0;
};

// A table with two entry numbers, rows 1..Rows and columns 1..Cols (both from 1).
template <int Rows, int Cols>
class Grid {
  public:
    static constexpr int kRows = Rows;
    static constexpr int kCols = Cols;

    double& operator()(int r, int c) {
        if (inside(r, c)) return v_[pos(r, c)];
        spare_ = 0;
        return spare_;
    }
    double operator()(int r, int c) const { return inside(r, c) ? v_[pos(r, c)] : 0; }

    // Lookup with indices from saved data (a rank plus one, say).
    std::optional<double> find(double r, double c) const {
        auto ri = entry_number(r, 1, Rows);
        auto ci = entry_number(c, 1, Cols);
        if (!ri || !ci) return std::nullopt;
        return v_[pos(*ri, *ci)];
    }

    void fill(double value) { v_.fill(value); }

    friend bool operator==(const Grid& a, const Grid& b) { return a.v_ == b.v_; }

  private:
    static constexpr bool inside(int r, int c) {
        return r >= 1 && r <= Rows && c >= 1 && c <= Cols;
    }
    static constexpr std::size_t pos(int r, int c) {
        return static_cast<std::size_t>((r - 1) * Cols + (c - 1));
    }
    std::array<double, Rows * Cols> v_{};
    double spare_ = 0;
};

}  // namespace state

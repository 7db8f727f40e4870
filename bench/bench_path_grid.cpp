// Path queries on a mine-sized grid: 56 x 60 cells with 300 blocked ones.
#include <benchmark/benchmark.h>

#include "platform/path_grid.h"
#include "platform/random.h"

namespace {

constexpr int kCols = 56, kRows = 60, kBlocked = 300;

platform::PathGrid make_grid(uint64_t seed) {
    platform::PathGrid g(kCols * 32, kRows * 32);
    platform::Random r(seed);
    while (g.blocked_count() < kBlocked) {
        int x = r.irandom_range(0, kCols - 1), y = r.irandom_range(0, kRows - 1);
        // Keep the two corners the queries use open.
        if ((x < 2 && y < 2) || (x >= kCols - 2 && y >= kRows - 2)) continue;
        g.mark_cell(x, y);
    }
    return g;
}

void BM_PathAcrossTheGrid(benchmark::State& state) {
    auto g = make_grid(uint64_t(state.range(0)));
    platform::Path p;
    for (auto _ : state) {
        bool ok = g.find(16, 16, kCols * 32 - 16, kRows * 32 - 16, p);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(p.length);
    }
}
BENCHMARK(BM_PathAcrossTheGrid)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// The goal is walled in: the grid's regions answer without a search.
void BM_NoPathIntoAClosedBox(benchmark::State& state) {
    auto g = make_grid(1);
    const int gx = kCols - 5, gy = kRows - 5;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx || dy) g.mark_cell(gx + dx, gy + dy);
    platform::Path p;
    for (auto _ : state) {
        bool ok = g.find(16, 16, gx * 32 + 16, gy * 32 + 16, p);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_NoPathIntoAClosedBox)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// A rebuilt grid, as the game makes every ten frames, then one query across it.
void BM_RebuildThenPathAcross(benchmark::State& state) {
    auto src = make_grid(1);
    platform::PathGrid g(kCols * 32, kRows * 32);
    platform::Path p;
    for (auto _ : state) {
        g.clear();
        for (int y = 0; y < kRows; ++y)
            for (int x = 0; x < kCols; ++x)
                if (src.blocked(x, y)) g.mark_cell(x, y);
        bool ok = g.find(16, 16, kCols * 32 - 16, kRows * 32 - 16, p);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_RebuildThenPathAcross)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// A short walk, as a tap on a nearby node asks for four of them.
void BM_ShortSideCellPath(benchmark::State& state) {
    auto g = make_grid(1);
    platform::Path p;
    for (auto _ : state) {
        bool ok = g.find(30 * 32 + 16, 30 * 32 + 16, 36 * 32 + 16, 27 * 32 + 16, p);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_ShortSideCellPath)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

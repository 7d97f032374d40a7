// Point list figures on 1,000,000 points over a 20 km x 100 m corridor named P000000...
#include "geometry/Geometrie.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <random>

namespace {
constexpr int kPoints = 1'000'000;

// Coordinates and names are made once with a fixed seed: x over 20 km, y over 100 m, and names
// zero-padded to six digits, so point 42 is P000042.
struct Corridor {
    std::vector<double> x, y;
    std::vector<QString> names;
    Corridor() {
        std::mt19937_64 rng(42);
        std::uniform_real_distribution<double> along(0, 20000), across(0, 100);
        for (int i = 0; i < kPoints; ++i) {
            x.push_back(600000 + along(rng));
            y.push_back(6800000 + across(rng));
            names.push_back(QStringLiteral("P%1").arg(i, 6, 10, QLatin1Char('0')));
        }
    }
};

const Corridor& corridor() {
    static const Corridor c;
    return c;
}

void fill(gNodes& nodes) {
    const Corridor& c = corridor();
    // Room for every point is reserved before the million adds. Each point gets altitude 100 and
    // the corridor's name.
    nodes.Reserve(kPoints);
    for (int i = 0; i < kPoints; ++i)
        nodes.Add(std::make_unique<gPoint>(c.x[i], c.y[i], 100.0, c.names[i]));
}

void BM_AddMillion(benchmark::State& state) {
    // The corridor is generated before the loop, so neither the timing nor bytes_per_point
    // includes it.
    corridor();
    for (auto _ : state) {
        const size_t before = mallinfo2().uordblks;
        gNodes nodes;
        fill(nodes);
        state.counters["bytes_per_point"] = double(mallinfo2().uordblks - before) / kPoints;
        state.PauseTiming();
        // Clearing the store is left out of the timing.
        nodes.Clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddMillion)->Unit(benchmark::kMillisecond)->Iterations(3);

gNodes& filled() {
    // Filled once on first use and never deleted. FindByName and Nearest1m share it.
    static gNodes* nodes = [] {
        auto* n = new gNodes;
        fill(*n);
        return n;
    }();
    return *nodes;
}

void BM_FindByName(benchmark::State& state) {
    gNodes& nodes = filled();
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> pick(0, kPoints - 1);
    // Every name requested was added, and the picks follow a fixed seed.
    for (auto _ : state) benchmark::DoNotOptimize(nodes.FindByName(corridor().names[pick(rng)]));
}
BENCHMARK(BM_FindByName)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_Nearest1m(benchmark::State& state) {
    gNodes& nodes = filled();
    std::mt19937 rng(9);
    std::uniform_real_distribution<double> along(0, 20000), across(0, 100);
    for (auto _ : state)
        benchmark::DoNotOptimize(nodes.Nearest(600000 + along(rng), 6800000 + across(rng), 1.0));
}
BENCHMARK(BM_Nearest1m)->Repetitions(5)->ReportAggregatesOnly(true);
}  // namespace

BENCHMARK_MAIN();

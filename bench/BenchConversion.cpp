// Coordinate conversion figures: 100,000 points between Lambert 93 and CC46 through the
// conversion wrapper, one by one (texts in and out, as the library is called) and all at once.
#include "conversion/Conversion.h"
#include "platform/geoproj/GeoProj.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {
constexpr int kPoints = 100'000;

const QString kFrance = QStringLiteral(VOLTRACE_SOURCE_DIR "/data/france.txt");

// Points of the Lyon area, inside the domains of both systems.
std::vector<std::pair<double, double>> points() {
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> x(780000, 900000), y(6450000, 6600000);
    std::vector<std::pair<double, double>> p(kPoints);
    for (auto& [a, b] : p) a = x(rng), b = y(rng);
    return p;
}

/// The conversion from Lambert 93 to CC46.
struct Lambert93ToCC46 {
    geoproj::Library library;
    GeoConversion::CConversion c{&library};
    Lambert93ToCC46() {
        c.LoadSystemFile(kFrance);
        c.SelectSource("Lambert93");
        c.SelectDestination("CC46");
    }
};

void BM_ConvertPointLambert93ToCC46(benchmark::State& state) {
    Lambert93ToCC46 s;
    GeoConversion::CConversion& c = s.c;
    const auto p = points();
    for (auto _ : state) {
        int converted = 0;
        double a = 0, b = 0;
        for (const auto& [x, y] : p)
            converted += c.ConvertPoint(x, y, a, b) == GeoConversion::kConverted;
        state.counters["converted"] = converted;
    }
}
BENCHMARK(BM_ConvertPointLambert93ToCC46)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ConvertPointsLambert93ToCC46(benchmark::State& state) {
    Lambert93ToCC46 s;
    const auto p = points();
    for (auto _ : state) {
        auto q = p;
        state.counters["converted"] = double(s.c.ConvertPoints(q));
    }
}
BENCHMARK(BM_ConvertPointsLambert93ToCC46)->Unit(benchmark::kMillisecond)->Iterations(5);
}  // namespace

BENCHMARK_MAIN();

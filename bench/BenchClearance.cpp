// Clearance figures: the conductors and clearances of a 3,000-row profile with 60 spans in
// 6 sections, 80 points flown over and 70 road edges (CalculePortees), with the parameters
// given, with a surveyed conductor point fitted in every section, and computed from the
// conductor's data with the cold curve.
#include "profile/Portees.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kRows = 3000, kRowsPerSpan = 50, kSpansPerSection = 10;

double Ground(double d) {
    return 140 + 15 * std::sin(d / 300) + 4 * std::sin(d / 37);
}

/// Ground every 2 m, a support every 100 m with its attachment, an angle every 1,000 m.
void Fill(cProf& prof, bool surveyed) {
    prof.Ajoute({}, tpPC, 0, 100, -10);
    for (int i = 0; i < kRows; ++i) {
        const double d = i * 2.0;
        int type = tpAxe;
        if (i % (kRowsPerSpan * kSpansPerSection) == 0 || i == kRows - 1)
            type = tpAngle;
        else if (i % kRowsPerSpan == 0)
            type = tpPylone;
        else if (i % 37 == 0)
            type = tpAuDessus;
        else if (i % 43 == 0)
            type = tpBordRoute;
        const double z = Ground(d) + (type == tpAuDessus ? 6 : 0);
        prof.Ajoute(QString::number(1000 + i), type, 0, z, d);
        if (type == tpAngle || type == tpPylone)
            prof.Ajoute(QString::number(5000 + i), tpAccrPylone, 0, z + 25, d + 0.5);
        if (surveyed && i % (kRowsPerSpan * kSpansPerSection) == kRowsPerSpan / 2)
            prof.Ajoute(QString::number(9000 + i), tpAuDessus, 0, Ground(d) + 18, d + 0.3)->Code3 =
                kCodeConducteur;
    }
}

void Run(benchmark::State& state, bool surveyed,
         const ParametresConducteur& given = {.unique = 1500}) {
    cProf prof;
    Fill(prof, surveyed);
    const GardesRequises requises;
    size_t spans = 0, flagged = 0;
    for (auto _ : state) {
        const std::vector<Portee> result = CalculePortees(prof, given, requises);
        spans = result.size();
        flagged = size_t(std::count_if(result.begin(), result.end(),
                                       [](const Portee& p) { return p.Signalee(); }));
        benchmark::DoNotOptimize(result.data());
    }
    state.counters["rows"] = prof.Count();
    state.counters["spans"] = double(spans);
    state.counters["flagged"] = double(flagged);
}

void BM_Clearances3000Rows60Spans(benchmark::State& state) {
    Run(state, false);
}

void BM_Clearances3000Rows60SpansFitted(benchmark::State& state) {
    Run(state, true);
}

/// Almelec 148 at 15 % of its strength at 15 °C, checked at 65 °C, with the cold curve.
void BM_Clearances3000Rows60SpansFromData(benchmark::State& state) {
    const Conducteur almelec{
        .section = 148.07, .masse = 0.407, .module = 60000, .dilatation = 23e-6, .rupture = 4780};
    Run(state, false,
        {.donnees = {{.conducteur = almelec,
                      .reference = {.temperature = 15, .pourcent = 15},
                      .temperatureChaude = 65,
                      .temperatureFroide = -20}}});
}

}  // namespace

BENCHMARK(BM_Clearances3000Rows60Spans)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Clearances3000Rows60SpansFitted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Clearances3000Rows60SpansFromData)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

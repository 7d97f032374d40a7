// Change-of-state figures: the ruling span and the parameters at the checking and cold
// temperatures of every section of a 60-span line (6 sections of 10 spans with height
// differences).
#include "profile/EtatConducteur.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr int kSpans = 60, kSpansPerSection = 10;

const Conducteur kAlmelec148{.nom = "Almelec 148",
                             .section = 148.07,
                             .masse = 0.407,
                             .module = 60000,
                             .dilatation = 23e-6,
                             .rupture = 4780};

void BM_ChangementDEtat60Portees(benchmark::State& state) {
    std::vector<std::vector<PorteeDeCanton>> sections(kSpans / kSpansPerSection);
    for (int i = 0; i < kSpans; ++i)
        sections[size_t(i / kSpansPerSection)].push_back(
            {180 + 60 * std::sin(i * 0.7), 15 * std::sin(i * 1.3)});
    const EtatReference ref{.temperature = 15, .pourcent = 15};
    for (auto _ : state) {
        double sum = 0;
        for (const auto& section : sections) {
            const double a = PorteeEquivalente(section);
            sum += *ParametreA(kAlmelec148, ref, a, 65) + *ParametreA(kAlmelec148, ref, a, -20);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ChangementDEtat60Portees)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// "Calcul complet" on a store of 1,000,000 points with an axis of 20 alignments, and the
// plane search on a 10,000-row profile.
#include "app/AppContext.h"
#include "profile/Cprof.h"
#include "profile/CprofCalcul.h"
#include "profile/TableCalcul.h"

#include <benchmark/benchmark.h>
#include <QTemporaryDir>
#include <cmath>
#include <random>

namespace {

constexpr int kPoints = 1'000'000;
constexpr int kAlignments = 20;

/// The vertices of an axis running east over 10 km, turning 15 grads either way at each
/// vertex.
std::vector<gXY> Axis() {
    std::vector<gXY> v{{500'000, 6'000'000}};
    for (int k = 0; k < kAlignments; ++k) {
        const double bearing = (100 + (k % 2 ? -15 : 15)) * kGradToRad;
        v.push_back({v.back().X + 500 * std::sin(bearing), v.back().Y + 500 * std::cos(bearing)});
    }
    return v;
}

/// A survey of the corridor (a share of the points within 40 m of the axis) in a wider
/// area surveyed east of it (the rest), codes of every kind, a few without altitude.
void Survey(gNodes& store, const std::vector<gXY>& axis, double corridorShare) {
    std::mt19937 random(42);
    std::uniform_real_distribution<double> unit(0, 1);
    const char* codes[] = {"1", "1", "1", "5", "3", "21", "22", "7", "X1", "4"};
    store.Reserve(kPoints + axis.size());
    const auto ground = [](double x) { return 250 + 50 * std::sin(x / 700); };
    for (size_t k = 0; k < axis.size(); ++k)
        store.Add(std::make_unique<gPoint>(axis[k].X, axis[k].Y, ground(axis[k].X),
                                           "S" + QString::number(k) + "|2"));
    for (int i = 0; i < kPoints; ++i) {
        double x, y;
        if (unit(random) < corridorShare) {
            const size_t k = size_t(unit(random) * kAlignments);
            const double t = unit(random);
            x = axis[k].X + t * (axis[k + 1].X - axis[k].X);
            y = axis[k].Y + t * (axis[k + 1].Y - axis[k].Y) + (unit(random) - 0.5) * 80;
        } else {
            x = axis.back().X + 1000 + unit(random) * 40'000;
            y = axis.front().Y + (unit(random) - 0.5) * 4000;
        }
        const double z = i % 97 == 0 ? 0 : ground(x) + unit(random);
        store.Add(std::make_unique<gPoint>(
            x, y, z, QString::number(100000 + i) + u'|' + QLatin1String(codes[i % 10]) + "|TN||"));
    }
}

void RunCalcul(benchmark::State& state, double corridorShare) {
    BatchUserInterface ui;
    ScopedContext context(ui);
    QTemporaryDir dir;
    gNodes store;
    const std::vector<gXY> axis = Axis();
    Survey(store, axis, corridorShare);
    cProf prof;
    prof.Fic = dir.filePath(QStringLiteral("ligne.P01"));
    TableCalcul table(prof, store);
    for (size_t k = 0; k < axis.size(); ++k)
        table.setData(table.index(table.LigneSaisie(), TableCalcul::colNo),
                      "S" + QString::number(k));
    PrototypeVide proto;
    CalculProfil calc(prof, store, table, proto);
    calc.Parametres.ModifPC = 2;
    for (auto _ : state) benchmark::DoNotOptimize(calc.CalculComplet());
    state.counters["rows"] = prof.Count();
    state.counters["planes"] = double(calc.Plans().size());
}

/// Most points in the wide area east of the axis, 5 % in the corridor.
void BM_CalculComplet1M_Area(benchmark::State& state) {
    RunCalcul(state, 0.05);
}
BENCHMARK(BM_CalculComplet1M_Area)->Unit(benchmark::kMillisecond);

/// Every point beyond the axis: only the angle rows come out.
void BM_CalculComplet1M_OffAxis(benchmark::State& state) {
    RunCalcul(state, 0);
}
BENCHMARK(BM_CalculComplet1M_OffAxis)->Unit(benchmark::kMillisecond);

/// Every point in the corridor: a profile of a million rows, file included.
void BM_CalculComplet1M_Corridor(benchmark::State& state) {
    RunCalcul(state, 1);
}
BENCHMARK(BM_CalculComplet1M_Corridor)->Unit(benchmark::kMillisecond);

/// A 10,000-row profile rising and falling 400 m over 30 km, planes changing anywhere.
void BM_CherchePlans10k(benchmark::State& state) {
    cProf prof;
    for (int i = 0; i < 10'000; ++i) {
        const int type = i % 500 == 0 ? tpAngle : i % 40 == 0 ? tpPylone : tpAxe;
        prof.Ajoute(QString::number(i), type, 0, 300 + 200 * std::sin(i / 1500.0), i * 3.0);
    }
    ParametresProfil parameters;
    parameters.ModifPC = int(state.range(0));
    size_t planes = 0;
    for (auto _ : state) planes = CherchePlans(prof, parameters, 0).Plans.size();
    state.counters["planes"] = double(planes);
}
BENCHMARK(BM_CherchePlans10k)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

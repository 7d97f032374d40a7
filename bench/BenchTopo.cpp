// Point store figures on a 1,000,000-point points file (about 47 MB), and the load of a
// 100,000-point one beside it for the cost per point: a 20 km x 100 m corridor, numbers
// P0000000..., three-decimal coordinates, codes on most points. The lines come in random order (the
// X index gains nothing from the file order) or in survey order (the surveyor walks along the
// corridor, so X mostly grows).
#include "BenchSupport.h"
#include "app/AppContext.h"
#include "topo/Ctopo.h"

#include <benchmark/benchmark.h>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <fstream>
#include <random>
#include <string>

namespace {
constexpr int kPoints = 1'000'000;
constexpr double kX0 = 600000, kY0 = 6800000, kLength = 20000, kWidth = 100;

// The scratch folder, which is also the general folder with a code table 2.
const QString& scratch() {
    static QTemporaryDir dir;
    static const QString path = [] {
        App().workspace.generalFolder = dir.path();
        std::ofstream(dir.filePath("Standard.CD2").toStdString(), std::ios::binary)
            << ",No,Code,Commentaires\r\n,7,BR,Bord de route\r\n,11,CL,Cloture\r\n"
               ",12,AR,Arbre\r\n,13,HA,Haie\r\n";
        return dir.path();
    }();
    return path;
}

// Writes the points file of count points once per order and returns its path.
QString pointsFile(bool surveyOrder, int count = kPoints) {
    const QString path =
        scratch() + (surveyOrder ? "/survey" : "/random") + QString::number(count) + ".PTS";
    if (QFileInfo::exists(path)) return path;
    std::mt19937_64 rng(42);
    std::uniform_real_distribution<double> along(0, kLength), across(0, kWidth), z(80, 400);
    std::vector<double> xs(size_t(count), 0.0);
    for (double& x : xs) x = along(rng);
    if (surveyOrder) std::sort(xs.begin(), xs.end());
    const char* codes1[] = {"1", "1", "1", "21", "22", "23", "5", ""};
    const char* codes2[] = {"12", "7", "11", "", "", "13"};
    std::string text;
    text.reserve(size_t(count) * 50);
    char line[160];
    for (int i = 0; i < count; ++i) {
        const int n = std::snprintf(line, sizeof line, "P%07d|%.3f|%.3f|%.3f|%s|%s||\r\n", i,
                                    kX0 + xs[size_t(i)], kY0 + across(rng), z(rng),
                                    codes1[rng() % 8], codes2[rng() % 6]);
        text.append(line, size_t(n));
    }
    std::ofstream(path.toStdString(), std::ios::binary)
        .write(text.data(), std::streamsize(text.size()));
    return path;
}

// How far the resident memory of a fresh process rises, at its peak, while it loads path.
double loadPeakRiseMB(const QString& path) {
    return peakRiseMB([&path] {
        cTopo store;
        store.PointsFile = path;
        store.LoadPoints();
    });
}

void BM_LoadPoints(benchmark::State& state) {
    const int count = int(state.range(1));
    const QString path = pointsFile(state.range(0) != 0, count);
    const double peakRiseMB = loadPeakRiseMB(path);
    state.counters["peak_rss_rise_MB"] = peakRiseMB;
    state.counters["peak_rise_B_per_point"] = peakRiseMB * 1e6 / count;
    // The time of a million points (microseconds a point).
    state.counters["per_million_points"] =
        benchmark::Counter(double(count) * 1e-6, benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
    for (auto _ : state) {
        state.PauseTiming();
        auto store = std::make_unique<cTopo>();
        store->PointsFile = path;
        malloc_trim(0);
        const size_t heapBefore = mallinfo2().uordblks;
        state.ResumeTiming();
        store->LoadPoints();
        state.PauseTiming();
        state.counters["points"] = store->Count();
        state.counters["store_heap_MB"] = double(mallinfo2().uordblks - heapBefore) / 1e6;
        store.reset();
        state.ResumeTiming();
    }
}
// range(0): survey order; range(1): points in the file.
BENCHMARK(BM_LoadPoints)
    ->ArgsProduct({{0, 1}, {100'000, kPoints}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

cTopo& loaded(bool surveyOrder) {
    static std::unique_ptr<cTopo> stores[2];
    auto& store = stores[surveyOrder];
    if (!store) {
        store = std::make_unique<cTopo>();
        store->PointsFile = pointsFile(surveyOrder);
        store->LoadPoints();
    }
    return *store;
}

void BM_SavePoints(benchmark::State& state) {
    cTopo& store = loaded(false);
    const QString original = store.PointsFile;
    store.PointsFile = scratch() + "/saved.PTS";
    for (auto _ : state) store.SavePoints();
    store.PointsFile = original;
}
BENCHMARK(BM_SavePoints)->Unit(benchmark::kMillisecond)->Iterations(3);

// range(0): survey order; range(1): a code of table 2 hidden (the filtered search).
void BM_NearestVisible1m(benchmark::State& state) {
    cTopo& store = loaded(state.range(0) != 0);
    cUnCode* hedge = store.Codes(2).FindCode("13");
    hedge->SetVisible(state.range(1) == 0);
    std::mt19937 rng(9);
    std::uniform_real_distribution<double> along(0, kLength), across(0, kWidth);
    for (auto _ : state)
        benchmark::DoNotOptimize(store.NearestVisible(kX0 + along(rng), kY0 + across(rng), 1.0));
    hedge->SetVisible(true);
}
BENCHMARK(BM_NearestVisible1m)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
}  // namespace

BENCHMARK_MAIN();

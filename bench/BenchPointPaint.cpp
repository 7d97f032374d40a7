// Painting a store's points over a 1280 x 800 window: 100,000 points along a 20 km x 100 m
// corridor with codes, crosses and numbers on. The whole corridor in view (every point is
// painted, most of them on top of each other), then a 200 m stretch (the visible strip of
// the X index, about 1,000 points), then the nearest-point search of the mouse handlers.
#include "app/AppContext.h"
#include "topo/Ctopo.h"
#include "topo/PointPainting.h"

#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <random>

namespace {

constexpr int kPoints = 100'000;
constexpr double kX0 = 600000, kY0 = 6800000, kLength = 20000, kWidth = 100;

const cTopo& Store() {
    static const cTopo* store = [] {
        auto* s = new cTopo;
        std::mt19937_64 rng(42);
        std::uniform_real_distribution<double> along(0, kLength), across(0, kWidth), z(80, 400);
        const char* codes[] = {"1", "21", "5", ""};
        for (int i = 0; i < kPoints; ++i)
            s->AddPointFromFields(QStringLiteral("P%1").arg(i), QLatin1String(codes[rng() % 4]), {},
                                  {}, {}, kX0 + along(rng), kY0 + across(rng), z(rng));
        return s;
    }();
    return *store;
}

/// Drawing to window pixels showing width metres of the corridor from its start.
QTransform View(double width) {
    const double scale = 1280 / width;
    return QTransform(scale, 0, 0, -scale, -kX0 * scale, (kY0 + kWidth) * scale + 300);
}

void Paint(benchmark::State& state, double width) {
    const cTopo& store = Store();
    PointDisplay display;
    display.showLabel[kLabelCode1] = true;
    QImage image(1280, 800, QImage::Format_RGB32);
    int painted = 0;
    for (auto _ : state) {
        QPainter painter(&image);
        painted = PaintPoints(store, display, painter, image.rect(), View(width));
    }
    state.counters["painted"] = painted;
}

void BM_PaintWholeCorridor(benchmark::State& state) {
    Paint(state, kLength);
}
BENCHMARK(BM_PaintWholeCorridor)->Unit(benchmark::kMillisecond);

void BM_PaintStretch200m(benchmark::State& state) {
    Paint(state, 200);
}
BENCHMARK(BM_PaintStretch200m)->Unit(benchmark::kMillisecond);

void BM_NearestVisibleUnderMouse(benchmark::State& state) {
    const cTopo& store = Store();
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> along(0, kLength), across(0, kWidth);
    for (auto _ : state)
        benchmark::DoNotOptimize(store.NearestVisible(kX0 + along(rng), kY0 + across(rng), 0.5));
}
BENCHMARK(BM_NearestVisibleUnderMouse)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

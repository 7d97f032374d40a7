// Drawing model figures: walking a long polyline, taking a layer's entities out of a large
// model space, filling the layer table, and rewriting extended data.
#include "drawing/CentSelect.h"
#include "drawing/CentXData.h"
#include "drawing/Cgeo.h"
#include "drawing/Cvec.h"
#include "drawing/FlayerGrid.h"

#include <benchmark/benchmark.h>

namespace {
/// A document whose model space holds `entities` lines spread over `layers` layers.
struct Model {
    cV doc;
    QList<lcHandle> layers;
    // Lines are spread over the layers by i % layers_, so 100,000 lines on 10 layers put 10,000 on
    // each. When entities is 0, as in BM_LayerTableRefill, the loop never divides by layers_.
    Model(int entities, int layers_) {
        doc.Activate();
        for (int i = 0; i < layers_; ++i)
            layers << lcDrwAddLayer(doc.Drawing(), QStringLiteral("L%1").arg(i), "7");
        const lcHandle model = lcPropGetHandle(doc.Drawing(), LC_PROP_DRW_BLOCK);
        for (int i = 0; i < entities; ++i) {
            // Line i runs from (i, 0) to (i, 1).
            const lcHandle line = lcBlockAddLine(model, i, 0, i, 1);
            lcPropPutHandle(line, LC_PROP_ENT_LAYER, layers[i % layers_]);
        }
    }
};

void BM_PolylinePoints(benchmark::State& state) {
    cV doc;
    const lcHandle pline =
        lcBlockAddPolyline(lcPropGetHandle(doc.Drawing(), LC_PROP_DRW_BLOCK), 0, true, 0);
    // range(0) vertices at x = i, with y cycling from 0 to 6.
    for (int i = 0; i < state.range(0); ++i) lcPlineAddVer(pline, nullptr, i, i % 7);
    // Points() runs on a fresh cPline each iteration.
    for (auto _ : state) benchmark::DoNotOptimize(cPline(pline).Points());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PolylinePoints)->Arg(10'000)->Unit(benchmark::kMillisecond);

void BM_TakeLayerEntities(benchmark::State& state) {
    Model m(int(state.range(0)), 10);
    const lcHandle model = lcPropGetHandle(m.doc.Drawing(), LC_PROP_DRW_BLOCK);
    for (auto _ : state) {
        // A fresh cSelect each iteration, so every take starts from an empty selection.
        cSelect set;
        // Layer 3 holds the lines with i % 10 == 3, a tenth of the model space.
        benchmark::DoNotOptimize(set.TakeBlockEntities(model, m.layers[3], false));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TakeLayerEntities)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_LayerTableRefill(benchmark::State& state) {
    Model m(0, int(state.range(0)));
    LayerGrid grid;
    for (auto _ : state) {
        grid.Refill();
        // After each refill, every cell is read with ImageRole, so producing the cell images is
        // part of the timed work.
        for (int r = 0; r < grid.rowCount(); ++r)
            for (int c = 0; c < LayerGrid::kColumnCount; ++c)
                benchmark::DoNotOptimize(grid.data(grid.index(r, c), LayerGrid::ImageRole));
    }
}
BENCHMARK(BM_LayerTableRefill)->Arg(1'000)->Unit(benchmark::kMillisecond);

void BM_XDataRewrite(benchmark::State& state) {
    cXData data;
    for (int i = 0; i < 50; ++i)
        data.Set(QStringLiteral("K%1").arg(i), QStringLiteral("valeur %1").arg(i));
    // K25 was set when i was 25, so this overwrites an existing key among 50 rather than adding
    // one.
    for (auto _ : state) data.Set(QStringLiteral("K25"), QStringLiteral("x"));
}
BENCHMARK(BM_XDataRewrite)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();

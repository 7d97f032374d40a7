// DXF files of a 100,000-entity drawing: writing and reading through the engine, and the
// reading of the file alone (its decoding into a dxf::Document, without the engine drawing).
#include "platform/cadengine/dxf/DxfFormat.h"
#include "platform/cadengine/dxf/DxfReader.h"
#include "platform/cadengine/lcApi.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

constexpr int kEntities = 100000;

/// A drawing of kEntities entities: lines, polylines, circles, arcs, texts and block references
/// spread over a survey-sized area, on a few layers, some with extended data.
lcHandle BuildDrawing() {
    // The engine is initialized and the DXF format registered before the drawing exists. Every
    // save and load below uses a .dxf path.
    lcInitialize();
    RegisterDxfFormat();
    const lcHandle drw = lcCreateDrawing();
    const lcHandle ms = lcDrwGetFirstObject(drw, LC_OBJ_BLOCK);
    // The block name and the texts carry non-ASCII characters. Each reference gets the NUM
    // attribute defined here, valued with its index.
    const lcHandle symbol = lcDrwAddBlock(drw, QStringLiteral("Pylône"), 0, 0);
    lcBlockAddCircle(symbol, 0, 0, 1);
    lcBlockAddAttDef(symbol, QStringLiteral("NUM"), QStringLiteral("Numéro"), QStringLiteral("P"),
                     1, 0, 0.5, 0, 0);
    for (int i = 0; i < 4; ++i)
        lcDrwAddLayer(drw, QStringLiteral("Couche %1").arg(i), QString::number(i + 1));
    for (int i = 0; i < kEntities; ++i) {
        // A grid of 1,000 columns 3.5 m apart and 100 rows 2.5 m apart. For i = 2503, x = 900,000
        // + 503 × 3.5 = 901,760.5 and y = 6,500,000 + 2 × 2.5 = 6,500,005.
        const double x = 900000 + (i % 1000) * 3.5, y = 6500000 + (i / 1000) * 2.5;
        lcHandle e = nullptr;
        // Six kinds in turn. The default takes i % 6 == 5, the block references.
        switch (i % 6) {
            case 0:
                e = lcBlockAddLine(ms, x, y, x + 2, y + 1);
                break;
            case 1:
                e = lcBlockAddPolyline(ms, 0, false, 0);
                for (int k = 0; k < 4; ++k)
                    lcPlineAddVer2(e, nullptr, x + k, y + (k % 2), k == 1 ? 0.3 : 0);
                break;
            case 2:
                e = lcBlockAddCircle(ms, x, y, 0.75);
                break;
            case 3:
                e = lcBlockAddArc(ms, x, y, 1, 0.2, 2);
                break;
            case 4:
                e = lcBlockAddText2(ms, QStringLiteral("Pt %1 é").arg(i), x, y, 0, 1.5, 1, 0.1, 0);
                break;
            default:
                e = lcBlockAddBlockRef(ms, symbol, x, y, 1, 0.5);
                lcPropPutStr(lcBlkRefGetAtt(e, QStringLiteral("NUM")), LC_PROP_ATT_VALUE,
                             QString::number(i));
        }
        // Each entity's layer is looked up by name, cycling over the four layers.
        lcPropPutHandle(
            e, LC_PROP_ENT_LAYER,
            lcDrwGetObjectByName(drw, LC_OBJ_LAYER, QStringLiteral("Couche %1").arg(i % 4)));
        // Every tenth entity, 10,000 in all, gets extended data carrying its index.
        if (i % 10 == 0) lcPropPutStr(e, LC_PROP_ENT_XDATA, QStringLiteral("NUM=%1\u00ff").arg(i));
    }
    return drw;
}

// Members are built in declaration order: dir first, then the drawing, then path, which needs
// dir's folder.
struct Fixture {
    QTemporaryDir dir;
    lcHandle drw = BuildDrawing();
    QString path = QDir(dir.path()).filePath(QStringLiteral("bench.dxf"));
};

Fixture& Shared() {
    // Built once on first use and shared by the three benchmarks, so the drawing is built outside
    // any timing.
    static Fixture f;
    return f;
}

void BM_DxfWrite(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) benchmark::DoNotOptimize(lcDrwSave(f.drw, f.path, false));
    state.counters["entities"] = kEntities;
}
BENCHMARK(BM_DxfWrite)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DxfRead(benchmark::State& state) {
    Fixture& f = Shared();
    // Saved here so the file exists even when BM_DxfWrite is not run.
    lcDrwSave(f.drw, f.path, false);
    const lcHandle target = lcCreateDrawing();
    for (auto _ : state) benchmark::DoNotOptimize(lcDrwLoad(target, f.path));
    state.counters["entities"] =
        lcPropGetInt(lcDrwGetFirstObject(target, LC_OBJ_BLOCK), LC_PROP_BLOCK_NENT);
    lcDeleteDrawing(target);
}
BENCHMARK(BM_DxfRead)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DxfDecode(benchmark::State& state) {
    Fixture& f = Shared();
    // The file is written before decoding, for the same reason as in BM_DxfRead.
    lcDrwSave(f.drw, f.path, false);
    qsizetype entities = 0;
    for (auto _ : state) {
        dxf::Document doc;
        dxf::ReadReport report;
        benchmark::DoNotOptimize(dxf::ReadDocumentFile(f.path, doc, report));
        // The entities of the first decoded block, or 0 when no block was read.
        entities = doc.blocks.isEmpty() ? 0 : doc.blocks[0].entities.size();
    }
    state.counters["entities"] = double(entities);
}
BENCHMARK(BM_DxfDecode)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();

// CAD engine figures on a mixed drawing of 100,000 entities over a 20 km x 2 km corridor:
// memory per entity, native-format save and load, our JSON parser against Qt's, look-ups by
// ID and key, pick boxes.
#include "platform/cadengine/JsonDom.h"
#include "platform/cadengine/lcApi.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <map>
#include <random>

namespace {
// Both the shared drawing and the larger look-up drawing hold this many entities, and every
// bytes_per_entity counter divides by it.
constexpr int kEntities = 100'000;

/// Adds n entities of ten kinds to the model space; one in ten gets a key.
void Fill(lcHandle drw, int n) {
    // Entities go into the drawing's first block. The SYM block, a circle and a line, is only the
    // target of the block references.
    const lcHandle ms = lcDrwGetFirstObject(drw, LC_OBJ_BLOCK);
    const lcHandle sym = lcDrwAddBlock(drw, "SYM", 0, 0);
    lcBlockAddCircle(sym, 0, 0, 1);
    lcBlockAddLine(sym, -1, 0, 1, 0);
    // The fixed seed gives the same drawing on every call: x from 600,000 to 620,000, y from
    // 6,800,000 to 6,802,000, sizes from 0.5 to 20.
    std::mt19937_64 rng(42);
    std::uniform_real_distribution<double> along(0, 20000), across(0, 2000), size(0.5, 20);
    for (int i = 0; i < n; ++i) {
        const double x = 600000 + along(rng), y = 6800000 + across(rng), s = size(rng);
        lcHandle e = nullptr;
        // The kind cycles with i modulo 10, so each kind gets n/10 entities. Cases 0 and 9 are
        // both lines, drawn in different directions.
        switch (i % 10) {
            case 0:
                e = lcBlockAddLine(ms, x, y, x + s, y + s / 2);
                break;
            case 1: {
                e = lcBlockAddPolyline(ms, 0, false, 0);
                // Five vertices s apart in x, alternating between y and y + s, make a zigzag of
                // four segments.
                for (int v = 0; v < 5; ++v) lcPlineAddVer(e, nullptr, x + v * s, y + (v % 2) * s);
                break;
            }
            case 2:
                e = lcBlockAddCircle(ms, x, y, s);
                break;
            case 3:
                e = lcBlockAddArc(ms, x, y, s, 0.5, 2);
                break;
            case 4:
                e = lcBlockAddText2(ms, QStringLiteral("P%1").arg(i), x, y, 0, 1.5, 1, 0, 0);
                break;
            case 5:
                e = lcBlockAddPoint2(ms, x, y, 2, 0.5);
                break;
            case 6:
                e = lcBlockAddBlockRef(ms, sym, x, y, 1, 0);
                break;
            case 7:
                e = lcBlockAddRect(ms, x, y, s, s / 2, 0.2);
                break;
            case 8:
                e = lcBlockAddTextWin2(ms, QStringLiteral("%1").arg(i), x, y, 0, 2, 1, 0);
                break;
            default:
                e = lcBlockAddLine(ms, x, y, x - s, y + s);
                break;
        }
        // Only the arcs get a key, and the key is i itself: 3, 13, 23 and so on. BM_GetEntByKey
        // picks from exactly these values.
        if (i % 10 == 3) lcPropPutInt(e, LC_PROP_ENT_KEY, i);
    }
    lcDrwUndoMark(drw);
}

lcHandle Filled() {
    // Built once on the first call and never deleted, so the save, load, parse and pick benchmarks
    // share one drawing and none of them times its construction.
    static lcHandle drw = [] {
        lcInitialize();
        const lcHandle d = lcCreateDrawing();
        Fill(d, kEntities);
        return d;
    }();
    return drw;
}

void BM_BuildDrawing(benchmark::State& state) {
    lcInitialize();
    for (auto _ : state) {
        // uordblks is glibc's count of allocated bytes in use, so the difference covers the
        // drawing, its SYM block and whatever the rectangle query allocates; only the last
        // iteration's value is kept.
        const size_t before = mallinfo2().uordblks;
        const lcHandle drw = lcCreateDrawing();
        Fill(drw, kEntities);
        lcBlockGetEntsByRect(lcDrwGetFirstObject(drw, LC_OBJ_BLOCK), 0, 0, 1,
                             1);  // builds the index
        state.counters["bytes_per_entity"] = double(mallinfo2().uordblks - before) / kEntities;
        // Deleting the drawing is left out of the timing.
        state.PauseTiming();
        lcDeleteDrawing(drw);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildDrawing)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_SaveLcdFile(benchmark::State& state) {
    const lcHandle drw = Filled();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.LCD"));
    // Each iteration overwrites the same file, and its size is read after the loop.
    for (auto _ : state) benchmark::DoNotOptimize(lcDrwSave(drw, path, false));
    state.counters["MB"] = double(QFileInfo(path).size()) / 1e6;
}
BENCHMARK(BM_SaveLcdFile)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoadLcdFile(benchmark::State& state) {
    const lcHandle drw = Filled();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.LCD"));
    lcDrwSave(drw, path, false);
    const lcHandle target = lcCreateDrawing();
    for (auto _ : state) {
        state.PauseTiming();
        // The target is reset and the allocation baseline is taken outside the timing, so each
        // timed load starts from an empty drawing.
        lcDrwNew(target, {});
        const size_t before = mallinfo2().uordblks;
        state.ResumeTiming();
        if (!lcDrwLoad(target, path)) state.SkipWithError("load failed");
        state.counters["bytes_per_entity"] = double(mallinfo2().uordblks - before) / kEntities;
    }
    // Read from the model space after the last load, to compare with kEntities.
    state.counters["entities"] =
        lcPropGetInt(lcDrwGetFirstObject(target, LC_OBJ_BLOCK), LC_PROP_BLOCK_NENT);
    lcDeleteDrawing(target);
}
BENCHMARK(BM_LoadLcdFile)->Unit(benchmark::kMillisecond)->Iterations(3);

/// The JSON of a large drawing parsed by our parser and by Qt's, the choice kept for `.LCD`.
void BM_ParseLcdJson(benchmark::State& state) {
    const QByteArray bytes = lcDrwSaveMem(Filled());
    for (auto _ : state) {
        // Argument 0 times lc::json::Document and argument 1 times QJsonDocument, both on the same
        // bytes serialized once before the loop.
        if (state.range(0) == 0) {
            lc::json::Document doc;
            QString error;
            benchmark::DoNotOptimize(doc.parse(bytes, error));
        } else {
            benchmark::DoNotOptimize(QJsonDocument::fromJson(bytes).isObject());
        }
    }
    state.SetLabel(state.range(0) == 0 ? "JsonDom" : "QJsonDocument");
    state.counters["MB"] = double(bytes.size()) / 1e6;
}
BENCHMARK(BM_ParseLcdJson)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

/// Look-ups at two drawing sizes: the time should not grow with the size.
lcHandle Sized(int n) {
    static std::map<int, lcHandle> drawings;
    // operator[] inserts a null handle for a new size, so each size is built on its first request
    // and reused afterwards.
    lcHandle& d = drawings[n];
    if (!d) {
        lcInitialize();
        d = lcCreateDrawing();
        Fill(d, n);
    }
    return d;
}

void BM_GetEntByID(benchmark::State& state) {
    const lcHandle drw = Sized(int(state.range(0)));
    // The IDs requested start at the first model-space entity's ID and span range(0) values, so
    // each drawing is probed over its own extent.
    const int first =
        lcPropGetInt(lcBlockGetFirstEnt(lcDrwGetFirstObject(drw, LC_OBJ_BLOCK)), LC_PROP_ENT_ID);
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> pick(0, int(state.range(0)) - 1);
    for (auto _ : state) benchmark::DoNotOptimize(lcDrwGetEntByID(drw, first + pick(rng)));
}
BENCHMARK(BM_GetEntByID)->Arg(10'000)->Arg(kEntities);

void BM_GetEntByKey(benchmark::State& state) {
    const lcHandle drw = Sized(int(state.range(0)));
    const lcHandle ms = lcDrwGetFirstObject(drw, LC_OBJ_BLOCK);
    std::mt19937 rng(8);
    // For 10,000 entities, pick runs from 0 to 999, giving keys from 3 up to 999 × 10 + 3 = 9993,
    // the last arc's key.
    std::uniform_int_distribution<int> pick(0, int(state.range(0)) / 10 - 1);
    for (auto _ : state) benchmark::DoNotOptimize(lcBlockGetEntByKey(ms, pick(rng) * 10 + 3));
}
BENCHMARK(BM_GetEntByKey)->Arg(10'000)->Arg(kEntities);

void BM_PickBox(benchmark::State& state) {
    const lcHandle ms = lcDrwGetFirstObject(Filled(), LC_OBJ_BLOCK);
    // No model-space entity lies near (0, 0), so this untimed query finds nothing. It keeps any
    // first-query work out of the loop.
    lcBlockGetEntsByRect(ms, 0, 0, 1, 1);
    std::mt19937_64 rng(9);
    std::uniform_real_distribution<double> along(0, 20000), across(0, 2000);
    std::size_t found = 0;
    for (auto _ : state) {
        const double x = 600000 + along(rng), y = 6800000 + across(rng);
        // A 4 m by 4 m box around a random point of the corridor.
        found += size_t(lcBlockGetEntsByRect(ms, x - 2, y - 2, x + 2, y + 2).size());
    }
    state.counters["found_per_box"] = double(found) / double(state.iterations());
}
BENCHMARK(BM_PickBox)->Unit(benchmark::kMicrosecond);

void BM_EntityUnderPoint(benchmark::State& state) {
    const lcHandle ms = lcDrwGetFirstObject(Filled(), LC_OBJ_BLOCK);
    std::mt19937_64 rng(10);
    std::uniform_real_distribution<double> along(0, 20000), across(0, 2000);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            lcBlockGetEntByPoint(ms, 600000 + along(rng), 6800000 + across(rng), 2));
}
BENCHMARK(BM_EntityUnderPoint)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();

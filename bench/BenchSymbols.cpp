// Symbol library and correspondence table: loading a library of 500 blocks, labelling a
// code, checking the full table.
#include "app/AppContext.h"
#include "app/Tools.h"
#include "symbols/Correspondance.h"
#include "symbols/SymbolLibrary.h"

#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {
// The 400 base symbols and 100 composites together make the 500 blocks that the load benchmark
// reads.
constexpr int kBaseSymbols = 400, kComposites = 100;

/// A private general folder with the batch user, for the length of a benchmark.
struct Workspace {
    // Members are built in declaration order before this body runs, so the context and the
    // temporary folder already exist when the general folder is pointed at it.
    Workspace() { context.context().workspace.generalFolder = dir.path(); }
    BatchUserInterface ui;
    ScopedContext context{ui};
    QTemporaryDir dir;
};

/// Writes a library of 400 base symbols (six entities each, listed in the model space) and
/// 100 composites of three elements.
void WriteLibrary() {
    const lcHandle drw = lcCreateDrawing();
    const lcHandle model = lcPropGetHandle(FindView(drw), LC_PROP_VIEW_BLOCK);
    QList<int> ids;
    for (int i = 0; i < kBaseSymbols; ++i) {
        const lcHandle b = lcDrwAddBlock(drw, QStringLiteral("BASE %1").arg(i), 0.5, 0);
        for (int k = 0; k < 4; ++k) lcBlockAddLine(b, 0, k * 0.25, 1, k * 0.25 + 0.2);
        lcBlockAddCircle(b, 0.5, 0.5, 0.4);
        lcBlockAddRect(b, 0.5, 0.5, 1, 1, 0);
        lcPropPutInt(b, LC_PROP_BLOCK_KIND, LC_BLOCK_BASE);
        // Each base symbol is also placed in the model space, 2.5 units below the previous one:
        // symbol 3 sits at y = -7.5.
        lcBlockAddBlockRef(model, b, 0.5, -2.5 * i, 1, 0);
        // The object ids are kept so that the composites can refer to base symbols by id.
        ids << lcPropGetInt(b, LC_PROP_OBJ_ID);
    }
    for (int i = 0; i < kComposites; ++i) {
        const lcHandle c =
            lcDrwAddBlock(drw, QStringLiteral("%1 Composite").arg(1000 + i * 29), 0, 0);
        lcPropPutInt(c, LC_PROP_BLOCK_KIND, LC_BLOCK_COMPOSITE);
        QStringList elements;
        // Composite i uses the base ids at positions 3i to 3i+2, so composite 10 takes positions
        // 30, 31 and 32; the last composite reaches position 299.
        for (int k = 0; k < 3; ++k)
            elements << QStringLiteral("%1|1.00|1.00|%2|0|30")
                            .arg(ids[(i * 3 + k) % kBaseSymbols])
                            .arg(k % 2);
        // The three element strings are joined with backslashes into the block description.
        lcPropPutStr(c, LC_PROP_OBJ_DESC, elements.join(u'\\'));
    }
    lcDrwSave(drw, SymbolLibrary::FileName());
    lcDeleteDrawing(drw);
}

/// A table whose 300 rows all have a code, a label and three symbols.
void FillTable(CorrespondenceTable& table) {
    // Each list starts with an empty entry, which is why the cells below index from 1 + i % 30.
    QStringList plani{""}, profil{""}, contre{""};
    for (int i = 0; i < 30; ++i) {
        plani << QStringLiteral("%1 Plani").arg(1000 + i);
        profil << QStringLiteral("%1 Profil").arg(2000 + i);
        contre << QStringLiteral("%1 Contre").arg(3000 + i);
    }
    table.SetSymbolList(CorrespondenceTable::ColPlani, plani);
    table.SetSymbolList(CorrespondenceTable::ColProfil, profil);
    table.SetSymbolList(CorrespondenceTable::ColContreProfil, contre);
    for (int r = CorrespondenceTable::kFirstDataRow; r <= CorrespondenceTable::kLastDataRow; ++r) {
        const int i = r - CorrespondenceTable::kFirstDataRow;
        // Two letters from the row offset: offset 0 gives "AA", and offset 27 gives "BB".
        table.SetCell(r, CorrespondenceTable::ColAlpha,
                      QString(QChar(u'A' + i / 26)) + QChar(u'A' + i % 26));
        table.SetCell(r, CorrespondenceTable::ColLibelle, QStringLiteral("Libellé %1").arg(i));
        table.SetCell(r, CorrespondenceTable::ColPlani, plani[1 + i % 30]);
        table.SetCell(r, CorrespondenceTable::ColProfil, GetField(profil[1 + i % 30], 1, u' '));
        table.SetCell(r, CorrespondenceTable::ColContreProfil, contre[1 + i % 30]);
    }
}

void BM_LoadSymbols500Blocks(benchmark::State& state) {
    Workspace ws;
    // The library file is written once, before timing starts.
    WriteLibrary();
    for (auto _ : state) {
        // A new library on each iteration, so every load starts from an empty one.
        SymbolLibrary library;
        benchmark::DoNotOptimize(library.LoadSymbols(SymbolLibrary::FileName()));
    }
}
BENCHMARK(BM_LoadSymbols500Blocks)->Unit(benchmark::kMillisecond);

void BM_CodeLabel(benchmark::State& state) {
    CorrespondenceTable table;
    FillTable(table);
    const QString codes[] = {QStringLiteral("KZ"), QStringLiteral("12"), QStringLiteral("ZZ 1"),
                             QStringLiteral(" BC ")};
    size_t i = 0;
    // The four codes are used in turn, one per iteration.
    for (auto _ : state) benchmark::DoNotOptimize(table.CodeLabel(codes[i++ % std::size(codes)]));
}
BENCHMARK(BM_CodeLabel)->Unit(benchmark::kNanosecond);

void BM_CheckTable(benchmark::State& state) {
    // Unlike the labelling benchmark, the check runs with a private general folder in place.
    Workspace ws;
    CorrespondenceTable table;
    FillTable(table);
    for (auto _ : state) benchmark::DoNotOptimize(table.CheckTable(false));
}
BENCHMARK(BM_CheckTable)->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv) {
    // The offscreen platform lets the application start without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    lcInitialize();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    lcUninitialize(false);
    return 0;
}

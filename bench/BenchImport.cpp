// Survey import figures on 1,000,000 lines: a French CSV (";" and decimal commas, as GNSS
// receivers export) read, integrated into a store and saved; a GSI-16 job decoded; and
// the peak memory of the import against the store's own.
#include "BenchSupport.h"
#include "app/AppContext.h"
#include "app/TextFile.h"
#include "topo/Ctopo.h"
#include "topo/ImportIntegration.h"
#include "topo/ImportTable.h"
#include "topo/SurveyImport.h"

#include <benchmark/benchmark.h>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fstream>
#include <random>
#include <string>

namespace {
constexpr int kLines = 1'000'000;

// The temporary folder lasts for the whole run. On the first call it also becomes the workspace's
// general folder, and every survey and store file goes in it.
const QString& scratch() {
    static QTemporaryDir dir;
    static const QString path = [] {
        App().workspace.generalFolder = dir.path();
        return dir.path();
    }();
    return path;
}

// Writes a survey file of kLines lines once; line(i, rng, buffer) gives each line.
template <typename Line>
QString surveyFile(const char* name, Line&& line) {
    const QString path = scratch() + u'/' + QLatin1String(name);
    // A file already written during this run is reused, so each survey file is generated only once
    // across the benchmarks.
    if (QFileInfo::exists(path)) return path;
    std::mt19937_64 rng(42);
    std::string text;
    text.reserve(size_t(kLines) * 100);
    char buffer[200];
    // line writes one line into buffer and returns its length, which is the number of bytes
    // appended.
    for (int i = 0; i < kLines; ++i) text.append(buffer, size_t(line(i, rng, buffer)));
    std::ofstream(path.toStdString(), std::ios::binary)
        .write(text.data(), std::streamsize(text.size()));
    return path;
}

QString frenchCsv() {
    return surveyFile("gnss.csv", [](int i, std::mt19937_64& rng, char* out) {
        std::uniform_int_distribution<long> mm(0, 20'000'000);
        // Values are in millimetres: x from 600,000 m over 20 km, y over 100 m (20,000,000 / 200),
        // and z from 80 m up to about 413 m (80,000 + 20,000,000 / 60).
        const long x = 600'000'000 + mm(rng), y = 6'800'000'000 + mm(rng) / 200;
        const long z = 80'000 + mm(rng) / 60;
        // Each value is printed as metres, a decimal comma and three digits of millimetres, so
        // 600,123,456 becomes 600123,456. The name is B followed by i padded to seven digits.
        return std::snprintf(out, 200, "B%07d;%ld,%03ld;%ld,%03ld;%ld,%03ld;AR\r\n", i, x / 1000,
                             x % 1000, y / 1000, y % 1000, z / 1000, z % 1000);
    });
}

QString gsi16() {
    return surveyFile("job.gsi", [](int i, std::mt19937_64& rng, char* out) {
        std::uniform_int_distribution<long> mm(0, 20'000'000);
        // The same millimetre values as the CSV, zero-padded to 16 digits. The first word carries
        // i twice: modulo 10,000 padded to four digits, and in full.
        return std::snprintf(
            out, 200, "*11%04d+%016d 81..10+%016ld 82..10+%016ld 83..10+%016ld\r\n", i % 10000, i,
            600'000'000 + mm(rng), 6'800'000'000 + mm(rng) / 200, 80'000 + mm(rng) / 60);
    });
}

// The whole import: file to table, points built, integrated into an empty store, saved.
void importInto(cTopo& store, const QString& path) {
    ImportData data;
    // The order the import takes: file into ImportData, data moved into the table, first columns
    // titled, pending list built, integration with ViderLeFichier, then FinishImport.
    ReadSurveyFile(path, {}, data, nullptr);
    ImportTable table;
    table.SetTable(std::move(data));
    table.TitleFirstColumns();
    PointList pending;
    table.BuildImportList(pending);
    IntegrateImport(store, pending, ModeIntegration::ViderLeFichier);
    FinishImport(store);
}

void BM_CsvImportIntoStoreAndSave(benchmark::State& state) {
    const QString csv = frenchCsv(), pts = scratch() + "/import.PTS";
    for (auto _ : state) {
        cTopo store;
        store.PointsFile = pts;
        importInto(store, csv);
        state.counters["points"] = store.Count();
        state.PauseTiming();
        store.Clear();
        state.ResumeTiming();
    }
    // After the timed loop, one import and one LoadPoints from the same PointsFile are measured
    // with peakRiseMB, and their ratio is reported.
    const double importRise = peakRiseMB([&] {
        cTopo store;
        store.PointsFile = pts;
        importInto(store, csv);
    });
    const double storeRise = peakRiseMB([&] {
        cTopo store;
        store.PointsFile = pts;
        store.LoadPoints();
    });
    state.counters["import_peak_MB"] = importRise;
    state.counters["store_peak_MB"] = storeRise;
    state.counters["import_over_store"] = importRise / storeRise;
}
BENCHMARK(BM_CsvImportIntoStoreAndSave)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Gsi16Decode(benchmark::State& state) {
    QStringList lines;
    // The lines are read once outside the loop, so only their decoding is timed.
    ReadTextLines(gsi16(), lines);
    for (auto _ : state) {
        ImportData data;
        ReadGsiLines(lines, data);
        state.counters["rows"] = double(data.rows.size());
    }
}
BENCHMARK(BM_Gsi16Decode)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Gsi16FileToTable(benchmark::State& state) {
    const QString path = gsi16();
    for (auto _ : state) {
        ImportData data;
        // Here the timing covers reading the file as well as filling the table.
        ReadSurveyFile(path, {}, data, nullptr);
        ImportTable table;
        table.SetTable(std::move(data));
        state.counters["rows"] = table.Rows();
    }
}
BENCHMARK(BM_Gsi16FileToTable)->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace

BENCHMARK_MAIN();

// Profile file and TARVENIS figures on 100,000 rows.
#include "profile/Cprof.h"

#include <benchmark/benchmark.h>
#include <QFile>
#include <QTemporaryDir>

namespace {
constexpr int kRows = 100'000;
// Rows cycle over these six types by i % 6.
constexpr int kTypes[] = {tpAxe, tpAngle, tpPylone, tpBandePlani, tpBordRoute, tpCloture};

// One temporary folder for the process holds the read, written and TARVENIS files.
QTemporaryDir& Folder() {
    static QTemporaryDir dir;
    return dir;
}

void Fill(cProf& prof) {
    for (int i = 0; i < kRows; ++i) {
        // Row i gets name 10000 + i, offset (i % 41) − 20.5, altitude 200 + (i % 300) × 0.125 and
        // distance i × 0.75. Row 301 is 10301, tpAngle, −6.5, 200.125 and 225.75.
        cLProf* row = prof.Ajoute(QString::number(10000 + i), kTypes[i % 6], (i % 41) - 20.5,
                                  200 + (i % 300) * 0.125, i * 0.75);
        row->Code2 = QStringLiteral("TN");
        // Every row gets Code2 TN, and every tenth row also gets a comment.
        if (i % 10 == 0) row->Commentaire = QStringLiteral("contrôle terrain");
    }
}

const QString& ProfileFile() {
    // Written once on the first call; the benchmark only reads it.
    static const QString path = [] {
        cProf prof;
        prof.Fic = Folder().filePath(QStringLiteral("ligne.P01"));
        Fill(prof);
        prof.Ecrit();
        return prof.Fic;
    }();
    return path;
}

void BM_Lit100k(benchmark::State& state) {
    cProf prof;
    prof.Fic = ProfileFile();
    for (auto _ : state) benchmark::DoNotOptimize(prof.Lit());
    state.counters["rows"] = prof.Count();
}
BENCHMARK(BM_Lit100k)->Unit(benchmark::kMillisecond);

void BM_Ecrit100k(benchmark::State& state) {
    cProf prof;
    // A separate file, so writing never touches the file BM_Lit100k reads.
    prof.Fic = Folder().filePath(QStringLiteral("ecrit.P02"));
    Fill(prof);
    for (auto _ : state) benchmark::DoNotOptimize(prof.Ecrit());
}
BENCHMARK(BM_Ecrit100k)->Unit(benchmark::kMillisecond);

const QString& TarvenisFile() {
    static const QString path = [] {
        // 259 zero bytes come before the records.
        QByteArray bytes(259, '\0');
        for (quint32 i = 0; i < kRows; ++i) {
            // Fill's distance and altitude multiplied by 1000: row 301 gives 225,750 and 200,125.
            const quint32 mm = i * 750, altitude = 200000 + i % 300 * 125;
            // 17 bytes per record: mm in four bytes, most significant first, then the type, three
            // constant bytes, i and altitude in three bytes each (at most 99,999 and 237,375), and
            // three more constants.
            const uchar record[17] = {uchar(mm >> 24),
                                      uchar(mm >> 16),
                                      uchar(mm >> 8),
                                      uchar(mm),
                                      uchar(kTypes[i % 6]),
                                      0xFF,
                                      0xF0,
                                      0x60,
                                      uchar(i >> 16),
                                      uchar(i >> 8),
                                      uchar(i),
                                      uchar(altitude >> 16),
                                      uchar(altitude >> 8),
                                      uchar(altitude),
                                      7,
                                      0,
                                      0};
            bytes.append(reinterpret_cast<const char*>(record), 17);
        }
        // The records are followed by one 0xFF byte and 16 zero bytes.
        bytes += '\xff' + QByteArray(16, '\0');
        const QString file = Folder().filePath(QStringLiteral("ligne.001"));
        QFile out(file);
        // The path is returned even if the file could not be opened.
        if (out.open(QIODevice::WriteOnly)) out.write(bytes);
        return file;
    }();
    return path;
}

void BM_Tarvenis100k(benchmark::State& state) {
    cProf prof;
    for (auto _ : state) benchmark::DoNotOptimize(prof.ImporteTarvenis(TarvenisFile()));
    state.counters["rows"] = prof.Count();
}
BENCHMARK(BM_Tarvenis100k)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();

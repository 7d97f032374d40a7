// Profile sheet figures: a 3,000-row profile with 40 angles, 60 supports and 200 ground
// features drawn with the shipped prototype (Dessine), a 15 km line drawn with rows every
// 0.2, 1, 2 and 5 m, the PDF export of the sheet, and the memory the drawing takes once the
// sheet is drawn.
#include "profile/CprofDessin.h"
#include "profile/CprotoGenere.h"

#include "app/AppContext.h"
#include "app/ScriptedUserInterface.h"
#include "platform/cadengine/render/Export.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

/// Resident memory of the process, bytes.
double Resident() {
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    return f.readAll().split(' ').value(1).toDouble() * 4096;
}

/// rows rows step metres apart: an angle every 75 rows, a pylon every 50 and a ground
/// feature every 15, pylons with their attachments. 3,000 rows every 2 m (6 km): 40 angles,
/// 60 pylons, 200 ground features.
void Fill(cProf& prof, int rows = 3000, double step = 2) {
    prof.Numero = 1;
    prof.Libelle = QStringLiteral("Banc");
    prof.Ajoute({}, tpPC, 0, 100, -5000);
    const auto alt = [](double d) { return 140 + 15 * std::sin(d / 300) + 4 * std::sin(d / 37); };
    const int features[] = {tpBordRoute, tpCloture, tpHaie, tpLimite};
    for (int i = 0; i < rows; ++i) {
        const double d = i * step;
        int type = tpAxe;
        double e = 0;
        if (i % 75 == 0 || i == rows - 1)
            type = tpAngle, e = 190 + i % 20;
        else if (i % 50 == 25)
            type = tpPylone;
        else if (i % 15 == 7)
            type = features[i % 4];
        prof.Ajoute(QString::number(1000 + i), type, e, alt(d), d);
        if (type == tpPylone)
            prof.Ajoute(QString::number(5000 + i), tpAccrPylone, 3, alt(d) + 25, d + 0.5);
    }
}

struct Sheet {
    ScriptedUserInterface ui;
    ScopedContext context{ui};
    QTemporaryDir dir;
    lcHandle drw = lcCreateDrawing();
    cProf prof;
    std::unique_ptr<cProfDessin> sheet;

    explicit Sheet(int rows = 3000, double step = 2) {
        EcritProto(dir.path(), nullptr);
        Fill(prof, rows, step);
    }
    ~Sheet() {
        sheet.reset();
        prof.Vide();
        lcDeleteDrawing(drw);
    }
    bool Draw() {
        lcDeleteDrawing(drw);
        drw = lcCreateDrawing();
        lcDrwNew(drw, dir.filePath(QStringLiteral("banc.LCD")));
        sheet =
            std::make_unique<cProfDessin>(prof, drw, dir.filePath(QStringLiteral("ProtoOLV.LCD")));
        return sheet->Dessine();
    }
};

void BM_Dessine3000Rows(benchmark::State& state) {
    Sheet s;
    for (auto _ : state) {
        state.PauseTiming();
        lcDeleteDrawing(s.drw);
        s.drw = lcCreateDrawing();
        state.ResumeTiming();
        lcDrwNew(s.drw, s.dir.filePath(QStringLiteral("banc.LCD")));
        s.sheet = std::make_unique<cProfDessin>(s.prof, s.drw,
                                                s.dir.filePath(QStringLiteral("ProtoOLV.LCD")));
        benchmark::DoNotOptimize(s.sheet->Dessine());
    }
    state.counters["entities"] = lcPropGetInt(s.sheet->Feuille(), LC_PROP_BLOCK_NENT);
}

/// A 15 km line with rows every range(0) decimetres: the texts of each band crowd together
/// as the spacing shrinks below their width.
void BM_Dessine15km(benchmark::State& state) {
    const double step = double(state.range(0)) / 10;
    Sheet s(int(15000 / step), step);
    for (auto _ : state) benchmark::DoNotOptimize(s.Draw());
    state.counters["rows"] = s.prof.Count();
    state.counters["entities"] = lcPropGetInt(s.sheet->Feuille(), LC_PROP_BLOCK_NENT);
}

void BM_PdfOfTheSheet(benchmark::State& state) {
    Sheet s;
    const double before = Resident();
    s.Draw();
    state.counters["drawingMB"] = (Resident() - before) / 1e6;  // first sheet of the process
    const QString pdf = s.dir.filePath(QStringLiteral("banc.pdf"));
    for (auto _ : state) benchmark::DoNotOptimize(render::ExportPdf(s.sheet->Layout(), pdf, {}));
    state.counters["pdfMB"] = QFileInfo(pdf).size() / 1e6;
}

}  // namespace

BENCHMARK(BM_PdfOfTheSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dessine3000Rows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dessine15km)->Arg(2)->Arg(10)->Arg(20)->Arg(50)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    lcInitialize();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    lcUninitialize(false);
    return 0;
}

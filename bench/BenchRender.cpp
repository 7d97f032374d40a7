// Renderer figures: the whole model of a 100,000-entity drawing to a 1920 x 1080 image, a
// zoomed view of it (culled through the spatial index), the PDF export of an A3 sheet holding
// 20,000 entities, and the exports users wait for: that model to PNG (at the resolution that
// gives 1920 x 1080 on its A4 page), PDF and SVG, files written.
#include "SurveyFill.h"

#include "platform/cadengine/lcApi.h"
#include "platform/cadengine/render/Export.h"
#include "platform/cadengine/render/Renderer.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

struct Model {
    lcHandle drw = lcCreateDrawing();
    lcHandle view = nullptr;
    Model() {
        lcDrwNew(drw, {});
        view = lcDrwGetObjectByName(drw, LC_OBJ_VIEW, QStringLiteral("Model"));
        FillSurvey(drw, lcPropGetHandle(view, LC_PROP_VIEW_BLOCK), 100'000, 20000, 10000);
    }
};

const Model& model() {
    static const Model m;
    return m;
}

void RenderModel(benchmark::State& state, double share) {
    const Model& m = model();
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    const QRectF all = render::ViewArea(m.view);
    const QRectF shown(all.center(), all.size() * share);
    const QTransform t = render::FitTransform(shown, image.rect());
    for (auto _ : state) {
        QPainter painter(&image);
        render::RenderView(painter, m.view, t, image.rect(), render::RenderOptions());
    }
}

void BM_RenderWholeModel100k(benchmark::State& state) {
    RenderModel(state, 1.0);
}
void BM_RenderZoomedModel100k(benchmark::State& state) {
    RenderModel(state, 0.05);
}

void BM_PdfA3Sheet20k(benchmark::State& state) {
    const lcHandle drw = lcCreateDrawing();
    lcDrwNew(drw, {});
    const lcHandle sheet = lcDrwAddViewPaper(drw, QStringLiteral("PROFIL 1"), 1050, 742.5);
    lcPropPutFloat(sheet, LC_PROP_VIEW_PAPERSCALE, 2.5);  // an A3 page
    FillSurvey(drw, lcPropGetHandle(sheet, LC_PROP_VIEW_BLOCK), 20'000, 1050, 742.5);
    const QString out = QDir::temp().filePath(QStringLiteral("voltrace-bench-a3.pdf"));
    for (auto _ : state) render::ExportPdf(sheet, out, {});
    QFile::remove(out);
    lcDeleteDrawing(drw);
}

/// The model exported through one of the export functions, file written each time.
template <auto Export>
void ExportModel(benchmark::State& state, const char* name, int dpi) {
    const Model& m = model();
    const QString out = QDir::temp().filePath(QString::fromLatin1(name));
    render::ExportSettings settings;
    settings.dpi = dpi;
    for (auto _ : state)
        if (!Export(m.view, out, settings, nullptr)) state.SkipWithError("export failed");
    state.counters["bytes"] = double(QFileInfo(out).size());
    QFile::remove(out);
}

/// An A4 page 297 mm wide is 1920 pixels at 164 pixels per inch.
constexpr int kFullHdDpi = 164;

void BM_ExportModel100kPng(benchmark::State& state) {
    ExportModel<render::ExportPng>(state, "voltrace-bench-model.png", kFullHdDpi);
}
void BM_ExportModel100kPdf(benchmark::State& state) {
    ExportModel<render::ExportPdf>(state, "voltrace-bench-model.pdf", kFullHdDpi);
}
void BM_ExportModel100kSvg(benchmark::State& state) {
    ExportModel<render::ExportSvg>(state, "voltrace-bench-model.svg", kFullHdDpi);
}

}  // namespace

BENCHMARK(BM_RenderWholeModel100k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderZoomedModel100k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PdfA3Sheet20k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportModel100kPng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportModel100kPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportModel100kSvg)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    lcInitialize();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

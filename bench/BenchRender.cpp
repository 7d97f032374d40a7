// Renderer figures: the whole model of a 100,000-entity drawing to a 1920 x 1080 image, a
// zoomed view of it (culled through the spatial index), and the PDF export of an A3 sheet
// holding 20,000 entities.
#include "SurveyFill.h"

#include "platform/cadengine/lcApi.h"
#include "platform/cadengine/render/Export.h"
#include "platform/cadengine/render/Renderer.h"

#include <QDir>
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

}  // namespace

BENCHMARK(BM_RenderWholeModel100k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderZoomedModel100k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PdfA3Sheet20k)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    lcInitialize();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Drawing window figures on a 100,000-entity drawing in a 1920 x 1080 window: a pan step
// (the picture moved and one strip drawn), a wheel zoom step (the picture stretched) and the
// exact redraw that follows it, at the extents and at a working scale, the repaint after an
// entity is moved, a pick under the cursor, and a window selection of about 10,000 entities.
#include "SurveyFill.h"

#include "platform/cadengine/window/DrawingWindow.h"
#include "platform/cadengine/window/lcWindowApi.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWheelEvent>

#include <benchmark/benchmark.h>

namespace {

constexpr double kWidth = 20000, kHeight = 10000;

struct Fixture {
    lcHandle drw = lcCreateDrawing();
    lcHandle wnd = nullptr;
    lcw::DrawingWindow* window = nullptr;
    QImage screen{1920, 1080, QImage::Format_ARGB32_Premultiplied};
    Fixture() {
        wnd = lcCreateWindow(nullptr, 263, 0, 0, 1920, 1080);
        window = lcw::DrawingWindow::of(wnd);
        lcDrwNew(drw, {}, wnd);
        FillSurvey(drw, window->block(), 100'000, kWidth, kHeight);
        lcWndExeCommand(wnd, LC_CMD_ZOOM_EXTENTS, 0);
        paint();
    }
    /// One paint of the window, as the screen asks for it.
    void paint() { window->render(&screen); }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

/// Shows the share of the drawing's width about its centre.
void Show(double share) {
    lcViewSetRect(lcPropGetHandle(fixture().wnd, LC_PROP_WND_VIEW), kWidth / 2, kHeight / 2,
                  kWidth * share, kHeight * share);
    fixture().paint();
}

void BM_PanStep(benchmark::State& state) {
    Show(1);
    int step = 16;
    for (auto _ : state) {
        fixture().window->panBy(QPointF(step, 0));
        fixture().paint();
        step = -step;
    }
}

/// Wheel notches, each followed by the paint the screen asks for (the last picture stretched
/// while the wheel turns).
void WheelZoom(benchmark::State& state, double share) {
    Show(share);
    const QPointF at(700, 400);
    int delta = 120;
    for (auto _ : state) {
        QWheelEvent ev(at, at, QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
        QApplication::sendEvent(fixture().window, &ev);
        fixture().paint();
        delta = -delta;
    }
}
void BM_WheelZoomStepExtents(benchmark::State& state) {
    WheelZoom(state, 1.05);
}
void BM_WheelZoomStepWorkingScale(benchmark::State& state) {
    WheelZoom(state, 0.05);
}

/// The exact picture once the wheel rests, or after any change of the drawing: the whole
/// view drawn again.
void ExactRedraw(benchmark::State& state, double share) {
    Show(share);
    for (auto _ : state) {
        fixture().window->regenerate();
        fixture().paint();
    }
}
void BM_ExactRedrawExtents(benchmark::State& state) {
    ExactRedraw(state, 1.05);
}
void BM_ExactRedrawWorkingScale(benchmark::State& state) {
    ExactRedraw(state, 0.05);
}

/// One entity moved (as a grip or a command does), then the paint: only around it is drawn.
void BM_EditRepaintExtents(benchmark::State& state) {
    Show(1.05);
    const lcHandle e = lcBlockGetFirstEnt(fixture().window->block());
    double d = 5;
    for (auto _ : state) {
        lcEntMove(e, d, 0);
        fixture().paint();
        d = -d;
    }
}

void BM_PickUnderCursor(benchmark::State& state) {
    Show(1);
    const lcHandle block = fixture().window->block();
    const double tol = fixture().window->pickTolerance();
    int i = 0;
    for (auto _ : state) {
        const double x = (i * 7919) % int(kWidth), y = (i * 104729) % int(kHeight);
        benchmark::DoNotOptimize(lcBlockGetEntByPoint(block, x, y, tol));
        ++i;
    }
}

void Send(QEvent::Type type, QPointF at, Qt::MouseButton button) {
    QMouseEvent ev(type, at, at, button, type == QEvent::MouseButtonRelease ? Qt::NoButton : button,
                   Qt::NoModifier);
    QApplication::sendEvent(fixture().window, &ev);
}

void BM_WindowSelection10k(benchmark::State& state) {
    Show(1.05);
    const lcw::ViewMap m = fixture().window->map();
    // A tenth of the drawing's area, left to right.
    const QPointF from = m.toPixel(QPointF(kWidth * 0.34, kHeight * 0.66)),
                  to = m.toPixel(QPointF(kWidth * 0.66, kHeight * 0.34));
    const lcHandle block = fixture().window->block();
    std::int64_t selected = 0;
    for (auto _ : state) {
        Send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        Send(QEvent::MouseMove, to, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, to, Qt::LeftButton);
        state.PauseTiming();
        selected = 0;
        for (lcHandle e = lcBlockGetFirstSel(block); e; e = lcBlockGetNextSel(block, e)) ++selected;
        lcBlockSelectEnt(block, nullptr, false);
        state.ResumeTiming();
    }
    state.counters["selected"] = double(selected);
}

}  // namespace

BENCHMARK(BM_PanStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WheelZoomStepExtents)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WheelZoomStepWorkingScale)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExactRedrawExtents)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExactRedrawWorkingScale)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditRepaintExtents)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickUnderCursor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowSelection10k)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    lcInitialize();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

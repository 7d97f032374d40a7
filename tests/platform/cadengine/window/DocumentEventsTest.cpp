// Two documents, each shown in its own drawing window: the engine's events reach the hooks of
// the document they concern, in list order, and each window shows its own paint list.
#include "app/AppContext.h"
#include "app/ScriptedUserInterface.h"
#include "drawing/Cvec.h"
#include "platform/cadengine/window/lcWindowApi.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

/// A document with its own 800 x 600 window, one drawing unit per pixel centred on the origin.
struct ShownDocument {
    ShownDocument() : wnd(lcCreateWindow(nullptr, 263, 0, 0, 800, 600)) {
        doc.AttachWindow(wnd);
        EXPECT_TRUE(doc.New(QString()));
        lcViewSetRect(lcPropGetHandle(wnd, LC_PROP_WND_VIEW), 0, 0, 800, 600);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(widget()));
    }
    ~ShownDocument() { lcDeleteWindow(wnd); }
    QWidget* widget() const { return lcWndGetWidget(wnd); }
    QPoint px(double x, double y) const {
        int xw = 0, yw = 0;
        lcWndCoordFromDrw(wnd, x, y, &xw, &yw);
        return {xw, yw};
    }
    /// Records "name" for each event of that code, answering `answer`.
    void record(int owner, int code, QStringList& seen, const QString& name, int answer = 0) {
        doc.Hooks().Add(owner, code, nullptr, [&seen, name, answer](lcEvent&) {
            seen << name;
            return answer;
        });
    }

    cV doc;
    lcHandle wnd;
};

class DocumentEventsTest : public ::testing::Test {
protected:
    void TearDown() override {
        first.reset();
        second.reset();
        for (int id = 1; id < LC_EVENT_COUNT; ++id) lcOnEvent(id, {});
    }

    ScriptedUserInterface ui;
    ScopedContext context{ui};
    std::unique_ptr<ShownDocument> first = std::make_unique<ShownDocument>();
    std::unique_ptr<ShownDocument> second = std::make_unique<ShownDocument>();
    QStringList seen;
};

}  // namespace

TEST_F(DocumentEventsTest, AWindowEventReachesOnlyTheHooksOfItsDocumentInListOrder) {
    first->record(1, LC_EVENT_MOUSEMOVE, seen, QStringLiteral("first 1"), 1);
    first->record(2, LC_EVENT_MOUSEMOVE, seen, QStringLiteral("first 2"), 2);
    second->record(1, LC_EVENT_MOUSEMOVE, seen, QStringLiteral("second"));
    second->doc.Activate();  // the current document is not the one of the window
    const QPoint at = first->px(10, 10);
    QMouseEvent move(QEvent::MouseMove, QPointF(at), first->widget()->mapToGlobal(QPointF(at)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(first->widget(), &move);
    EXPECT_EQ(seen, QStringList({QStringLiteral("first 1"), QStringLiteral("first 2")}));
    // The engine is answered the sum of the hooks' answers; no hook answers 0.
    lcEvent ev;
    ev.id = LC_EVENT_MOUSEMOVE;
    ev.hWnd = first->wnd;
    EXPECT_EQ(lcRaiseEvent(ev), 3);
    ev.id = LC_EVENT_MOUSEUP;
    EXPECT_EQ(lcRaiseEvent(ev, 7), 0);
}

TEST_F(DocumentEventsTest, AnEntityEventReachesTheDocumentOfTheEntitysDrawing) {
    first->record(1, LC_EVENT_ENTMOVE, seen, QStringLiteral("first"));
    second->record(1, LC_EVENT_ENTMOVE, seen, QStringLiteral("second 1"), 0);
    second->record(2, LC_EVENT_ENTMOVE, seen, QStringLiteral("second 2"), 5);
    first->doc.Activate();
    const lcHandle line =
        lcBlockAddLine(lcPropGetHandle(second->doc.Drawing(), LC_PROP_DRW_BLOCK), 0, 0, 1, 1);
    ASSERT_TRUE(lcEntMove(line, 1, 1));
    EXPECT_EQ(seen, QStringList({QStringLiteral("second 1"), QStringLiteral("second 2")}));
    // The answer is the last hook's.
    lcEvent ev;
    ev.id = LC_EVENT_ENTMOVE;
    ev.hEntity = line;
    EXPECT_EQ(lcRaiseEvent(ev), 5);
}

TEST_F(DocumentEventsTest, EachWindowShowsThePaintListOfItsOwnDocument) {
    const QColor green(0, 200, 0);
    const int colour = lcColorFromQColor(green);
    first->doc.Paint().Add({.x = -100, .y = 50, .color = colour});
    first->doc.Paint().Add({.x = 100, .y = 50, .drawTo = true, .color = colour});
    second->doc.Activate();
    for (const ShownDocument* shown : {first.get(), second.get()}) {
        shown->widget()->repaint();
        const QImage img = shown->widget()->grab().toImage();
        const bool own = shown == first.get();
        for (int x = -95; x <= 95; x += 5)
            EXPECT_EQ(img.pixelColor(shown->px(x, 50)) == green, own) << x;
        EXPECT_NE(img.pixelColor(shown->px(0, 50) + QPoint(0, 6)), green);
    }
}

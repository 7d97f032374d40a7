// A drawing window of 800 x 600 pixels with its command line on a new drawing whose model
// view shows one drawing unit per pixel, centred on the origin.
#pragma once

#include "platform/cadengine/window/DrawingWindow.h"

#include "platform/cadengine/SampleDrawing.h"

#include <gtest/gtest.h>
#include <QTest>

#include <vector>

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    lcw::DrawingWindow* window() const { return lcw::DrawingWindow::of(m_wnd); }
    lcHandle ms() const { return m_engine.model(); }
    lcHandle drw() const { return m_engine.drw(); }
    /// The pixel of a drawing point, and the drawing point of a pixel.
    QPoint px(double x, double y) const;
    QPointF world(QPointF pixel) const;
    /// A mouse move to the pixel, delivered at once.
    void move(QPoint to, Qt::MouseButtons held = Qt::NoButton);
    void click(double x, double y, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers mods = {});
    void drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton);
    /// Types a line into the window and presses Enter.
    void type(const QString& line);
    QString prompt() const;
    /// Records the ids of the events raised, in order.
    void recordEvents(const std::vector<int>& ids);

    EngineDrawing m_engine;
    lcHandle m_wnd = nullptr, m_cmdwin = nullptr;
    std::vector<int> m_events;
};

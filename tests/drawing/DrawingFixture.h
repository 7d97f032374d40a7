// A fresh engine drawing for a test, deleted with the fixture, with its model space at hand.
#pragma once

#include "platform/cadengine/OwnedDrawing.h"

#include <gtest/gtest.h>

class DrawingTest : public ::testing::Test {
protected:
    DrawingTest() : model(lcPropGetHandle(drw, LC_PROP_DRW_BLOCK)) {}

    /// A polyline of the model space through points (x, y), closed when asked.
    lcHandle Pline(std::initializer_list<QPointF> points, bool closed = false) const {
        const lcHandle p = lcBlockAddPolyline(model, 0, closed, 0);
        for (const QPointF& pt : points) lcPlineAddVer(p, nullptr, pt.x(), pt.y());
        return p;
    }

    const OwnedDrawing drw;
    lcHandle model;
};

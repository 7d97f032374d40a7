// "MESURE": a path measured point by point; the length (or, closed, the area) is written at
// the cursor as it moves. Nothing is written into the drawing.
#pragma once

#include "commands/Cccommand.h"

#include <QList>
#include <QPointF>

/// The text shown at the cursor c after the points: the next point's number, the length of
/// the last segment and the path's length (open) or area (closed).
QString MeasureText(const QList<QPointF>& points, QPointF c, bool closed);

class ccMesure : public ccCmd {
public:
    ccMesure() : ccCmd(kCmdMesure, QStringLiteral("MESURE")) {}
    void OnStart(int mode) override;
    void OnMouseDown(int button, int flags, double xw, double yw, double x, double y) override;
    void OnMouseMove(QPainter* dc, int flags, double xw, double yw, double x, double y) override;
    void OnString(const QString& text) override;

private:
    QList<QPointF> Points() const;
    int m_count = 0;
};

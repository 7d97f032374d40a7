// "LIGNE" and "CONTOUR": a polyline entered point by point (clicks, typed point numbers),
// open or closed, created in the target block once the command ends.
#pragma once

#include "commands/Cccommand.h"

class ccLigne : public ccCmd {
public:
    ccLigne(int id, const QString& name) : ccCmd(id, name) {}
    void OnStart(int mode) override;
    void OnFinish() override;
    void OnMouseDown(int button, int flags, double xw, double yw, double x, double y) override;
    void OnMouseMove(QPainter* dc, int flags, double xw, double yw, double x, double y) override;
    void OnString(const QString& text) override;

private:
    /// The polyline of the nodes in the target block, styled after the template; null when
    /// there are too few nodes.
    lcHandle CreatePolyline(lcHandle drw);
    void TakeTemplateLayer(lcHandle drw, lcHandle pline) const;
};

// "Rotation": the selection, copied into a temporary block, turns about a clicked centre as
// the cursor moves; the end leaves the turned copies in the current block.
#pragma once

#include "commands/Cccommand.h"

class ccRotation : public ccCmd {
public:
    ccRotation() : ccCmd(kCmdRotation, QStringLiteral("Rotation"), true) {}
    void OnStart(int mode) override;
    void OnFinish() override;
    void OnMouseDown(int button, int flags, double xw, double yw, double x, double y) override;
    void OnMouseMove(QPainter* dc, int flags, double xw, double yw, double x, double y) override;

private:
    int m_state = 0;
    double m_cx = 0, m_cy = 0;
    double m_angle = 0;  ///< radians the reference is turned by so far
    lcHandle m_block = nullptr, m_ref = nullptr;
};

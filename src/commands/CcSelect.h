// "Select": the command that picks one entity of a wanted kind for a caller, which reads it
// from the command's value 5140 once the command has finished.
#pragma once

#include "commands/Cccommand.h"

class ccSelect : public ccCmd {
public:
    ccSelect() : ccCmd(kCmdSelect, QStringLiteral("Select")) {}
    void OnStart(int kind) override;
    void OnFinish() override;
    void OnMouseDown(int button, int flags, double xw, double yw, double x, double y) override;
    void OnMouseMove(QPainter* dc, int flags, double xw, double yw, double x, double y) override;
};

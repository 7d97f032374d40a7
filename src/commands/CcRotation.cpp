// Turning the selection about a centre, shown live through a reference to a block of copies.
#include "commands/CcRotation.h"

#include "drawing/Flayer.h"
#include "geometry/Geometrie.h"
#include "platform/cadengine/window/lcWindowApi.h"

#include <numbers>

namespace {

const QString kTempBlock = QStringLiteral("TEMP");

lcHandle CurrentBlock() {
    return lcPropGetHandle(CurrentDrawing(), LC_PROP_DRW_BLOCK);
}

}  // namespace

void ccRotation::OnStart(int) {
    Selection.Clear();
    Selection.TakeEngineSelection(CurrentBlock());
    lcWndSetFocus(Window());
    m_state = 1;
    m_ref = nullptr;
    lcCmdPrompt(Handle, QStringLiteral("Centre de la rotation"));
}

void ccRotation::OnMouseDown(int button, int, double, double, double x, double y) {
    // The right button, or a click once the copies turn, ends the rotation at its angle.
    if (button == 2 || m_ref) return void(lcCmdExit(Handle));
    if (m_state != 1) return;
    m_cx = x;
    m_cy = y;
    m_angle = 0;
    const lcHandle block = CurrentBlock();
    Selection.TakeEngineSelection(block);
    m_block = Selection.MakeBlock(CurrentDrawing(), kTempBlock, x, y);
    m_ref = m_block ? lcBlockAddBlockRef(block, m_block, x, y, 1, 0) : nullptr;
    if (m_ref) lcCmdRegen(Handle);
}

void ccRotation::OnMouseMove(QPainter*, int, double, double, double x, double y) {
    if (!m_ref) return;
    // The engine adds successive angles: turn by what is missing to the cursor's bearing.
    const double angle = BearingPrecise(x - m_cx, y - m_cy) * std::numbers::pi * 0.005;
    lcEntRotate(m_ref, m_cx, m_cy, angle - m_angle);
    m_angle = angle;
    lcCmdRedraw(Handle);
}

void ccRotation::OnFinish() {
    const lcHandle drw = CurrentDrawing();
    const lcHandle layer0 = lcDrwGetObjectByName(drw, LC_OBJ_LAYER, QStringLiteral("0"));
    if (m_ref) lcEntExplode(m_ref, false);
    if (m_block) {
        lcBlockClear(m_block, layer0);
        lcDrwDeleteObject(drw, m_block);  // the next rotation makes its own "TEMP"
    }
    m_ref = nullptr;
    m_block = nullptr;
    lcWndRedraw(Window());
}

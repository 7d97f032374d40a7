// Entry of a polyline: nodes by click or point number, the rubber band through them, and the
// polyline written once at the end.
#include "commands/CcLigne.h"

#include "app/AppContext.h"
#include "app/Tools.h"
#include "drawing/Cent.h"
#include "drawing/Cvec.h"
#include "drawing/Flayer.h"
#include "platform/cadengine/window/lcWindowApi.h"

#include <QPainter>
#include <QPen>

// For kCmdContour, Closed becomes 1, which makes the polyline closed and makes CreatePolyline need
// one node more; the prompt begins with field 1 of Description split at '|'.
void ccLigne::OnStart(int) {
    if (Id == kCmdContour) Closed = 1;
    lcPropPutInt(Handle, LC_PROP_CMD_MODE, 18);
    Nodes.Clear();
    lcWndSetFocus(Window());
    lcCmdPrompt(Handle, GetField(Description, 1, QChar('|')) +
                            "  : Saisissez le premier point ou No (A)bandon");
}

void ccLigne::OnMouseDown(int button, int, double, double, double x, double y) {
    // A right click ends the command; any other button appends the clicked point, and the prompt
    // asks for the next number (after the first click Count() is 1, so "No 2").
    if (button == 2) return void(lcCmdExit(Handle));
    PaintItem node;
    node.x = x;
    node.y = y;
    Nodes.Add(node);
    lcCmdPrompt(Handle, "Saisissez le point ou No " + QString::number(Nodes.Count() + 1) +
                            ", Entrée ou (F)in, (A)bandon, (P)récédent ou U");
}

void ccLigne::OnMouseMove(QPainter* dc, int, double xw, double yw, double, double) {
    if (!dc) return;
    QList<QPointF> nodes;
    for (int i = 0; i < Nodes.Count(); ++i) nodes << QPointF(Nodes.Item(i)->x, Nodes.Item(i)->y);
    // PenColour holds red in its low byte, then green, then blue, so 0x0000FF draws pure red.
    const QColor colour(PenColour & 0xFF, (PenColour >> 8) & 0xFF, (PenColour >> 16) & 0xFF);
    DrawBand(*dc, nodes, QPointF(xw, yw), QPen(colour, PenWidth, Qt::SolidLine));
}

void ccLigne::OnString(const QString& text) {
    // Empty text or "F" ends with the nodes kept; "A" clears them first, so CreatePolyline gets
    // none and writes nothing. "U" and "P" drop the last node; other text is read as a point
    // number.
    if (text.trimmed().isEmpty() || text == "F") return void(lcCmdExit(Handle));
    if (text == "A") {
        Nodes.Clear();
        return void(lcCmdExit(Handle));
    }
    if (text == "U" || text == "P") {
        Nodes.RemoveLast();
        return void(lcWndRedraw(Window()));
    }
    if (EnterTypedPoint(text)) lcWndRedraw(Window());
}

void ccLigne::OnFinish() {
    const lcHandle drw = CurrentDrawing();
    if (!TargetBlock) TargetBlock = lcDrwGetFirstObject(drw, LC_OBJ_BLOCK);
    const lcHandle pline = CreatePolyline(drw);
    Nodes.Clear();
    // The polyline, or null when too few nodes were entered, is published on the command; the
    // add-entity hooks then run with it whenever App().V exists.
    lcPropPutHandle(Handle, LC_PROP_CMD_ENT, pline);
    if (App().V) {
        lcEvent ev;
        ev.id = LC_EVENT_ADDENTITY;
        ev.hDrw = drw;
        ev.hBlock = TargetBlock;
        ev.hEntity = pline;
        App().V->Hooks().RunSum(ev.id, drw, ev);
    }
    lcWndRedraw(Window());
}

lcHandle ccLigne::CreatePolyline(lcHandle drw) {
    // An open polyline needs two nodes and a closed one three: with Closed 1 and two nodes, 2 <= 2
    // returns null.
    if (Nodes.Count() <= Closed + 1) return nullptr;
    const lcHandle pline = lcBlockAddPolyline(TargetBlock, 0, Closed != 0, 0);
    if (!pline) return nullptr;
    for (int i = 0; i < Nodes.Count(); ++i) {
        const lcHandle ver = lcPlineAddVer(pline, nullptr, Nodes.Item(i)->x, Nodes.Item(i)->y);
        lcPropPutFloat(ver, LC_PROP_VER_Z, 0);
    }
    if (Template) TakeTemplateLayer(drw, pline);
    lcPropPutInt(pline, LC_PROP_ENT_KEY, lcPropGetInt(Handle, LC_PROP_CMD_INT));
    // The entity is updated before its length and area are read, so FLOAT0 gets the length and
    // FLOAT1 the area, or 0 when open.
    lcEntUpdate(pline);
    lcDrwRegenViews(drw, pline);
    lcPropPutFloat(Handle, LC_PROP_CMD_FLOAT0, lcPropGetFloat(pline, LC_PROP_PLINE_LEN));
    lcPropPutFloat(Handle, LC_PROP_CMD_FLOAT1,
                   Closed ? lcPropGetFloat(pline, LC_PROP_PLINE_AREA) : 0.0);
    return pline;
}

void ccLigne::TakeTemplateLayer(lcHandle drw, lcHandle pline) const {
    const lcHandle from = lcPropGetHandle(Template, LC_PROP_ENT_LAYER);
    const lcHandle layer = EnsureLayer(
        drw, lcPropGetStr(from, LC_PROP_OBJ_NAME), lcPropGetStr(from, LC_PROP_LAYER_COLOR),
        lcPropGetHandle(from, LC_PROP_LAYER_LINETYPE), lcPropGetInt(from, LC_PROP_LAYER_LWEIGHT));
    lcDrwRegenViews(drw, layer);
    // CopyBaseFrom comes first so that the layer put after it, rebuilt in this drawing from the
    // template's layer, is the one kept.
    cEnt(pline).CopyBaseFrom(Template);
    lcPropPutHandle(pline, LC_PROP_ENT_LAYER, layer);
}

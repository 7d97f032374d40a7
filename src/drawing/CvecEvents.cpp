// The document callbacks of the engine's events: window events answer the sum of the hooks
// of the window's document and a paint ends with the document's paint list; entity events
// answer the last hook of the entity's document.
#include "drawing/CvecEvents.h"

#include "drawing/Cvec.h"

#include <QPainter>

#include <initializer_list>

namespace {

void OnWindowEvent(lcEvent& ev) {
    ccVec* doc = DocumentOfWindow(ev.hWnd);
    if (!doc) return;
    lcEventReturnCode(doc->Hooks().RunSum(ev.id, ev.hWnd, ev));
    if (ev.id == LC_EVENT_PAINT && ev.painter)
        doc->Paint().Draw(*ev.painter, [&ev](double x, double y) {
            return QPointF(ev.toWindow.map(QPointF(x, y)).toPoint());
        });
}

void OnEntityAdded(lcEvent& ev) {
    ccVec* doc = DocumentOfDrawing(nullptr);
    if (!doc) return;
    doc->ClearFresh();
    doc->Hooks().RunSum(ev.id, ev.hDrw, ev);
}

void OnDrawingEvent(lcEvent& ev) {
    if (ccVec* doc = DocumentOfDrawing(ev.hDrw)) doc->Hooks().RunSum(ev.id, ev.hDrw, ev);
}

void OnEntityEvent(lcEvent& ev) {
    const lcHandle drw = ev.hEntity ? lcPropGetHandle(ev.hEntity, LC_PROP_ENT_DRW) : nullptr;
    ccVec* doc = DocumentOfDrawing(drw ? drw : ev.hDrw);
    lcEventReturnCode(doc ? doc->Hooks().RunLast(ev.id, ev) : 0);
}

void Register(std::initializer_list<int> codes, void (*callback)(lcEvent&)) {
    for (int code : codes) lcOnEvent(code, callback);
}

}  // namespace

void RegisterDocumentEvents() {
    Register({LC_EVENT_MOUSEMOVE, LC_EVENT_MOUSEDOWN, LC_EVENT_MOUSEUP, LC_EVENT_MOUSEDBLCLK,
              LC_EVENT_MOUSESNAP, LC_EVENT_MOUSELEAVE, LC_EVENT_MOUSEWHEEL, LC_EVENT_KEYDOWN,
              LC_EVENT_PAINT, LC_EVENT_ZOOM, LC_EVENT_SELECTVIEW, LC_EVENT_GETPOINT},
             OnWindowEvent);
    Register({LC_EVENT_ADDENTITY}, OnEntityAdded);
    Register({LC_EVENT_SELECTION, LC_EVENT_PROPCHANGED}, OnDrawingEvent);
    Register({LC_EVENT_GRIPSELECT, LC_EVENT_GRIPMOVE, LC_EVENT_ENTERASE, LC_EVENT_ENTMOVE,
              LC_EVENT_ENTROTATE, LC_EVENT_ENTSCALE, LC_EVENT_ENTMIRROR, LC_EVENT_ENTPROP},
             OnEntityEvent);
}

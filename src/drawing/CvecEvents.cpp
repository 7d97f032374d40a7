// The document callbacks of the engine's events: window events answer the sum of the hooks
// of the window's document and a paint ends with the document's paint list; entity events
// answer the last hook of the entity's document; command events go to the command list of the
// window's document; file progress and regeneration show on the document's progress.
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

/// The add-command event registers the commands of the window's document with the window.
void OnAddCommand(lcEvent& ev) {
    const ccVec* doc = DocumentOfWindow(ev.hWnd);
    if (doc && doc->Commands()) doc->Commands()->RegisterCommands(ev.hWnd);
}

void OnCommandEvent(lcEvent& ev) {
    const ccVec* doc = DocumentOfWindow(ev.hWnd);
    if (doc && doc->Commands()) doc->Commands()->Route(ev);
}

cProgress* ProgressOf(const lcEvent& ev) {
    const ccVec* doc = DocumentOfDrawing(ev.hDrw);
    return doc ? doc->Progress() : nullptr;
}

/// Loading and saving (value 0 at the start, other values at the end), then the bar's
/// maximum and position.
void OnFileProgress(lcEvent& ev) {
    cProgress* p = ProgressOf(ev);
    if (!p) return;
    switch (ev.mode) {
        case LC_FIO_LOADING:
        case LC_FIO_SAVING: {
            const QString text = ev.mode == LC_FIO_LOADING ? QStringLiteral("Chargement ...")
                                                           : QStringLiteral("Sauvegarde ...");
            p->SetStatus(kFileStatusPanel, ev.value == 0 ? text : QString());
            p->ShowBar(ev.value == 0);
            break;
        }
        case LC_FIO_MAXIMUM:
            p->SetBarMaximum(ev.value);
            break;
        case LC_FIO_POSITION:
            p->SetBarPosition(ev.value);
            break;
        default:
            break;
    }
}

/// A regeneration at a percentage: 0 starts it, 100 ends it.
void OnRegeneration(lcEvent& ev) {
    cProgress* p = ProgressOf(ev);
    if (!p) return;
    if (ev.mode <= 0) {
        p->SetStatus(kRegenStatusPanel, QStringLiteral("Regénération ..."));
        p->SetBarMaximum(100);
        p->ShowBar(true);
    } else if (ev.mode < 100) {
        p->SetBarPosition(ev.mode);
    } else {
        p->SetStatus(kRegenStatusPanel, {});
        p->ShowBar(false);
    }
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
    Register({LC_EVENT_ADDCOMMAND}, OnAddCommand);
    Register({LC_EVENT_CMDSTART, LC_EVENT_CMDFINISH, LC_EVENT_CMDMOUSEDOWN, LC_EVENT_CMDMOUSEUP,
              LC_EVENT_CMDMOUSEMOVE, LC_EVENT_CMDSTRING},
             OnCommandEvent);
    Register({LC_EVENT_FIOPROGRESS}, OnFileProgress);
    Register({LC_EVENT_REGEN}, OnRegeneration);
}

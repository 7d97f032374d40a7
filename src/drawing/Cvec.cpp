// The drawing document: creation, destruction, the open-document list and the current
// document.
#include "drawing/Cvec.h"

#include "app/AppContext.h"
#include "drawing/CvecEvents.h"

// Each document joins the open-document list, and each construction registers the document event
// callbacks with the engine.
ccVec::ccVec(QObject* owner) : m_context(&App()), m_owner(owner) {
    m_context->documents << this;
    RegisterDocumentEvents();
}

ccVec::~ccVec() {
    m_context->documents.removeOne(this);
    // V is cleared when it is this document, so the lookups that fall back on V cannot answer a
    // destroyed document.
    if (static_cast<ccVec*>(m_context->V) == this) m_context->V = nullptr;
    // Engine events are off while the drawing is deleted; the previous setting is restored after.
    const bool events = lcEventsEnable(false);
    lcDeleteDrawing(Drawing());
    lcEventsEnable(events);
}

bool ccVec::New(const QString& name) {
    const lcHandle drw = Drawing();
    // The colours are put before lcDrwNew, while the grid and modified flag are put after it, once
    // the drawing exists.
    lcPropPutInt(drw, LC_PROP_DRW_COLORBACK, 16777215);
    lcPropPutInt(drw, LC_PROP_DRW_COLORFORE, 0);
    lcPropPutInt(drw, LC_PROP_DRW_COLORCURSOR, 255);
    if (!lcDrwNew(drw, name, m_wnd)) return false;
    lcPropPutBool(lcPropGetHandle(drw, LC_PROP_DRW_VIEW), LC_PROP_VIEW_GRID, false);
    lcPropPutBool(drw, LC_PROP_DRW_MODIFIED, false);  // a new drawing has nothing to save
    return true;
}

void cV::Activate() {
    App().V = this;
}

namespace {
// handleOf picks Window or Drawing to compare with h. A null h, or no match, answers V, which may
// itself be null.
ccVec* FindDocument(lcHandle h, lcHandle (ccVec::*handleOf)() const) {
    if (h)
        for (ccVec* doc : App().documents)
            if ((doc->*handleOf)() == h) return doc;
    return App().V;
}
}  // namespace

ccVec* DocumentOfWindow(lcHandle wnd) {
    return FindDocument(wnd, &ccVec::Window);
}

ccVec* DocumentOfDrawing(lcHandle drw) {
    return FindDocument(drw, &ccVec::Drawing);
}

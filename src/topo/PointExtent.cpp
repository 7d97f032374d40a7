// The extent rectangle of a store's points.
#include "PointExtent.h"

#include "Ctopo.h"
#include "drawing/Cvec.h"
#include "drawing/CvecObjects.h"

// The rectangle drawn before is reused and only its properties are set again, so each call moves
// and resizes one rectangle instead of adding another.
bool PointExtent::Draw(cTopo& store) {
    if (!store.Document || store.Count() == 0) return false;
    store.ComputeExtent();
    const lcHandle drw = store.Document->Drawing();
    // The handle is dropped when the store's drawing is no longer the one it was drawn in, or when
    // the engine marks it erased; a new rectangle is then added.
    if (m_drawing != drw || (m_rect && lcPropGetBool(m_rect, LC_PROP_ENT_ERASED))) m_rect = nullptr;
    // For example, X from 100 to 160 and Y from 20 to 50 give a rectangle 60 wide and 30 high,
    // placed at the store's Centre.
    const double w = store.XMax - store.XMin, h = store.YMax - store.YMin;
    if (!m_rect) {
        const lcHandle model = lcPropGetHandle(FindView(drw), LC_PROP_VIEW_BLOCK);
        m_rect = lcBlockAddRect(model, store.Centre.X, store.Centre.Y, w, h, 0);
        // m_drawing is set before the null check, so a failed add is simply tried again on the
        // next call.
        m_drawing = drw;
        if (!m_rect) return false;
    }
    lcPropPutHandle(m_rect, LC_PROP_ENT_LAYER, lcPropGetHandle(drw, LC_PROP_DRW_LAYER));
    lcPropPutFloat(m_rect, LC_PROP_RECT_X, store.Centre.X);
    lcPropPutFloat(m_rect, LC_PROP_RECT_Y, store.Centre.Y);
    lcPropPutFloat(m_rect, LC_PROP_RECT_W, w);
    lcPropPutFloat(m_rect, LC_PROP_RECT_H, h);
    lcPropPutStr(m_rect, LC_PROP_ENT_COLOR, QStringLiteral("255,255,255"));
    lcEntUpdate(m_rect);
    return true;
}

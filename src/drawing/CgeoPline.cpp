// Polylines and multilines: vertex points, the preview of a polyline and its rebuilding.
#include "drawing/Cgeo.h"

#include <QPainter>
#include <QPainterPath>

namespace {
/// Vertex index of a polyline or multiline of count vertices; index = count reaches vertex 0
/// again when closed.
int VertexIndex(int index, int count, bool closed) {
    // With count 4 and closed, index 4 gives 0 and index 5 gives -1. With count 4 and open, index
    // 4 gives -1. With count 0, nothing is valid.
    if (index >= 0 && index < count) return index;
    return index == count && closed && count > 0 ? 0 : -1;
}

void ReadVertex(lcHandle ver, bool withFlag, cEntPoint& p) {
    p.x = lcPropGetFloat(ver, LC_PROP_VER_X);
    p.y = lcPropGetFloat(ver, LC_PROP_VER_Y);
    p.z = lcPropGetFloat(ver, LC_PROP_VER_Z);
    // extra is 1 only when the flag is asked for and set. Multilines never ask, so theirs is
    // always 0.
    p.extra = withFlag && lcPropGetBool(ver, LC_PROP_VER_GAP) ? 1 : 0;
}

/// Characteristic point index of a polyline or multiline (T): its vertex, with the flag
/// when asked.
template <class T>
int ReadVertexPoint(const T& e, int index, bool withFlag, cEntPoint& p) {
    // The answer is index + 1 even for the closing repeat. For a closed polyline with 3 vertices,
    // index 3 reads vertex 0 and answers 4, and index 4 then answers -1, which ends a walk.
    const int i = VertexIndex(index, e.VertexCount(), e.IsClosed());
    // GetVer also records the vertex in m_ver as the last one reached.
    const lcHandle ver = i < 0 ? nullptr : e.GetVer(i);
    if (!ver) return -1;
    ReadVertex(ver, withFlag, p);
    return index + 1;
}

/// Writes vertex index (never the repeated closing vertex), with the flag when asked.
template <class T>
int WriteVertexPoint(const T& e, int index, bool withFlag, const cEntPoint& p) {
    // The closing repeat is not mapped here, so index == count fails instead of writing vertex 0.
    const lcHandle ver = index >= 0 && index < e.VertexCount() ? e.GetVer(index) : nullptr;
    if (!ver) return -1;
    lcPropPutFloat(ver, LC_PROP_VER_X, p.x);
    lcPropPutFloat(ver, LC_PROP_VER_Y, p.y);
    lcPropPutFloat(ver, LC_PROP_VER_Z, p.z);
    if (withFlag) lcPropPutBool(ver, LC_PROP_VER_GAP, p.extra != 0);
    // The entity is updated once, after all coordinates and the flag are written, so the engine
    // sees the whole new point.
    lcEntUpdate(e.EngineHandle());
    return index + 1;
}
}  // namespace

// ---- Polyline ----

lcHandle cPline::GetVer(int index) const {
    // A wrapper that is not Ok clears m_ver as well as answering null.
    m_ver = Ok() ? lcPlineGetVer(m_h, index) : nullptr;
    return m_ver;
}

int cPline::GetPoint(int index, cEntPoint& p) const {
    return ReadVertexPoint(*this, index, true, p);
}

int cPline::SetPoint(int index, const cEntPoint& p) {
    return WriteVertexPoint(*this, index, true, p);
}

void cPline::DrawPreview(QPainter& painter, const ToWindow& toWindow, double width,
                         const QColor& colour) const {
    if (!Ok()) return;
    // The simple form is switched on only while the vertices are read. The value the first call
    // returns is passed back afterwards, so the polyline is left as it was found.
    const bool wasSimple = lcPlineSimple(m_h, true);
    QPainterPath path;
    const int count = VertexCount();
    for (int i = 0; i < count; ++i) {
        const lcHandle ver = GetVer(i);
        const QPointF at =
            toWindow(lcPropGetFloat(ver, LC_PROP_VER_X), lcPropGetFloat(ver, LC_PROP_VER_Y));
        // A flagged vertex starts a new subpath, so the segment that ends there is not drawn.
        // Bulges are not read, so every drawn segment is straight.
        if (i == 0 || lcPropGetBool(ver, LC_PROP_VER_GAP))
            path.moveTo(at);
        else
            path.lineTo(at);
    }
    lcPlineSimple(m_h, wasSimple);
    // save and restore keep the caller's pen and brush.
    painter.save();
    painter.setPen(QPen(colour, width, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}

cEnt* cPline::Rebuild() {
    if (!Ok()) return this;
    QList<cPlineVertex> vertices;
    for (int i = 0; i < VertexCount(); ++i) {
        const lcHandle ver = GetVer(i);
        vertices << cPlineVertex{
            lcPropGetFloat(ver, LC_PROP_VER_X), lcPropGetFloat(ver, LC_PROP_VER_Y),
            lcPropGetFloat(ver, LC_PROP_VER_Z), lcPropGetFloat(ver, LC_PROP_VER_BULGE),
            lcPropGetBool(ver, LC_PROP_VER_GAP)};
    }
    // Passing m_h as baseFrom makes the new polyline copy this one's base properties. Width, key
    // and extended data are copied below.
    const lcHandle fresh = AddPolyline(Block(), vertices, IsClosed(), m_h);
    // If the engine refuses the new polyline, the old one is kept untouched and the wrapper still
    // holds it.
    if (!fresh) return this;
    lcPropPutFloat(fresh, LC_PROP_PLINE_WIDTH, lcPropGetFloat(m_h, LC_PROP_PLINE_WIDTH));
    lcPropPutInt(fresh, LC_PROP_ENT_KEY, lcPropGetInt(m_h, LC_PROP_ENT_KEY));
    lcPropPutStr(fresh, LC_PROP_ENT_XDATA, lcPropGetStr(m_h, LC_PROP_ENT_XDATA));
    // Events are off only around the erase. The state returned by the first call is restored
    // afterwards, so a caller that had already turned them off keeps them off.
    const bool events = lcEventsEnable(false);
    lcEntErase(m_h, true);
    lcEventsEnable(events);
    m_h = fresh;
    // m_ver pointed into the erased polyline, so it is cleared before anything reads LastVertex.
    m_ver = nullptr;
    return this;
}

// ---- Multiline ----

lcHandle cMline::GetVer(int index) const {
    m_ver = Ok() ? lcMlineGetVer(m_h, index) : nullptr;
    return m_ver;
}

int cMline::GetPoint(int index, cEntPoint& p) const {
    // Multiline vertices are read and written without the gap flag, so extra reads as 0 and is
    // ignored on writes.
    return ReadVertexPoint(*this, index, false, p);
}

int cMline::SetPoint(int index, const cEntPoint& p) {
    return WriteVertexPoint(*this, index, false, p);
}

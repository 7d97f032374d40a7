// Entities whose points are reached by a walk: triangulations and hatch boundaries.
#include "drawing/Cgeo.h"

// ---- Triangulation ----

lcHandle cTin::PointAt(int index) const {
    // The points are reached only by walking the engine's chain. m_point and m_index remember the
    // last point reached, so rising indexes go on from it. An index outside 0 to the point count
    // gives null.
    if (!Ok() || index < 0 || index >= lcPropGetInt(m_h, LC_PROP_TIN_NPOINTS)) return nullptr;
    if (index != m_index) {
        // Going backwards, or with nothing remembered, restarts at the first point. With index 5
        // remembered, asking for 7 walks 2 steps; asking for 3 walks 3 steps from the first.
        const bool forward = m_point && index > m_index;
        lcHandle point = forward ? m_point : lcTinPointGetFirst(m_h);
        for (int i = forward ? m_index : 0; point && i < index; ++i)
            point = lcTinPointGetNext(m_h, point);
        m_point = point;
        // If the chain ends early, the memory is cleared to index -1 and null is answered.
        m_index = point ? index : -1;
    }
    return m_point;
}

int cTin::GetPoint(int index, cEntPoint& p) const {
    const lcHandle point = PointAt(index);
    if (!point) return -1;
    p = {lcPropGetFloat(point, LC_PROP_TINPT_X), lcPropGetFloat(point, LC_PROP_TINPT_Y),
         lcPropGetFloat(point, LC_PROP_TINPT_Z), 0};
    // Answers index + 1, the index to ask for next when walking on, or -1 on failure.
    return index + 1;
}

int cTin::SetPoint(int index, const cEntPoint& p) {
    const lcHandle point = PointAt(index);
    if (!point) return -1;
    lcPropPutFloat(point, LC_PROP_TINPT_X, p.x);
    lcPropPutFloat(point, LC_PROP_TINPT_Y, p.y);
    lcPropPutFloat(point, LC_PROP_TINPT_Z, p.z);
    return index + 1;
}

// ---- Hatch ----

int cHatch::GetPoint(int index, cEntPoint& p) const {
    if (!Ok() || index < 0) return -1;
    int first = 0;
    // Loops are read until a size of 0 or less. first is the overall index of the current loop's
    // first point. With loops of 4 and 3 points, index 5 is loop 1, point 1.
    for (int loop = 0, size; (size = lcHatchGetLoopSize(m_h, loop)) > 0; ++loop, first += size) {
        if (index >= first + size) continue;
        p = {};
        return lcHatchGetPoint(m_h, loop, index - first, &p.x, &p.y) ? index + 1 : -1;
    }
    return -1;
}

// Builds a new boundary from the transformed points, loop by loop. It then adds a new hatch with
// the same pattern name, scale and angle, and copies the pattern file, base and extended data onto
// it. The old hatch is erased and the wrapper moves to the new one.
void cHatch::TransformPoints(const PointFunction& f) {
    if (!Ok()) return;
    const lcHandle block = Block();
    lcHatchBoundStart(block);
    for (int loop = 0, size; (size = lcHatchGetLoopSize(m_h, loop)) > 0; ++loop) {
        for (int i = 0; i < size; ++i) {
            double x = 0, y = 0;
            lcHatchGetPoint(m_h, loop, i, &x, &y);
            double nx = x, ny = y, nz = 0;
            // A point that f declines keeps its place, so every boundary point is still sent.
            if (!f(x, y, 0, nx, ny, nz)) nx = x, ny = y;
            lcHatchBoundPoint(nx, ny);
        }
        lcHatchBoundEndLoop();
    }
    lcHatchBoundEnd();
    const lcHandle fresh = lcBlockAddHatch(block, lcPropGetStr(m_h, LC_PROP_HATCH_PATNAME),
                                           lcPropGetFloat(m_h, LC_PROP_HATCH_SCALE),
                                           lcPropGetFloat(m_h, LC_PROP_HATCH_ANGLE));
    // If no new hatch is made, the original entity stays untouched.
    if (!fresh) return;
    lcPropPutStr(fresh, LC_PROP_HATCH_PATFILE, lcPropGetStr(m_h, LC_PROP_HATCH_PATFILE));
    lcEntCopyBase(fresh, m_h);
    lcPropPutStr(fresh, LC_PROP_ENT_XDATA, lcPropGetStr(m_h, LC_PROP_ENT_XDATA));
    lcEntUpdate(fresh);
    lcEntErase(m_h, true);
    m_h = fresh;
}

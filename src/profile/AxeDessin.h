// What the axis table asks of the drawing: the vertices of a polyline and the upkeep of the
// axis polyline of a profile. The engine implements it (AxeMoteur); tests fake it.
#pragma once

#include "CprofNoeuds.h"
#include "geometry/Geometrie.h"

#include <vector>

class AxeDessin {
public:
    virtual ~AxeDessin() = default;
    /// The vertices of a polyline, in order; none for a null handle.
    virtual std::vector<gXY> Sommets(EngineHandle polyline) const = 0;
    /// Makes polyline the axis of profile n: entity key n and the extended-data entry
    /// "PR" = n. Any other entity that had key n loses it, so the axis stays the only one.
    virtual void MarqueAxe(EngineHandle polyline, int n) = 0;
    /// Replaces every vertex of axis by vertices and answers the axis; a null axis is first
    /// created in the model space and marked for profile n.
    virtual EngineHandle RemplaceSommets(EngineHandle axis, int n,
                                         const std::vector<gXY>& vertices) = 0;
};

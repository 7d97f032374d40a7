// The rectangle that shows the extent of a store's points in its document's drawing.
#pragma once

#include "platform/cadengine/lcApi.h"

class cTopo;

class PointExtent {
public:
    /// Computes the store's extent and draws the rectangle in the model space of its
    /// document's drawing, or updates the one drawn before: on the current layer, white.
    /// False for an empty store or a store without document (nothing drawn).
    bool Draw(cTopo& store);
    /// The rectangle drawn; null until drawn.
    lcHandle Rectangle() const { return m_rect; }

private:
    lcHandle m_rect = nullptr;
    lcHandle m_drawing = nullptr;  ///< the drawing m_rect belongs to
};

// The picture of a view as the renderer last drew it: reused while neither the map nor the
// drawing changed; after a pan only the strips that came into sight are drawn, after an edit
// of entities only the area of their old and new extents.
#pragma once

#include "platform/cadengine/lcApi.h"
#include "platform/cadengine/window/ViewMap.h"

#include <QImage>

#include <cstdint>

namespace lcw {

/// What the picture of a view depends on in the drawing.
struct DrawingStamp {
    const void* model = nullptr;
    std::uint64_t revision = 0, changes = 0, defChanges = 0;
    bool operator==(const DrawingStamp&) const = default;
};
DrawingStamp StampOf(lcHandle view);

class ViewCache {
public:
    /// The picture of the view under that map, brought up to date. With `quick`, a change of
    /// scale only stretches the last picture (a zoom step in progress); the next call without
    /// it draws the view whole.
    const QImage& picture(lcHandle view, const ViewMap& map, bool quick = false);
    /// Draws the grid under the entities of a model view (the next picture is drawn whole
    /// when that changes).
    void setGrid(bool shown);
    /// Forgets the picture: the next one is drawn whole.
    void invalidate() { m_valid = false; }
    /// Whether the picture is drawn rather than stretched from an earlier one.
    bool exact() const { return m_exact; }
    /// Rectangles drawn by the last call to picture (none when it was reused).
    const QList<QRect>& lastDrawn() const { return m_drawn; }

private:
    void draw(lcHandle view, const QRect& area);
    bool shifted(const ViewMap& map);
    bool redrawChanged(const DrawingStamp& stamp);
    void stretch(const ViewMap& map);

    QImage m_image, m_spare;
    ViewMap m_map;
    DrawingStamp m_stamp;
    lcHandle m_view = nullptr;
    bool m_valid = false;
    bool m_exact = false;  ///< the picture is drawn, not stretched
    bool m_grid = false;
    QList<QRect> m_drawn;
};

}  // namespace lcw

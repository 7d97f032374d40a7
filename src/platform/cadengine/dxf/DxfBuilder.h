// Puts the records of a DXF file's tables, blocks and entities into a dxf::Document, each record
// decoded from its checked groups; what the document cannot hold is counted in the report.
#pragma once

#include "platform/cadengine/dxf/DxfDoc.h"
#include "platform/cadengine/dxf/DxfExtrusion.h"
#include "platform/cadengine/dxf/DxfReader.h"
#include "platform/cadengine/dxf/DxfRecord.h"

#include <QHash>

#include <memory>
#include <optional>
#include <utility>

namespace dxf {

class Builder {
public:
    Builder(Document& doc, ReadReport& report);

    /// Whether the records come from the ENTITIES section, where paper space has its flag.
    bool inEntities = false;

    /// A LAYER or STYLE table entry.
    void layer(const Record& r);
    void style(const Record& r);
    /// A record of the BLOCKS or ENTITIES section: BLOCK, ENDBLK or an entity.
    void record(const Record& r);
    /// The end of a section: a polyline waiting for more vertices is added.
    void finish() { flushPolyline(); }
    /// The index of a block in the document, added when new.
    int blockIndex(const QString& dxfName);

private:
    Document& m_doc;
    ReadReport& m_report;
    QHash<QString, int> m_blockIndex;    ///< upper-case DXF name -> index in m_doc.blocks
    int m_block = -1;                    ///< block being read in BLOCKS, -1 outside
    std::pair<int, int> m_last{-1, -1};  ///< block and index of the entity added last
    std::unique_ptr<Entity> m_polyline;  ///< polyline waiting for its vertices
    int m_polylineBlock = 0;
    std::optional<ObjectAxes> m_polylineAxes;  ///< its plane, when not the drawing's

    void entity(const Record& r);
    void block(const Record& r);
    void add(const Record& r, Geometry g);
    void skip(const QString& kind) { ++m_report.skipped[kind]; }
    void noteDropped(const Record& r, const Entity& e);
    /// Carries a 2D entity of a plane other than the drawing's to world XY, noting what
    /// cannot be drawn as in the file.
    void placeFlat(Geometry& g, const std::optional<ObjectAxes>& axes);
    int target(const Record& r);
    void addTo(int block, Entity e);
    void flushPolyline();
    /// The entity added last, when it holds that geometry.
    template <class G>
    G* last() {
        if (m_last.first < 0) return nullptr;
        return std::get_if<G>(&m_doc.blocks[m_last.first].entities[m_last.second].geom);
    }

    // One decoder per entity kind.
    void point(const Record& r);
    void line(const Record& r);
    void xline(const Record& r);
    void circle(const Record& r);
    void arc(const Record& r);
    void ellipse(const Record& r);
    void polyline(const Record& r);
    void vertex(const Record& r);
    void text(const Record& r);
    void attrib(const Record& r);
    void mtext(const Record& r);
    void insert(const Record& r);
    void leader(const Record& r);
    void face(const Record& r);
    void hatch(const Record& r);
    void attdef(const Record& r);
    void dimension(const Record& r);
    void image(const Record& r);
};

}  // namespace dxf

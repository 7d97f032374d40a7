// Spatial index of a block's entities: a uniform grid over their extents, rebuilt as the
// drawing grows, with a side list for unbounded or very large entities.
#pragma once

#include "platform/cadengine/Geom.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace lc {

class Entity;

class SpatialIndex {
public:
    /// Item number (from 1) kept by the caller to update or remove the entity later.
    std::uint32_t insert(Entity* e, const Box& box);
    void update(std::uint32_t item, const Box& box);
    void remove(std::uint32_t item);
    void clear();
    /// Calls f once for every entity whose box meets q.
    void query(const Box& q, const std::function<void(Entity*, const Box&)>& f) const;
    std::size_t size() const { return m_items.size() - m_free.size(); }

private:
    struct Item {
        Box box;
        Entity* entity = nullptr;
    };
    struct CellRange {
        int cx0, cy0, cx1, cy1;
    };

    bool inGrid(const Box& b) const;
    CellRange cells(const Box& b) const;
    void place(std::uint32_t item);
    void unplace(std::uint32_t item);
    void rebuild();

    std::vector<Item> m_items = std::vector<Item>(1);
    std::vector<std::uint32_t> m_free;
    std::vector<std::vector<std::uint32_t>> m_cells;
    std::vector<std::uint32_t> m_loose;  ///< unbounded, large or outside the grid
    Box m_bounds;
    int m_nx = 0, m_ny = 0;
    double m_cw = 1, m_ch = 1;
    std::size_t m_builtFor = 0;
};

}  // namespace lc

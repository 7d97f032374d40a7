// The grid index: cells of about four entities, an entity listed in every cell it covers
// unless it covers too many, reported once per query.
#include "platform/cadengine/SpatialIndex.h"

#include <algorithm>
#include <cmath>

namespace lc {
namespace {
// An item whose box would span more cells than this goes to the loose list. For example, 5×4 = 20
// cells goes loose, while 4×4 = 16 is placed in the grid.
constexpr int kMaxCellsPerItem = 16;
// Caps the grid at 2048 cells per side whatever the item count.
constexpr int kMaxCellsSide = 2048;
}  // namespace

// Reuses a freed slot when there is one. Slot 0 is never handed out, because m_items starts with
// one element and only nonzero slots reach m_free.
std::uint32_t SpatialIndex::insert(Entity* e, const Box& box) {
    std::uint32_t item;
    if (!m_free.empty()) {
        item = m_free.back();
        m_free.pop_back();
        m_items[item] = Item{box, e};
    } else {
        item = std::uint32_t(m_items.size());
        m_items.push_back(Item{box, e});
    }
    // Rebuilds once the live count passes twice the count at the last build plus 64, or when the
    // loose list outgrows 64 plus an eighth of the live count. Before the first build m_builtFor
    // is 0, so all items stay loose until the 65th insert rebuilds. After a build for 100 items,
    // the next rebuild comes when size() exceeds 264.
    if (size() > 2 * m_builtFor + 64 || m_loose.size() > 64 + size() / 8)
        rebuild();
    else
        place(item);
    return item;
}

// Slot 0 and slots past the end are ignored. unplace must run before the box is overwritten,
// because it finds the item's cells from the stored box.
void SpatialIndex::update(std::uint32_t item, const Box& box) {
    if (item == 0 || item >= m_items.size()) return;
    unplace(item);
    m_items[item].box = box;
    place(item);
}

void SpatialIndex::remove(std::uint32_t item) {
    // A slot that is already free (entity null) is ignored, so a second remove cannot push the
    // same slot onto m_free twice.
    if (item == 0 || item >= m_items.size() || m_items[item].entity == nullptr) return;
    unplace(item);
    m_items[item] = Item{};
    m_free.push_back(item);
}

void SpatialIndex::clear() {
    *this = SpatialIndex();
}

// Without a grid (m_nx 0), for an unbounded box, or for a box reaching outside m_bounds, the item
// belongs in the loose list.
bool SpatialIndex::inGrid(const Box& b) const {
    return m_nx > 0 && b.bounded() && b.inside(m_bounds);
}

SpatialIndex::CellRange SpatialIndex::cells(const Box& b) const {
    // The clamp keeps an edge coordinate inside the grid. With x0 0, cw 10 and nx 4, x = 40 gives
    // 4, clamped to column 3.
    auto cx = [&](double x) { return std::clamp(int((x - m_bounds.x0) / m_cw), 0, m_nx - 1); };
    auto cy = [&](double y) { return std::clamp(int((y - m_bounds.y0) / m_ch), 0, m_ny - 1); };
    return {cx(b.x0), cy(b.y0), cx(b.x1), cy(b.y1)};
}

void SpatialIndex::place(std::uint32_t item) {
    const Box& b = m_items[item].box;
    if (!inGrid(b)) {
        m_loose.push_back(item);
        return;
    }
    const CellRange r = cells(b);
    if ((r.cx1 - r.cx0 + 1) * (r.cy1 - r.cy0 + 1) > kMaxCellsPerItem) {
        m_loose.push_back(item);
        return;
    }
    for (int y = r.cy0; y <= r.cy1; ++y)
        for (int x = r.cx0; x <= r.cx1; ++x)
            m_cells[size_t(y) * size_t(m_nx) + size_t(x)].push_back(item);
}

// Each item sits either in the loose list or in its cells, so it is first looked for in the loose
// list. The cells are recomputed from the stored box, which must not have changed since place.
void SpatialIndex::unplace(std::uint32_t item) {
    auto drop = [item](std::vector<std::uint32_t>& list) {
        const auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return false;
        *it = list.back();
        list.pop_back();
        return true;
    };
    if (drop(m_loose)) return;
    const Box& b = m_items[item].box;
    if (!inGrid(b)) return;
    const CellRange r = cells(b);
    for (int y = r.cy0; y <= r.cy1; ++y)
        for (int x = r.cx0; x <= r.cx1; ++x) drop(m_cells[size_t(y) * size_t(m_nx) + size_t(x)]);
}

// m_bounds is the union of the bounded boxes of live items; slot 0 and freed slots are skipped.
// Every live item is then placed again, and unbounded ones land in the loose list.
void SpatialIndex::rebuild() {
    m_bounds = Box{};
    std::size_t n = 0;
    for (std::size_t i = 1; i < m_items.size(); ++i)
        if (m_items[i].entity && m_items[i].box.bounded()) {
            m_bounds.add(m_items[i].box);
            ++n;
        }
    m_cells.clear();
    m_loose.clear();
    m_nx = m_ny = 0;
    // This records the count that the growth test in insert compares against.
    m_builtFor = size();
    if (n > 0) {
        // Room to grow on every side, then about four items a cell.
        const double w = std::max(m_bounds.x1 - m_bounds.x0, 1e-9);
        const double h = std::max(m_bounds.y1 - m_bounds.y0, 1e-9);
        const double side = std::max(w, h);
        // Adds half the larger side on each side. Boxes spanning 100 by 40 give side 100 and a
        // grid of 200 by 140.
        m_bounds = Box{m_bounds.x0 - 0.5 * side, m_bounds.y0 - 0.5 * side, m_bounds.x1 + 0.5 * side,
                       m_bounds.y1 + 0.5 * side};
        // Aims at n/4 square cells of side sqrt(area/count). For n = 400, a 200 by 140 grid and
        // 100 cells, the cell is about 16.73, so nx = 12 and ny = 9. The cells are then 16.67 by
        // 15.56.
        const double cellCount = std::max(1.0, double(n) / 4);
        const double gw = m_bounds.x1 - m_bounds.x0, gh = m_bounds.y1 - m_bounds.y0;
        const double cell = std::sqrt(gw * gh / cellCount);
        m_nx = std::clamp(int(std::ceil(gw / cell)), 1, kMaxCellsSide);
        m_ny = std::clamp(int(std::ceil(gh / cell)), 1, kMaxCellsSide);
        m_cw = gw / m_nx;
        m_ch = gh / m_ny;
        m_cells.assign(size_t(m_nx) * size_t(m_ny), {});
    }
    for (std::uint32_t i = 1; i < m_items.size(); ++i)
        if (m_items[i].entity) place(i);
}

// Loose items are tested one by one. The grid is searched only when it exists, q is valid and q
// meets m_bounds.
void SpatialIndex::query(const Box& q, const std::function<void(Entity*, const Box&)>& f) const {
    for (const std::uint32_t i : m_loose)
        if (m_items[i].box.intersects(q)) f(m_items[i].entity, m_items[i].box);
    if (m_nx == 0 || !q.valid() || !q.intersects(m_bounds)) return;
    const CellRange r = cells(q);
    for (int y = r.cy0; y <= r.cy1; ++y)
        for (int x = r.cx0; x <= r.cx1; ++x)
            for (const std::uint32_t i : m_cells[size_t(y) * size_t(m_nx) + size_t(x)]) {
                const Item& it = m_items[i];
                if (!it.box.intersects(q)) continue;
                // Report an item spanning several cells only from the first cell both share.
                const CellRange ir = cells(it.box);
                // The item is reported from the cell at max(item start, query start) in each axis,
                // which is the lowest cell both ranges share. For example, an item in columns 2 to
                // 4 under a query over columns 3 to 6 is reported only from column 3.
                if (x != std::max(ir.cx0, r.cx0) || y != std::max(ir.cy0, r.cy0)) continue;
                f(it.entity, it.box);
            }
}

}  // namespace lc

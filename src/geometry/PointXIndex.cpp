// Blocks of X-ordered entries: binary search over the first X of each block, then within the
// block; a block that grows past its bound is split in two.
#include "PointXIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr std::size_t kBlockMax = 128;

// NaN has no place in an order: such points go last.
double key(double x) { return std::isnan(x) ? std::numeric_limits<double>::infinity() : x; }

bool xBelow(const PointXIndex::Entry& e, double x) { return e.x < x; }

// Blocks never grow past their bound plus the entry that makes them split: room for that
// from the start, so that no block reallocates or keeps slack.
std::vector<PointXIndex::Entry> newBlock() {
    std::vector<PointXIndex::Entry> block;
    block.reserve(kBlockMax + 1);
    return block;
}
bool xAbove(double x, const PointXIndex::Entry& e) { return x < e.x; }
}  // namespace

void PointXIndex::insert(double x, double y, gPoint* point) {
    x = key(x);
    ++m_version;
    ++m_size;
    if (m_blocks.empty()) {
        m_blocks.push_back(newBlock());
        m_blocks.back().push_back({x, y, point});
        m_firstX.push_back(x);
        return;
    }
    // The last block whose first x is x or less holds the place after every equal x.
    std::size_t b = std::size_t(std::upper_bound(m_firstX.begin(), m_firstX.end(), x) - m_firstX.begin());
    if (b > 0) --b;
    std::vector<Entry>& block = m_blocks[b];
    const auto at = block.insert(std::upper_bound(block.begin(), block.end(), x, xAbove), Entry{x, y, point});
    m_firstX[b] = block.front().x;
    if (block.size() <= kBlockMax) return;
    // Split in halves; but points that arrive in X order leave full blocks behind them.
    const bool appended = b + 1 == m_blocks.size() && at + 1 == block.end();
    const std::size_t keep = appended ? kBlockMax : block.size() / 2;
    std::vector<Entry> upper = newBlock();
    upper.assign(block.begin() + std::ptrdiff_t(keep), block.end());
    block.resize(keep);
    m_firstX.insert(m_firstX.begin() + std::ptrdiff_t(b + 1), upper.front().x);
    m_blocks.insert(m_blocks.begin() + std::ptrdiff_t(b + 1), std::move(upper));
}

PointXIndex::Position PointXIndex::lowerBound(double x) const {
    x = key(x);
    // The block before the first block starting at x or more may end with entries >= x.
    const std::size_t b = std::size_t(std::lower_bound(m_firstX.begin(), m_firstX.end(), x) - m_firstX.begin());
    if (b > 0) {
        const std::vector<Entry>& before = m_blocks[b - 1];
        const auto it = std::lower_bound(before.begin(), before.end(), x, xBelow);
        if (it != before.end()) return {b - 1, std::size_t(it - before.begin())};
    }
    return {b, 0};
}

PointXIndex::Position PointXIndex::find(double x, const gPoint* point) const {
    x = key(x);
    for (Position p = lowerBound(x); !atEnd(p) && at(p).x == x; next(p))
        if (at(p).point == point) return p;
    return {m_blocks.size(), 0};
}

void PointXIndex::erase(double x, const gPoint* point) {
    Position p = find(x, point);
    if (atEnd(p)) {
        // Never leave a dangling entry behind, whatever key the caller gave.
        for (p = {0, 0}; !atEnd(p) && at(p).point != point; next(p)) {}
        if (atEnd(p)) return;
    }
    eraseAt(p);
}

void PointXIndex::eraseAt(Position p) {
    ++m_version;
    --m_size;
    std::vector<Entry>& block = m_blocks[p.block];
    block.erase(block.begin() + std::ptrdiff_t(p.offset));
    if (!block.empty()) {
        m_firstX[p.block] = block.front().x;
        return;
    }
    m_blocks.erase(m_blocks.begin() + std::ptrdiff_t(p.block));
    m_firstX.erase(m_firstX.begin() + std::ptrdiff_t(p.block));
}

void PointXIndex::clear() {
    ++m_version;
    m_size = 0;
    m_blocks.clear();
    m_firstX.clear();
}

void PointXIndex::assign(std::vector<Entry> entries) {
    clear();
    for (Entry& e : entries) e.x = key(e.x);
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.x < b.x; });
    // Three quarters full, so that the next insertions rarely split.
    constexpr std::size_t kFill = kBlockMax * 3 / 4;
    for (std::size_t i = 0; i < entries.size(); i += kFill) {
        const auto first = entries.begin() + std::ptrdiff_t(i);
        m_blocks.push_back(newBlock());
        m_blocks.back().assign(first, first + std::ptrdiff_t(std::min(kFill, entries.size() - i)));
        m_firstX.push_back(m_blocks.back().front().x);
    }
    m_size = entries.size();
}

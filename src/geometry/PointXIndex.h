// The X index of a point list: every point ordered by X, equal X in insertion order. Entries
// carry X and Y beside the point and sit in blocks of consecutive memory, so that a strip of
// X is read without visiting scattered tree nodes or the points themselves.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class gPoint;

class PointXIndex {
public:
    struct Entry {
        double x, y;
        gPoint* point;
    };
    /// A place in the index, valid until the index changes (see version()).
    struct Position {
        std::size_t block = 0, offset = 0;
    };

    std::size_t size() const { return m_size; }
    /// Changes with every insertion or removal, so that a kept Position can be known stale.
    std::uint64_t version() const { return m_version; }

    /// Enters point under x and y, after every entry of equal x. A NaN x is entered as +inf.
    void insert(double x, double y, gPoint* point);
    /// Removes the entry of point entered under x (any entry of point if there is none).
    void erase(double x, const gPoint* point);
    void clear();
    /// Replaces the content by entries given in insertion order.
    void assign(std::vector<Entry> entries);

    Position lowerBound(double x) const;
    /// The entry of point entered under x; at end when absent.
    Position find(double x, const gPoint* point) const;
    bool atEnd(Position p) const { return p.block >= m_blocks.size(); }
    const Entry& at(Position p) const { return m_blocks[p.block][p.offset]; }
    void next(Position& p) const {
        if (++p.offset == m_blocks[p.block].size()) {
            ++p.block;
            p.offset = 0;
        }
    }

    /// Calls visit(entry) in order from the first entry whose x is at least x, while visit
    /// returns true.
    template <typename Visit>
    void scanFrom(double x, Visit&& visit) const {
        const Position start = lowerBound(x);
        for (std::size_t b = start.block; b < m_blocks.size(); ++b) {
            const std::vector<Entry>& block = m_blocks[b];
            for (std::size_t i = b == start.block ? start.offset : 0; i < block.size(); ++i)
                if (!visit(block[i])) return;
        }
    }

private:
    void eraseAt(Position p);

    std::vector<std::vector<Entry>> m_blocks;  ///< each sorted and never empty
    std::vector<double> m_firstX;              ///< x of the first entry of each block
    std::size_t m_size = 0;
    std::uint64_t m_version = 0;
};

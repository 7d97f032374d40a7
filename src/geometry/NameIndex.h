// The name index of a point list: an open-addressing hash multimap from a point's name to
// the point. A look-up reads one slot run and the few points whose names share its hash tag,
// so finding a name among a million costs a handful of memory reads. Points of the same name
// are found in the order they were entered. A slot is one word, the point's address with the
// high bits of its name's hash as a tag: where the full hash is needed again (growing, taking
// a point out), it is computed from the point's name, which does not change while entered.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

class gPoint;

class NameIndex {
public:
    /// The first point entered under name, or null.
    gPoint* find(QStringView name) const;
    /// Enters point under name (not empty).
    void insert(QStringView name, gPoint* point);
    /// The hash of a name about to be entered, its slot run already asked of memory (the
    /// index grows first when it must), so that the caller can overlap that read with other
    /// work before insertUnique.
    uint32_t prepareInsert(QStringView name);
    /// Enters point under name (of that prepared hash) unless a point of that name is there:
    /// false then.
    bool insertUnique(QStringView name, uint32_t hash, gPoint* point);
    /// Takes point out, looking first under name; false when it was not entered.
    bool erase(QStringView name, gPoint* point);
    void clear();
    /// Makes room for n names without growing on the way.
    void reserve(std::size_t n);
    std::size_t size() const { return m_size; }

private:
    /// The point's address in the low 48 bits, the tag above them; 0 marks a free slot.
    using Slot = uint64_t;
    static Slot slotOf(uint32_t hash, gPoint* point);
    static gPoint* pointOf(Slot slot);
    static bool tagMatches(Slot slot, uint32_t hash);
    static uint32_t hashOf(QStringView name);
    /// The hash of the name of the point in slot.
    static uint32_t hashOf(Slot slot);
    std::size_t mask() const { return m_slots.size() - 1; }
    void grow();
    void rehash(std::size_t slotCount);
    void place(uint32_t hash, gPoint* point);
    void removeAt(std::size_t slot);

    std::vector<Slot> m_slots;
    std::size_t m_size = 0;
};

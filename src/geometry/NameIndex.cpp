// Open-addressing name index with linear probing and backward-shift deletion.
#include "NameIndex.h"

#include "Geometrie.h"

#include <QHash>

uint32_t NameIndex::hashOf(QStringView name) {
    const size_t h = qHash(name, 0);
    return uint32_t(h ^ (h >> 32));
}

gPoint* NameIndex::find(QStringView name) const {
    if (m_size == 0) return nullptr;
    const uint32_t hash = hashOf(name);
    for (std::size_t i = hash & mask(); m_slots[i].point; i = (i + 1) & mask())
        if (m_slots[i].hash == hash && m_slots[i].point->NameView() == name)
            return m_slots[i].point;
    return nullptr;
}

void NameIndex::place(uint32_t hash, gPoint* point) {
    std::size_t i = hash & mask();
    while (m_slots[i].point) i = (i + 1) & mask();
    m_slots[i] = {point, hash};
}

void NameIndex::rehash(std::size_t slotCount) {
    std::vector<Slot> old(slotCount, Slot{nullptr, 0});
    old.swap(m_slots);
    // Re-entering in old slot order keeps equal names in their entry order.
    for (const Slot& slot : old)
        if (slot.point) place(slot.hash, slot.point);
}

void NameIndex::grow() {
    rehash(std::max<std::size_t>(16, m_slots.size() * 2));
}

void NameIndex::reserve(std::size_t n) {
    std::size_t slotCount = 16;
    while (slotCount < 2 * n) slotCount *= 2;
    if (slotCount > m_slots.size()) rehash(slotCount);
}

void NameIndex::insert(QStringView name, gPoint* point) {
    if ((m_size + 1) * 2 > m_slots.size()) grow();
    place(hashOf(name), point);
    ++m_size;
}

uint32_t NameIndex::prepareInsert(QStringView name) {
    if ((m_size + 1) * 2 > m_slots.size()) grow();
    const uint32_t hash = hashOf(name);
    __builtin_prefetch(&m_slots[hash & mask()]);
    return hash;
}

bool NameIndex::insertUnique(QStringView name, uint32_t hash, gPoint* point) {
    std::size_t i = hash & mask();
    for (; m_slots[i].point; i = (i + 1) & mask())
        if (m_slots[i].hash == hash && m_slots[i].point->NameView() == name) return false;
    m_slots[i] = {point, hash};
    ++m_size;
    return true;
}

void NameIndex::removeAt(std::size_t slot) {
    // Shift the rest of the run back so no probe sequence is broken.
    std::size_t hole = slot;
    for (std::size_t next = (hole + 1) & mask(); m_slots[next].point; next = (next + 1) & mask()) {
        const std::size_t home = m_slots[next].hash & mask();
        const bool movable =
            hole <= next ? (home <= hole || home > next) : (home <= hole && home > next);
        if (!movable) continue;
        m_slots[hole] = m_slots[next];
        hole = next;
    }
    m_slots[hole].point = nullptr;
    --m_size;
}

bool NameIndex::erase(QStringView name, gPoint* point) {
    if (m_size == 0) return false;
    for (std::size_t i = hashOf(name) & mask(); m_slots[i].point; i = (i + 1) & mask()) {
        if (m_slots[i].point == point) {
            removeAt(i);
            return true;
        }
    }
    // Renamed without being entered again: look for it everywhere.
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        if (m_slots[i].point == point) {
            removeAt(i);
            return true;
        }
    }
    return false;
}

void NameIndex::clear() {
    m_slots.clear();
    m_size = 0;
}

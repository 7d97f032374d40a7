// Open-addressing name index with linear probing and backward-shift deletion.
#include "NameIndex.h"

#include "Geometrie.h"

#include <QHash>

namespace {
// User-space addresses fit in 48 bits on the 64-bit systems built for.
static_assert(sizeof(void*) == 8);
// A slot keeps the point's address in bits 0 to 47 and the top 16 bits of the 32-bit name hash in
// bits 48 to 63.
constexpr int kTagShift = 48;
constexpr uint64_t kAddressMask = (uint64_t(1) << kTagShift) - 1;
}  // namespace

NameIndex::Slot NameIndex::slotOf(uint32_t hash, gPoint* point) {
    const auto address = uint64_t(reinterpret_cast<uintptr_t>(point));
    Q_ASSERT(address != 0 && (address & ~kAddressMask) == 0);
    // A hash of 0xABCD1234 gives the tag 0xABCD. The asserted nonzero address keeps every used
    // slot nonzero, since 0 marks a free slot.
    return address | (uint64_t(hash >> 16) << kTagShift);
}

gPoint* NameIndex::pointOf(Slot slot) {
    return reinterpret_cast<gPoint*>(uintptr_t(slot & kAddressMask));
}

bool NameIndex::tagMatches(Slot slot, uint32_t hash) {
    // The tag only filters cheaply: entries with equal tags still need their names compared.
    return (slot >> kTagShift) == (hash >> 16);
}

uint32_t NameIndex::hashOf(QStringView name) {
    const size_t h = qHash(name, 0);
    // Folds the 64-bit qHash into 32 bits so that both halves affect the low bits, which pick the
    // home slot, and the high 16 bits, which form the tag.
    return uint32_t(h ^ (h >> 32));
}

uint32_t NameIndex::hashOf(Slot slot) {
    return hashOf(pointOf(slot)->NameView());
}

gPoint* NameIndex::find(QStringView name) const {
    // Guards the empty vector, whose mask() would wrap around. Once the table has grown it is at
    // most half full, so every probe reaches a free slot.
    if (m_size == 0) return nullptr;
    const uint32_t hash = hashOf(name);
    for (std::size_t i = hash & mask(); m_slots[i]; i = (i + 1) & mask())
        if (tagMatches(m_slots[i], hash) && pointOf(m_slots[i])->NameView() == name)
            return pointOf(m_slots[i]);
    return nullptr;
}

void NameIndex::place(uint32_t hash, gPoint* point) {
    std::size_t i = hash & mask();
    while (m_slots[i]) i = (i + 1) & mask();
    m_slots[i] = slotOf(hash, point);
}

void NameIndex::rehash(std::size_t slotCount) {
    std::vector<Slot> old(slotCount, Slot{0});
    old.swap(m_slots);
    // Re-entering in old slot order keeps equal names in their entry order.
    for (const Slot slot : old)
        if (slot) place(hashOf(slot), pointOf(slot));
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
    // Keeps at most half the slots in use: with 16 slots the ninth name gives (8+1)*2 = 18 > 16
    // and grows the table to 32. An empty table grows to 16.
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
    // Does not grow by itself: it relies on prepareInsert just before, so that a free slot ends
    // the run.
    for (; m_slots[i]; i = (i + 1) & mask())
        if (tagMatches(m_slots[i], hash) && pointOf(m_slots[i])->NameView() == name) return false;
    m_slots[i] = slotOf(hash, point);
    ++m_size;
    return true;
}

void NameIndex::removeAt(std::size_t slot) {
    // Shift the rest of the run back so no probe sequence is broken.
    std::size_t hole = slot;
    for (std::size_t next = (hole + 1) & mask(); m_slots[next]; next = (next + 1) & mask()) {
        const std::size_t home = hashOf(m_slots[next]) & mask();
        // An entry may move back into the hole only if its home is not cyclically in (hole, next].
        // With 16 slots, hole 14 and next 1, homes 2 to 14 move, while homes 15, 0 and 1 stay.
        const bool movable =
            hole <= next ? (home <= hole || home > next) : (home <= hole && home > next);
        if (!movable) continue;
        m_slots[hole] = m_slots[next];
        hole = next;
    }
    m_slots[hole] = 0;
    --m_size;
}

bool NameIndex::erase(QStringView name, gPoint* point) {
    if (m_size == 0) return false;
    for (std::size_t i = hashOf(name) & mask(); m_slots[i]; i = (i + 1) & mask()) {
        // Compares addresses only, so among points of one name just this point is taken out.
        if (pointOf(m_slots[i]) == point) {
            removeAt(i);
            return true;
        }
    }
    // Renamed without being entered again: look for it everywhere.
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        if (pointOf(m_slots[i]) == point) {
            removeAt(i);
            return true;
        }
    }
    return false;
}

void NameIndex::clear() {
    // Frees the slots as well; the next insert regrows the table to 16 through the size check.
    m_slots.clear();
    m_size = 0;
}

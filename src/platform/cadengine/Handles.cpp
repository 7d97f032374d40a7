// The handle table: entries reused through a free list, each with a 7-bit generation.
#include "platform/cadengine/Handles.h"

#include <vector>

namespace lc {
namespace {

// Handles pack the slot index in the low 24 bits and the generation in the 7 bits above, so the
// int32 stays non-negative.
constexpr std::uint32_t kIndexBits = 24;
constexpr std::uint32_t kIndexMask = (1u << kIndexBits) - 1;
constexpr std::uint32_t kGenMask = 0x7F;

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

struct Table {
    std::vector<Slot> entries = std::vector<Slot>(1);  // slot 0 is never used
    std::vector<std::uint32_t> free;
    // Number of slots currently holding an object, as reported by LiveHandleCount.
    int live = 0;
};

Table& table() {
    static Table t;
    return t;
}

lcHandle encode(std::uint32_t index, std::uint32_t generation) {
    return lcHandleFromInt(std::int32_t(((generation & kGenMask) << kIndexBits) | index));
}

}  // namespace

Object::~Object() {
    // An object that never asked for a handle holds no slot, since index 0 is reserved.
    if (m_slot == 0) return;
    Table& t = table();
    Slot& s = t.entries[m_slot];
    s.object = nullptr;
    // Advancing the generation makes handles issued for the destroyed object fail Resolve until
    // the generation comes round again; it wraps in 7 bits and skips 0, so 127 becomes 1.
    s.generation = (s.generation + 1) & kGenMask;
    if (s.generation == 0) s.generation = 1;
    t.free.push_back(m_slot);
    --t.live;
}

lcHandle Object::handle() {
    Table& t = table();
    if (m_slot == 0) {
        if (!t.free.empty()) {
            m_slot = t.free.back();
            t.free.pop_back();
        } else {
            // With no free slot, the table stops growing at 2^24 entries, because that is the
            // first index the 24-bit mask cannot hold, and no handle is made.
            if (t.entries.size() > kIndexMask) return nullptr;
            m_slot = std::uint32_t(t.entries.size());
            t.entries.emplace_back();
        }
        t.entries[m_slot].object = this;
        ++t.live;
    }
    return encode(m_slot, t.entries[m_slot].generation);
}

Object* Resolve(lcHandle h) {
    const auto value = std::uint32_t(lcHandleToInt(h));
    const std::uint32_t index = value & kIndexMask;
    if (index == 0) return nullptr;
    Table& t = table();
    if (index >= t.entries.size()) return nullptr;
    const Slot& s = t.entries[index];
    // A cleared slot and a generation mismatch both read as a stale handle.
    if (s.object == nullptr || s.generation != ((value >> kIndexBits) & kGenMask)) return nullptr;
    return s.object;
}

int LiveHandleCount() {
    return table().live;
}

}  // namespace lc

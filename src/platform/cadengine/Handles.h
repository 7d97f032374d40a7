// Base of every engine object a handle can name, and the table that turns handles into
// objects: a handle is a slot index with a generation, so a stale handle reads as null.
#pragma once

#include "platform/cadengine/lcApi.h"

#include <cstdint>

namespace lc {

enum class Kind : std::uint8_t {
    Drawing,
    Layer,
    LineType,
    TextStyle,
    Block,
    Image,
    View,
    Entity,
    Vertex,
    Attrib,
    TinPoint,
    Window,  ///< objects of the window target (HostObject)
    Command,
    Cmdwin
};

class Object {
public:
    explicit Object(Kind kind) : m_kind(kind) {}
    /// A copy is a new object: it never shares the original's handle.
    Object(const Object& other) : m_kind(other.m_kind) {}
    Object& operator=(const Object&) { return *this; }
    ~Object();

    Kind kind() const { return m_kind; }
    /// The object's handle, made on first use.
    lcHandle handle();

private:
    std::uint32_t m_slot = 0;
    Kind m_kind;
};

/// The object of a handle, or null (null, stale or never made).
Object* Resolve(lcHandle h);
/// Live handles, for tests of the table.
int LiveHandleCount();

}  // namespace lc

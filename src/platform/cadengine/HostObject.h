// Base of the engine objects that live outside the drawing model (drawing windows, commands,
// command-line panes): the handle table names them and lcPropGet* / lcPropPut* reach their
// numbered values through these two functions.
#pragma once

#include "platform/cadengine/Handles.h"
#include "platform/cadengine/Value.h"

namespace lc {

class HostObject : public Object {
public:
    explicit HostObject(Kind kind) : Object(kind) {}
    HostObject(const HostObject&) = delete;
    HostObject& operator=(const HostObject&) = delete;
    virtual ~HostObject() = default;

    /// Value of a numbered property; monostate when the number is not the object's.
    virtual Value getProp(int) const { return {}; }
    /// false for an unknown or read-only number or a refused value.
    virtual bool putProp(int, const Value&) { return false; }
};

/// The object of class T named by a handle of that kind, or null.
template <class T>
T* HostOf(lcHandle h, Kind kind) {
    Object* o = h ? Resolve(h) : nullptr;
    if (!o || o->kind() != kind) return nullptr;
    return dynamic_cast<T*>(static_cast<HostObject*>(o));
}

}  // namespace lc

// Numbered properties, by kind of handle: each reader answers monostate for a number that is
// not its own; each writer answers false for an unknown number, a read-only one or a refused
// value.
#pragma once

#include "platform/cadengine/Engine.h"

namespace lc {

Value GetGlobal(int prop);
bool PutGlobal(int prop, const Value& v);
Value GetDrawing(Model& m, int prop);
bool PutDrawing(Model& m, int prop, const Value& v);
Value GetObject(DrawingObject& o, int prop);
bool PutObject(DrawingObject& o, int prop, const Value& v);
Value GetEntity(Entity& e, int prop);
bool PutEntity(Entity& e, int prop, const Value& v);
Value GetSubObject(Object& o, int prop);
bool PutSubObject(Object& o, int prop, const Value& v);

/// The object of a handle value in a model (null allowed when `nullable`); false otherwise.
template <class T>
bool ObjectIn(const Value& v, Model& m, Kind kind, bool nullable, T*& out) {
    Object* const* o = std::get_if<Object*>(&v);
    if (!o) return false;
    if (!*o) {
        out = nullptr;
        return nullable;
    }
    if ((*o)->kind() != kind || static_cast<DrawingObject*>(*o)->model != &m) return false;
    out = static_cast<T*>(*o);
    return true;
}

}  // namespace lc

// lcPropGet* / lcPropPut*: dispatch on the kind of handle, conversion between the value
// kinds, and the property-change events.
#include "platform/cadengine/HostObject.h"
#include "platform/cadengine/Props.h"

using namespace lc;

namespace {

// Picks the getter by the object's kind. A null object stands for the global settings, and every
// kind not named in a case is read as a DrawingObject.
Value GetOf(Object* o, int prop) {
    if (!o) return GetGlobal(prop);
    switch (o->kind()) {
        case Kind::Drawing:
            return GetDrawing(static_cast<Drawing*>(o)->model(), prop);
        case Kind::Entity: {
            auto* e = static_cast<Entity*>(o);
            // An entity that no longer belongs to a block answers an empty value, which Get then
            // reports as an unknown property rather than as a bad handle.
            return e->block ? GetEntity(*e, prop) : Value{};
        }
        case Kind::Vertex:
        case Kind::Attrib:
        case Kind::TinPoint:
            return GetSubObject(*o, prop);
        case Kind::Window:
        case Kind::Command:
        case Kind::Cmdwin:
            return static_cast<HostObject*>(o)->getProp(prop);
        default:
            return GetObject(*static_cast<DrawingObject*>(o), prop);
    }
}

/// The value of property prop of the object of h (the global settings for null); an empty
/// value, with the error set, for a bad handle or a number the object does not have.
Value Get(lcHandle h, int prop) {
    ClearError();
    // A null handle is allowed and means the global settings; only a non-null handle that does not
    // resolve is an error.
    Object* o = h ? Resolve(h) : nullptr;
    if (h && !o) {
        Fail(LC_ERR_BAD_HANDLE, Str(1, "Handle invalide"));
        return {};
    }
    Value v = GetOf(o, prop);
    // The getters signal a property they do not have with the empty alternative. The empty value
    // is still returned, so the typed readers fall back to their defaults.
    if (std::holds_alternative<std::monostate>(v))
        Fail(LC_ERR_BAD_ARG, Str(17, "Propriété %1 inconnue pour cet objet").arg(prop));
    return v;
}

// Writes through the same kind dispatch as GetOf, then raises the change events. Drawings and
// drawing objects bump the model revision and raise LC_EVENT_PROPCHANGED, entities raise
// LC_EVENT_ENTPROP, and sub-objects and host objects raise nothing.
bool Put(lcHandle h, int prop, const Value& v) {
    ClearError();
    bool ok = false;
    Object* o = h ? Resolve(h) : nullptr;
    if (!h) {
        ok = PutGlobal(prop, v);
    } else if (!o) {
        return Fail(LC_ERR_BAD_HANDLE, Str(1, "Handle invalide"));
    } else if (o->kind() == Kind::Drawing) {
        Model& m = static_cast<Drawing*>(o)->model();
        ok = PutDrawing(m, prop, v);
        if (ok) ++m.revision;
        // The revision still moves for LC_PROP_DRW_MODIFIED, but no property-changed event is
        // raised for it.
        if (ok && prop != LC_PROP_DRW_MODIFIED) RaiseDrawingEvent(LC_EVENT_PROPCHANGED, m, o);
    } else if (o->kind() == Kind::Entity) {
        auto* e = static_cast<Entity*>(o);
        ok = e->block && PutEntity(*e, prop, v);
        if (ok) RaiseEntityEvent(LC_EVENT_ENTPROP, e);
    } else if (o->kind() == Kind::Vertex || o->kind() == Kind::Attrib ||
               o->kind() == Kind::TinPoint) {
        ok = PutSubObject(*o, prop, v);
    } else if (o->kind() == Kind::Window || o->kind() == Kind::Command ||
               o->kind() == Kind::Cmdwin) {
        ok = static_cast<HostObject*>(o)->putProp(prop, v);
    } else {
        auto* obj = static_cast<DrawingObject*>(o);
        ok = PutObject(*obj, prop, v);
        if (ok) {
            obj->model->modified = true;
            ++obj->model->revision;
            RaiseDrawingEvent(LC_EVENT_PROPCHANGED, *obj->model, obj);
        }
    }
    // Fail always answers false, so every refused write ends as false with LC_ERR_BAD_ARG,
    // including a write to an entity without a block.
    return ok || Fail(LC_ERR_BAD_ARG, Str(16, "Propriété %1 refusée").arg(prop));
}

}  // namespace

bool lcPropGetBool(lcHandle h, int prop) {
    bool b = false;
    // Gives false both for a false value and for a value that does not convert to bool.
    return ToBool(Get(h, prop), b) && b;
}

int lcPropGetInt(lcHandle h, int prop) {
    int i = 0;
    return ToInt(Get(h, prop), i) ? i : 0;
}

double lcPropGetFloat(lcHandle h, int prop) {
    double d = 0;
    return ToDouble(Get(h, prop), d) ? d : 0;
}

QString lcPropGetStr(lcHandle h, int prop) {
    const Value v = Get(h, prop);
    // Only a stored string is returned; numbers are not turned into text.
    if (const QString* s = std::get_if<QString>(&v)) return *s;
    return {};
}

lcHandle lcPropGetHandle(lcHandle h, int prop) {
    const Value v = Get(h, prop);
    Object* const* o = std::get_if<Object*>(&v);
    // A stored null object gives a null handle.
    return o && *o ? (*o)->handle() : nullptr;
}

bool lcPropPutBool(lcHandle h, int prop, bool value) {
    return Put(h, prop, value);
}
bool lcPropPutInt(lcHandle h, int prop, int value) {
    return Put(h, prop, value);
}
bool lcPropPutFloat(lcHandle h, int prop, double value) {
    return Put(h, prop, value);
}
bool lcPropPutStr(lcHandle h, int prop, const QString& value) {
    return Put(h, prop, value);
}

bool lcPropPutHandle(lcHandle h, int prop, lcHandle value) {
    // A null value handle is passed on as a null object, which clears the reference. A handle that
    // does not resolve fails before Put runs, so no write is tried.
    Object* o = value ? Resolve(value) : nullptr;
    if (value && !o) return Fail(LC_ERR_BAD_HANDLE, Str(1, "Handle invalide"));
    return Put(h, prop, o);
}

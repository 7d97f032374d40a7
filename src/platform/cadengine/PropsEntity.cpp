// Numbered properties of entities (base properties, then the type's geometry) and of their
// sub-objects (vertices, attributes, triangulation points).
#include "platform/cadengine/CrossCopy.h"
#include "platform/cadengine/Props.h"

namespace lc {
namespace {

// Any box that is not bounded reads as 0 on every side. `which` picks x0, y0, x1 or y1 (0 to 3),
// so the four extents properties are xmin, ymin, xmax and ymax.
double Side(const Box& b, int which) {
    if (!b.bounded()) return 0;
    const double v[4] = {b.x0, b.y0, b.x1, b.y1};
    return v[which];
}

// Resolves the colour a reader sees. ByLayer goes through the layer's colour text, and a missing
// layer or unparsable text gives 0. ByBlock gives 0, and any other mode gives the entity's own
// rgb.
int ResolvedColor(const Entity& e) {
    if (e.color.mode == ColorSpec::ByLayer) {
        if (!e.layer) return 0;
        // A layer whose colour text is exactly "7" takes the model's colorFore instead of a parsed
        // value.
        if (e.layer->colorText == u"7") return e.layer->model->colorFore;
        ColorSpec c;
        return ColorSpec::parse(e.layer->colorText, c) ? c.rgb() : 0;
    }
    return e.color.mode == ColorSpec::ByBlock ? 0 : e.color.rgb();
}

/// A change of a sub-object is a change of the entity that owns it.
template <class F>
bool ChangeOwner(Entity* owner, F f) {
    // With no owner, or an owner without a block, f still runs but without the
    // beginChange/endChange bracket.
    Model* m = owner && owner->block ? owner->block->model : nullptr;
    if (m) m->beginChange(owner);
    // endChange runs whether f succeeded or not, so every beginChange is matched.
    const bool ok = f();
    if (m) m->endChange(owner);
    return ok;
}

bool Coord(const Value& v, double& out) {
    double d = 0;
    if (!ToDouble(v, d) || std::fabs(d) > kMaxCoord) return false;
    out = d;
    return true;
}

}  // namespace

// Answers the base properties common to all entities here; any other number goes to the entity's
// own getProp for its type's geometry.
Value GetEntity(Entity& e, int prop) {
    switch (prop) {
        case LC_PROP_ENT_ID:
            return e.id;
        case LC_PROP_ENT_KEY:
            return e.key;
        case LC_PROP_ENT_TAG:
            return e.tag();
        case LC_PROP_ENT_COLOR:
            return e.color.text();
        case LC_PROP_ENT_COLORVAL:
            // COLOR gives the colour spec as text, while COLORVAL gives the resolved rgb.
            return ResolvedColor(e);
        case LC_PROP_ENT_USERINT:
            return e.userInt;
        case LC_PROP_ENT_LAYER:
            return static_cast<Object*>(e.layer);
        case LC_PROP_ENT_LINETYPE:
            return static_cast<Object*>(e.ltype);
        case LC_PROP_ENT_LTSCALE:
            return double(e.ltscale);
        case LC_PROP_ENT_LWEIGHT:
            return int(e.weight);
        case LC_PROP_ENT_BLOCK:
            return static_cast<Object*>(e.block);
        case LC_PROP_ENT_DRW:
            return static_cast<Object*>(e.block->model->shell);
        case LC_PROP_ENT_CONSTRUCT:
            return e.has(Entity::Construct);
        case LC_PROP_ENT_VISIBLE:
            // Combines the entity's Hidden flag with its layer's visibility. Writing true only
            // clears Hidden, so the value can still read back false while the layer is off.
            return !e.has(Entity::Hidden) && (!e.layer || e.layer->visible);
        case LC_PROP_ENT_ERASED:
            return e.has(Entity::Erased);
        case LC_PROP_ENT_TYPE:
            return e.type();
        case LC_PROP_ENT_LOCKED:
            // Locked either by the entity's own flag or through its layer.
            return e.has(Entity::Locked) || (e.layer && e.layer->locked);
        case LC_PROP_ENT_SELECTED:
            return e.has(Entity::Selected);
        case LC_PROP_ENT_XDATA:
            return e.xdata();
        case LC_PROP_ENT_XMIN:
            // Extents are recomputed from the entity on each of the four reads.
            return Side(e.extents(), 0);
        case LC_PROP_ENT_YMIN:
            return Side(e.extents(), 1);
        case LC_PROP_ENT_XMAX:
            return Side(e.extents(), 2);
        case LC_PROP_ENT_YMAX:
            return Side(e.extents(), 3);
        default:
            return e.getProp(prop);
    }
}

// Sets a base property, or passes any other number to the entity's putProp. Returns false when the
// value has the wrong kind or is out of range.
bool PutEntity(Entity& e, int prop, const Value& v) {
    Model& m = *e.block->model;
    // Selection is handled before beginChange, so selecting is not recorded as a change. An erased
    // entity cannot be selected.
    if (prop == LC_PROP_ENT_SELECTED) {
        bool sel = false;
        if (!ToBool(v, sel) || e.has(Entity::Erased)) return false;
        e.set(Entity::Selected, sel);
        return true;
    }
    // Non-null only when the value holds a string. Tag, colour and xdata accept no number in place
    // of text.
    const QString* s = std::get_if<QString>(&v);
    // The key is captured before the change so that reindexKey can move the entity away from its
    // old key's entry.
    const int oldKey = e.key;
    // Every other property, even one that fails, is bracketed by beginChange and endChange.
    m.beginChange(&e);
    bool ok = true;
    switch (prop) {
        case LC_PROP_ENT_KEY:
            // ToInt writes only on success, so a refused key leaves e.key unchanged.
            ok = ToInt(v, e.key);
            break;
        case LC_PROP_ENT_TAG:
            // The comma expression calls setTag only when s is non-null, then yields true.
            ok = s && (e.setTag(*s), true);
            break;
        case LC_PROP_ENT_COLOR:
            ok = s && ColorSpec::parse(*s, e.color);
            break;
        case LC_PROP_ENT_USERINT:
            ok = ToInt(v, e.userInt);
            break;
        case LC_PROP_ENT_LAYER: {
            Layer* l = nullptr;
            // The lookup goes into a local, so e.layer changes only when ObjectIn succeeds.
            ok = ObjectIn(v, m, Kind::Layer, false, l) && (e.layer = l, true);
            break;
        }
        case LC_PROP_ENT_LINETYPE:
            ok = ObjectIn(v, m, Kind::LineType, true, e.ltype);
            break;
        case LC_PROP_ENT_LTSCALE: {
            double d = 0;
            // The scale must lie strictly between 0 and 1e6 and is stored as float. For example, 0
            // or -1 is refused and 2.5 is stored as 2.5f.
            ok = ToDouble(v, d) && d > 0 && d < 1e6 && (e.ltscale = float(d), true);
            break;
        }
        case LC_PROP_ENT_LWEIGHT: {
            int w = 0;
            // Weights from -3 to 1000 inclusive are accepted. A double such as 12.6 rounds to 13
            // through ToInt.
            ok = ToInt(v, w) && w >= -3 && w <= 1000 && (e.weight = std::int16_t(w), true);
            break;
        }
        case LC_PROP_ENT_CONSTRUCT:
        case LC_PROP_ENT_VISIBLE:
        case LC_PROP_ENT_LOCKED: {
            bool b = false;
            ok = ToBool(v, b);
            if (ok && prop == LC_PROP_ENT_CONSTRUCT) e.set(Entity::Construct, b);
            // VISIBLE is stored inverted, as the Hidden flag.
            if (ok && prop == LC_PROP_ENT_VISIBLE) e.set(Entity::Hidden, !b);
            if (ok && prop == LC_PROP_ENT_LOCKED) e.set(Entity::Locked, b);
            break;
        }
        case LC_PROP_ENT_XDATA:
            ok = s && (e.setXdata(*s), true);
            break;
        default:
            ok = e.putProp(prop, v);
            break;
    }
    m.endChange(&e);
    // Called after every put, even a failed one or one that left the key alone, with the key from
    // before the change.
    m.reindexKey(&e, oldKey);
    return ok;
}

// Reads a property of a vertex, attribute or triangulation point by switching on the object's
// kind. Any number a kind does not know gives an empty Value (monostate), and a TinPoint does not
// answer LC_PROP_ENT_TYPE.
Value GetSubObject(Object& o, int prop) {
    switch (o.kind()) {
        case Kind::Vertex: {
            auto& v = static_cast<Vertex&>(o);
            switch (prop) {
                case LC_PROP_VER_X:
                    return v.x;
                case LC_PROP_VER_Y:
                    return v.y;
                case LC_PROP_VER_Z:
                    return v.z;
                case LC_PROP_VER_GAP:
                    return v.gap;
                case LC_PROP_VER_INT:
                    return v.tag;
                case LC_PROP_VER_BULGE:
                    return v.bulge;
                case LC_PROP_ENT_TYPE:
                    return LC_OBJ_VERTEX;
                default:
                    return {};
            }
        }
        case Kind::Attrib: {
            auto& a = static_cast<Attrib&>(o);
            if (prop == LC_PROP_ATT_TAG) return a.tag;
            if (prop == LC_PROP_ATT_VALUE) return a.value;
            if (prop == LC_PROP_ATT_VISIBLE) return a.visible;
            if (prop == LC_PROP_ENT_TYPE) return LC_OBJ_ATTRIB;
            return {};
        }
        case Kind::TinPoint: {
            auto& p = static_cast<TinPoint&>(o);
            if (prop == LC_PROP_TINPT_X) return p.x;
            if (prop == LC_PROP_TINPT_Y) return p.y;
            if (prop == LC_PROP_TINPT_Z) return p.z;
            return {};
        }
        default:
            return {};
    }
}

// Each write is bracketed as a change of the owning entity through ChangeOwner. An attribute's tag
// and the type number cannot be written and return false, as does any unknown kind.
bool PutSubObject(Object& o, int prop, const Value& val) {
    switch (o.kind()) {
        case Kind::Vertex: {
            auto& v = static_cast<Vertex&>(o);
            return ChangeOwner(v.owner, [&] {
                switch (prop) {
                    case LC_PROP_VER_X:
                        return Coord(val, v.x);
                    case LC_PROP_VER_Y:
                        return Coord(val, v.y);
                    case LC_PROP_VER_Z:
                        return Coord(val, v.z);
                    case LC_PROP_VER_GAP:
                        return ToBool(val, v.gap);
                    case LC_PROP_VER_INT:
                        return ToInt(val, v.tag);
                    case LC_PROP_VER_BULGE:
                        // The bulge goes through Coord, so it is bounded by kMaxCoord like the
                        // coordinates.
                        return Coord(val, v.bulge);
                    default:
                        return false;
                }
            });
        }
        case Kind::Attrib: {
            auto& a = static_cast<Attrib&>(o);
            return ChangeOwner(a.owner, [&] {
                if (prop == LC_PROP_ATT_VALUE) {
                    const QString* s = std::get_if<QString>(&val);
                    // An attribute's value must be given as a string.
                    return s && (a.value = *s, true);
                }
                // Any other property of an attribute, LC_PROP_ATT_TAG included, returns false.
                return prop == LC_PROP_ATT_VISIBLE && ToBool(val, a.visible);
            });
        }
        case Kind::TinPoint: {
            auto& p = static_cast<TinPoint&>(o);
            return ChangeOwner(p.owner, [&] {
                if (prop == LC_PROP_TINPT_X) return Coord(val, p.x);
                if (prop == LC_PROP_TINPT_Y) return Coord(val, p.y);
                return prop == LC_PROP_TINPT_Z && Coord(val, p.z);
            });
        }
        default:
            return false;
    }
}

}  // namespace lc

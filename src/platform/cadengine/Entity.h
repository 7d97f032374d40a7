// An entity of a block: its identity, its base properties (layer, colour, line type,
// weight, flags, key, extended data) and, in the classes of Entities.h, its geometry.
#pragma once

#include "platform/cadengine/Color.h"
#include "platform/cadengine/Geom.h"
#include "platform/cadengine/Handles.h"
#include "platform/cadengine/JsonDom.h"
#include "platform/cadengine/Value.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace lc {

class Block;
class DrawingObject;
class Layer;
class LineType;
class JsonOut;
class LoadContext;

/// Rarely set texts, kept out of line to keep entities small.
struct EntityExtra {
    QString xdata;  ///< 3033
    QString tag;    ///< 3003
};

class Entity : public Object {
public:
    enum Flag : std::uint16_t {
        Erased = 1,
        Selected = 2,
        Hidden = 4,
        Locked = 8,
        Construct = 16,
    };

    Entity() : Object(Kind::Entity) {}
    /// Copies the state (base properties and geometry), never the identity.
    Entity(const Entity& o);
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() = default;

    virtual int type() const = 0;
    virtual std::unique_ptr<Entity> clone() const = 0;
    /// Swaps the geometry with an entity of the same type.
    virtual void swapGeometry(Entity& other) = 0;
    virtual Box extents() const = 0;
    /// Distance from a point to the entity's outline (0 inside a filled area).
    virtual double distance(double x, double y) const { return extents().distance(x, y); }
    /// Whether the entity meets a box that its extents meet (exact for unbounded ones).
    virtual bool crosses(const Box&) const { return true; }
    virtual void transform(const Affine& t) = 0;
    /// Geometry property by number; monostate when the number is not this type's.
    virtual Value getProp(int prop) const = 0;
    /// false when the number is not this type's, is read only, or the value is refused.
    virtual bool putProp(int prop, const Value& v) = 0;
    virtual void writeGeometry(JsonOut& out) const = 0;
    virtual bool readGeometry(const JObject& o, LoadContext& ctx) = 0;
    /// Whether every number is finite, within the engine's range and within its rule.
    virtual bool valid() const = 0;
    /// The drawing objects the geometry refers to (text style, block, image), to remap them.
    virtual std::vector<DrawingObject**> objectRefs() { return {}; }

    bool has(Flag f) const { return (flags & f) != 0; }
    void set(Flag f, bool on) { flags = on ? std::uint16_t(flags | f) : std::uint16_t(flags & ~f); }
    const QString& xdata() const;
    const QString& tag() const;
    void setXdata(const QString& s);
    void setTag(const QString& s);
    /// Swaps base properties and geometry (not identity, selection or erasure) with a copy.
    void swapState(Entity& other);

    Block* block = nullptr;
    Layer* layer = nullptr;
    LineType* ltype = nullptr;  ///< null: by layer
    std::unique_ptr<EntityExtra> extra;
    std::int32_t id = 0;
    std::int32_t key = 0;
    std::int32_t userInt = 0;      ///< 3009
    std::uint32_t index = 0;       ///< position in the block's list
    std::uint32_t spatial = 0;     ///< item in the block's spatial index, 0 when not indexed
    std::uint32_t undoSerial = 0;  ///< the undo step that already keeps this entity's state
    ColorSpec color;
    float ltscale = 1;
    std::int16_t weight = -1;
    std::uint16_t flags = 0;
};

/// A vertex of a polyline or multiline.
class Vertex : public Object {
public:
    Vertex() : Object(Kind::Vertex) {}
    double x = 0, y = 0, z = 0, bulge = 0;
    std::int32_t tag = 0;  ///< 5008
    bool gap = false;      ///< 5005
    Entity* owner = nullptr;
};

/// An attribute value of a block reference.
class Attrib : public Object {
public:
    Attrib() : Object(Kind::Attrib) {}
    QString tag, value;
    bool visible = true;
    Entity* owner = nullptr;
};

/// A point of a triangulation.
class TinPoint : public Object {
public:
    TinPoint() : Object(Kind::TinPoint) {}
    double x = 0, y = 0, z = 0;
    Entity* owner = nullptr;
};

/// Owning list of sub-objects whose copy is deep and which know their owner entity.
template <class T>
class OwnedList {
public:
    OwnedList() = default;
    OwnedList(const OwnedList& o) {
        items.reserve(o.items.size());
        for (const auto& p : o.items) {
            auto c = std::make_unique<T>(*p);
            c->owner = nullptr;
            items.push_back(std::move(c));
        }
    }
    OwnedList& operator=(const OwnedList&) = delete;
    OwnedList(OwnedList&&) = default;
    OwnedList& operator=(OwnedList&&) = default;
    void adopt(Entity* owner) {
        for (auto& p : items) p->owner = owner;
    }
    int indexOf(const T* p) const {
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].get() == p) return int(i);
        return -1;
    }
    std::vector<std::unique_ptr<T>> items;
};

}  // namespace lc

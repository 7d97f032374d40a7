// Drawing objects: layers, line types, text styles, images, views and blocks (a block owns
// its entities, their key index and their spatial index).
#pragma once

#include "platform/cadengine/Color.h"
#include "platform/cadengine/Entity.h"
#include "platform/cadengine/SpatialIndex.h"

#include <QString>

#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

namespace lc {

class Model;

class DrawingObject : public Object {
public:
    DrawingObject(Kind k, Model* m) : Object(k), model(m) {}
    virtual ~DrawingObject() = default;
    /// LC_OBJ_* of the object.
    int kindNo() const;

    Model* model;
    int id = 0;
    QString name, desc, xdata;
    int int1 = 0, int2 = 0, int3 = 0;  ///< 1016, 1017, 1019
};

class LineType : public DrawingObject {
public:
    explicit LineType(Model* m) : DrawingObject(Kind::LineType, m) {}
    QString definition;  ///< "A,0.5,-0.25", empty for a continuous line
};

class Layer : public DrawingObject {
public:
    explicit Layer(Model* m) : DrawingObject(Kind::Layer, m) {}
    QString colorText = QStringLiteral("7");
    LineType* ltype = nullptr;  ///< null: continuous
    int weight = 0;
    bool locked = false, printable = true, visible = true;
};

class TextStyle : public DrawingObject {
public:
    explicit TextStyle(Model* m) : DrawingObject(Kind::TextStyle, m) {}
    QString font = QStringLiteral("Arial");
    double height = 0, wscale = 1;
};

class Image : public DrawingObject {
public:
    explicit Image(Model* m) : DrawingObject(Kind::Image, m) {}
    QString file;
    int pixelsW = 0, pixelsH = 0;
};

class Block;

class View : public DrawingObject {
public:
    explicit View(Model* m) : DrawingObject(Kind::View, m) {}
    Block* block = nullptr;
    bool isModel = false;  ///< the model view (of the model space)
    double paperW = 0, paperH = 0;
    double paperScale = 1;  ///< drawing units per millimetre of paper
    double xc = 0, yc = 0, w = 100, h = 100;
    bool grid = false, gridSnap = false, osnap = false, polar = false, ortho = false;
    int snapMask = 0;
};

class Block : public DrawingObject {
public:
    explicit Block(Model* m) : DrawingObject(Kind::Block, m) {}

    double bx = 0, by = 0, ex = 0, ey = 0;
    int blockKind = 0;    ///< 1020
    bool layout = false;  ///< model space or paper block
    bool hidden = false;
    std::vector<std::unique_ptr<Entity>> ents;   ///< erased ones stay until purged
    int live = 0;                                ///< entities not erased
    std::unordered_multimap<int, Entity*> keys;  ///< entities with a key, not erased
    SpatialIndex index;
    bool indexed = false;  ///< the spatial index is built and kept up to date

    /// Extents of the live entities, kept until this block or any referenced one changes.
    Box extents() const;
    std::uint64_t changes = 0;  ///< counts the changes of this block's entities
    /// Where the latest changes happened: boxes of the entities before and after each change,
    /// tagged with the value of `changes` the change made (a window redraws only there).
    std::deque<std::pair<std::uint64_t, Box>> recent;
    std::uint64_t recentFrom = 0;  ///< changes up to this one may have left the list
    /// The union of the boxes of the changes made after `since`; false when some of them
    /// are no longer known or unbounded.
    bool changedSince(std::uint64_t since, Box& out) const;
    /// Records the box of a change (`serial`: the value of `changes` it makes).
    void noteChange(std::uint64_t serial, const Box& box);
    /// Forgets where the changes up to serial happened (nobody watches them).
    void forgetChanges(std::uint64_t serial);
    mutable std::uint64_t walkMark = 0;  ///< the last walk of the references that met it

private:
    mutable Box m_extents;
    mutable std::uint64_t m_extentsAt = 0, m_extentsDefs = 0;
    mutable bool m_extentsKnown = false;
};

}  // namespace lc

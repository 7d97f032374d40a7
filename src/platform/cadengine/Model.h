// A drawing: its objects by kind, its entities by ID, its settings and dossier values, its
// undo history; and the handle-bearing shell whose content a load replaces in one swap.
#pragma once

#include "platform/cadengine/Objects.h"
#include "platform/cadengine/Undo.h"

#include <QHash>
#include <QString>

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

namespace lc {

class Drawing;

class Model {
public:
    Model();
    ~Model();
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    /// The content of a new drawing: layer "0", line types "ByLayer", "ByBlock",
    /// "Continuous", text style "Standard", the model space and its view.
    void initDefaults();

    // ---- objects ----
    std::vector<std::unique_ptr<DrawingObject>>& list(int kind) { return m_lists[size_t(kind)]; }
    const std::vector<std::unique_ptr<DrawingObject>>& list(int kind) const {
        return m_lists[size_t(kind)];
    }
    static bool validKind(int kind);
    DrawingObject* find(int kind, const QString& name) const;
    DrawingObject* findById(int id) const;
    /// Adds an object; fails (null) when the name is empty or taken. Keeps a given id.
    DrawingObject* add(std::unique_ptr<DrawingObject> obj);
    bool rename(DrawingObject* obj, const QString& name);
    /// Removes an object and everything that depends on it (see lcDrwDeleteObject).
    bool remove(DrawingObject* obj);
    int newId();
    /// Takes an id given by a file; false when taken or invalid.
    bool claimId(int id);
    Block* modelSpace() const;
    Layer* layer0() const;
    LineType* lineTypeByName(const QString& name) const;

    // ---- entities ----
    /// Adds an entity to a block: a new id unless it has one, base properties from the
    /// current settings when asked, indexes, undo and the AddEntity event.
    Entity* addEntity(Block* b, std::unique_ptr<Entity> e, bool currentBase);
    Entity* entityById(int id) const;
    /// Before and after every change of an entity's state.
    void beginChange(Entity* e);
    void endChange(Entity* e);
    /// Erases or brings back; records the undo step.
    bool erase(Entity* e, bool erase);
    /// Puts an erased or restored entity in or out of the key and spatial indexes.
    void setErased(Entity* e, bool erased);
    /// Frees the erased entities of a block; answers how many.
    int purge(Block* b);
    /// Frees the given entities at once (they may be live); clears the undo history.
    void destroy(const std::vector<Entity*>& ents);
    void reindexKey(Entity* e, int oldKey);
    void ensureIndex(Block* b);
    /// Extents of an entity as the index keeps them (block references resolved).
    Box extentsOf(const Entity* e) const;

    /// Notes a change of a block's entities (for the cached extents), made to e: where it
    /// happened is recorded only while changes are watched.
    void touched(Block* b, const Entity* e);

    Drawing* shell = nullptr;
    UndoHistory undo;
    std::uint64_t defChanges = 0;  ///< counts the changes of non-layout blocks (definitions)
    /// Counts the changes that alter how entities look without changing them (object
    /// properties, drawing settings, regenerations): a window's cached picture follows it.
    std::uint64_t revision = 0;
    /// Set once a window draws the drawing: from then on the blocks record where their
    /// entities change, so that the window redraws only there. Until then (a load, a batch
    /// run) no change pays for the extents of what it changed.
    bool watchChanges = false;

    // ---- drawing values ----
    QString fileName;
    int colorBack = 16777215, colorFore = 0, colorCursor = 255;
    ColorSpec curColor;
    Layer* curLayer = nullptr;
    LineType* curLtype = nullptr;
    TextStyle* curTstyle = nullptr;
    View* curView = nullptr;
    Block* curBlock = nullptr;
    int curWeight = -1;
    QString dosNumber, dosLabel, dosComment;
    double latitude = 0, longitude = 0;
    int units = 6;  ///< LC_PROP_DRW_UNITS
    bool modified = false;

private:
    std::array<std::vector<std::unique_ptr<DrawingObject>>, 8> m_lists;
    std::array<QHash<QString, DrawingObject*>, 8> m_names;
    QHash<int, DrawingObject*> m_objById;
    std::unordered_map<int, Entity*> m_entById;
    int m_nextId = 1;
};

/// The object a drawing handle names; its model is swapped whole by a load.
class Drawing : public Object {
public:
    Drawing();
    ~Drawing();
    Model& model() { return *m_model; }
    /// Takes the content of another model (a load); the old content goes with `other`.
    void swapModel(std::unique_ptr<Model>& other);

private:
    std::unique_ptr<Model> m_model;
};

}  // namespace lc

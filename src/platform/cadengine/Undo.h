// Undo history of a drawing's entity changes: steps of records (an entity added, erased or
// brought back, or changed, with the state it had), closed by marks.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace lc {

class Entity;
class Model;

class UndoHistory {
public:
    enum class Op : std::uint8_t { Added, Erased, Changed };

    /// Records before a change; Changed keeps a copy of the entity's state the first time the
    /// entity changes in the open step.
    void recordAdded(Entity* e);
    void recordErased(Entity* e);
    void recordChange(Entity* e);
    bool mark();
    bool undo(Model& m);
    bool redo(Model& m);
    bool canUndo() const { return !m_done.empty() || !m_open.empty(); }
    bool canRedo() const { return !m_undone.empty(); }
    void clear();
    bool enabled = true;

private:
    struct Record {
        Entity* entity;
        Op op;
        std::unique_ptr<Entity> state;  ///< for Changed: the other state, swapped on undo and redo
    };
    using Step = std::vector<Record>;

    void open();
    static void apply(Model& m, Record& r, bool undo);

    Step m_open;
    std::vector<Step> m_done, m_undone;
    std::uint32_t m_serial = 1;
    static constexpr std::size_t kMaxSteps = 200;
};

}  // namespace lc

// The undo history: records gathered in the open step, steps closed by marks, undone and
// redone by putting entities out and back and swapping their saved state.
#include "platform/cadengine/Undo.h"

#include "platform/cadengine/Model.h"

namespace lc {

// The first record of a new step empties the redo list and bumps the serial, so no entity counts
// as already recorded in this step.
void UndoHistory::open() {
    if (m_open.empty()) {
        m_undone.clear();
        ++m_serial;
    }
}

void UndoHistory::recordAdded(Entity* e) {
    if (!enabled) return;
    open();
    m_open.push_back(Record{e, Op::Added, nullptr});
    // The stamp makes a later recordChange in the same step skip the snapshot, since the Added
    // record already covers the entity.
    e->undoSerial = m_serial;
}

void UndoHistory::recordErased(Entity* e) {
    if (!enabled) return;
    open();
    m_open.push_back(Record{e, Op::Erased, nullptr});
}

void UndoHistory::recordChange(Entity* e) {
    // Only the first change of an entity within the open step takes a snapshot.
    if (!enabled || (e->undoSerial == m_serial && !m_open.empty())) return;
    open();
    m_open.push_back(Record{e, Op::Changed, e->clone()});
    e->undoSerial = m_serial;
}

// The serial bump makes changes in the next step snapshot again. Past kMaxSteps (200) the oldest
// step is dropped.
bool UndoHistory::mark() {
    if (m_open.empty()) return false;
    m_done.push_back(std::move(m_open));
    m_open.clear();
    ++m_serial;
    if (m_done.size() > kMaxSteps) m_done.erase(m_done.begin());
    return true;
}

void UndoHistory::apply(Model& m, Record& r, bool undo) {
    Entity* e = r.entity;
    switch (r.op) {
        case Op::Added:
            // Undoing an addition erases the entity, and redoing it brings the entity back.
            m.setErased(e, undo);
            break;
        case Op::Erased:
            // Flips the current erased state, which is the same action for undo and redo.
            m.setErased(e, !e->has(Entity::Erased));
            break;
        case Op::Changed: {
            // Out of the indexes and back, keeping the selection mark that erasing drops.
            const bool indexed = !e->has(Entity::Erased), selected = e->has(Entity::Selected);
            if (indexed) m.setErased(e, true);
            // After the swap the record holds the state to return to in the other direction.
            e->swapState(*r.state);
            if (indexed) m.setErased(e, false);
            e->set(Entity::Selected, selected);
            break;
        }
    }
}

bool UndoHistory::undo(Model& m) {
    // Closes any open step first, so changes not yet marked are undone as the last step.
    mark();
    if (m_done.empty()) return false;
    Step step = std::move(m_done.back());
    m_done.pop_back();
    // Records are undone in reverse order and redone in forward order.
    for (auto it = step.rbegin(); it != step.rend(); ++it) apply(m, *it, true);
    m_undone.push_back(std::move(step));
    // The serial bump makes changes made after an undo or redo take fresh snapshots.
    ++m_serial;
    m.modified = true;
    return true;
}

bool UndoHistory::redo(Model& m) {
    mark();
    if (m_undone.empty()) return false;
    Step step = std::move(m_undone.back());
    m_undone.pop_back();
    for (Record& r : step) apply(m, r, false);
    m_done.push_back(std::move(step));
    ++m_serial;
    m.modified = true;
    return true;
}

void UndoHistory::clear() {
    m_open.clear();
    m_done.clear();
    m_undone.clear();
    ++m_serial;
}

}  // namespace lc

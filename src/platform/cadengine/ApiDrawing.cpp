// Drawing operations of the API: creation and deletion, new content, purge, regeneration,
// undo and redo, and the colour helpers.
#include "platform/cadengine/Engine.h"

#include <QSet>

#include <algorithm>

using namespace lc;

lcHandle lcCreateDrawing() {
    ClearError();
    auto* d = new Drawing();
    d->model().initDefaults();
    // Cleared after the defaults are set, so a new drawing does not start as modified.
    d->model().modified = false;
    Engine().drawings.push_back(d);
    return d->handle();
}

bool lcDeleteDrawing(lcHandle hDrw) {
    ClearError();
    Drawing* d = AsDrawing(hDrw);
    if (!d) return false;
    auto& list = Engine().drawings;
    // Removed from the engine's list before deletion, so the list never holds a dangling pointer.
    list.erase(std::remove(list.begin(), list.end(), d), list.end());
    delete d;
    return true;
}

bool lcDrwNew(lcHandle hDrw, const QString& fileName, lcHandle hWnd) {
    ClearError();
    Drawing* d = AsDrawing(hDrw);
    if (!d) return false;
    // The new model replaces the old one entirely. Only the background, foreground and cursor
    // colours carry over.
    auto fresh = std::make_unique<Model>();
    fresh->initDefaults();
    fresh->colorBack = d->model().colorBack;
    fresh->colorFore = d->model().colorFore;
    fresh->colorCursor = d->model().colorCursor;
    fresh->fileName = fileName;
    fresh->modified = false;
    d->swapModel(fresh);
    ShowInWindow(hWnd, d->model());
    return true;
}

int lcDrwPurge(lcHandle hDrw) {
    ClearError();
    Model* m = AsModel(hDrw);
    if (!m) return 0;
    int removed = 0;
    // Blocks are purged first, so the used set below is gathered from what remains.
    for (const auto& b : m->list(LC_OBJ_BLOCK)) removed += m->purge(static_cast<Block*>(b.get()));
    // Objects in use: by entities, by layers (line types), by the current settings.
    QSet<DrawingObject*> used{m->curLayer, m->curLtype, m->curTstyle, m->layer0()};
    for (const auto& l : m->list(LC_OBJ_LAYER))
        if (auto* lt = static_cast<Layer*>(l.get())->ltype) used.insert(lt);
    for (const auto& b : m->list(LC_OBJ_BLOCK))
        for (const auto& e : static_cast<Block*>(b.get())->ents) {
            used.insert(e->layer);
            if (e->ltype) used.insert(e->ltype);
            for (DrawingObject** r : e->objectRefs())
                if (*r) used.insert(*r);
        }
    {
        for (int kind :
             {LC_OBJ_LAYER, LC_OBJ_LINETYPE, LC_OBJ_TEXTSTYLE, LC_OBJ_IMAGE, LC_OBJ_BLOCK}) {
            // Unused objects are gathered first and removed afterwards, so the list is not changed
            // while it is walked.
            std::vector<DrawingObject*> unused;
            for (const auto& o : m->list(kind)) {
                DrawingObject* obj = o.get();
                // Layout blocks and symbol blocks (kinds 1 and 2) are kept unreferenced.
                const auto* b = kind == LC_OBJ_BLOCK ? static_cast<Block*>(obj) : nullptr;
                // Also kept: layout blocks, blocks of kinds 1 and 2, and the first text style of
                // the list.
                const bool fixed = (b && (b->layout || b->blockKind == 1 || b->blockKind == 2)) ||
                                   (kind == LC_OBJ_TEXTSTYLE && obj == m->list(kind).front().get());
                if (!fixed && !used.contains(obj)) unused.push_back(obj);
            }
            for (DrawingObject* obj : unused)
                if (m->remove(obj)) ++removed;
        }
    }
    // After a purge the undo history is emptied, so no earlier step can be undone.
    m->undo.clear();
    return removed;
}

bool lcDrwRegenViews(lcHandle hDrw, lcHandle hEntOrLayer) {
    ClearError();
    Model* m = AsModel(hDrw);
    if (!m) return false;
    Object* target = hEntOrLayer ? Resolve(hEntOrLayer) : nullptr;
    // An entity target is updated before the regeneration; a layer or null target is not.
    if (target && target->kind() == Kind::Entity) lcEntUpdate(hEntOrLayer);
    ++m->revision;
    // Two regeneration events are raised, with 0 then 100 as last argument, while lcViewRegen
    // raises only the one with 100.
    RaiseDrawingEvent(LC_EVENT_REGEN, *m, target, 0);
    RaiseDrawingEvent(LC_EVENT_REGEN, *m, target, 100);
    return true;
}

bool lcDrwUndoMark(lcHandle hDrw) {
    Model* m = AsModel(hDrw);
    return m && m->undo.mark();
}

bool lcDrwUndo(lcHandle hDrw) {
    Model* m = AsModel(hDrw);
    return m && m->undo.undo(*m);
}

bool lcDrwRedo(lcHandle hDrw) {
    Model* m = AsModel(hDrw);
    return m && m->undo.redo(*m);
}

bool lcDrwCanUndo(lcHandle hDrw) {
    Model* m = AsModel(hDrw);
    return m && m->undo.canUndo();
}

bool lcDrwCanRedo(lcHandle hDrw) {
    Model* m = AsModel(hDrw);
    return m && m->undo.canRedo();
}

int lcColorToVal(const QString& colorText) {
    ColorSpec c;
    // Returns -1 for text that does not parse as a colour.
    return ColorSpec::parse(colorText, c) ? c.rgb() : -1;
}

int lcColorGetPalette(int index) {
    return PaletteRgb(index);
}

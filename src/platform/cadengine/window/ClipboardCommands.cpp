// Cut, copy and paste of entities through the system clipboard: the selection travels as a
// small native drawing, so that it can be pasted into any drawing with the layers, line
// types, styles and blocks it uses.
#include "platform/cadengine/OwnedDrawing.h"
#include "platform/cadengine/lcCommands.h"
#include "platform/cadengine/window/Builtins.h"
#include "platform/cadengine/window/DrawingWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace lcw {

namespace {

// The clipboard format the carrier drawing is stored under; Paste refuses clipboard data that does
// not carry it.
const QString kMime = QStringLiteral("application/x-voltrace-lcd");

// The block of the carrier's view named "Model". Copy clones the entities into it before the
// carrier is saved, and Paste reads them back from it.
lcHandle ModelSpace(lcHandle drw) {
    return lcPropGetHandle(lcDrwGetObjectByName(drw, LC_OBJ_VIEW, QStringLiteral("Model")),
                           LC_PROP_VIEW_BLOCK);
}

QList<lcHandle> Selected(lcHandle block) {
    QList<lcHandle> out;
    for (lcHandle e = lcBlockGetFirstSel(block); e; e = lcBlockGetNextSel(block, e)) out.append(e);
    return out;
}

// The selection is cloned into a new, empty carrier drawing, saved to memory and put on the
// clipboard, which takes ownership of the QMimeData. For a cut, the erasures are bracketed by undo
// marks, as Paste brackets its additions. The window is then told the selection changed.
void Copy(DrawingWindow& w, bool cut) {
    const QList<lcHandle> sel = Selected(w.block());
    if (sel.isEmpty()) return w.echo(QStringLiteral("Aucun objet sélectionné"));
    OwnedDrawing carrier;
    lcDrwNew(carrier, {});
    for (lcHandle e : sel) lcBlockAddClone(ModelSpace(carrier), e);
    auto* data = new QMimeData;
    data->setData(kMime, lcDrwSaveMem(carrier));
    QGuiApplication::clipboard()->setMimeData(data);
    if (!cut) return;
    lcDrwUndoMark(w.drawing());
    for (lcHandle e : sel) lcEntErase(e, true);
    lcDrwUndoMark(w.drawing());
    w.selectionChanged();
}

// Gives up when the clipboard lacks the format or its bytes fail to load. Otherwise every entity
// in the carrier's model space is cloned into the window's block, the pasted ones replace the
// selection, and the count is echoed, e.g. "3 objet(s) collé(s)".
void Paste(DrawingWindow& w) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    OwnedDrawing carrier;
    if (!data || !data->hasFormat(kMime) || !lcDrwLoadMem(carrier, data->data(kMime)))
        return w.echo(QStringLiteral("Rien à coller"));
    QList<lcHandle> pasted;
    lcDrwUndoMark(w.drawing());
    const lcHandle from = ModelSpace(carrier);
    for (lcHandle e = lcBlockGetFirstEnt(from); e; e = lcBlockGetNextEnt(from, e))
        pasted.append(lcBlockAddClone(w.block(), e));
    lcDrwUndoMark(w.drawing());
    w.clearSelection();
    w.select(pasted);
    w.echo(QStringLiteral("%1 objet(s) collé(s)").arg(pasted.size()));
}

}  // namespace

// True only tells the caller that the number is a clipboard one, even when nothing was selected or
// pasted; any other number returns false untouched.
bool ClipboardCommand(DrawingWindow& w, int command) {
    switch (command) {
        case LC_CMD_CLIP_CUT:
        case LC_CMD_CLIP_COPY:
            Copy(w, command == LC_CMD_CLIP_CUT);
            return true;
        case LC_CMD_CLIP_PASTE:
            Paste(w);
            return true;
        default:
            return false;
    }
}

}  // namespace lcw

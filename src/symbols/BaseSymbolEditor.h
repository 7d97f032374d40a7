// The base-symbol editor: a drawing of its own (the editing view) where one base symbol is
// drawn over its unit frame with its base and extent points marked, then stored back.
#pragma once

#include "drawing/CvecObjects.h"
#include "platform/cadengine/OwnedDrawing.h"

#include <QString>

class BaseSymbolEditor {
public:
    BaseSymbolEditor();

    /// The editing drawing and its model space.
    lcHandle Drawing() const { return m_drw; }
    lcHandle Model() const;

    /// Opens the block of a base symbol (ref: its reference in the list view, or null): the
    /// frame on the locked layer "LOCKED", a copy of the symbol, a circle on its base point
    /// and a square on its extent point.
    void Open(lcHandle block, lcHandle ref);
    /// The symbol open, null when none.
    lcHandle Block() const { return m_block; }
    /// "Nom du Bloc" and whether "Valider" may be pressed.
    QString name;
    bool CanValidate() const { return m_block != nullptr; }

    /// "Valider": refuses a name another base symbol has, else stores the drawing (frame and
    /// marks left out) into the symbol's block with the marked base and extent points, as a
    /// base symbol of that name. True when stored.
    bool Valider(const QList<cNamedObject>& baseSymbols);

private:
    void drawFrame();
    void copyBack() const;

    const OwnedDrawing m_drw;
    lcHandle m_block = nullptr, m_ref = nullptr;
    lcHandle m_baseMark = nullptr, m_extentMark = nullptr;
};

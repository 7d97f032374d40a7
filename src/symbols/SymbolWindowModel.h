// What the symbol window does, without its widgets: the library with its list view, the
// base-symbol editor, the composite editor and the switch between the two editors.
#pragma once

#include "BaseSymbolEditor.h"
#include "CompositeEditor.h"
#include "SymbolLibrary.h"

class SymbolWindowModel {
public:
    SymbolWindowModel();

    SymbolLibrary& Library() { return m_library; }
    BaseSymbolEditor& BaseEditor() { return m_base; }
    CompositeEditor& Composites() { return m_composite; }

    /// LoadSymbols of the library, then fills cbSymb, cbSymbCompose and the base-symbol
    /// drop-down of the composite table.
    bool LoadSymbols(const QString& file);
    /// "Sauvegarde".
    bool Sauvegarde() { return m_library.SaveSymbols(); }

    /// cbSymb: scrolls the list view to the base symbol of that index and opens it.
    void ChooseBaseSymbol(int index);
    /// The list view: a frame rectangle of the list view was picked; opens its symbol.
    void PickFrame(lcHandle frame);
    /// The list view's scroll position (a base symbol's index) and its moves by the wheel
    /// (steps) and the zoom (one step, down as it grows).
    int ScrollPosition() const { return m_scroll; }
    void SetScrollPosition(int index);
    void Wheel(int steps) { SetScrollPosition(m_scroll + steps); }
    void Zoomed(bool grew) { SetScrollPosition(m_scroll + (grew ? 1 : -1)); }

    /// "Symboles composés" / "Symboles de base": which editor shows, and the caption of the
    /// button (the editor hidden).
    bool CompositeEditorShown() const { return m_compositeShown; }
    QString SwitchCaption() const;
    void SwitchEditors() { m_compositeShown = !m_compositeShown; }

private:
    lcHandle referenceOf(lcHandle block) const;

    SymbolLibrary m_library;
    BaseSymbolEditor m_base;
    CompositeEditor m_composite;
    int m_scroll = 0;
    bool m_compositeShown = false;
};

// What the profile asks of the application around it: the current drawing and the profile
// window. The drawing document and the profile window implement these; tests fake them.
#pragma once

#include "CprofNoeuds.h"

#include <QString>
#include <optional>

/// The current drawing, as the profile sees it.
class ProfileDrawing {
public:
    virtual ~ProfileDrawing() = default;
    /// Full path of the drawing's file.
    virtual QString FileName() const = 0;
    /// The dossier number kept in the drawing.
    virtual QString DossierNumber() const = 0;
    /// The polyline of the model space whose entity key is key; null when there is no
    /// entity with that key or when it is not a polyline.
    virtual EngineHandle PolylineWithKey(int key) const = 0;
};

/// The profile window, as the profile drives it.
class ProfileWindow {
public:
    enum class Tab { Current, Gestion, CalculProfil, Visualisation };

    virtual ~ProfileWindow() = default;
    /// True when the profile table was edited since it was last filled or saved.
    virtual bool TableModifiee() const = 0;
    /// Empties the profile and rebuilds its rows from the table.
    virtual void LitTable() = 0;
    /// Fills the table from the profile's rows.
    virtual void RemplitTable() = 0;
    /// Rebuilds the lists of the existing profiles of the current drawing.
    virtual void ListeProfils() = 0;
    /// The text of the label field of the profile selection panel.
    virtual QString LibelleSelection() const = 0;
    /// Runs the selection dialog; the text of its number field on OK, none on Cancel.
    virtual std::optional<QString> DialogueSelection() = 0;
    /// Shows the window on tab (Current keeps the tab shown last).
    virtual void Montre(Tab tab) = 0;
};

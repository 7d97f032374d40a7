// A document window: one drawing document shown in the engine's drawing window.
#pragma once

#include "conversion/Conversion.h"
#include "drawing/Cvec.h"
#include "platform/cadengine/window/lcWindowApi.h"

class cLCmd;
class cTopo;

#include <QWidget>

#include <memory>

class DocumentWindow : public QWidget {
    Q_OBJECT
public:
    /// A window with a fresh empty document, captioned "SansNom" + number.
    DocumentWindow(int number, QWidget* parent = nullptr);
    ~DocumentWindow() override;

    cV& Document() { return *m_doc; }
    lcHandle Drawing() const { return m_doc->Drawing(); }
    lcHandle Window() const { return m_wnd; }
    /// The drawing's file name ("SansNom" until a file or a dossier names it).
    QString FileName() const { return m_doc->FileName(); }
    /// Makes the document current and binds the command line and property panes to its window.
    void Activate(lcHandle cmdwin, lcHandle propwin);
    /// Shows the drawing's file name as the caption.
    void ShowFileName();
    /// The drawing aids of a drawing just shown: snapping to nodes on, grid and grid snap off.
    void SetDrawingAids();
    /// The document's coordinate conversion, over the systems of "france.txt".
    GeoConversion::CConversion& Conversion() { return m_conversion; }
    /// The point store of the document (owned by the list of stores), null until attached.
    cTopo* Points() const { return m_points; }
    /// The document's command list, registered with its drawing window.
    cLCmd& Commands() const { return *m_commands; }
    /// Gives the document its store, whose points file lies beside the drawing, and reads it.
    void AttachPoints(cTopo* store);
    /// Saves to the drawing's own file, or under a new name while it is "SansNom".
    bool Save();
    /// Asks whether to save a modified drawing, then modified points: false when the window
    /// must stay open (a save failed or was cancelled).
    bool ConfirmClose();

signals:
    void closing(DocumentWindow* window);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool ConfirmDrawingClose();
    bool ConfirmPointsClose();

    std::unique_ptr<cV> m_doc;
    GeoConversion::CConversion m_conversion;
    lcHandle m_wnd = nullptr;
    cTopo* m_points = nullptr;
    cLCmd* m_commands = nullptr;  ///< owned by the document
};

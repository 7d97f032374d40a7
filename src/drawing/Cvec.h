// The drawing document: one engine drawing with what the system keeps beside it while it is
// open (points, selection set), the list of open documents and the current document V.
#pragma once

#include "drawing/CLPaint.h"
#include "drawing/CentSelect.h"
#include "drawing/CvecCommands.h"
#include "drawing/CvecProgress.h"
#include "drawing/CvecTable.h"
#include "drawing/EventHooks.h"
#include "geometry/Geometrie.h"

#include <QString>

#include <memory>

class QObject;
struct AppContext;

/// File operations of a document, numbered as the tool panel's actions 60001 to 60006 call
/// them (2, opening from the recent-files list, comes with that list).
enum DocumentOperation : int {
    kOpenWithDialog = 1,
    kNewDrawing = 3,
    kInsertWithDialog = 4,
    kPurge = 5,
    kRegenerate = 6,
};

class ccVec {
public:
    /// A document with a fresh engine drawing, registered in the open-document list.
    explicit ccVec(QObject* owner = nullptr);
    /// Withdraws from the list (and from V), then deletes the drawing with engine events off.
    virtual ~ccVec();
    ccVec(const ccVec&) = delete;
    ccVec& operator=(const ccVec&) = delete;

    lcHandle Drawing() const { return m_drw.Drawing(); }
    /// The engine window that shows the drawing; null until a window attaches it.
    lcHandle Window() const { return m_wnd; }
    /// The engine window that shows the drawing from now on.
    void AttachWindow(lcHandle wnd) { m_wnd = wnd; }
    QObject* Owner() const { return m_owner; }
    gNodes& Points() { return m_points; }
    cSelect& Selection() { return m_selection; }
    /// The handlers other parts register for the engine events of this document.
    cHooks& Hooks() { return m_hooks; }
    /// The marks drawn over the document's window after each paint.
    cLPaint& Paint() { return m_paint; }
    /// Where the document shows file and regeneration progress; null for nowhere. Not owned.
    cProgress* Progress() const { return m_progress; }
    void SetProgress(cProgress* progress) { m_progress = progress; }
    /// The document's command list, which receives the engine's command events; null until
    /// one is given.
    cCommandRouter* Commands() const { return m_commands.get(); }
    void SetCommands(std::unique_ptr<cCommandRouter> commands) { m_commands = std::move(commands); }

    /// True from creation until a file is opened into the document or the engine reports a
    /// new entity.
    bool IsFresh() const { return m_fresh; }
    void ClearFresh() { m_fresh = false; }

    /// File name of the drawing (402).
    QString FileName() const { return lcPropGetStr(Drawing(), LC_PROP_DRW_FILENAME); }
    /// The drawing changed since it was loaded or saved (599).
    bool IsModified() const { return lcPropGetBool(Drawing(), LC_PROP_DRW_MODIFIED); }

    /// Starts a new drawing of that name: white background, black foreground, red cursor,
    /// no grid.
    bool New(const QString& name);
    /// Reads a drawing file into the document; the box "Impossible de charger le fichier"
    /// tells a failure other than a cancelled choice.
    bool LoadFile(const QString& fileName);
    /// Starts a new drawing with an empty name, then reads the file into it.
    bool Open(const QString& fileName);
    /// Runs a file operation (DocumentOperation); false when it failed or was cancelled.
    bool FileOperation(int operation);

private:
    bool InsertFile();

    AppContext* m_context;
    QObject* m_owner;
    bool m_fresh = true;
    gNodes m_points;
    cSelect m_selection;
    cLPaint m_paint;
    cHooks m_hooks;
    cDrw m_drw;
    lcHandle m_wnd = nullptr;
    cProgress* m_progress = nullptr;
    std::unique_ptr<cCommandRouter> m_commands;
};

/// The document that the windows create.
class cV : public ccVec {
public:
    using ccVec::ccVec;
    /// Makes this document the current document V.
    void Activate();
};

/// The open document whose engine window is wnd; V when none is.
ccVec* DocumentOfWindow(lcHandle wnd);
/// The open document whose drawing is drw; V when none is.
ccVec* DocumentOfDrawing(lcHandle drw);

/// Saves a drawing under a name the user gives, in the format of the filter chosen (".LCD"
/// or ".DXF"). An existing file is replaced only when the user agrees; declining asks for
/// another name. False when cancelled or failed (a box names the file and the reason).
bool SaveAs(lcHandle drw);

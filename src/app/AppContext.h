// The application context: the few application-wide values and objects of the design, held
// in one place. Start-up fills it; a test creates a fresh one with ScopedContext.
#pragma once

#include "UserInterface.h"

#include <QList>
#include <QLocale>
#include <QString>

class ccVec;
class cLTopo;
class cV;
class TFGlobal;
class LayerWindowModel;
class SymbolWindowModel;
class CorrespondenceTable;

/// Identity and workspace values, set at start-up and read-only afterwards.
struct Workspace {
    QString programFolder;  ///< folder of the running executable, with a trailing separator
    QString generalFolder;  ///< per-user tables, templates and settings (no trailing separator)
    QString modelesFolder;  ///< per-user templates folder "Modeles"
    QString tempFolder;     ///< per-user temporary folder "Temp"
    QString helpFile;       ///< programFolder + "VOLTRACE.html", the user help page
};

struct AppContext {
    UserInterface* ui = nullptr;    ///< never null once installed
    QLocale locale = QLocale::c();  ///< the regional settings captured at start-up
    Workspace workspace;
    cV* V = nullptr;                          ///< the current drawing document
    TFGlobal* G = nullptr;                    ///< the global tool panel
    QList<ccVec*> documents;                  ///< the open drawing documents, in creation order
    LayerWindowModel* layerWindow = nullptr;  ///< the model of the one layer window
    cLTopo* LTopo = nullptr;  ///< the point stores; the main window creates and owns them
    SymbolWindowModel* FSymboles = nullptr;  ///< the symbol window's model (main window owns it)
    CorrespondenceTable* FCorr = nullptr;    ///< the correspondence table (main window owns it)
};

/// The current context. A default one with a batch user interface exists before start-up.
AppContext& App();

/// Installs a fresh context for the lifetime of the object, restoring the previous one after.
class ScopedContext {
public:
    explicit ScopedContext(UserInterface& ui);
    ~ScopedContext();
    ScopedContext(const ScopedContext&) = delete;
    ScopedContext& operator=(const ScopedContext&) = delete;
    AppContext& context() { return m_context; }

private:
    AppContext m_context;
    AppContext* m_previous;
};

/// Shortcuts used across the system.
inline UserInterface& Ui() {
    return *App().ui;
}
inline const QString& GeneralFolder() {
    return App().workspace.generalFolder;
}

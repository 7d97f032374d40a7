// The CAD engine for the length of one verb.
#include "CliEngine.h"

#include "CliVerbs.h"
#include "app/AppContext.h"
#include "drawing/Cvideo.h"

// Checks each path in turn and stops at the first one that begins with '<', reporting it through
// FailWith; a list with no such path, an empty list included, gives true.
bool CheckDrawingPaths(const QStringList& paths) {
    for (const QString& path : paths)
        if (path.startsWith(u'<')) {
            FailWith(QStringLiteral("Nom de fichier réservé : %1 (écrire ./%1 pour un fichier "
                                    "de ce nom)")
                         .arg(path));
            return false;
        }
    return true;
}

// m_started keeps whether StartEngine succeeded, so the destructor calls StopEngine only for an
// engine that actually runs.
CliEngine::CliEngine() : m_started(StartEngine(App().workspace.programFolder)) {}

CliEngine::~CliEngine() {
    if (m_started) StopEngine();
}

// The main task: every step in order, with its status for the progress of long runs.
#include "TacheComplete.h"

#include "CliEngine.h"

#include "app/AppContext.h"
#include "app/TextFile.h"
#include "platform/cadengine/OwnedDrawing.h"
#include "profile/Cprof.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

/// The drawing of the task in drw: loaded, or given its dossier number when the file is
/// missing; false after telling the user.
bool DessinDeTache(const TacheComplete& t, lcHandle drw) {
    // An existing drawing is loaded as is; otherwise drw stays empty and only its folder is
    // prepared, and the file itself first appears when DessineProfil saves drw to this path.
    if (QFileInfo::exists(t.dessin)) return OuvreDessin(drw, t.dessin);
    // mkpath also succeeds when the folder already exists, so only a folder that cannot be made
    // stops the task.
    if (!QDir().mkpath(QFileInfo(t.dessin).absolutePath()))
        return FailWith(QStringLiteral("Impossible de créer le répertoire :\n") +
                        QFileInfo(t.dessin).absolutePath()),
               false;
    // Without a dossier number the drawing's name stands in: "/d/RN12.LCD" gives "RN12", and
    // "a.b.LCD" keeps "a.b" because only the last suffix goes.
    const QString dossier =
        t.dossier.isEmpty() ? QFileInfo(t.dessin).completeBaseName() : t.dossier;
    lcPropPutStr(drw, LC_PROP_DRW_DOSNUMBER, dossier);
    lcPropPutStr(drw, LC_PROP_DRW_DOSLABEL, t.calcul.libelle);
    return true;
}

/// The points file beside the drawing, under the drawing's name; false after telling why.
bool PlacePoints(const TacheComplete& t, const QString& target) {
    // Both paths are compared once resolved, so the same file named two ways is left in place and
    // not written over itself.
    if (QFileInfo(t.points).canonicalFilePath() == QFileInfo(target).canonicalFilePath())
        return true;
    QFile source(t.points);
    // The whole points file is read into memory and written to the target in one call.
    if (!source.open(QIODevice::ReadOnly)) return FailWith(ReadFailureMessage(t.points)), false;
    QString error;
    if (!WriteFileAtomically(target, source.readAll(), &error)) return FailWith(error), false;
    return true;
}

// Same folder and base name as the drawing with another suffix: "/d/RN12.LCD" and ".PTS" give
// "/d/RN12.PTS".
QString Voisin(const QString& drawing, const QString& suffix) {
    const QFileInfo info(drawing);
    return info.absolutePath() + u'/' + info.completeBaseName() + suffix;
}

// An output that was not asked for has an empty path and prints nothing; each other line is the
// kind, a tab, then the absolute path.
void Ecrit(const QString& what, const QString& path) {
    if (!path.isEmpty())
        PrintLine(what + QStringLiteral("\t") + QFileInfo(path).absoluteFilePath());
}

}  // namespace

int DerouleTache(const TacheComplete& t) {
    const CliEngine engine;
    // The engine must be running before any drawing handle is made, and it stays up until the task
    // returns.
    if (!engine.started()) return kExitFailure;
    Ui().SetStatus(QStringLiteral("Dessin ") + t.dessin);
    // The one drawing is shared by the computation and the sheet, so the sheet is drawn over the
    // drawing the computation just used.
    const OwnedDrawing drw;
    if (!DessinDeTache(t, drw)) return kExitFailure;
    const QString points = Voisin(t.dessin, QStringLiteral(".PTS"));
    // Starting at failure means a points file that cannot be placed skips both the computation and
    // the sheet.
    int result = kExitFailure;
    if (PlacePoints(t, points)) {
        Ui().SetStatus(QStringLiteral("Calcul du profil %1").arg(t.profil));
        result = CalculeProfil(drw, t.dessin, t.profil, t.calcul, false);
    }
    if (result == kExitOk) {
        Ui().SetStatus(QStringLiteral("Dessin de la feuille du profil %1").arg(t.profil));
        result = DessineProfil(drw, t.dessin, t.profil, t.sorties, t.conducteur, false);
    }
    // On failure nothing is listed, since the steps that failed have already told the user.
    if (result != kExitOk) return result;
    Ecrit(QStringLiteral("Dessin"), t.dessin);
    Ecrit(QStringLiteral("Points"), points);
    // The profile file is named from the drawing's absolute path and the profile number, as
    // CalculeProfil wrote it.
    Ecrit(QStringLiteral("Profil"),
          FichierProfil(QFileInfo(t.dessin).absoluteFilePath(), t.profil));
    Ecrit(QStringLiteral("PDF"), t.sorties.pdf);
    Ecrit(QStringLiteral("PNG"), t.sorties.png);
    Ecrit(QStringLiteral("DXF"), t.sorties.dxf);
    return kExitOk;
}

// Loading, indexing and saving the prototype drawing.
#include "Cproto.h"

#include "app/AppContext.h"
#include "app/UserInterface.h"

#include <QFileInfo>

QString CheminProto() {
    return GeneralFolder() + u'/' + kFichierProto;
}

// The document gets an empty drawing at once, so Dessin() is usable before any Charge.
cProtoOLV::cProtoOLV() {
    m_document.New({});
}

// On failure m_chemin and the index keep their previous values.
int cProtoOLV::Charge(const QString& path) {
    if (!QFileInfo::exists(path)) {
        ShowInformation(QStringLiteral("Fichier proto '") + path +
                        QStringLiteral("' inconnu, ABANDON"));
        return 0;
    }
    if (!lcDrwLoad(Dessin(), path)) {
        ShowInformation(QStringLiteral("Chargement du proto '") + path +
                        QStringLiteral("' impossible !"));
        return 0;
    }
    m_chemin = path;
    Indexe();
    return 1;
}

// With no block given, the drawing's first block object is indexed.
void cProtoOLV::Indexe(lcHandle block) {
    m_entrees.Indexe(block ? block : lcDrwGetFirstObject(Dessin(), LC_OBJ_BLOCK));
}

// Keeps the folder and the complete base name and replaces only the last suffix: "a.b.lcd" gives
// "a.b.LCD". m_chemin follows only on success.
bool cProtoOLV::Sauve() {
    const QFileInfo info(m_chemin);
    const QString path = info.path() + u'/' + info.completeBaseName() + QStringLiteral(".LCD");
    if (lcDrwSave(Dessin(), path)) {
        m_chemin = path;
        return true;
    }
    ShowInformation(QStringLiteral("Sauvegarde ") + path + QStringLiteral(" Impossible"));
    return false;
}

// The dossier of a drawing.
#include "drawing/Dossier.h"

#include <QDir>

namespace {
// An empty text becomes a single blank; any other text, even one made only of spaces, is written
// unchanged.
QString Stored(const QString& text) {
    return text.isEmpty() ? QStringLiteral(" ") : text;
}
}  // namespace

Dossier ReadDossier(lcHandle drw) {
    // The values follow the member order of Dossier: number, label, comment, latitude, then
    // longitude.
    return {lcPropGetStr(drw, LC_PROP_DRW_DOSNUMBER), lcPropGetStr(drw, LC_PROP_DRW_DOSLABEL),
            lcPropGetStr(drw, LC_PROP_DRW_DOSCOMMENT), lcPropGetFloat(drw, LC_PROP_DRW_LATITUDE),
            lcPropGetFloat(drw, LC_PROP_DRW_LONGITUDE)};
}

void WriteDossier(lcHandle drw, const Dossier& dossier) {
    lcPropPutStr(drw, LC_PROP_DRW_DOSNUMBER, Stored(dossier.number));
    lcPropPutStr(drw, LC_PROP_DRW_DOSLABEL, Stored(dossier.label));
    lcPropPutStr(drw, LC_PROP_DRW_DOSCOMMENT, Stored(dossier.comment));
    lcPropPutFloat(drw, LC_PROP_DRW_LATITUDE, dossier.latitude);
    lcPropPutFloat(drw, LC_PROP_DRW_LONGITUDE, dossier.longitude);
}

QString DossierFile(const QString& folder, const QString& number) {
    // Only the number is trimmed, and QDir joins it to the folder, e.g. folder "jobs" and number "
    // 42 " give "jobs/42.LCD".
    return QDir(folder).filePath(number.trimmed() + QStringLiteral(".LCD"));
}

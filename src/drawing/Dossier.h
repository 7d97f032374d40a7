// The dossier of a drawing: the identity of the job it belongs to (number, label, comment,
// position), kept as values of the drawing and naming its file.
#pragma once

#include "platform/cadengine/lcApi.h"

#include <QString>

struct Dossier {
    QString number;
    QString label;
    QString comment;
    double latitude = 0;   ///< degrees, -180 to 180
    double longitude = 0;  ///< degrees, -180 to 180
};

/// The dossier kept in the drawing.
Dossier ReadDossier(lcHandle drw);
/// Writes the dossier into the drawing; an empty text is kept as a single blank.
void WriteDossier(lcHandle drw, const Dossier& dossier);
/// The drawing file a dossier names: folder/number.LCD.
QString DossierFile(const QString& folder, const QString& number);

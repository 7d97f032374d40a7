// The profile prototype: the drawing that lays the sheet out, loaded in its own document,
// with its entries and the description of the expected entries (model of the prototype
// window, without widgets).
#pragma once

#include "CprotoDescription.h"
#include "CprotoEntrees.h"

#include "drawing/Cvec.h"

/// File names of the shipped prototype, in the general folder of the workspace.
inline const QString kFichierProto = QStringLiteral("ProtoOLV.LCD");
inline const QString kFichierDescriptionProto = QStringLiteral("Proto OLV.Txt");

/// The prototype drawing of the general folder of the workspace.
QString CheminProto();

class cProtoOLV {
public:
    cProtoOLV();

    /// Loads the prototype drawing at path into the window's document and indexes its model
    /// space: 1; 0, after telling the user, when the file is missing or does not load (the
    /// entry list is then left as it was).
    int Charge(const QString& path);
    /// Indexes the entities of block (the model space of the window's drawing when null).
    void Indexe(lcHandle block = nullptr);

    const cEntreesProto& Entrees() const { return m_entrees; }
    ProtoDescription& Description() { return m_description; }
    lcHandle Dessin() const { return m_document.Drawing(); }
    const QString& Chemin() const { return m_chemin; }

    /// "Sauve": writes the drawing under its path with the extension ".LCD".
    bool Sauve();

private:
    ccVec m_document;
    QString m_chemin;
    cEntreesProto m_entrees;
    ProtoDescription m_description;
};

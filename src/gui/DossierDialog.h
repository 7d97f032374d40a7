// The dossier dialog "Définition du Dossier": number, label, comment, position and folder of
// the dossier of a drawing.
#pragma once

#include "drawing/Dossier.h"

#include <QDialog>

class QDoubleSpinBox;
class QLineEdit;
class QPlainTextEdit;

class DossierDialog : public QDialog {
    Q_OBJECT
public:
    DossierDialog(bool isNew, QWidget* parent = nullptr);

    void SetDossier(const Dossier& dossier, const QString& folder);
    Dossier Value() const;
    QString Folder() const;

    QLineEdit* NumberField() const { return m_number; }
    QLineEdit* LabelField() const { return m_label; }
    QLineEdit* FolderField() const { return m_folder; }
    QDoubleSpinBox* LatitudeField() const { return m_latitude; }
    QDoubleSpinBox* LongitudeField() const { return m_longitude; }

    /// OK is refused while the number is empty.
    void accept() override;

private:
    void ChooseFolder();
    void ShowKeyboard();

    QLineEdit* m_number;
    QLineEdit* m_label;
    QPlainTextEdit* m_comment;
    QDoubleSpinBox* m_latitude;
    QDoubleSpinBox* m_longitude;
    QLineEdit* m_folder;
};

/// The dossier dialog for the drawing (a new dossier when isNew): writes the values into the
/// drawing and, for a new dossier, names the drawing's file after it. False when cancelled.
bool EditDossier(lcHandle drw, bool isNew, QWidget* parent);

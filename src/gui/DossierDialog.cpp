// The dossier dialog.
#include "gui/DossierDialog.h"

#include "app/AppContext.h"
#include "app/Cdossier.h"
#include "app/Settings.h"
#include "app/UserInterface.h"
#include "gui/ToolPanel.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

/// Where dossiers go until the user chooses a folder: the workspace in the user's documents.
QString DefaultDossierFolder() {
    // When the documents folder is empty the home folder is used. Otherwise the product's folder
    // inside the documents folder is used.
    const QString documents = UserDocumentsFolder();
    return documents.isEmpty() ? QDir::homePath() : documents + u'/' + ProductName();
}

constexpr int kNumberLength = 16;

// Latitude and longitude both use this field: a range of -180 to 180 with 8 decimals.
QDoubleSpinBox* DegreesField(QWidget* parent) {
    auto* field = new QDoubleSpinBox(parent);
    field->setRange(-180, 180);
    field->setDecimals(8);
    return field;
}

/// A field with a small button after it.
QHBoxLayout* WithButton(QWidget* field, QPushButton* button) {
    // The field takes the stretch, so the button keeps its natural size.
    auto* row = new QHBoxLayout;
    row->addWidget(field, 1);
    row->addWidget(button);
    return row;
}
}  // namespace

DossierDialog::DossierDialog(bool isNew, QWidget* parent)
    : QDialog(parent),
      m_number(new QLineEdit(this)),
      m_label(new QLineEdit(this)),
      m_comment(new QPlainTextEdit(this)),
      m_latitude(DegreesField(this)),
      m_longitude(DegreesField(this)),
      m_folder(new QLineEdit(this)) {
    setWindowTitle(QStringLiteral("Définition du Dossier"));
    m_number->setMaxLength(kNumberLength);
    m_label->setPlaceholderText(QStringLiteral("Libellé du dossier"));
    m_comment->setPlaceholderText(
        QStringLiteral("Zone de commentaires : Adresse, annotation, date ..."));
    // The folder comes from the setting DOSSIER/Repert. When that is empty, the default folder is
    // used.
    const QString folder = LitTexte(QStringLiteral("DOSSIER"), QStringLiteral("Repert"), {});
    m_folder->setText(folder.isEmpty() ? DefaultDossierFolder() : folder);
    auto* browse = new QPushButton(QStringLiteral("..."), this);
    browse->setObjectName(QStringLiteral("bRepertoire"));
    browse->setToolTip(QStringLiteral("Sélection d'un répertoire"));
    connect(browse, &QPushButton::clicked, this, &DossierDialog::ChooseFolder);
    auto* keyboard = new QPushButton(QStringLiteral("Clavier"), this);
    keyboard->setObjectName(QStringLiteral("bClavier"));
    keyboard->setToolTip(QStringLiteral("Clavier surgissant"));
    connect(keyboard, &QPushButton::clicked, this, &DossierDialog::ShowKeyboard);
    // The "OK" of each position field moves on to the longitude.
    const auto toLongitude = [this](const QString& name) {
        auto* ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setObjectName(name);
        // With auto-default off, Enter in a field does not press these buttons.
        ok->setAutoDefault(false);
        connect(ok, &QPushButton::clicked, m_longitude, [this] {
            m_longitude->setFocus();
            m_longitude->selectAll();
        });
        return ok;
    };

    // Passing this installs the form as the dialog's layout.
    auto* form = new QFormLayout(this);
    // The "Nouveau" line is shown only when a new dossier is being defined.
    if (isNew) form->addRow(new QLabel(QStringLiteral("Nouveau"), this));
    form->addRow(QStringLiteral("Numéro "), WithButton(m_number, keyboard));
    form->addRow(QStringLiteral("Dossier "), m_label);
    form->addRow(m_comment);
    form->addRow(QStringLiteral("Latitude (-O/E)"),
                 WithButton(m_latitude, toLongitude(QStringLiteral("bLatitudeOk"))));
    form->addRow(QStringLiteral("Longitude (N/-S)"),
                 WithButton(m_longitude, toLongitude(QStringLiteral("bLongitudeOk"))));
    form->addRow(QStringLiteral("Répertoire "), WithButton(m_folder, browse));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &DossierDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &DossierDialog::reject);
    form->addRow(buttons);
    m_number->setFocus();
}

// An empty folder leaves the field as set by the constructor, that is the saved or default folder.
void DossierDialog::SetDossier(const Dossier& dossier, const QString& folder) {
    m_number->setText(dossier.number);
    m_label->setText(dossier.label);
    m_comment->setPlainText(dossier.comment);
    m_latitude->setValue(dossier.latitude);
    m_longitude->setValue(dossier.longitude);
    if (!folder.isEmpty()) m_folder->setText(folder);
}

// The number is trimmed and the other texts are kept as typed. The order of values must follow
// Dossier's member order.
Dossier DossierDialog::Value() const {
    return {m_number->text().trimmed(), m_label->text(), m_comment->toPlainText(),
            m_latitude->value(), m_longitude->value()};
}

QString DossierDialog::Folder() const {
    return m_folder->text();
}

void DossierDialog::accept() {
    // A number that is empty or only blanks is refused, and the dialog stays open with the focus
    // on the number.
    if (m_number->text().trimmed().isEmpty()) {
        ShowInformation(QStringLiteral("Donnez un Numero de Dossier"));
        m_number->setFocus();
        return;
    }
    QDialog::accept();
}

void DossierDialog::ShowKeyboard() {
    // The focus moves to the number first so the pop-up keyboard types there. The keyboard shows
    // only with an engine and the pop-up option on.
    m_number->setFocus();
    if (App().G && App().G->PopupKeyboardOn()) App().G->ShowKeyboard();
}

void DossierDialog::ChooseFolder() {
    const QString folder = QFileDialog::getExistingDirectory(
        this, QStringLiteral("Sélection d'un répertoire"), m_folder->text());
    // A cancelled folder dialog returns an empty string and the field keeps its text. The field's
    // text is written to the settings either way.
    if (!folder.isEmpty()) m_folder->setText(folder);
    EcritTexte(QStringLiteral("DOSSIER"), QStringLiteral("Repert"), m_folder->text());
}

bool EditDossier(lcHandle drw, bool isNew, QWidget* parent) {
    // A null drawing gives false without showing the dialog.
    if (!drw) return false;
    DossierDialog dialog(isNew, parent);
    const QFileInfo file(lcPropGetStr(drw, LC_PROP_DRW_FILENAME));
    // The folder shown is the drawing file's folder when that file exists; otherwise the saved or
    // default folder stays.
    dialog.SetDossier(ReadDossier(drw), file.exists() ? file.absolutePath() : QString());
    for (;;) {
        if (dialog.exec() != QDialog::Accepted) return false;
        // The values are written to the drawing on every accept, before the file is checked. An
        // edit of an existing dossier ends here with true and leaves the file name alone.
        WriteDossier(drw, dialog.Value());
        const QString path = DossierFile(dialog.Folder(), dialog.Value().number);
        if (!isNew) return true;
        // A new dossier takes the path only when no such file exists yet. Otherwise the message is
        // shown and the loop reopens the same dialog, which keeps the values entered.
        if (!QFileInfo::exists(path)) {
            lcPropPutStr(drw, LC_PROP_DRW_FILENAME, path);
            return true;
        }
        ShowInformation(QStringLiteral("Dossier existant !"));
    }
}

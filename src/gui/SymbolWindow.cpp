// The symbol window.
#include "gui/SymbolWindow.h"

#include "gui/ChoiceDelegate.h"
#include "gui/EngineView.h"
#include "symbols/SymbolWindowModel.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Creates the button on the given parent and appends it to the layout. Returning it lets each
// caller connect its clicked signal in the same expression.
QPushButton* Bouton(const QString& text, QWidget* parent, QBoxLayout* layout) {
    auto* b = new QPushButton(text, parent);
    layout->addWidget(b);
    return b;
}

}  // namespace

// Builds a modal dialog in two columns. The left column holds the list of base symbol names over
// the library drawing, with the drawing given twice the list's height. The right column, twice as
// wide as the left, holds the stacked editors over the row of switch, save and close buttons.
SymbolWindow::SymbolWindow(SymbolWindowModel& model, QWidget* parent)
    : QDialog(parent), m_model(model) {
    setWindowTitle(QStringLiteral("Table des Symboles"));
    setModal(true);
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    m_cbSymb = new QListWidget(this);
    // The rows follow the order of BaseSymbols, so the row number later passed to ChooseBaseSymbol
    // indexes that same list.
    for (const cNamedObject& b : m_model.Library().BaseSymbols()) m_cbSymb->addItem(b.name);
    left->addWidget(m_cbSymb, 1);
    m_liste = new EngineView(this);
    left->addWidget(m_liste, 2);
    layout->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    // Page 0 is the base editor and page 1 the composite editor. BasculeEditeurs relies on this
    // order when it picks the page from CompositeEditorShown.
    m_editeurs = new QStackedWidget(this);
    m_editeurs->addWidget(EditeurBase());
    m_editeurs->addWidget(EditeurCompose());
    right->addWidget(m_editeurs, 1);
    auto* bottom = new QHBoxLayout;
    m_bascule = Bouton(m_model.SwitchCaption(), this, bottom);
    connect(m_bascule, &QPushButton::clicked, this, &SymbolWindow::BasculeEditeurs);
    bottom->addStretch();
    connect(Bouton(QStringLiteral("Sauvegarde"), this, bottom), &QPushButton::clicked, this,
            [this] { m_model.Sauvegarde(); });
    connect(Bouton(QStringLiteral("Fermer"), this, bottom), &QPushButton::clicked, this,
            &QDialog::accept);
    right->addLayout(bottom);
    layout->addLayout(right, 2);

    // The library drawing is shown once, at construction.
    m_liste->Montre(m_model.Library().Drawing());
    // Connected after EditeurBase has run, so m_nom, m_valider and m_edition already exist when a
    // row change arrives. A new row first loads that symbol into the model's base editor; its
    // name, whether it can be validated, and its drawing are then copied into the page.
    connect(m_cbSymb, &QListWidget::currentRowChanged, this, [this](int row) {
        m_model.ChooseBaseSymbol(row);
        m_nom->setText(m_model.BaseEditor().name);
        m_valider->setEnabled(m_model.BaseEditor().CanValidate());
        m_edition->Montre(m_model.BaseEditor().Drawing());
    });
    resize(1200, 760);
}

// The drawing of the chosen base symbol over its name field and Valider button. Valider stays
// disabled until a row of the symbol list is chosen.
QWidget* SymbolWindow::EditeurBase() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    m_edition = new EngineView(page);
    layout->addWidget(m_edition, 1);
    auto* row = new QHBoxLayout;
    m_nom = new QLineEdit(page);
    m_nom->setObjectName(QStringLiteral("NomDuBloc"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Nom du Bloc"), m_nom);
    row->addLayout(form, 1);
    m_valider = Bouton(QStringLiteral("Valider"), page, row);
    m_valider->setEnabled(false);
    // The edited name is written into the model's base editor before Valider runs against the
    // library's base symbols.
    connect(m_valider, &QPushButton::clicked, this, [this] {
        m_model.BaseEditor().name = m_nom->text();
        m_model.BaseEditor().Valider(m_model.Library().BaseSymbols());
    });
    layout->addLayout(row);
    return page;
}

// The chooser with its + and - buttons, the number and label fields, the two scale choices, the
// definition table and its preview, then Ok and Annuler.
QWidget* SymbolWindow::EditeurCompose() {
    CompositeEditor& editor = m_model.Composites();
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* choice = new QHBoxLayout;
    m_cbCompose = new QComboBox(page);
    choice->addWidget(m_cbCompose, 1);
    // + reloads the fields and preview from the model. - refills the chooser instead, since the
    // list of composites changed.
    connect(Bouton(QStringLiteral("+"), page, choice), &QPushButton::clicked, this, [this] {
        m_model.Composites().Plus();
        LitEditeur();
    });
    connect(Bouton(QStringLiteral("-"), page, choice), &QPushButton::clicked, this, [this] {
        m_model.Composites().Minus();
        RemplitComposes();
    });
    layout->addLayout(choice);
    auto* form = new QFormLayout;
    m_numero = new QLineEdit(page);
    m_libelle = new QLineEdit(page);
    form->addRow(QStringLiteral("Numéro "), m_numero);
    form->addRow(QStringLiteral("Libellé"), m_libelle);
    auto* echelles = new QHBoxLayout;
    // Two boxes from one loop: the first pass (longueur true) shows and sets the length scale, the
    // second the height scale. The captured flag sends each box's choice to its own setter.
    for (const bool longueur : {true, false}) {
        auto* box = new QComboBox(page);
        box->addItems(CompositeEditor::ScaleChoices());
        box->setCurrentText(longueur ? editor.EchelleLong() : editor.EchelleHaut());
        connect(box, &QComboBox::textActivated, this, [this, longueur](const QString& s) {
            longueur ? m_model.Composites().SetEchelleLong(s)
                     : m_model.Composites().SetEchelleHaut(s);
        });
        echelles->addWidget(box);
    }
    form->addRow(QStringLiteral("Echelle Long / Haut"), echelles);
    layout->addLayout(form);
    m_table = new QTableView(page);
    m_table->setModel(&editor.Table());
    // The base column edits through a choice list. Its entries are asked of the table each time an
    // editor opens, so they follow the current base symbols.
    m_table->setItemDelegateForColumn(
        CompositeTable::ColBase,
        new ChoiceDelegate(
            [this](const QModelIndex&) { return m_model.Composites().Table().BaseChoices(); },
            m_table));
    // Lets the dialog see the table's key presses in eventFilter.
    m_table->installEventFilter(this);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    layout->addWidget(m_table, 1);
    m_apercu = new EngineView(page);
    layout->addWidget(m_apercu, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // The fields are copied into the model before Ok. The chooser is refilled only when Ok
    // succeeds.
    connect(Bouton(QStringLiteral("Ok"), page, buttons), &QPushButton::clicked, this, [this] {
        m_model.Composites().numero = m_numero->text();
        m_model.Composites().libelle = m_libelle->text();
        if (m_model.Composites().Ok()) RemplitComposes();
    });
    connect(Bouton(QStringLiteral("Annuler"), page, buttons), &QPushButton::clicked, this, [this] {
        m_model.Composites().Annuler();
        LitEditeur();
    });
    layout->addLayout(buttons);
    // activated fires on a user's choice only, so refilling the box never loads a composite by
    // itself.
    connect(m_cbCompose, &QComboBox::activated, this, [this](int index) {
        m_model.Composites().ChooseComposite(index);
        LitEditeur();
    });
    RemplitComposes();
    return page;
}

// The signal blocker keeps the box silent while it is cleared and refilled. The box then selects
// the model's chosen composite.
void SymbolWindow::RemplitComposes() {
    const QSignalBlocker block(m_cbCompose);
    m_cbCompose->clear();
    for (const cNamedObject& c : m_model.Composites().Composites()) m_cbCompose->addItem(c.name);
    m_cbCompose->setCurrentIndex(m_model.Composites().Chosen());
}

// The fields and the preview only mirror the model; the fields are written back on Ok.
void SymbolWindow::LitEditeur() {
    m_numero->setText(m_model.Composites().numero);
    m_libelle->setText(m_model.Composites().libelle);
    m_apercu->Montre(m_model.Composites().PreviewDrawing());
}

// The model decides which editor is shown; the page and the button caption are then read back from
// it.
void SymbolWindow::BasculeEditeurs() {
    m_model.SwitchEditors();
    m_editeurs->setCurrentIndex(m_model.CompositeEditorShown() ? 1 : 0);
    m_bascule->setText(m_model.SwitchCaption());
}

bool SymbolWindow::eventFilter(QObject* watched, QEvent* event) {
    // Delete in the definition table deletes the current row once the user confirms.
    if (watched == m_table && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        // A Delete key press with no valid current cell deletes nothing but is still consumed by
        // the return below, so the table never sees it.
        if (m_table->currentIndex().isValid())
            m_model.Composites().Table().DeleteRow(m_table->currentIndex().row());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// The import window.
#include "gui/ImportWindow.h"

#include "app/AppContext.h"
#include "app/UserInterface.h"
#include "gui/ImportCorrectionPages.h"
#include "topo/Ctopo.h"
#include "topo/FieldCodes.h"
#include "topo/ImportIntegration.h"
#include "topo/PointDisplaySettings.h"
#include "topo/PointExport.h"
#include "topo/SurveyImport.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

/// The values of the store's display settings that travel through "Import.ini".
PointDisplayValues ValuesOf(const PointDisplay& d) {
    // Only the number, altitude and Code1 labels are carried. The store's other labels are not
    // written to "Import.ini".
    PointDisplayValues v;
    v.pointLayer = d.pointLayer;
    v.numberLayer = d.labels[kLabelNumber].layer;
    v.altitudeLayer = d.labels[kLabelAltitude].layer;
    v.codeLayer = d.labels[kLabelCode1].layer;
    v.numberHeight = d.labels[kLabelNumber].height;
    v.altitudeHeight = d.labels[kLabelAltitude].height;
    v.codeHeight = d.labels[kLabelCode1].height;
    v.pointColour = d.pointColour;
    v.numberColour = d.labels[kLabelNumber].colour;
    v.altitudeColour = d.labels[kLabelAltitude].colour;
    v.codeColour = d.labels[kLabelCode1].colour;
    v.altitudeDecimals = d.altitudeDecimals;
    return v;
}

/// "3 lignes sans X ou Y ne donnent pas de point :" and the first of them; then whether to
/// integrate the others.
QString skippedQuestion(const QStringList& skipped) {
    // At most kShown lines are listed. For example, 12 skipped lines give "12 ligne(s) ...", the
    // first ten lines, a "…" line, then the question.
    constexpr qsizetype kShown = 10;
    QString text = QString::number(skipped.size()) +
                   QStringLiteral(" ligne(s) sans X ou Y ne donnent pas de point :\n") +
                   skipped.mid(0, kShown).join(u'\n');
    if (skipped.size() > kShown) text += QStringLiteral("\n…");
    return text + QStringLiteral("\nOn intègre les autres points ?");
}

QString NumberingText(const Numbering& n) {
    // For example, prefix "P", first 12 and suffix "A" give "P12A".
    return n.prefix + QString::number(n.first) + n.suffix;
}

}  // namespace

std::optional<TextCutting> AskTextCutting(QWidget* parent) {
    // The dialog lives on the stack and is run modally by exec. Its widgets are owned through the
    // form layout.
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("TextCuttingDialog"));
    dialog.setWindowTitle(QStringLiteral("Paramètres"));
    auto* form = new QFormLayout(&dialog);
    auto* delimited = new QRadioButton(QStringLiteral("Délimité"));
    auto* fixed = new QRadioButton(QStringLiteral("Fixe"));
    auto* automatic = new QRadioButton(QStringLiteral("Automatique"));
    // Automatic is the default. In that mode, and in any mode, only titles and skip lines are
    // read; the separator is read only for Délimité and the widths only for Fixe.
    automatic->setChecked(true);
    auto* separator = new QLineEdit;
    separator->setPlaceholderText(QStringLiteral("blanc"));
    separator->setToolTip(QStringLiteral("Un caractère, ou « tab » ; vide : les blancs"));
    auto* widths = new QLineEdit;
    widths->setToolTip(QStringLiteral("Largeurs des colonnes, séparées par des virgules"));
    auto* titles = new QCheckBox(QStringLiteral("1er ligne en tete"));
    auto* skip = new QSpinBox;
    skip->setObjectName(QStringLiteral("SkipLines"));
    skip->setRange(0, 1000);
    skip->setToolTip(QStringLiteral("Lignes d'en-tête à sauter au début du fichier"));
    auto* modes = new QHBoxLayout;
    for (QRadioButton* b : {delimited, fixed, automatic}) modes->addWidget(b);
    form->addRow(modes);
    form->addRow(QStringLiteral("Espace/Autre"), separator);
    form->addRow(QStringLiteral("Largeurs"), widths);
    form->addRow(QStringLiteral("Lignes à sauter"), skip);
    form->addRow(titles);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    TextCutting cutting;
    cutting.firstLineTitles = titles->isChecked();
    cutting.skipLines = skip->value();
    if (delimited->isChecked()) {
        const QString text = separator->text();
        cutting.mode = TextCutting::Mode::Delimited;
        // "tab" gives a tab and an empty field gives a blank. Any other text keeps only its first
        // character, so ";;" gives ';'.
        cutting.separator = text == u"tab"   ? QChar(u'\t')
                            : text.isEmpty() ? QChar(u' ')
                                             : text.at(0);
    } else if (fixed->isChecked()) {
        cutting.mode = TextCutting::Mode::Fixed;
        // Empty parts are skipped, so "10, 8,,12" gives 10, 8 and 12. A part that is not an
        // integer gives 0 through toInt.
        for (const QString& w : widths->text().split(u',', Qt::SkipEmptyParts))
            cutting.widths << w.trimmed().toInt();
    }
    return cutting;
}

// Members initialise in declaration order, and m_table is declared before m_corrections, so the
// table exists when the pages bind to it.
ImportWindow::ImportWindow(cTopo& store, QWidget* parent)
    : QDialog(parent),
      m_store(store),
      m_settings(ReadImportSettings()),
      m_view(new QTableView),
      m_corrections(new ImportCorrectionPages(m_table)),
      m_status(new QStatusBar) {
    setObjectName(QStringLiteral("ImportWindow"));
    setWindowTitle(QStringLiteral("Import de points"));
    resize(900, 600);
    // The store's display settings are read again. The point layer from "Import.ini" then
    // overrides the store's point layer.
    ReadPointDisplay(m_store.Display);
    m_store.Display.pointLayer = m_settings.pointLayer;
    m_numbering = {m_settings.prefixe, m_settings.premier, m_settings.suffixe};
    m_table.SetSansZ(m_settings.sansZ != 0);
    // The table's flags come from the settings. BuildButtons then sets the check boxes from them,
    // so these lines must run before it.
    m_table.SetSansNo(m_settings.sansM != 0);

    auto* layout = new QVBoxLayout(this);
    // BuildButtons adds its bar to layout(), so the layout must already exist. Because the bar is
    // added first, it sits above the table view.
    BuildButtons();
    m_view->setModel(&m_table);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->horizontalHeader()->setToolTip(
        QStringLiteral("Cliquez sur le titre de la colonne pour changer sa nature"));
    connect(m_view->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &ImportWindow::ShowColumnMenu);
    // A double click makes the row a control point of the correction page shown.
    m_view->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
                            QAbstractItemView::SelectedClicked);
    // View rows count from 0 and the import table counts from 1, so the first view row is passed
    // as 1.
    connect(m_view, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { m_corrections->AddFromImport(index.row() + 1); });
    layout->addWidget(m_view, 1);
    // The pages are capped at 220 px, so the table, with stretch 1, takes the rest of the height.
    m_corrections->setMaximumHeight(220);
    layout->addWidget(m_corrections);
    layout->addWidget(m_status);
}

void ImportWindow::BuildButtons() {
    auto* bar = new QHBoxLayout;
    // The slot may be a member pointer or a lambda. Buttons appear on the bar in call order.
    const auto button = [this, bar](const QString& text, const QString& tip, auto slot) {
        auto* b = new QPushButton(text);
        b->setToolTip(tip);
        bar->addWidget(b);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    button(QStringLiteral("Importer"), QStringLiteral("Lit un fichier de points"),
           &ImportWindow::Import);
    button(QStringLiteral("Numéroter"), QStringLiteral("Numérote les points de la table"),
           &ImportWindow::Number);
    bar->addWidget(new QLabel(QStringLiteral("1er No ")));
    m_firstNumber = new QLineEdit;
    m_firstNumber->setReadOnly(true);
    bar->addWidget(m_firstNumber);
    button(QStringLiteral("..."), QStringLiteral("Premier No"), &ImportWindow::AskFirstNumber);
    ShowNumbering();
    m_sansZ = new QCheckBox(QStringLiteral("Sans Z"));
    m_sansNo = new QCheckBox(QStringLiteral("Sans No"));
    m_sansZ->setChecked(m_table.SansZ());
    m_sansNo->setChecked(m_table.SansNo());
    // Toggling a box updates the table directly. Integrate reads the boxes back into the settings.
    connect(m_sansZ, &QCheckBox::toggled, &m_table, &ImportTable::SetSansZ);
    connect(m_sansNo, &QCheckBox::toggled, &m_table, &ImportTable::SetSansNo);
    bar->addWidget(m_sansZ);
    bar->addWidget(m_sansNo);
    button(QStringLiteral("Codes terrain"),
           QStringLiteral("Recode la colonne Code1 par une table CODE_TERRAIN=CODE1"),
           &ImportWindow::AskFieldCodes);
    button(QStringLiteral("Min Max"), QStringLiteral("Nombre et étendue des points"),
           [this] { ShowInformation(m_table.MinMax()); });
    button(QStringLiteral("Supprimer la sélection"), QStringLiteral("Supprime les lignes choisies"),
           &ImportWindow::DeleteSelection);
    button(QStringLiteral("RAZ"), QStringLiteral("Vide la table"), [this] { m_table.Raz(); });
    button(QStringLiteral("Exporter"), QStringLiteral("Écrit la table dans un fichier"),
           [this] { ExportTable(m_table); });
    bar->addStretch();
    button(QStringLiteral("OK"), QStringLiteral("Intègre les points au dessin"),
           &ImportWindow::Integrate);
    // "Fermer" rejects the dialog, so nothing is integrated and the settings are not written.
    button(QStringLiteral("&Fermer"), QStringLiteral("Ferme sans intégrer"), &QDialog::reject);
    static_cast<QVBoxLayout*>(layout())->addLayout(bar);
}

void ImportWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only the first show starts an import. The flag is cleared before the import, so later shows
    // do nothing.
    if (!m_importOnShow) return;
    m_importOnShow = false;
    // The zero timer defers the import to the event loop, so the import's dialogs open after the
    // window is on screen rather than inside showEvent.
    QTimer::singleShot(0, this, &ImportWindow::Import);
}

void ImportWindow::Import() {
    // ImportInto receives the cutting dialog as a callback. A false return leaves the status bar
    // and the codes untouched.
    if (!ImportInto(m_table, [this] { return AskTextCutting(this); })) return;
    m_status->showMessage(
        QStringLiteral("Cliquez sur le titre de la colonne pour changer sa nature"));
    // The codes of "Import.ini" are applied with wholeFile false, unlike a table the user chooses
    // through AskFieldCodes.
    if (QFileInfo::exists(ImportSettingsPath())) RecodeFrom(ImportSettingsPath(), false);
}

void ImportWindow::RecodeFrom(const QString& path, bool wholeFile) {
    FieldCodes codes;
    QString error;
    // On a read error the reason is shown and nothing is recoded. The status message appears only
    // when at least one code was recoded, because zero tests false.
    if (!codes.Read(path, wholeFile, &error)) {
        ShowInformation(error);
        return;
    }
    if (const int recoded = codes.Apply(m_table))
        m_status->showMessage(QString::number(recoded) + QStringLiteral(" codes terrain recodés"));
}

void ImportWindow::AskFieldCodes() {
    const QString path =
        Ui().AskOpenFile(QStringLiteral("Table des codes terrain"), {},
                         QStringLiteral("Codes terrain (*.INI;*.TXT)|*.INI;*.TXT|Tous (*.*)|*.*"));
    // An empty path means no file was chosen, so nothing happens.
    if (!path.isEmpty()) RecodeFrom(path, true);
}

void ImportWindow::ShowNumbering() {
    m_firstNumber->setText(NumberingText(m_numbering));
}

void ImportWindow::AskFirstNumber() {
    // The dialog returns the numbering to use, starting from the current one, and the read-only
    // field is refreshed.
    m_numbering = AskPremierNo(m_numbering);
    ShowNumbering();
}

void ImportWindow::Number() {
    m_table.Numeroter(m_numbering.prefix, m_numbering.first, m_numbering.suffix);
    ShowNumbering();
}

void ImportWindow::DeleteSelection() {
    QList<int> rows;
    // The selected view rows are passed to the table counted from 1. Nothing is done when no row
    // is selected.
    for (const QModelIndex& index : m_view->selectionModel()->selectedRows())
        rows << index.row() + 1;
    if (!rows.isEmpty()) m_table.DeleteRows(rows);
}

void ImportWindow::ShowColumnMenu(int section) {
    // The view's section 0 is column 1 of the import table.
    const int column = section + 1;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("ColumnMenu"));
    const std::pair<const char*, ImportTable::Nature> natures[] = {
        {"Matricule", ImportTable::NatureNo}, {"X (Est)", ImportTable::NatureX},
        {"Y (Nord)", ImportTable::NatureY},   {"Z", ImportTable::NatureZ},
        {"Code 1", ImportTable::NatureCode1},
    };
    // Each of the five natures gets an action that sets it on the clicked column. The actions
    // below insert or delete at that same column.
    for (const auto& [text, nature] : natures)
        menu.addAction(QString::fromUtf8(text), this,
                       [this, column, n = nature] { m_table.SetNature(column, n); });
    menu.addSeparator();
    menu.addAction(QStringLiteral("Insérer une colonne"), this,
                   [this, column] { m_table.InsertColumn(column); });
    menu.addAction(QStringLiteral("Supprimer la colonne"), this,
                   [this, column] { m_table.DeleteColumn(column); });
    QHeaderView* header = m_view->horizontalHeader();
    // The menu opens at the left edge of the clicked header section. exec blocks until an action
    // is chosen or the menu is dismissed.
    menu.exec(header->mapToGlobal(QPoint(header->sectionViewportPosition(section), 0)));
}

void ImportWindow::Integrate() {
    // The settings and display values are written first. They are saved even when the build fails
    // below or the user declines.
    m_settings.sansZ = m_sansZ->isChecked();
    m_settings.sansM = m_sansNo->isChecked();
    m_settings.premier = m_numbering.first;
    m_settings.prefixe = m_numbering.prefix;
    m_settings.suffixe = m_numbering.suffix;
    PointDisplayValues display = ValuesOf(m_store.Display);
    WriteImportSettings(m_settings, display);
    // The point layer comes back from the settings, because the display values just written leave
    // the store's display unchanged otherwise.
    m_store.Display.pointLayer = m_settings.pointLayer;
    PointList pending;
    QStringList skipped;
    // When the list cannot be built, the window stays open and nothing is integrated.
    if (!m_table.BuildImportList(pending, &skipped)) return;
    if (pending.empty()) {
        // Nothing to integrate: the store, and so its file, stay as they are.
        ShowInformation(QStringLiteral("Aucun point à intégrer") +
                        (skipped.isEmpty() ? QString() : QStringLiteral("\n") + skipped.first()));
        return;
    }
    // Answering anything but yes to the skipped-lines question keeps the window open with nothing
    // integrated.
    if (!skipped.isEmpty() && AskYesNo(skippedQuestion(skipped)) != kYes) return;
    const int mode =
        Ui().AskChoice(QStringLiteral("Mode d'intégration"), QStringLiteral("Mode d'intégration"),
                       IntegrationModeNames(), 0);
    // An answer outside the list of mode names integrates nothing. The window still closes, and
    // Integrated() stays false.
    if (mode >= 0 && mode < IntegrationModeNames().size()) {
        IntegrateImport(m_store, pending, ModeIntegration(mode));
        FinishImport(m_store);
        m_integrated = true;
    }
    // accept is reached whether or not a mode was chosen, so callers tell the two cases apart with
    // Integrated().
    accept();
}

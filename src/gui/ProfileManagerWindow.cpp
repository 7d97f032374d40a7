// The profile window.
#include "gui/ProfileManagerWindow.h"

#include "app/AppContext.h"
#include "app/TableExport.h"
#include "app/Tools.h"
#include "commands/Cccommand.h"
#include "gui/ChoiceDelegate.h"
#include "gui/DocumentWindow.h"
#include "gui/FormulaireConducteur.h"
#include "gui/PrintPreview.h"
#include "platform/cadengine/lcCommands.h"
#include "profile/AxeMoteur.h"
#include "profile/Cprof.h"
#include "profile/Cproto.h"
#include "profile/MiseEnPageProfil.h"
#include "profile/TableCalcul.h"
#include "profile/TacheProfil.h"
#include "symbols/Correspondance.h"
#include "symbols/GenresCorrespondance.h"
#include "topo/Ctopo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemEditorFactory>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Runs the window that edits a longitudinal profile shared with its owner: the profile table, the
// axis table with its computation report, and a read-only page layout. The active drawing and
// prototype come from the two callbacks at each use, while the drawings behind the axis table and
// the open profile are remembered and then cleared by DocumentDetruit when they are destroyed.
// SuitDocument rebuilds the axis table lazily when the drawing or the profile file changes.
// Computing and drawing go through a TacheProfil that Tache builds from the window's settings, and
// a listener on the profile refills the table whenever the profile is replaced.
constexpr int kPickLine = 1;  ///< the kind of entity "Select" asks for: a polyline

/// Edits reach the model once the editor is closed: the tables rebuild themselves after an
/// edit (sorting, recomputed rows), which must not happen under an open editor.
class DelegueDiffere : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Instead of writing at once, the value is read now and applied later from the event loop; the
    // persistent index follows the cell if rows move, and the write is dropped when its row is
    // gone by then.
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        const QVariant value = Valeur(editor, index);
        QMetaObject::invokeMethod(
            model,
            [model, cell = QPersistentModelIndex(index), value] {
                if (cell.isValid()) model->setData(cell, value);
            },
            Qt::QueuedConnection);
    }

protected:
    // Reads the editor property that the item editor factory names for the cell's edit type; when
    // no factory is set on the delegate, or it gives no name, the "text" property is read.
    virtual QVariant Valeur(QWidget* editor, const QModelIndex& index) const {
        const QByteArray name =
            itemEditorFactory()
                ? itemEditorFactory()->valuePropertyName(index.data(Qt::EditRole).userType())
                : QByteArray("text");
        return editor->property(name.isEmpty() ? "text" : name.constData());
    }
};

QPushButton* Bouton(const QString& text, QWidget* parent, QLayout* layout) {
    auto* b = new QPushButton(text, parent);
    layout->addWidget(b);
    return b;
}

QTableView* Vue(QAbstractItemModel* model, QWidget* parent) {
    auto* view = new QTableView(parent);
    view->setModel(model);
    view->setItemDelegate(new DelegueDiffere(view));
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view->horizontalHeader()->setStretchLastSection(true);
    view->verticalHeader()->setDefaultSectionSize(22);
    return view;
}

}  // namespace

TGProf::TGProf(cProf& prof, std::function<DocumentWindow*()> document,
               std::function<cProtoOLV*()> prototype, QWidget* parent)
    : QWidget(parent, Qt::Tool),
      m_prof(prof),
      m_document(std::move(document)),
      m_prototype(std::move(prototype)),
      m_parametres(ParametresProfil::Lit(QStringLiteral("A4"))) {
    setWindowTitle(QStringLiteral("Gestion du profil en long"));
    setObjectName(QStringLiteral("TGProf"));
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    QPushButton* save = Bouton(QStringLiteral("Save"), this, top);
    save->setToolTip(QStringLiteral("Sauvegarde du profil (PRL) ou du tableau (tableur)"));
    connect(save, &QPushButton::clicked, this, &TGProf::Sauve);
    connect(Bouton(QStringLiteral("Imprimer le tableau du profil"), this, top),
            &QPushButton::clicked, this, &TGProf::Imprime);
    m_cbProfil = new QComboBox(this);
    m_cbProfil->setMinimumWidth(220);
    top->addWidget(m_cbProfil);
    // activated fires only on a user choice, so the programmatic rebuilds in ListeProfils do not
    // reopen a profile.
    connect(m_cbProfil, &QComboBox::activated, this, &TGProf::ChoisitProfil);
    top->addWidget(new QLabel(QStringLiteral("Libelle "), this));
    m_aeLib = new QLineEdit(this);
    m_aeLib->setPlaceholderText(QStringLiteral("Libellé"));
    top->addWidget(m_aeLib, 1);
    connect(m_aeLib, &QLineEdit::editingFinished, this, [this] {
        m_prof.Libelle = m_aeLib->text();
        Legende();
    });
    connect(Bouton(QStringLiteral("Voir le dessin"), this, top), &QPushButton::clicked, this,
            &TGProf::VoirDessin);
    connect(Bouton(QStringLiteral("Liste"), this, top), &QPushButton::clicked, this,
            &TGProf::Liste);
    m_reduit = Bouton(QStringLiteral("<<"), this, top);
    connect(m_reduit, &QPushButton::clicked, this, &TGProf::Reduit);
    layout->addLayout(top);

    m_pages = new QTabWidget(this);
    m_pages->addTab(PageGestion(), QStringLiteral("Gestion"));
    m_pages->addTab(PageCalcul(), QStringLiteral("Calcul profil"));
    m_pages->addTab(PageVisualisation(), QStringLiteral("Visualisation"));
    // The layout is rebuilt from the profile each time tab 2 becomes current, so it reflects the
    // latest rows.
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 2) Visualise();
    });
    layout->addWidget(m_pages, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    connect(Bouton(QStringLiteral("Calcul Dessin"), this, bottom), &QPushButton::clicked, this,
            &TGProf::CalculDessin);
    connect(Bouton(QStringLiteral("OK"), this, bottom), &QPushButton::clicked, this, &TGProf::Ok);
    connect(Bouton(QStringLiteral("Quitter"), this, bottom), &QPushButton::clicked, this,
            &TGProf::Quitter);
    layout->addLayout(bottom);
    resize(980, 640);
    m_prof.SetFenetre(this);
    m_prof.Format = m_parametres.Page;
    // Registered last because ProfilRemplace writes to m_aeLib and m_aePage, which exist only once
    // the pages above are built.
    m_ecoute = m_prof.Ecoute([this] { ProfilRemplace(); });
}

TGProf::~TGProf() {
    // The listener captures this, so it is dropped before the window goes; the profile forgets its
    // window only when it still points at this one.
    m_prof.Oublie(m_ecoute);
    if (m_prof.Fenetre() == this) m_prof.SetFenetre(nullptr);
}

void TGProf::ProfilRemplace() {
    RemplitTable();
    // A format of zero or less leaves the page setting and its field unchanged.
    if (m_prof.Format > 0) {
        m_parametres.Page = m_prof.Format;
        m_aePage->setText(FormatGeneral(m_prof.Format));
    }
}

QWidget* TGProf::PageGestion() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    m_vueTable = Vue(&m_table, page);
    m_vueTable->setItemDelegateForColumn(
        TableProfil::colType,
        new ChoiceDelegate([](const QModelIndex&) { return LibellesTypes(); }, m_vueTable));
    m_vueTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_vueTable->verticalHeader()->hide();  // the first column numbers the lines
    // Mouse tracking makes entered fire on hover, so the status bar shows the help of the cell
    // under the pointer.
    m_vueTable->setMouseTracking(true);
    connect(m_vueTable, &QTableView::entered, this,
            [this](const QModelIndex& index) { Ui().SetStatus(m_table.Aide(index)); });
    layout->addWidget(m_vueTable, 1);
    m_table.MetLibelleCode(
        [](const QString& code) { return App().FCorr ? App().FCorr->CodeLabel(code) : QString(); });

    auto* tools = new QHBoxLayout;
    connect(Bouton(QStringLiteral("Vérif"), page, tools), &QPushButton::clicked, this,
            &TGProf::Verif);
    m_ckPart = new QCheckBox(QStringLiteral("Saisie Dit Partielles"), page);
    connect(m_ckPart, &QCheckBox::toggled, &m_table, &TableProfil::MetSaisiePartielle);
    tools->addWidget(m_ckPart);
    tools->addStretch();
    tools->addWidget(new QLabel(QStringLiteral("Recherche "), page));
    m_cbCherche = new QComboBox(page);
    // Recherche turns the current index into TableProfil::Critere, so these items must keep that
    // enumeration's order.
    m_cbCherche->addItems({QStringLiteral("No de point"), QStringLiteral("Code 1"),
                           QStringLiteral("Code 2"), QStringLiteral("Code 3")});
    tools->addWidget(m_cbCherche);
    tools->addWidget(new QLabel(QStringLiteral("Valeur "), page));
    m_aeValeur = new QLineEdit(page);
    tools->addWidget(m_aeValeur);
    connect(Bouton(QStringLiteral("=>"), page, tools), &QPushButton::clicked, this,
            &TGProf::Recherche);
    layout->addLayout(tools);
    return page;
}

QWidget* TGProf::PageCalcul() {
    auto* page = new QWidget(this);
    auto* layout = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    // This view has no model until SuitDocument gives it the axis table.
    m_vueAxe = new QTableView(page);
    m_vueAxe->setItemDelegate(new DelegueDiffere(m_vueAxe));
    m_vueAxe->verticalHeader()->setDefaultSectionSize(22);
    left->addWidget(m_vueAxe, 2);
    auto* buttons = new QHBoxLayout;
    connect(Bouton(QStringLiteral("Calcul complet"), page, buttons), &QPushButton::clicked, this,
            &TGProf::CalculComplet);
    connect(Bouton(QStringLiteral("Plan de comparaison"), page, buttons), &QPushButton::clicked,
            this, &TGProf::PlanDeComparaison);
    connect(Bouton(QStringLiteral("Select"), page, buttons), &QPushButton::clicked, this,
            &TGProf::SelectAxe);
    connect(Bouton(QStringLiteral("Effacer la définition"), page, buttons), &QPushButton::clicked,
            this, &TGProf::EffaceDefinition);
    left->addLayout(buttons);
    m_rapport = new QPlainTextEdit(QStringLiteral("RAPPORT"), page);
    m_rapport->setReadOnly(true);
    left->addWidget(m_rapport, 1);
    layout->addLayout(left, 1);
    layout->addWidget(Parametres());
    return page;
}

QWidget* TGProf::PageVisualisation() {
    m_miseEnPage = new QStandardItemModel(this);
    m_vueMiseEnPage = new QTableView(this);
    m_vueMiseEnPage->setModel(m_miseEnPage);
    m_vueMiseEnPage->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_vueMiseEnPage->horizontalHeader()->hide();
    m_vueMiseEnPage->verticalHeader()->setDefaultSectionSize(22);
    return m_vueMiseEnPage;
}

void TGProf::Visualise() {
    // Spans belong to the view, not the model, so they are cleared separately before the rows are
    // rebuilt.
    m_vueMiseEnPage->clearSpans();
    m_miseEnPage->clear();
    m_miseEnPage->setColumnCount(kColonnesMiseEnPage);
    for (const LigneMiseEnPage& line : ::MiseEnPage(m_prof)) {
        QList<QStandardItem*> items;
        for (const QString& text : line.cellules) items << new QStandardItem(text);
        m_miseEnPage->appendRow(items);
        // A merged line spans all kColonnesMiseEnPage columns of the row just appended.
        if (line.fusionnee)
            m_vueMiseEnPage->setSpan(m_miseEnPage->rowCount() - 1, 0, 1, kColonnesMiseEnPage);
    }
}

QWidget* TGProf::Parametres() {
    auto* box = new QWidget(this);
    auto* form = new QFormLayout(box);
    // Each field edits one member of m_parametres through the pointer to member c.valeur; the
    // field for Page is kept so ProfilRemplace can update it.
    for (const ChampProfil& c : kChampsProfil) {
        auto* field = new QLineEdit(FormatGeneral(m_parametres.*c.valeur), box);
        field->setMaximumWidth(90);
        if (c.valeur == &ParametresProfil::Page) m_aePage = field;
        connect(field, &QLineEdit::editingFinished, this, [this, field, v = c.valeur] {
            // The trimmed text is converted with the current value as second argument, and the
            // field is then rewritten from the stored value, so it shows what was kept; the page
            // value is mirrored into the profile's format before the settings are written.
            m_parametres.*v = TextToFloat(TrimBlanks(field->text()), m_parametres.*v);
            field->setText(FormatGeneral(m_parametres.*v));
            if (v == &ParametresProfil::Page) m_prof.Format = m_parametres.Page;
            EcritParametres();
        });
        form->addRow(QString::fromUtf8(c.libelle), field);
    }
    auto* modif = new QComboBox(box);
    modif->addItems({QStringLiteral("Angles"), QStringLiteral("Pylones"), QStringLiteral("Point")});
    // ModifPC holds the combo index directly, so the order of these three items gives its meaning.
    modif->setCurrentIndex(m_parametres.ModifPC);
    connect(modif, &QComboBox::activated, this, [this](int index) {
        m_parametres.ModifPC = index;
        m_parametres.EcritModifPC();
    });
    form->addRow(QStringLiteral("Modif PC sur"), modif);
    m_aeConducteur = new QLineEdit(box);
    m_aeConducteur->setMaximumWidth(90);
    m_aeConducteur->setToolTip(
        QStringLiteral("Paramètre de la chaînette, m : une valeur pour toute la ligne, ou une "
                       "par canton séparées par des virgules ; vide : pas de conducteur"));
    connect(m_aeConducteur, &QLineEdit::editingFinished, this, &TGProf::LitConducteur);
    form->addRow(QStringLiteral("Paramètre conducteur m "), m_aeConducteur);
    m_formConducteur = new FormulaireConducteur(box);
    form->addRow(m_formConducteur);
    return box;
}

void TGProf::EcritParametres() {
    m_parametres.Ecrit();
}

// ---- the profile window's part of the profile ----

void TGProf::LitTable() {
    m_table.Lit(m_prof);
}

void TGProf::RemplitTable() {
    m_table.Remplit(m_prof);
    m_aeLib->setText(m_prof.Libelle);
}

void TGProf::SauveTable() {
    LitTable();
    // The table is copied into the profile first; it is marked unmodified only when writing
    // succeeds.
    if (m_prof.Ecrit()) m_table.MetNonModifiee();
}

bool TGProf::LitConducteur() {
    const std::optional<ParametresConducteur> read =
        LitParametresConducteur(m_aeConducteur->text());
    if (!read) {
        ShowInformation(QStringLiteral("Paramètre conducteur incorrect : ") +
                        m_aeConducteur->text() +
                        QStringLiteral(" (longueurs positives en m, séparées par des virgules)"));
        return false;
    }
    m_conducteur = *read;
    return true;
}

void TGProf::ListeProfils() {
    const QSignalBlocker block(m_cbProfil);
    m_cbProfil->clear();
    DocumentWindow* doc = m_document();
    if (!doc) return;
    // The profile belongs to this drawing when its file is the drawing's own file for its number;
    // that drawing is then watched so the profile closes with it, and UniqueConnection keeps
    // repeated calls from connecting twice.
    if (!m_prof.Fic.isEmpty() && m_prof.Fic == FichierDe(m_prof.Numero)) {
        m_docProfil = doc;
        connect(doc, &QObject::destroyed, this, &TGProf::DocumentDetruit, Qt::UniqueConnection);
    }
    // Numbers 1 to 99 are probed; each existing file is listed with its LIBELLE value, and the
    // number is kept as item data for ChoisitProfil.
    for (int n = 1; n <= 99; ++n) {
        const QString file = FichierDe(n);
        if (!QFileInfo::exists(file)) continue;
        m_cbProfil->addItem(QFileInfo(file).fileName() + QStringLiteral(" - ") +
                                LitCle(file, QStringLiteral("LIBELLE")),
                            n);
        if (n == m_prof.Numero) m_cbProfil->setCurrentIndex(m_cbProfil->count() - 1);
    }
}

std::optional<QString> TGProf::DialogueSelection() {
    QString existing;
    // The existing profiles are shown in the dialog one per line, with "Nouveau" when the list is
    // empty.
    for (int i = 0; i < m_cbProfil->count(); ++i) existing += m_cbProfil->itemText(i) + u'\n';
    const std::optional<QStringList> values = Ui().AskFields(
        QStringLiteral("Sélection d'un profil"),
        existing.isEmpty() ? QStringLiteral("Nouveau") : existing.trimmed(),
        {QStringLiteral("Numero (1 à 99) "), QStringLiteral("Libelle ")},
        {m_prof.Numero > 0 ? QString::number(m_prof.Numero) : QString(), m_prof.Libelle});
    if (!values) return std::nullopt;
    // The number comes back trimmed but unchecked; text that is not a number gives toInt() 0, for
    // which FichierDe returns an empty path.
    const QString number = TrimBlanks(values->value(0));
    m_libelleSelection = values->value(1);
    // An existing profile left without a label keeps the label of its file.
    if (m_libelleSelection.isEmpty()) m_libelleSelection = LibelleFichier(number.toInt());
    return number;
}

QString TGProf::FichierDe(int n) const {
    DocumentWindow* doc = m_document();
    // Example: profile 3 of the open drawing maps to FichierProfil(its absolute path, 3); an n of
    // 0 or less, or no drawing, gives an empty string.
    return doc && n > 0 ? FichierProfil(QFileInfo(doc->FileName()).absoluteFilePath(), n)
                        : QString();
}

QString TGProf::LibelleFichier(int n) const {
    return LitCle(FichierDe(n), QStringLiteral("LIBELLE"));
}

bool TGProf::OuvreProfil(int n) {
    m_libelleSelection = LibelleFichier(n);
    return m_prof.Ouvre(n, true);
}

void TGProf::Legende() {
    setWindowTitle(QStringLiteral("PROFIL : ") + QString::number(m_prof.Numero) +
                   QStringLiteral(" - ") + m_prof.Libelle);
}

void TGProf::Montre(Tab tab) {
    Legende();
    m_aeLib->setText(m_prof.Libelle);
    ListeProfils();
    if (tab == Tab::CalculProfil) {
        // The axis table is built for the current drawing before the computation tab is shown.
        m_pages->setCurrentIndex(1);
        SuitDocument();
    } else if (tab == Tab::Visualisation) {
        // Visualise is called even when tab 2 was already current, since currentChanged fires only
        // on an actual change.
        m_pages->setCurrentIndex(2);
        Visualise();
    } else if (tab != Tab::Current) {
        m_pages->setCurrentIndex(0);
    }
    show();
    raise();
    activateWindow();
}

void TGProf::ChoisitProfil(int index) {
    if (!m_document() || index < 0) return;
    const int n = m_cbProfil->itemData(index).toInt();
    const QString file = FichierDe(n);
    // The list may be stale: a file removed since ListeProfils ran is reported, and the open
    // profile is left as it was.
    if (!QFileInfo::exists(file)) {
        ShowInformation(QStringLiteral("Fichier ") + file + QStringLiteral(" inconnu !!!"));
        return;
    }
    // The profile's file and number are set before it is read; its axis is then looked up again,
    // and the table, label field and title are refreshed.
    m_prof.Fic = file;
    m_prof.Numero = n;
    m_prof.Lit();
    m_prof.RetrouveAxe();
    RemplitTable();
    Legende();
}

// ---- the axis table and the computation ----

TableCalcul& TGProf::Axe() {
    // SuitDocument always leaves m_axe set, even without a drawing, so the dereference holds.
    SuitDocument();
    return *m_axe;
}

void TGProf::SuitDocument() {
    DocumentWindow* doc = m_document();
    // The table is reused while both the drawing and the profile file are the ones it was made
    // for.
    if (m_axe && doc == m_docAxe && m_prof.Fic == m_ficAxe) return;
    m_docAxe = doc;
    m_ficAxe = m_prof.Fic;
    if (doc)
        connect(doc, &QObject::destroyed, this, &TGProf::DocumentDetruit, Qt::UniqueConnection);
    // Without a drawing there is no axis engine, and the table works on the empty m_sansPoints.
    m_axes = doc ? std::make_unique<AxeMoteur>(doc->Drawing()) : nullptr;
    const gNodes& points = doc && doc->Points() ? *doc->Points() : m_sansPoints;
    auto table = std::make_unique<TableCalcul>(m_prof, points, m_axes.get());
    // The view takes the new table before the move below destroys the old one, so it never refers
    // to a deleted model.
    m_vueAxe->setModel(table.get());
    m_axe = std::move(table);
    // A profile opened with its axis shows the axis's vertices.
    if (m_prof.Axe && m_axes) m_axe->AxeDepuisPolyligne(m_prof.Axe);
}

void TGProf::DocumentDetruit(QObject* document) {
    // This follows the same order as SuitDocument, where the view lets go of the model before the
    // table is destroyed; both branches can apply to one drawing.
    if (document == static_cast<QObject*>(m_docAxe)) {
        m_vueAxe->setModel(nullptr);
        m_axe.reset();
        m_axes.reset();
        m_docAxe = nullptr;
    }
    if (document == static_cast<QObject*>(m_docProfil)) {
        // The profile belonged to the drawing: it is closed with it.
        m_docProfil = nullptr;
        // The profile is emptied and detached from its file and axis, and the table shows the
        // empty profile before the window hides.
        m_prof.Vide();
        m_prof.Fic.clear();
        m_prof.Axe = nullptr;
        m_table.Remplit(m_prof);
        hide();
    }
}

TacheProfil TGProf::Tache(DocumentWindow& doc) {
    TacheProfil tache(m_prof, doc.Drawing());
    // The task gets copies of the settings and of the conductor values last read from the field.
    tache.parametres = m_parametres;
    tache.conducteur = m_conducteur;
    m_formConducteur->Complete(tache.conducteur);  // a row that does not read is told
    if (App().FCorr) {
        // The correspondence kinds are rebuilt on each call and owned by the window; the task
        // keeps only a pointer, so it must be used before the next call to Tache.
        m_genres = std::make_unique<GenresCorrespondance>(*App().FCorr);
        tache.genres = m_genres.get();
    }
    return tache;
}

void TGProf::CalculComplet() {
    DocumentWindow* doc = m_document();
    cProtoOLV* prototype = m_prototype();
    // A computation needs a drawing, a prototype and an open profile; with no profile file the
    // user is asked to choose one, and nothing runs when none is chosen.
    if (!doc || !prototype || (m_prof.Fic.isEmpty() && !m_prof.Choisit(false))) return;
    TacheProfil tache = Tache(*doc);
    tache.Calcule(Axe(), doc->Points() ? *doc->Points() : m_sansPoints, *prototype);
    // The report replaces the report box's text, one entry per line, and the whole drawing is
    // redrawn.
    m_rapport->setPlainText(tache.RapportComplet().join(u'\n'));
    lcWndExeCommand(doc->Window(), LC_CMD_REDRAW_ALL, 0);
}

void TGProf::PlanDeComparaison() {
    DocumentWindow* doc = m_document();
    cProtoOLV* prototype = m_prototype();
    if (!doc || !prototype) return;
    // Unlike the full computation, this first copies the table's edits into the profile.
    LitTable();
    TacheProfil tache = Tache(*doc);
    tache.PlanDeComparaison(Axe(), doc->Points() ? *doc->Points() : m_sansPoints, *prototype);
    m_rapport->setPlainText(tache.RapportComplet().join(u'\n'));
}

void TGProf::SelectAxe() {
    DocumentWindow* doc = m_document();
    if (!doc) return;
    // The window steps aside while the user picks the axis polyline in the drawing.
    hide();
    // The callback runs once the select command ends: the picked entity, when there is one,
    // becomes the axis, and the drawing is redrawn and the window shown again even when nothing
    // was picked.
    doc->Commands().WhenFinished(kCmdSelect, [this, doc](ccCmd& select) {
        if (const lcHandle line = lcPropGetHandle(select.Handle, LC_PROP_CMD_ENT))
            Axe().AxeDepuisPolyligne(line);
        lcWndExeCommand(doc->Window(), LC_CMD_REDRAW_ALL, 0);
        show();
    });
    // When the command does not start, the window comes back at once.
    if (!lcWndExeCommand(doc->Window(), kCmdSelect, kPickLine)) show();
}

void TGProf::EffaceDefinition() {
    Axe().EffaceDefinition();
}

// ---- the profile table ----

void TGProf::CalculDessin() {
    DocumentWindow* doc = m_document();
    // Conductor text that does not read stops the drawing; LitConducteur has already told the
    // user.
    if (!doc || !LitConducteur()) return;
    LitTable();
    if (Tache(*doc).Dessine()) lcWndExeCommand(doc->Window(), LC_CMD_REDRAW_ALL, 0);
}

void TGProf::VoirDessin() {
    DocumentWindow* doc = m_document();
    if (!doc) return;
    const lcHandle drw = doc->Drawing();
    // The first non-model view whose profile number equals this profile's is selected; nothing
    // changes when none matches.
    for (lcHandle v = lcDrwGetFirstObject(drw, LC_OBJ_VIEW); v; v = lcDrwGetNextObject(drw, v))
        if (!lcPropGetBool(v, LC_PROP_VIEW_MODEL) &&
            lcPropGetInt(v, LC_PROP_VIEW_PROFILE) == m_prof.Numero) {
            lcWndSelectView(doc->Window(), v);
            return;
        }
}

void TGProf::Ok() {
    SauveTable();
}

void TGProf::Quitter() {
    const bool leave =
        SaveOrDiscard(QStringLiteral("Enregistrer le profil et le dessin ?"), [this] {
            SauveTable();
            DocumentWindow* doc = m_document();
            return !doc || doc->Save();
        });
    if (leave) hide();
}

void TGProf::Liste() {
    m_prof.Choisit(false);  // opening the chosen profile offers to save this one
}

void TGProf::Sauve() {
    const SaveChoice choice =
        Ui().AskSaveFile(QStringLiteral("Sauvegarde d'un profil"), m_prof.Fic,
                         QStringLiteral("Profil (*.PRL)|*.PRL|Tableur (*.xlsx)|*.xlsx"));
    if (choice.path.isEmpty()) return;
    const QString path = WithExtension(
        choice.path, choice.filter == 2 ? QStringLiteral(".xlsx") : QStringLiteral(".PRL"));
    if (QFileInfo::exists(path) &&
        AskYesNo(QStringLiteral("On remplace le fichier ") + path + QStringLiteral(" ?")) != kYes)
        return;
    // Saving as PRL moves the profile to the new path before writing it.
    if (choice.filter != 2) {
        m_prof.Fic = path;
        SauveTable();
        return;
    }
    TextTable t{QStringLiteral("PROFIL"), {}, {}};
    for (int c = 0; c < TableProfil::kColonnes; ++c)
        t.header << m_table.headerData(c, Qt::Horizontal).toString();
    t.header << QString();
    for (int r = 0; r < m_table.rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < TableProfil::kColonnes; ++c) row << m_table.Texte(r, c);
        t.rows << row;
    }
    const QStringList extra{
        QStringLiteral("Nom:") + m_prof.Nom, QStringLiteral("Proto:") + m_prof.Proto,
        QStringLiteral("Mode:") + (m_ckPart->isChecked() ? QStringLiteral("Partiel") : QString())};
    // The three extras go at the end of the first three rows; a shorter table is padded with rows
    // of kColonnes empty cells, so a one-row table gets two blank rows carrying Proto: and Mode:.
    for (int i = 0; i < extra.size(); ++i) {
        while (t.rows.size() <= i) t.rows << QStringList(TableProfil::kColonnes);
        t.rows[i] << extra.at(i);
    }
    QString error;
    if (!WriteXlsxTable(path, t, &error)) ShowInformation(error);
}

void TGProf::Verif() {
    const QString report = m_table.Verifie();
    ShowInformation(report.isEmpty() ? QStringLiteral("Pas d'anomalies détectées") : report);
}

void TGProf::Recherche() {
    const int from = m_vueTable->currentIndex().isValid() ? m_vueTable->currentIndex().row() : -1;
    const int row = m_table.Cherche(TableProfil::Critere(m_cbCherche->currentIndex()),
                                    m_aeValeur->text(), from);
    if (row < 0) {
        ShowInformation(QStringLiteral("Non trouvé"));
        return;
    }
    const QModelIndex found = m_table.index(row, TableProfil::colNumero);
    m_vueTable->setCurrentIndex(found);
    m_vueTable->scrollTo(found, QAbstractItemView::PositionAtCenter);
}

void TGProf::SupprimeSelection() {
    QList<int> rows;
    // selectedRows lists only rows selected in every column, which the row selection behaviour set
    // in PageGestion provides.
    for (const QModelIndex& i : m_vueTable->selectionModel()->selectedRows()) rows << i.row();
    if (rows.isEmpty()) return;
    if (AskYesNo(QStringLiteral("On supprime la sélection de ") + QString::number(rows.size()) +
                 QStringLiteral(" lignes")) == kYes)
        m_table.Supprime(rows);
}

void TGProf::Imprime() {
    if (m_prof.Count() == 0) {
        ShowInformation(QStringLiteral("Profil vide ! "));
        return;
    }
    QString rows;
    for (const LigneMiseEnPage& line : ::MiseEnPage(m_prof)) {
        rows += QStringLiteral("<tr>");
        // A merged line prints its first cell alone, in bold, across all kColonnesMiseEnPage
        // columns, and other lines print each cell; all text is HTML-escaped because
        // OpenPrintPreview inserts the rows as they are.
        if (line.fusionnee)
            rows += QStringLiteral("<td colspan=%1><b>%2</b></td>")
                        .arg(kColonnesMiseEnPage)
                        .arg(line.cellules.value(0).toHtmlEscaped());
        else
            for (const QString& cell : line.cellules)
                rows += QStringLiteral("<td>") + cell.toHtmlEscaped() + QStringLiteral("</td>");
        rows += QStringLiteral("</tr>");
    }
    OpenPrintPreview(this, QStringLiteral("Visualisation"), QStringLiteral("PROFIL EN LONG "), rows,
                     true);
}

void TGProf::Reduit() {
    constexpr int kHauteurReduite = 132;
    // m_hauteur is zero while the window is whole. Example: a 640-pixel window shrinks to 132 and
    // stores 640, and the next click restores 640 and resets m_hauteur to 0.
    if (m_hauteur == 0) {
        m_hauteur = height();
        m_pages->hide();
        resize(width(), kHauteurReduite);
        m_reduit->setText(QStringLiteral(">>"));
    } else {
        m_pages->show();
        resize(width(), m_hauteur);
        m_hauteur = 0;
        m_reduit->setText(QStringLiteral("<<"));
    }
}

void TGProf::keyPressEvent(QKeyEvent* event) {
    // Delete removes the selected rows only on the Gestion tab; other keys, and Delete on other
    // tabs, go to the base handler.
    if (event->key() == Qt::Key_Delete && m_pages->currentIndex() == 0) {
        SupprimeSelection();
        return;
    }
    QWidget::keyPressEvent(event);
}

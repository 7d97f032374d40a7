// The point window.
#include "gui/PointWindow.h"

#include "app/AppContext.h"
#include "app/UserInterface.h"
#include "drawing/Cvec.h"
#include "drawing/Dossier.h"
#include "gui/PointCodeDelegate.h"
#include "gui/PointPrinting.h"
#include "topo/Ctopo.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Creates a button with its tool tip, places it on the bar and returns it so the caller can
// connect it.
QPushButton* AddButton(QHBoxLayout* bar, const QString& text, const QString& tip) {
    auto* button = new QPushButton(text);
    button->setToolTip(tip);
    bar->addWidget(button);
    return button;
}

// Three decimals, written with the application's locale.
QString Decimal(double value) {
    return App().locale.toString(value, 'f', 3);
}

}  // namespace

// A tool window kept above the others; the widgets created here are parented when they are added
// to the layouts.
PointWindow::PointWindow(cTopo& store, std::function<void()> redraw, std::function<void()> import,
                         QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint),
      m_store(store),
      m_redraw(std::move(redraw)),
      m_import(std::move(import)),
      m_pages(new QTabWidget),
      m_table(new QTableView),
      m_printView(new QTableWidget),
      m_find(new QLineEdit),
      m_status(new QStatusBar) {
    setObjectName(QStringLiteral("PointWindow"));
    resize(760, 420);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(ButtonBar());
    BuildPages();
    layout->addWidget(m_pages);
    layout->addWidget(m_status);
    // The model's status messages go to the status bar, and any change of points runs the redraw
    // callback.
    connect(&m_model, &PointTableModel::status, this,
            [this](const QString& text) { m_status->showMessage(text); });
    connect(&m_model, &PointTableModel::pointsChanged, this, [this] { m_redraw(); });
}

QHBoxLayout* PointWindow::ButtonBar() {
    auto* bar = new QHBoxLayout;
    // Adds a button and connects its click to slot, a member of PointWindow or QWidget, with the
    // window as receiver.
    const auto connectButton = [this, bar](const QString& text, const QString& tip, auto slot) {
        connect(AddButton(bar, text, tip), &QPushButton::clicked, this, slot);
    };
    connectButton(QStringLiteral("Importer"), QStringLiteral("Importe des points"),
                  &PointWindow::Import);
    connectButton(QStringLiteral("Imprimer"), QStringLiteral("Imprimer les points du tableau"),
                  &PointWindow::Print);
    connectButton(QStringLiteral("Supprimer tout"), QStringLiteral("Vide le fichier des points"),
                  &PointWindow::ClearAll);
    bar->addWidget(new QLabel(QStringLiteral("Vers No ")));
    m_find->setToolTip(QStringLiteral("Va au point de ce numéro"));
    bar->addWidget(m_find);
    // textEdited fires only on typing, not on programmatic changes, and each keystroke searches
    // again.
    connect(m_find, &QLineEdit::textEdited, this, &PointWindow::FindNumber);
    connectButton(QStringLiteral("Limites"), QStringLiteral("Étendue des points"),
                  &PointWindow::ShowLimits);
    bar->addStretch();
    connectButton(QStringLiteral("OK"), QStringLiteral("Enregistre le fichier des points"),
                  &PointWindow::Save);
    // "Fermer" only hides the window, so ShowPoints can show the same window again.
    connectButton(QStringLiteral("Fermer"), QStringLiteral("Ferme la fenêtre"), &QWidget::hide);
    return bar;
}

void PointWindow::BuildPages() {
    m_table->setModel(&m_model);
    m_table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_table->setWordWrap(false);
    // Code 1 lists its table in file order, codes 2 and 3 sorted.
    for (int table = 1; table <= 3; ++table)
        m_table->setItemDelegateForColumn(PointTableModel::ColCode1 + table - 1,
                                          new PointCodeDelegate(table, table > 1, this));
    // Row height is the font's line height plus 6 pixels.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    // The window filters the table's keys so that Delete removes a row instead of reaching the
    // view.
    m_table->installEventFilter(this);
    // The selection model exists only once the model is set, so this connection must follow
    // setModel.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &PointWindow::RowLeft);
    m_pages->addTab(m_table, QStringLiteral("Points"));
    m_printView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pages->addTab(m_printView, QStringLiteral("Visu"));
    // The "Visu" page is rebuilt each time it is shown, so it reflects the table at that moment.
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int page) {
        if (m_pages->widget(page) == m_printView) ShowPrintView();
    });
}

void PointWindow::ShowPoints() {
    setWindowTitle(m_store.PointsFile);
    m_model.SetStore(&m_store);
    m_pages->setCurrentWidget(m_table);
    // The first time, in the lower right corner of the main window, off the drawing's middle.
    if (!m_placed && parentWidget()) {
        const QRect frame = parentWidget()->geometry();
        move(frame.bottomRight() - QPoint(width(), height()) - QPoint(20, 40));
        m_table->resizeColumnsToContents();
    }
    m_placed = true;
    show();
    raise();
}

void PointWindow::RowLeft(const QModelIndex& current, const QModelIndex& previous) {
    // Acts only when the current row really changes and the row left is the model's new row.
    if (!previous.isValid() || current.row() == previous.row() || !m_model.IsNewRow(previous.row()))
        return;
    const PointTableModel::Refusal refusal = m_model.CommitNewRow();
    // A negative refusal column means the new row was accepted.
    if (refusal.column < 0) return;
    // Back to the refused row once the view has finished moving away from it.
    const QModelIndex back = m_model.index(previous.row(), refusal.column);
    // The jump back is deferred with a zero timer; setting the index inside this signal would be
    // overridden while the view is still moving away.
    QTimer::singleShot(0, this, [this, back] { m_table->setCurrentIndex(back); });
}

bool PointWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_table && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        // Delete is always consumed by the filter, even when the current row has no point.
        AskRemoveRow(m_table->currentIndex().row());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void PointWindow::AskRemoveRow(int row) {
    // Rows without a point, such as one where PointOf gives null, are ignored without asking.
    if (!m_model.PointOf(row)) return;
    if (AskYesNo(QStringLiteral("On Supprime ce point ?")) == kYes) m_model.RemovePointRow(row);
}

void PointWindow::Import() {
    m_import();
    // The import may change the store, so the table is refilled from it afterwards.
    m_model.Refill();
}

void PointWindow::ClearAll() {
    if (AskYesNo(QStringLiteral("On vide le fichier des points ?")) != kYes) return;
    // The emptied store is saved at once, then the table and the drawing are refreshed.
    m_store.Clear();
    m_store.SavePoints();
    m_model.Refill();
    m_redraw();
}

void PointWindow::FindNumber(const QString& number) {
    // The last row is left out of the search; names must match exactly, and the first match is
    // selected and centred.
    for (int row = 0; row < m_model.rowCount() - 1; ++row) {
        if (m_model.PointOf(row)->Name() != number) continue;
        m_table->selectRow(row);
        m_table->scrollTo(m_model.index(row, 0), QAbstractItemView::PositionAtCenter);
        return;
    }
}

void PointWindow::ShowLimits() {
    // DrawExtent draws the extent rectangle, so the drawing is repainted only when there are
    // points.
    if (!DrawExtent()) {
        ShowInformation(QStringLiteral("Pas de points Topo"));
        return;
    }
    m_redraw();
    // Each line reads like "X mini : 1.000  X Maxi : 2.500", with the decimal sign taken from the
    // locale.
    const auto line = [](const char* axis, double min, double max) {
        return QStringLiteral("%1 mini : %2  %1 Maxi : %3")
            .arg(QLatin1String(axis), Decimal(min), Decimal(max));
    };
    ShowInformation(line("X", m_store.XMin, m_store.XMax) + u'\n' +
                    line("Y", m_store.YMin, m_store.YMax) + u'\n' +
                    line("Z", m_store.ZMin, m_store.ZMax));
}

void PointWindow::Save() {
    m_store.SavePoints();
}

PointPrintList PointWindow::PrintList() const {
    // Without a document an empty Dossier is used, so the number and label are empty.
    const Dossier dossier = m_store.Document ? ReadDossier(m_store.Document->Drawing()) : Dossier{};
    return BuildPointPrintList(m_model, dossier.number, dossier.label, m_store.PointsFile);
}

void PointWindow::ShowPrintView() {
    ShowPrintList(*m_printView, PrintList());
}

void PointWindow::Print() {
    // Whether the user cancelled is not reported.
    PrintPointList(PrintList(), this);
}

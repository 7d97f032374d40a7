// The code window.
#include "gui/CodeWindow.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// The child widgets are created without a parent and become the dialog's children when they are
// added to its layouts.
CodeWindow::CodeWindow(cTopo* store, QWidget* parent)
    : QDialog(parent),
      m_type(new QComboBox),
      m_file(new QLineEdit),
      m_table(new QTableView),
      m_export(new QPushButton(QStringLiteral("Export"))),
      m_ok(new QPushButton(QStringLiteral("OK"))),
      m_status(new QLabel) {
    setObjectName(QStringLiteral("CodeWindow"));
    setWindowTitle(QStringLiteral("Gestion des Codes"));
    resize(600, 500);
    m_model.SetStore(store);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Type de Code")));
    m_type->addItems(CodeWindowModel::TypeChoices());
    // Index -1 leaves no type selected, so no table is chosen until the user picks one.
    m_type->setCurrentIndex(-1);
    top->addWidget(m_type);
    top->addWidget(m_file, 1);
    auto* browse = new QPushButton(QStringLiteral("..."));
    browse->setToolTip(QStringLiteral("Ouvre un fichier de codes"));
    top->addWidget(browse);
    layout->addLayout(top);
    m_table->setModel(&m_model.Grid());
    m_table->horizontalHeader()->setStretchLastSection(true);
    // The filter on the table routes Delete and Insert to the model, as handled in eventFilter.
    m_table->installEventFilter(this);
    layout->addWidget(m_table);
    auto* bottom = new QHBoxLayout;
    auto* cancel = new QPushButton(QStringLiteral("Annuler"));
    m_export->setToolTip(QStringLiteral("Exporte la table"));
    bottom->addWidget(m_status, 1);
    for (QPushButton* b : {m_export, m_ok, cancel}) bottom->addWidget(b);
    layout->addLayout(bottom);

    // activated gives a 0-based index, and the model receives it plus one: the first entry gives
    // type 1.
    connect(m_type, &QComboBox::activated, this, [this](int i) { m_model.ChooseType(i + 1); });
    // editingFinished fires on Return or when focus leaves, so a typed file name is applied only
    // then.
    connect(m_file, &QLineEdit::editingFinished, this,
            [this] { m_model.ChooseFile(m_file->text()); });
    connect(browse, &QPushButton::clicked, &m_model, &CodeWindowModel::BrowseFile);
    connect(m_export, &QPushButton::clicked, &m_model, &CodeWindowModel::Export);
    // The dialog closes only when the model's Ok returns true; otherwise it stays open.
    connect(m_ok, &QPushButton::clicked, this, [this] {
        if (m_model.Ok()) accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(&m_model, &CodeWindowModel::stateChanged, this, &CodeWindow::ShowState);
    connect(&m_model.Grid(), &CodeGrid::statusChanged, m_status, &QLabel::setText);
    // One call up front makes the enabled buttons and the file field match the model before any
    // stateChanged arrives.
    ShowState();
}

// The file field is overwritten on every state change, so text typed but not yet applied is
// replaced by the model's file name.
void CodeWindow::ShowState() {
    const bool enabled = m_model.Enabled();
    m_table->setEnabled(enabled);
    m_export->setEnabled(enabled);
    m_ok->setEnabled(enabled);
    m_file->setText(m_model.FileName());
}

bool CodeWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_table || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // The row is -1 when the table has no current cell.
    const int row = m_table->currentIndex().row();
    // Delete without a current row is not consumed and falls through to default handling.
    if (key == Qt::Key_Delete && row >= 0) {
        m_model.DeleteRow(row);
        return true;
    }
    if (key == Qt::Key_Insert) {
        // Insert adds one row before the current row, or appends when there is none. With 5 rows
        // and no current cell, the new row goes in at 5.
        m_model.Grid().insertRows(row < 0 ? m_model.Grid().rowCount() : row, 1);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

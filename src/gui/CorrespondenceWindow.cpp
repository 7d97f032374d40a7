// The correspondence window.
#include "gui/CorrespondenceWindow.h"

#include "gui/ChoiceDelegate.h"
#include "gui/PrintPreview.h"
#include "symbols/Correspondance.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// m_table is held by reference, so the table must outlive this window. The view is a child of the
// dialog.
CorrespondenceWindow::CorrespondenceWindow(CorrespondenceTable& table, QWidget* parent)
    : QDialog(parent), m_table(table), m_vue(new QTableView(this)) {
    setWindowTitle(QStringLiteral("Correspondance Codes => Symboles"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    m_vue->setModel(&m_table);
    // The delegate passes the column plus one, so column 0 asks EditorChoices for 1. A column with
    // no choices is edited as text.
    m_vue->setItemDelegate(new ChoiceDelegate(
        [this](const QModelIndex& index) { return m_table.EditorChoices(index.column() + 1); },
        m_vue));
    m_vue->verticalHeader()->setDefaultSectionSize(22);
    m_vue->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(m_vue, 1);
    auto* buttons = new QDialogButtonBox(this);
    // Every button gets ActionRole, so the button box never accepts or rejects by itself. Each
    // button's own lambda decides what happens.
    const auto add = [&](const QString& text, auto slot) {
        QPushButton* b = buttons->addButton(text, QDialogButtonBox::ActionRole);
        connect(b, &QPushButton::clicked, this, slot);
    };
    add(QStringLiteral("Vérifier"), [this] { m_table.Verifier(); });
    add(QStringLiteral("Imprimer"), [this] { Imprime(); });
    add(QStringLiteral("Enregistrer"), [this] { m_table.SaveCorrespondence(); });
    // The table's Fermer runs before the dialog is accepted.
    add(QStringLiteral("Fermer"), [this] {
        m_table.Fermer();
        accept();
    });
    add(QStringLiteral("Annuler"), [this] { reject(); });
    layout->addWidget(buttons);
    resize(1100, 600);
}

void CorrespondenceWindow::Imprime() {
    // The header row takes every column's header text, HTML-escaped.
    QString rows = QStringLiteral("<tr>");
    for (int c = 0; c < m_table.columnCount(); ++c)
        rows += QStringLiteral("<th>") +
                m_table.headerData(c, Qt::Horizontal).toString().toHtmlEscaped() +
                QStringLiteral("</th>");
    rows += QStringLiteral("</tr>");
    // The rows that have an Alpha.
    for (const int gridRow : m_table.Imprimer()) {
        // Each printed row holds column 0, then the columns from ColAlpha through ColP inclusive.
        // Every cell is escaped so its text cannot break the HTML.
        rows += QStringLiteral("<tr><td>") + m_table.Cell(gridRow, 0).toHtmlEscaped() +
                QStringLiteral("</td>");
        for (int c = CorrespondenceTable::ColAlpha; c <= CorrespondenceTable::ColP; ++c)
            rows += QStringLiteral("<td>") + m_table.Cell(gridRow, c).toHtmlEscaped() +
                    QStringLiteral("</td>");
        rows += QStringLiteral("</tr>");
    }
    OpenPrintPreview(this, QStringLiteral("Pré visualisation table Correspondance"),
                     QStringLiteral("Correspondance Codes => Symboles"), rows, true);
}

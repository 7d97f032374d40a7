// The prototype window.
#include "gui/PrototypeWindow.h"

#include "gui/EngineView.h"
#include "profile/Cproto.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QTreeView>
#include <QVBoxLayout>

// Every widget is created with the dialog as its parent, so Qt deletes them together. The views
// use models owned by the prototype's description, so the prototype must outlive the window.
PrototypeWindow::PrototypeWindow(cProtoOLV& proto, QWidget* parent)
    : QDialog(parent),
      m_proto(proto),
      m_arbre(new QTreeView(this)),
      m_table(new QTableView(this)),
      m_vue(new EngineView(this)) {
    setWindowTitle(QStringLiteral("ProtoOLV"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* split = new QSplitter(this);
    // The tree and the table show the description's own models directly.
    m_arbre->setModel(&m_proto.Description().Arbre());
    m_arbre->setHeaderHidden(true);
    m_table->setModel(&m_proto.Description().Table());
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(22);
    split->addWidget(m_arbre);
    split->addWidget(m_table);
    split->addWidget(m_vue);
    // Index 2 is the drawing view, so only the drawing grows when the dialog is widened.
    split->setStretchFactor(2, 1);
    layout->addWidget(split, 1);
    // A node of an entry shows the entry's row of the table.
    connect(m_arbre, &QTreeView::clicked, this, [this](const QModelIndex& index) {
        // Nodes without kRoleNumeroEntree give an invalid QVariant and do nothing. A node holding
        // 5 scrolls row 5 of the table to the top.
        const QVariant n = index.data(kRoleNumeroEntree);
        if (n.isValid())
            m_table->scrollTo(m_proto.Description().Table().index(n.toInt(), 0),
                              QAbstractItemView::PositionAtTop);
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* save = new QPushButton(QStringLiteral("Sauve"), this);
    // Saving leaves the dialog open; only "Fermer" closes it.
    connect(save, &QPushButton::clicked, this, [this] { m_proto.Sauve(); });
    buttons->addWidget(save);
    auto* close = new QPushButton(QStringLiteral("Fermer"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    // The prototype drawing is shown once, when the window is built.
    m_vue->Montre(m_proto.Dessin());
    resize(1200, 700);
}

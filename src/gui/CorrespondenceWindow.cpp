// The correspondence window.
#include "gui/CorrespondenceWindow.h"

#include "symbols/Correspondance.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace {

/// Columns with a list of choices are edited with it; the others as text.
class ChoixDelegate : public QStyledItemDelegate {
public:
    ChoixDelegate(const CorrespondenceTable& table, QObject* parent)
        : QStyledItemDelegate(parent), m_table(table) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        const QStringList choices = m_table.EditorChoices(index.column() + 1);
        if (choices.isEmpty()) return QStyledItemDelegate::createEditor(parent, option, index);
        auto* box = new QComboBox(parent);
        box->addItems(choices);
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* box = qobject_cast<QComboBox*>(editor))
            box->setCurrentText(index.data(Qt::EditRole).toString());
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        if (auto* box = qobject_cast<QComboBox*>(editor))
            model->setData(index, box->currentText());
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    const CorrespondenceTable& m_table;
};

}  // namespace

CorrespondenceWindow::CorrespondenceWindow(CorrespondenceTable& table, QWidget* parent)
    : QDialog(parent), m_table(table), m_vue(new QTableView(this)) {
    setWindowTitle(QStringLiteral("Correspondance Codes => Symboles"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    m_vue->setModel(&m_table);
    m_vue->setItemDelegate(new ChoixDelegate(m_table, m_vue));
    m_vue->verticalHeader()->setDefaultSectionSize(22);
    m_vue->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(m_vue, 1);
    auto* buttons = new QDialogButtonBox(this);
    const auto add = [&](const QString& text, auto slot) {
        QPushButton* b = buttons->addButton(text, QDialogButtonBox::ActionRole);
        connect(b, &QPushButton::clicked, this, slot);
    };
    add(QStringLiteral("Vérifier"), [this] { m_table.Verifier(); });
    add(QStringLiteral("Enregistrer"), [this] { m_table.SaveCorrespondence(); });
    add(QStringLiteral("Fermer"), [this] {
        m_table.Fermer();
        accept();
    });
    add(QStringLiteral("Annuler"), [this] { reject(); });
    layout->addWidget(buttons);
    resize(1100, 600);
}

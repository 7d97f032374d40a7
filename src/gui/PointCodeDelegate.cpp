// The editor of the code columns of the point table.
#include "gui/PointCodeDelegate.h"

#include "topo/CodeWindowModel.h"
#include "topo/PointEdit.h"

#include <QComboBox>

// table is the code table (1 to 3) that setEditorData asks CodeWindowModel::CodeChoices for, and
// sorted decides whether that list is sorted before it is shown.
PointCodeDelegate::PointCodeDelegate(int table, bool sorted, QObject* parent)
    : QStyledItemDelegate(parent), m_table(table), m_sorted(sorted) {}

QWidget* PointCodeDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                         const QModelIndex&) const {
    auto* editor = new QComboBox(parent);
    // The box is editable, so a code that is not in the table can still be typed.
    editor->setEditable(true);
    editor->setObjectName(QStringLiteral("CodeChoices"));
    return editor;
}

void PointCodeDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* box = static_cast<QComboBox*>(editor);
    const QString current = index.data(Qt::EditRole).toString();
    CodeChoiceList choices = CodeWindowModel::CodeChoices(m_table, current);
    // The selected entry's text is read before sorting, because sorting moves entries; value()
    // gives an empty string when choices.selected is not a valid position.
    const QString selected = choices.items.value(choices.selected);
    if (m_sorted) choices.items.sort();
    box->clear();
    box->addItems(choices.items);
    // The entry is found again by its text in the possibly sorted list; indexOf gives -1 when it
    // is absent, which leaves no entry chosen.
    box->setCurrentIndex(choices.items.indexOf(selected));
    // With no matching entry, the cell's own text is put back in the edit field so it is not lost.
    if (selected.isEmpty()) box->setEditText(current);
}

void PointCodeDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                     const QModelIndex& index) const {
    model->setData(index, CodeOfChoice(static_cast<QComboBox*>(editor)->currentText()));
}

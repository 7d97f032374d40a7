// Cells edited by choosing in a list: the list of a cell comes from a function; a cell
// without list is edited as text.
#pragma once

#include <QStyledItemDelegate>
#include <functional>

class ChoiceDelegate : public QStyledItemDelegate {
public:
    using Choices = std::function<QStringList(const QModelIndex&)>;
    ChoiceDelegate(Choices choices, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

private:
    Choices m_choices;
};

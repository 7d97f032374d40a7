// The point dialog.
#include "gui/PointDialog.h"

#include "app/Tools.h"
#include "app/UserInterface.h"
#include "topo/CodeWindowModel.h"
#include "topo/Ctopo.h"
#include "topo/PointEdit.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

/// The dialog's fields, built in form order.
struct PointForm {
    QLineEdit* number;
    QLineEdit* coordinates[3];
    QComboBox* codes[3];
    QLineEdit* comment;

    // Rows are added in the order No, X, Y, Z, Code1 to Code3, Comment, and addRow reparents each
    // widget to the dialog, which then owns it.
    explicit PointForm(QFormLayout& form, const PointFields& fields) {
        number = new QLineEdit(fields.number);
        number->setObjectName(QStringLiteral("No"));
        form.addRow(QStringLiteral("No "), number);
        const double values[3] = {fields.x, fields.y, fields.z};
        const char* const labels[3] = {"X ", "Y ", "Z "};
        for (int i = 0; i < 3; ++i) {
            coordinates[i] = new QLineEdit(FormatNumber(3, true, values[i]));
            // Object names are the labels without their trailing blank: "X", "Y", "Z".
            coordinates[i]->setObjectName(QString::fromLatin1(labels[i]).trimmed());
            form.addRow(QString::fromLatin1(labels[i]), coordinates[i]);
        }
        for (int i = 0; i < 3; ++i) {
            codes[i] = new QComboBox;
            codes[i]->setEditable(true);
            codes[i]->setObjectName(QStringLiteral("Code%1").arg(i + 1));
            QStringList items;
            CodeWindowModel::FillCodeList(i + 1, items);
            codes[i]->addItems(items);
            // The edit text is set after the items, so the point's own code shows even when it is
            // not one of the listed entries.
            codes[i]->setEditText(fields.codes[i]);
            form.addRow(QStringLiteral("Code%1 ").arg(i + 1), codes[i]);
        }
        comment = new QLineEdit(fields.comment);
        comment->setObjectName(QStringLiteral("Comment"));
        form.addRow(QStringLiteral("Comment "), comment);
    }

    // Fields reads the widgets as they stand; currentText makes typed codes count as well as
    // chosen ones.
    PointFields Fields() const {
        PointFields fields;
        fields.number = number->text();
        fields.x = TextToFloat(coordinates[0]->text(), 0);
        fields.y = TextToFloat(coordinates[1]->text(), 0);
        fields.z = TextToFloat(coordinates[2]->text(), 0);
        for (int i = 0; i < 3; ++i) fields.codes[i] = codes[i]->currentText();
        fields.comment = comment->text();
        return fields;
    }
};

}  // namespace

bool PointDialog(cTopo& store, gPoint* point, const QString& title, int mode, QWidget* parent) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("PointDialog"));
    dialog.setWindowTitle(title);
    auto* form = new QFormLayout(&dialog);
    // Without a point the fields start from a default PointFields, and an empty number is then
    // replaced by ProposedNumber.
    const PointFields initial = point ? FieldsOfPoint(store, *point) : PointFields{};
    PointForm fields(*form, initial);
    if (fields.number->text().isEmpty()) fields.number->setText(ProposedNumber(store));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    form->addRow(buttons);
    bool changed = false;
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        // The number is trimmed in the field itself, so after a refusal the user sees the text
        // that was checked.
        fields.number->setText(TrimBlanks(fields.number->text()));
        const QString refusal =
            ApplyPointFields(store, mode == kEditPoint ? point : nullptr, fields.Fields());
        // A non-empty refusal is shown and the dialog stays open for correction; only an empty
        // refusal closes it as a change.
        if (!refusal.isEmpty()) return ShowInformation(refusal);
        changed = true;
        dialog.accept();
    });
    // Deletion is offered only when an existing point is being edited.
    if (mode == kEditPoint && point) {
        QPushButton* remove =
            buttons->addButton(QStringLiteral("Supprimer"), QDialogButtonBox::DestructiveRole);
        QObject::connect(remove, &QPushButton::clicked, &dialog, [&] {
            // After Remove the point must not be touched again; the dialog closes at once as a
            // change.
            store.Remove(point);
            changed = true;
            dialog.accept();
        });
    }
    dialog.exec();
    // The store is marked modified once, after the dialog closes, and only if OK succeeded or the
    // point was removed; Cancel leaves it untouched.
    if (changed) store.MarkModified();
    return changed;
}

// The snap menu and the snap settings dialog.
#include "platform/cadengine/window/SnapChoice.h"

#include "platform/cadengine/window/Shape.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

namespace lcw {

std::span<const SnapMode> SnapModes() {
    static const SnapMode kModes[] = {
        {"Noeud", 1101, SnapNode},
        {"Extrémité", 1102, SnapEnd},
        {"Milieu", 1103, SnapMiddle},
        {"Centre", 1104, SnapCentre},
        {"Proche", 1106, SnapNearest},
        {"Intersection", 1107, SnapIntersection},
        {"Perpendiculaire", 1108, SnapPerpendicular},
        {"Tangent", 1109, SnapTangent},
        {"Quadrant", 1105, SnapQuadrant},
        {"Insertion", 1110, SnapInsertion},
    };
    return kModes;
}

int SnapBitOf(int command) {
    for (const SnapMode& m : SnapModes())
        if (m.command == command) return m.bit;
    return 0;
}

int ChooseSnap(QWidget* parent, QPoint global) {
    QMenu menu(parent);
    for (const SnapMode& m : SnapModes())
        menu.addAction(QString::fromUtf8(m.caption))->setData(m.bit);
    const QAction* chosen = menu.exec(global);
    return chosen ? chosen->data().toInt() : 0;
}

bool EditSnapSettings(QWidget* parent, lcHandle view) {
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Accrochages"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* enabled = new QCheckBox(QStringLiteral("Active les accrochages"), &dialog);
    enabled->setChecked(lcPropGetBool(view, LC_PROP_VIEW_OSNAP));
    layout->addWidget(enabled);
    const int mask = lcPropGetInt(view, LC_PROP_VIEW_OSNAPMASK);
    std::vector<std::pair<QCheckBox*, int>> boxes;
    for (const SnapMode& m : SnapModes()) {
        auto* box = new QCheckBox(QString::fromUtf8(m.caption), &dialog);
        box->setChecked(mask & m.bit);
        layout->addWidget(box);
        boxes.emplace_back(box, m.bit);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return false;
    int chosen = 0;
    for (const auto& [box, bit] : boxes)
        if (box->isChecked()) chosen |= bit;
    lcPropPutBool(view, LC_PROP_VIEW_OSNAP, enabled->isChecked());
    lcPropPutInt(view, LC_PROP_VIEW_OSNAPMASK, chosen);
    return true;
}

}  // namespace lcw

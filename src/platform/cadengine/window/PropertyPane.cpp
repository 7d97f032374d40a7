// The property pane's form: filled from the selection, written back on each edit.
#include "platform/cadengine/window/PropertyPane.h"

#include "platform/cadengine/window/DrawingWindow.h"
#include "platform/cadengine/window/GeometryFields.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace lcw {

namespace {

const QString kVaries = QStringLiteral("*DIVERS*");

/// The common text of a property over the entities, kVaries when they differ.
QString Common(const std::vector<lcHandle>& ents, const std::function<QString(lcHandle)>& f) {
    if (ents.empty()) return {};
    const QString first = f(ents.front());
    for (lcHandle e : ents)
        if (f(e) != first) return kVaries;
    return first;
}

QString ObjectName(lcHandle e, int prop) {
    return lcPropGetStr(lcPropGetHandle(e, prop), LC_PROP_OBJ_NAME);
}

void FillNames(QComboBox* box, lcHandle drawing, int kind, const QString& current) {
    box->clear();
    for (lcHandle o = lcDrwGetFirstObject(drawing, kind); o; o = lcDrwGetNextObject(drawing, o))
        box->addItem(lcPropGetStr(o, LC_PROP_OBJ_NAME));
    if (box->findText(current) < 0) box->addItem(current);
    box->setCurrentText(current);
}

}  // namespace

PropertyPane::PropertyPane(QWidget* parent)
    : QWidget(parent),
      lc::HostObject(lc::Kind::Cmdwin),
      m_count(new QLabel(this)),
      m_layer(new QComboBox(this)),
      m_colour(new QLineEdit(this)),
      m_ltype(new QComboBox(this)),
      m_weight(new QLineEdit(this)) {
    m_count->setObjectName(QStringLiteral("selection"));
    m_layer->setObjectName(QStringLiteral("calque"));
    m_colour->setObjectName(QStringLiteral("couleur"));
    m_ltype->setObjectName(QStringLiteral("typeLigne"));
    m_weight->setObjectName(QStringLiteral("epaisseur"));
    auto* form = m_form = new QFormLayout(this);
    form->addRow(QStringLiteral("Sélection"), m_count);
    form->addRow(QStringLiteral("Calque"), m_layer);
    form->addRow(QStringLiteral("Couleur"), m_colour);
    form->addRow(QStringLiteral("Type de ligne"), m_ltype);
    form->addRow(QStringLiteral("Épaisseur"), m_weight);
    connect(m_layer, &QComboBox::textActivated, this,
            [this](const QString& t) { apply(LC_PROP_ENT_LAYER, t); });
    connect(m_ltype, &QComboBox::textActivated, this,
            [this](const QString& t) { apply(LC_PROP_ENT_LINETYPE, t); });
    connect(m_colour, &QLineEdit::editingFinished, this,
            [this] { apply(LC_PROP_ENT_COLOR, m_colour->text()); });
    connect(m_weight, &QLineEdit::editingFinished, this,
            [this] { apply(LC_PROP_ENT_LWEIGHT, m_weight->text()); });
    refresh();
}

PropertyPane* PropertyPane::of(lcHandle hPropwin) {
    return lc::HostOf<PropertyPane>(hPropwin, lc::Kind::Cmdwin);
}

void PropertyPane::setWindow(DrawingWindow* window) {
    m_window = window;
    refresh();
}

std::vector<lcHandle> PropertyPane::selection() const {
    std::vector<lcHandle> out;
    const lcHandle b = m_window ? m_window->block() : nullptr;
    for (lcHandle e = lcBlockGetFirstSel(b); e; e = lcBlockGetNextSel(b, e)) out.push_back(e);
    return out;
}

void PropertyPane::refresh() {
    m_filling = true;
    const std::vector<lcHandle> sel = selection();
    const lcHandle drw = m_window ? m_window->drawing() : nullptr;
    m_count->setText(QString::number(sel.size()));
    FillNames(m_layer, drw, LC_OBJ_LAYER,
              Common(sel, [](lcHandle e) { return ObjectName(e, LC_PROP_ENT_LAYER); }));
    FillNames(m_ltype, drw, LC_OBJ_LINETYPE,
              Common(sel, [](lcHandle e) { return ObjectName(e, LC_PROP_ENT_LINETYPE); }));
    m_colour->setText(Common(sel, [](lcHandle e) { return lcPropGetStr(e, LC_PROP_ENT_COLOR); }));
    m_weight->setText(Common(
        sel, [](lcHandle e) { return QString::number(lcPropGetInt(e, LC_PROP_ENT_LWEIGHT)); }));
    showGeometry(sel.size() == 1 ? sel.front() : nullptr);
    setEnabled(!sel.empty());
    m_filling = false;
}

void PropertyPane::showGeometry(lcHandle entity) {
    const int type = entity ? lcPropGetInt(entity, LC_PROP_ENT_TYPE) : 0;
    const std::span<const GeometryField> fields = GeometryFieldsOf(type);
    m_entity = entity;
    if (type != m_geometryType) {
        for (QLineEdit* edit : m_geometry) m_form->removeRow(edit);
        m_geometry.clear();
        m_geometryType = type;
        for (const GeometryField& f : fields) {
            auto* edit = new QLineEdit(this);
            edit->setObjectName(QStringLiteral("geometrie%1").arg(f.prop));
            m_form->addRow(QString::fromUtf8(f.caption), edit);
            connect(edit, &QLineEdit::editingFinished, this, [this, edit] { applyGeometry(edit); });
            m_geometry.push_back(edit);
        }
    }
    for (std::size_t i = 0; i < m_geometry.size(); ++i) {
        m_geometry[i]->setText(ShowField(entity, fields[i]));
        m_geometry[i]->setModified(false);
    }
}

void PropertyPane::applyGeometry(QLineEdit* edit) {
    const auto row = std::find(m_geometry.begin(), m_geometry.end(), edit);
    if (m_filling || !m_window || !m_entity || row == m_geometry.end() || !edit->isModified())
        return;
    const GeometryField& field =
        GeometryFieldsOf(m_geometryType)[std::size_t(row - m_geometry.begin())];
    const lcHandle drw = m_window->drawing();
    lcDrwUndoMark(drw);
    const bool ok = PutField(m_entity, field, edit->text());
    if (ok) lcEntUpdate(m_entity);
    lcDrwUndoMark(drw);
    if (!ok) m_window->echo(QStringLiteral("Valeur non valide : %1").arg(edit->text()));
    m_window->update();
    refresh();
}

void PropertyPane::apply(int prop, const QString& text) {
    const std::vector<lcHandle> sel = selection();
    if (m_filling || sel.empty() || text == kVaries || !m_window) return;
    const lcHandle drw = m_window->drawing();
    const int kind = prop == LC_PROP_ENT_LAYER ? LC_OBJ_LAYER : LC_OBJ_LINETYPE;
    lcDrwUndoMark(drw);
    for (lcHandle e : sel) {
        if (prop == LC_PROP_ENT_COLOR)
            lcPropPutStr(e, prop, text);
        else if (prop == LC_PROP_ENT_LWEIGHT)
            lcPropPutInt(e, prop, text.toInt());
        else
            lcPropPutHandle(e, prop, lcDrwGetObjectByName(drw, kind, text));
    }
    lcDrwUndoMark(drw);
    m_window->update();
    refresh();
}

}  // namespace lcw

// The correction pages of the import window.
#include "gui/ImportCorrectionPages.h"

#include "app/AppContext.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {

// The view gets no parent here. It becomes a child of the page once the grid adds it.
QTableView* ControlTable(ControlPointTable& model) {
    auto* view = new QTableView;
    view->setModel(&model);
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    return view;
}

/// A label that shows one of the table's mean labels each time the table changes.
QLabel* MeanLabel(ControlPointTable& model, int index, const QString& first) {
    auto* label = new QLabel(first);
    // The lambda keeps a reference to the model, so the model must outlive the label. value(index,
    // first) falls back to the first title while the list has no label at that index.
    const auto show = [&model, label, index, first] {
        label->setText(model.MeanLabels().value(index, first));
    };
    // Both a model reset and any change of cell data refresh the text.
    QObject::connect(&model, &QAbstractItemModel::modelReset, label, show);
    QObject::connect(&model, &QAbstractItemModel::dataChanged, label, show);
    return label;
}

QPushButton* Button(const QString& text, QObject* context, std::function<void()> run) {
    auto* button = new QPushButton(text);
    // The connection is bound to context, so it is dropped when context is destroyed.
    QObject::connect(button, &QPushButton::clicked, context, std::move(run));
    return button;
}

/// A page's grid: the control table, then a row that ends with "RAZ" and "OK".
QGridLayout* ControlPage(QWidget* page, ControlPointTable& model, std::function<void()> apply) {
    // The table spans the five columns of row 0. RAZ and OK sit in columns 3 and 4 of row 1,
    // leaving columns 0 to 2 of row 1, and any further rows, to the caller.
    auto* grid = new QGridLayout(page);
    grid->addWidget(ControlTable(model), 0, 0, 1, 5);
    grid->addWidget(Button(QStringLiteral("RAZ"), page, [&model] { model.Reset(); }), 1, 3);
    grid->addWidget(Button(QStringLiteral("OK"), page, std::move(apply)), 1, 4);
    return grid;
}

}  // namespace

ImportCorrectionPages::ImportCorrectionPages(ImportTable& table, QWidget* parent)
    : QTabWidget(parent), m_table(table), m_zShift(table), m_translation(table) {
    setObjectName(QStringLiteral("Corrections"));
    addTab(ZShiftPage(), QStringLiteral("Décalage Z"));
    addTab(TranslationPage(), QStringLiteral("Translation XY"));
    addTab(SystemsPage(), QStringLiteral("Sys. Coord."));
}

QWidget* ImportCorrectionPages::ZShiftPage() {
    auto* page = new QWidget;
    QGridLayout* grid = ControlPage(page, m_zShift, [this] { m_zShift.Apply(); });
    auto* validated = new QLineEdit;
    validated->setObjectName(QStringLiteral("ZValide"));
    // Each keystroke passes the field's text to the table as the validated Z shift.
    connect(validated, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_zShift.SetValidated(text); });
    grid->addWidget(MeanLabel(m_zShift, 0, QStringLiteral("Moyenne")), 1, 0);
    grid->addWidget(Button(QStringLiteral("==>"), this,
                           [this, validated] {
                               // "==>" makes the mean the validated value, then copies the table's
                               // validated text into the field. setText does not emit textEdited,
                               // so SetValidated is not called back.
                               m_zShift.TakeMean();
                               validated->setText(m_zShift.Validated());
                           }),
                    1, 1);
    grid->addWidget(validated, 1, 2);
    return page;
}

QWidget* ImportCorrectionPages::TranslationPage() {
    auto* page = new QWidget;
    QGridLayout* grid = ControlPage(page, m_translation, [this] { m_translation.Apply(); });
    // Field 0 is DX and field 1 is DY. Each edit of either field sends both texts together, so the
    // table always receives the pair.
    QLineEdit* fields[2] = {new QLineEdit, new QLineEdit};
    fields[0]->setObjectName(QStringLiteral("DxValide"));
    fields[1]->setObjectName(QStringLiteral("DyValide"));
    for (QLineEdit* field : fields)
        connect(field, &QLineEdit::textEdited, this, [this, fields] {
            m_translation.SetValidated(fields[0]->text(), fields[1]->text());
        });
    const char* const titles[2] = {"Moyenne X", "Moyenne Y"};
    // i = 0 builds grid row 1 for X and i = 1 builds row 2 for Y. Each row has mean label i, a
    // "==>" button that takes that axis's mean, and field i.
    for (int i = 0; i < 2; ++i) {
        grid->addWidget(MeanLabel(m_translation, i, QString::fromLatin1(titles[i])), i + 1, 0);
        grid->addWidget(Button(QStringLiteral("==>"), this,
                               [this, i, field = fields[i]] {
                                   i == 0 ? m_translation.TakeMeanX() : m_translation.TakeMeanY();
                                   field->setText(i == 0 ? m_translation.ValidatedX()
                                                         : m_translation.ValidatedY());
                               }),
                        i + 1, 1);
        grid->addWidget(fields[i], i + 1, 2);
    }
    return page;
}

QWidget* ImportCorrectionPages::SystemsPage() {
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    m_source = new QComboBox;
    m_destination = new QComboBox;
    // The systems are read from "france.txt" in the program folder. The same list fills both
    // boxes, in the same order.
    m_conversion.LoadSystemFile(App().workspace.programFolder + QStringLiteral("france.txt"));
    QList<GeoConversion::SystemEntry> systems;
    m_conversion.ListSystems(systems);
    for (const GeoConversion::SystemEntry& entry : systems) {
        m_source->addItem(entry.text);
        m_destination->addItem(entry.text);
    }
    form->addRow(QStringLiteral("Système origine "), m_source);
    form->addRow(QStringLiteral("Système destination "), m_destination);
    // OK converts the whole import table from the origin system to the destination system, both
    // passed by the text shown in their boxes.
    form->addRow(Button(QStringLiteral("OK"), this, [this] {
        ConvertImportTable(m_table, m_conversion, m_source->currentText(),
                           m_destination->currentText());
    }));
    return page;
}

void ImportCorrectionPages::AddFromImport(int row) {
    // Only the Z page (index 0) and the translation page (index 1) take control points. On the
    // systems page a double click does nothing.
    if (currentIndex() == 0) m_zShift.AddFromImport(row);
    if (currentIndex() == 1) m_translation.AddFromImport(row);
}

// The small dialogs of the tool panel.
#include "gui/SmallDialogs.h"

#include "app/Tools.h"
#include "app/UserInterface.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// This is passed to TextToFloat as the value for text that fails to parse; accept treats it as
// "not a number".
constexpr double kNotANumber = 9e99;

/// Title and text above a body, with OK and Cancel under it.
QVBoxLayout* Frame(QDialog& dialog, const QString& title, const QString& text) {
    // The text label goes in first. Callers then add their body and finally AddButtons, and that
    // order sets the layout from top to bottom.
    dialog.setWindowTitle(title);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(text, &dialog));
    return layout;
}

void AddButtons(QDialog& dialog, QVBoxLayout* layout) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
}

}  // namespace

NumberDialog::NumberDialog(const QString& title, const QString& text, int decimals, double initial,
                           QWidget* parent)
    : QDialog(parent),
      m_field(new QLineEdit(FormatNumber(decimals, false, initial), this)),
      m_value(initial) {
    QVBoxLayout* layout = Frame(*this, title, text);
    layout->addWidget(m_field);
    AddButtons(*this, layout);
    // The whole text is selected, so typing replaces the initial value.
    m_field->selectAll();
    m_field->setFocus();
}

void NumberDialog::accept() {
    const double value = TextToFloat(m_field->text(), kNotANumber);
    // An unreadable entry keeps the dialog open and gives focus back to the field.
    if (value == kNotANumber) {
        ShowInformation(QStringLiteral("Entrez une valeur numérique !"));
        m_field->setFocus();
        return;
    }
    m_value = value;
    QDialog::accept();
}

int AskNumber(const QString& title, const QString& text, int decimals, double& result,
              double initial, QWidget* parent) {
    NumberDialog dialog(title, text, decimals, initial, parent);
    // On cancel, result is left untouched.
    if (dialog.exec() != QDialog::Accepted) return 2;
    result = dialog.Value();
    return 1;
}

int AskCustom(QWidget* panel, const QString& title, const QString& text, QWidget* parent) {
    // Adding the panel to the dialog's layout reparents it. The old parent is kept so the panel
    // can go back before the dialog is destroyed with it.
    QWidget* home = panel->parentWidget();
    QDialog dialog(parent);
    QVBoxLayout* layout = Frame(dialog, title, text);
    layout->addWidget(panel);
    panel->show();
    AddButtons(dialog, layout);
    const int result = dialog.exec();
    // The panel is hidden before it is reparented, so it does not appear inside its old parent.
    panel->hide();
    panel->setParent(home);
    return result;
}

std::optional<double> ToolPanelUserInterface::AskNumber(const QString& title, const QString& prompt,
                                                        double value, int decimals) {
    double result = value;
    // The dialog's parent is the active window. Any result other than 1 gives nullopt.
    if (::AskNumber(title, prompt, decimals, result, value, QApplication::activeWindow()) != 1)
        return std::nullopt;
    return result;
}

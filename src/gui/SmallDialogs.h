// The small dialogs of the tool panel: a number with its check, and any panel shown with OK
// and Cancel.
#pragma once

#include "gui/QtUserInterface.h"

#include <QDialog>

class QLineEdit;

/// The number dialog: the title and text above one field holding the initial value written
/// with the given number of decimals. OK is refused, with "Entrez une valeur numérique !",
/// while the text is not a number.
class NumberDialog : public QDialog {
    Q_OBJECT
public:
    NumberDialog(const QString& title, const QString& text, int decimals, double initial,
                 QWidget* parent = nullptr);
    QLineEdit* Field() const { return m_field; }
    double Value() const { return m_value; }
    void accept() override;

private:
    QLineEdit* m_field;
    double m_value;
};

/// Asks for a number: 1 with result set when confirmed, 2 when cancelled.
int AskNumber(const QString& title, const QString& text, int decimals, double& result,
              double initial, QWidget* parent = nullptr);

/// Shows the panel under the title and text with OK and Cancel; the panel goes back to its
/// own parent afterwards. The dialog's result.
int AskCustom(QWidget* panel, const QString& title, const QString& text, QWidget* parent = nullptr);

/// The application's user interface, whose number questions use the number dialog (numbers
/// read with "." whatever the regional settings).
class ToolPanelUserInterface : public QtUserInterface {
public:
    using QtUserInterface::QtUserInterface;
    std::optional<double> AskNumber(const QString& title, const QString& prompt, double value,
                                    int decimals) override;
};

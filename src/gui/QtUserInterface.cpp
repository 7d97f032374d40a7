// Qt implementation of the user-interface service.
#include "gui/QtUserInterface.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

QString QtFileFilter(const QString& filter) {
    // A filter that is already in Qt form, or that has no "|", is returned unchanged.
    if (filter.contains(QStringLiteral(";;")) || !filter.contains(u'|')) return filter;
    // "Texte|*.txt" splits into "Texte" and "*.txt" and gives "Texte (*.txt)". "Profils TARVENIS
    // (*.0*)|*.0*" keeps its label, since the label already holds "(".
    const QStringList parts = filter.split(u'|');
    QStringList out;
    // The parts are read as label/pattern pairs. A trailing label with no pattern fails i + 1 <
    // size and is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& label = parts[i];
        out << (label.contains(u'(') ? label : label + QStringLiteral(" (") + parts[i + 1] + u')');
    }
    return out.join(QStringLiteral(";;"));
}

void QtUserInterface::setStatusSink(std::function<void(const QString&)> status,
                                    std::function<void(int, int)> progress) {
    m_status = std::move(status);
    m_progress = std::move(progress);
}

void QtUserInterface::ShowInformation(const QString& text) {
    QMessageBox::information(m_parent, QApplication::applicationName(), text);
}

int QtUserInterface::AskYesNo(const QString& text) {
    const auto answer = QMessageBox::question(m_parent, QApplication::applicationName(), text,
                                              QMessageBox::Yes | QMessageBox::No);
    // Any answer other than Yes, including closing the box, counts as kNo.
    return answer == QMessageBox::Yes ? kYes : kNo;
}

SaveAnswer QtUserInterface::AskSaveChanges(const QString& text) {
    QMessageBox box(QMessageBox::Warning, QApplication::applicationName(), text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, m_parent);
    box.setObjectName(QStringLiteral("EnregistrerModifications"));
    box.button(QMessageBox::Save)->setText(QStringLiteral("Enregistrer"));
    box.button(QMessageBox::Discard)->setText(QStringLiteral("Ne pas enregistrer"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Annuler"));
    // Enter saves and Escape cancels.
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Save:
            return SaveAnswer::Save;
        case QMessageBox::Discard:
            return SaveAnswer::Discard;
        // Closing the box, or any other result, is treated as Cancel.
        default:
            return SaveAnswer::Cancel;
    }
}

int QtUserInterface::AskChoice(const QString& title, const QString& text,
                               const QStringList& choices, int defaultChoice) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, m_parent);
    QList<QAbstractButton*> buttons;
    // The buttons are added in the order of choices, so a button's position in the list is its
    // choice index.
    for (const QString& choice : choices) buttons << box.addButton(choice, QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    // A default outside the range of choices is ignored.
    if (defaultChoice >= 0 && defaultChoice < buttons.size())
        box.setDefaultButton(qobject_cast<QPushButton*>(buttons[defaultChoice]));
    box.exec();
    // Cancel, or closing the box, leaves a clicked button that is not in the list, so indexOf
    // gives -1. Otherwise the result is the index of the chosen button.
    return int(buttons.indexOf(box.clickedButton()));
}

QString QtUserInterface::AskOpenFile(const QString& title, const QString& folder,
                                     const QString& filter) {
    return QFileDialog::getOpenFileName(m_parent, title, folder, QtFileFilter(filter));
}

SaveChoice QtUserInterface::AskSaveFile(const QString& title, const QString& path,
                                        const QString& filter) {
    const QString filters = QtFileFilter(filter);
    QString selected;
    const QString chosen = QFileDialog::getSaveFileName(m_parent, title, path, filters, &selected);
    // The filter index is 1-based: the second filter gives 2. When the selected filter is not
    // found, indexOf's -1 becomes 0.
    return {chosen, int(filters.split(QStringLiteral(";;")).indexOf(selected)) + 1};
}

std::optional<double> QtUserInterface::AskNumber(const QString& title, const QString& prompt,
                                                 double value, int decimals) {
    bool ok = false;
    // The accepted range is fixed at ±1e12, whatever the caller's value.
    const double v =
        QInputDialog::getDouble(m_parent, title, prompt, value, -1e12, 1e12, decimals, &ok);
    // A cancelled dialog gives nullopt, even though v still holds a number.
    return ok ? std::optional<double>(v) : std::nullopt;
}

std::optional<QString> QtUserInterface::AskText(const QString& title, const QString& prompt,
                                                const QString& value) {
    bool ok = false;
    const QString v = QInputDialog::getText(m_parent, title, prompt, QLineEdit::Normal, value, &ok);
    return ok ? std::optional<QString>(v) : std::nullopt;
}

std::optional<QStringList> QtUserInterface::AskFields(const QString& title,
                                                      const QString& instruction,
                                                      const QStringList& labels,
                                                      const QStringList& values) {
    QDialog dialog(m_parent);
    dialog.setWindowTitle(title);
    auto* form = new QFormLayout(&dialog);
    form->addRow(new QLabel(instruction));
    QList<QLineEdit*> edits;
    for (qsizetype i = 0; i < labels.size(); ++i) {
        // values.value(i) gives an empty string when values is shorter than labels. Extra values
        // are ignored.
        edits << new QLineEdit(values.value(i));
        form->addRow(labels[i], edits.last());
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    // Cancelling returns nullopt. Otherwise the texts come back in the same order as labels.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    QStringList out;
    for (const QLineEdit* edit : edits) out << edit->text();
    return out;
}

void QtUserInterface::SetStatus(const QString& text) {
    if (m_status) m_status(text);
    // Processing events lets the new text paint during long work, while user input stays queued.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtUserInterface::SetProgress(int position, int maximum) {
    // Unlike SetStatus, no events are processed here, so the bar repaints only when the caller
    // yields.
    if (m_progress) m_progress(position, maximum);
}

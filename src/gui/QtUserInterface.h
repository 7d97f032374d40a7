// The application's user interface: Qt message boxes, dialogs and a status/progress sink.
#pragma once

#include "app/UserInterface.h"

#include <functional>

class QWidget;

class QtUserInterface : public UserInterface {
public:
    /// parent: the window that owns the dialogs (may be null before the main window exists).
    explicit QtUserInterface(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }
    /// Where status texts and progress go (the main window's status bar).
    void setStatusSink(std::function<void(const QString&)> status,
                       std::function<void(int, int)> progress);

    void ShowInformation(const QString& text) override;
    int AskYesNo(const QString& text) override;
    SaveAnswer AskSaveChanges(const QString& text) override;
    int AskChoice(const QString& title, const QString& text, const QStringList& choices,
                  int defaultChoice) override;
    QString AskOpenFile(const QString& title, const QString& folder,
                        const QString& filter) override;
    SaveChoice AskSaveFile(const QString& title, const QString& path,
                           const QString& filter) override;
    std::optional<double> AskNumber(const QString& title, const QString& prompt, double value,
                                    int decimals) override;
    std::optional<QStringList> AskFields(const QString& title, const QString& instruction,
                                         const QStringList& labels,
                                         const QStringList& values) override;
    std::optional<QString> AskText(const QString& title, const QString& prompt,
                                   const QString& value) override;
    void SetStatus(const QString& text) override;
    void SetProgress(int position, int maximum) override;

private:
    QWidget* m_parent;
    std::function<void(const QString&)> m_status;
    std::function<void(int, int)> m_progress;
};

/// Turns a "Label (*.x)|*.x|..." filter into Qt's "Label (*.x);;..." form.
QString QtFileFilter(const QString& filter);

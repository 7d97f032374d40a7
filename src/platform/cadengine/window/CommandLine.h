// The command-line pane: the history of prompts and answers, the current prompt and the
// input line whose text goes to the running command of the linked drawing window.
#pragma once

#include "platform/cadengine/HostObject.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace lcw {

class DrawingWindow;

class CommandLine : public QWidget, public lc::HostObject {
    Q_OBJECT
public:
    explicit CommandLine(QWidget* parent = nullptr);
    static CommandLine* of(lcHandle hCmdwin);

    void setWindow(DrawingWindow* window);
    void setPrompt(const QString& text);
    QString prompt() const;
    void addHistory(const QString& line);
    QString history() const;
    void appendInput(const QString& text);
    QLineEdit* input() const { return m_input; }
    /// Sends the input line to the window (Enter) and records it in the history.
    void submit();
    /// A few lines of history above the input line.
    QSize sizeHint() const override { return {400, 120}; }

private:
    QPlainTextEdit* m_history;
    QLabel* m_prompt;
    QLineEdit* m_input;
    QPointer<DrawingWindow> m_window;
};

}  // namespace lcw

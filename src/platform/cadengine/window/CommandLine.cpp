// The command-line pane's widgets and the path of a typed line to the drawing window.
#include "platform/cadengine/window/CommandLine.h"

#include "platform/cadengine/window/DrawingWindow.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace lcw {

namespace {

/// Lines the history keeps.
constexpr int kHistoryLines = 500;

}  // namespace

// All widgets are children of the pane and go with it. The history sits above a row holding the
// prompt label and the input line. Enter in the input calls submit.
CommandLine::CommandLine(QWidget* parent)
    : QWidget(parent),
      lc::HostObject(lc::Kind::Cmdwin),
      m_history(new QPlainTextEdit(this)),
      m_prompt(new QLabel(QStringLiteral("Commande :"), this)),
      m_input(new QLineEdit(this)) {
    m_history->setReadOnly(true);
    // Past 500 lines, QPlainTextEdit drops the oldest ones first.
    m_history->setMaximumBlockCount(kHistoryLines);
    // Clicking the history never takes the focus away from the input line.
    m_history->setFocusPolicy(Qt::NoFocus);
    // Vertically ignored: the history takes whatever height the layout leaves and never asks for
    // more.
    m_history->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    auto* row = new QHBoxLayout;
    row->addWidget(m_prompt);
    row->addWidget(m_input, 1);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(2, 2, 2, 2);
    col->addWidget(m_history, 1);
    col->addLayout(row);
    connect(m_input, &QLineEdit::returnPressed, this, &CommandLine::submit);
}

CommandLine* CommandLine::of(lcHandle hCmdwin) {
    return lc::HostOf<CommandLine>(hCmdwin, lc::Kind::Cmdwin);
}

void CommandLine::setWindow(DrawingWindow* window) {
    m_window = window;
}

void CommandLine::setPrompt(const QString& text) {
    m_prompt->setText(text);
}

QString CommandLine::prompt() const {
    return m_prompt->text();
}

void CommandLine::addHistory(const QString& line) {
    m_history->appendPlainText(line);
}

QString CommandLine::history() const {
    return m_history->toPlainText();
}

// Adds to what is already typed without sending it; Enter is still needed.
void CommandLine::appendInput(const QString& text) {
    m_input->setText(m_input->text() + text);
}

// Writes "prompt answer" into the history, e.g. "Commande : CERCLE". The input is cleared before
// the window runs the line, so anything put in it during typed stays. A bare Enter is sent as an
// empty line, and nothing is sent once the window is destroyed, because the QPointer then reads
// null.
void CommandLine::submit() {
    const QString line = m_input->text().trimmed();
    m_input->clear();
    addHistory(m_prompt->text() + QLatin1Char(' ') + line);
    if (m_window) m_window->typed(line);
}

}  // namespace lcw

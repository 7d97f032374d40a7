// Scripted user interface for tests.
#include "ScriptedUserInterface.h"

// Empties the answer queue and every record, so the same object can play a new script from the
// start.
void ScriptedUserInterface::clear() {
    m_answers.clear();
    m_messages.clear();
    m_questions.clear();
    m_statuses.clear();
    m_unexpected.clear();
}

// Every question is recorded first. The front answer is taken only when it holds exactly type T.
// Otherwise the queue stays as it is and the question goes to unexpected, so the caller falls back
// to its default. For example, with a queued path in front, AskYesNo returns kYes, and the path
// stays first for the next question.
template <typename T>
std::optional<T> ScriptedUserInterface::next(const QString& question) {
    m_questions << question;
    std::optional<T> answer;
    if (!m_answers.empty() && std::holds_alternative<T>(m_answers.front())) {
        answer.emplace(std::move(std::get<T>(m_answers.front())));
        m_answers.pop_front();
    } else {
        m_unexpected << question;
    }
    return answer;
}

int ScriptedUserInterface::AskYesNo(const QString& text) {
    // With no queued int answer, the question is taken as answered yes.
    return next<int>(text).value_or(kYes);
}

SaveAnswer ScriptedUserInterface::AskSaveChanges(const QString& text) {
    // answerSaveChanges queues the answer as an int, so it is read back as one and cast.
    return SaveAnswer(next<int>(text).value_or(int(SaveAnswer::Discard)));
}

int ScriptedUserInterface::AskChoice(const QString&, const QString& text, const QStringList&,
                                     int defaultChoice) {
    return next<int>(text).value_or(defaultChoice);
}

QString ScriptedUserInterface::AskOpenFile(const QString& title, const QString&, const QString&) {
    return next<QString>(title).value_or(QString());
}

SaveChoice ScriptedUserInterface::AskSaveFile(const QString& title, const QString&,
                                              const QString&) {
    return next<SaveChoice>(title).value_or(SaveChoice{});
}

std::optional<double> ScriptedUserInterface::AskNumber(const QString&, const QString& prompt,
                                                       double value, int) {
    // next wraps the queued std::optional<double> in a second optional. An empty outer one means
    // nothing was queued and gives back value. A queued empty one passes through as the user's
    // cancel.
    const auto answer = next<std::optional<double>>(prompt);
    return answer ? *answer : std::optional<double>(value);
}

std::optional<QString> ScriptedUserInterface::AskText(const QString&, const QString& prompt,
                                                      const QString& value) {
    const auto answer = next<std::optional<QString>>(prompt);
    return answer ? *answer : std::optional<QString>(value);
}

std::optional<QStringList> ScriptedUserInterface::AskFields(const QString&,
                                                            const QString& instruction,
                                                            const QStringList&,
                                                            const QStringList& values) {
    const auto answer = next<std::optional<QStringList>>(instruction);
    return answer ? *answer : std::optional<QStringList>(values);
}

// A user interface driven by a script: queued answers in, recorded messages out. Tests use
// it to play the user's part; a question with no queued answer gets the batch default and
// is recorded in unexpected().
#pragma once

#include "UserInterface.h"

#include <QList>
#include <deque>
#include <variant>

class ScriptedUserInterface : public UserInterface {
public:
    void answerYesNo(int answer) { m_answers.push_back(answer); }
    void answerSaveChanges(SaveAnswer answer) { m_answers.push_back(int(answer)); }
    void answerChoice(int index) { m_answers.push_back(index); }
    void answerFile(const QString& path) { m_answers.push_back(path); }
    /// The answer of a save dialog: path (empty: cancelled) and the filter chosen, from 1.
    void answerSaveFile(const QString& path, int filter) {
        m_answers.push_back(SaveChoice{path, filter});
    }
    void answerNumber(std::optional<double> value) { m_answers.push_back(value); }
    void answerText(std::optional<QString> value) { m_answers.push_back(value); }
    void answerFields(std::optional<QStringList> values) { m_answers.push_back(values); }

    const QStringList& messages() const { return m_messages; }
    const QStringList& questions() const { return m_questions; }
    const QStringList& statuses() const { return m_statuses; }
    const QStringList& unexpected() const { return m_unexpected; }
    bool allAnswersUsed() const { return m_answers.empty(); }
    void clear();

    void ShowInformation(const QString& text) override { m_messages << text; }
    int AskYesNo(const QString& text) override;
    /// Discard when no answer is queued: a test never waits on it.
    SaveAnswer AskSaveChanges(const QString& text) override;
    int AskChoice(const QString& title, const QString& text, const QStringList& choices,
                  int defaultChoice) override;
    QString AskOpenFile(const QString& title, const QString& folder,
                        const QString& filter) override;
    SaveChoice AskSaveFile(const QString& title, const QString& path,
                           const QString& filter) override;
    std::optional<double> AskNumber(const QString& title, const QString& prompt, double value,
                                    int decimals) override;
    std::optional<QString> AskText(const QString& title, const QString& prompt,
                                   const QString& value) override;
    std::optional<QStringList> AskFields(const QString& title, const QString& instruction,
                                         const QStringList& labels,
                                         const QStringList& values) override;
    void SetStatus(const QString& text) override { m_statuses << text; }
    void SetProgress(int, int) override {}

private:
    using Answer = std::variant<int, QString, SaveChoice, std::optional<double>,
                                std::optional<QString>, std::optional<QStringList>>;
    template <typename T>
    std::optional<T> next(const QString& question);

    std::deque<Answer> m_answers;
    QStringList m_messages, m_questions, m_statuses, m_unexpected;
};

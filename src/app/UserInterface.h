// The one door through which the system talks to the user: messages, questions, file and
// number dialogs, status text and progress. The application, the tests and the command line
// each plug in their own implementation.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

/// Answers of AskYesNo.
inline constexpr int kYes = 1;
inline constexpr int kNo = 2;

/// Answers of AskSaveChanges.
enum class SaveAnswer : int { Save = 1, Discard = 2, Cancel = 3 };

/// The answer of a save dialog: the path typed (empty when cancelled) and the filter chosen,
/// counted from 1 in the order of the dialog's filter (0 when unknown).
struct SaveChoice {
    QString path;
    int filter = 0;
};

class UserInterface {
public:
    virtual ~UserInterface() = default;

    /// An information box with a single OK button.
    virtual void ShowInformation(const QString& text) = 0;
    /// A confirmation with Yes and No: kYes or kNo.
    virtual int AskYesNo(const QString& text) = 0;
    /// Unsaved changes: save them, discard them or cancel what would lose them (Escape).
    virtual SaveAnswer AskSaveChanges(const QString& text) = 0;
    /// A task dialog: the index of the chosen button, or -1 when cancelled.
    virtual int AskChoice(const QString& title, const QString& text, const QStringList& choices,
                          int defaultChoice) = 0;
    /// A file to open; an empty text when cancelled. filter uses "Label (*.x)|*.x" pairs or
    /// Qt's "Label (*.x);;..." form.
    virtual QString AskOpenFile(const QString& title, const QString& folder,
                                const QString& filter) = 0;
    /// A file to write, with the filter the user chose: the type of the file is the filter's.
    virtual SaveChoice AskSaveFile(const QString& title, const QString& path,
                                   const QString& filter) = 0;
    /// A number; none when cancelled.
    virtual std::optional<double> AskNumber(const QString& title, const QString& prompt,
                                            double value, int decimals) = 0;
    /// A line of text; none when cancelled.
    virtual std::optional<QString> AskText(const QString& title, const QString& prompt,
                                           const QString& value) = 0;
    /// A task dialog of labelled text fields: their values, or none when cancelled.
    virtual std::optional<QStringList> AskFields(const QString& title, const QString& instruction,
                                                 const QStringList& labels,
                                                 const QStringList& values) = 0;
    /// The status line, shown at once (long work calls it between steps).
    virtual void SetStatus(const QString& text) = 0;
    /// Progress of long work: position out of maximum; maximum 0 hides it.
    virtual void SetProgress(int position, int maximum) = 0;
};

/// Messages to stderr and default answers: the command line runs without anybody to ask.
class BatchUserInterface : public UserInterface {
public:
    explicit BatchUserInterface(int yesNoAnswer = kYes) : m_yesNo(yesNoAnswer) {}
    void ShowInformation(const QString& text) override;
    int AskYesNo(const QString& text) override;
    /// Saves on a yes default, discards otherwise.
    SaveAnswer AskSaveChanges(const QString& text) override;
    int AskChoice(const QString&, const QString&, const QStringList&, int def) override {
        return def;
    }
    QString AskOpenFile(const QString&, const QString&, const QString&) override { return {}; }
    SaveChoice AskSaveFile(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<double> AskNumber(const QString&, const QString&, double v, int) override {
        return v;
    }
    std::optional<QString> AskText(const QString&, const QString&, const QString& v) override {
        return v;
    }
    std::optional<QStringList> AskFields(const QString&, const QString&, const QStringList&,
                                         const QStringList& values) override {
        return values;
    }
    void SetStatus(const QString&) override {}
    void SetProgress(int, int) override {}

private:
    int m_yesNo;
};

/// Shows an information box through the current user interface.
void ShowInformation(const QString& text);
/// Asks a Yes/No question through the current user interface: kYes or kNo.
int AskYesNo(const QString& text);
/// Asks whether to save unsaved changes through the current user interface.
SaveAnswer AskSaveChanges(const QString& text);
/// Asks about unsaved changes and runs save on Save: true when the work may go on (saved or
/// discarded), false when cancelled or when save failed.
bool SaveOrDiscard(const QString& question, const std::function<bool()>& save);

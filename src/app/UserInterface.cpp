// The free message functions and the batch user interface of the command line.
#include "UserInterface.h"

#include "AppContext.h"

#include <cstdio>

void ShowInformation(const QString& text) {
    Ui().ShowInformation(text);
}
int AskYesNo(const QString& text) {
    return Ui().AskYesNo(text);
}
SaveAnswer AskSaveChanges(const QString& text) {
    return Ui().AskSaveChanges(text);
}
// Only Save runs save, and its result becomes the answer; Discard lets the work go on without
// saving, and Cancel or any other answer stops it.
bool SaveOrDiscard(const QString& question, const std::function<bool()>& save) {
    switch (AskSaveChanges(question)) {
        case SaveAnswer::Save:
            return save();
        case SaveAnswer::Discard:
            return true;
        default:
            return false;
    }
}

void BatchUserInterface::ShowInformation(const QString& text) {
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

// The question goes to stderr with the stored answer shown beside it: "Oui" only when m_yesNo
// equals kYes. Any other stored value prints "Non" but is still returned as it is.
int BatchUserInterface::AskYesNo(const QString& text) {
    std::fprintf(stderr, "%s [%s]\n", text.toLocal8Bit().constData(),
                 m_yesNo == kYes ? "Oui" : "Non");
    return m_yesNo;
}

// The yes-or-no default stands in for a three-way choice, so the batch interface never cancels.
SaveAnswer BatchUserInterface::AskSaveChanges(const QString& text) {
    return AskYesNo(text) == kYes ? SaveAnswer::Save : SaveAnswer::Discard;
}

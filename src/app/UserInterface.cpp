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

void BatchUserInterface::ShowInformation(const QString& text) {
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

int BatchUserInterface::AskYesNo(const QString& text) {
    std::fprintf(stderr, "%s [%s]\n", text.toLocal8Bit().constData(),
                 m_yesNo == kYes ? "Oui" : "Non");
    return m_yesNo;
}

// voltrace: the desktop application. Arguments name drawings to open.
#include "gui/Application.h"
#include "gui/DocumentWindow.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    SetApplicationIdentity();
    Application voltrace;
    if (!voltrace.Started()) return 1;
    MainWindow& window = voltrace.Window();
    window.show();
    for (const QString& file : QApplication::arguments().mid(1)) window.OpenFile(file);
    return app.exec();
}

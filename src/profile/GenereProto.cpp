// voltrace-protogen FOLDER: writes the shipped prototype "ProtoOLV.LCD" and its description
// "Proto OLV.Txt" into FOLDER (data/general of the sources).
#include "CprotoGenere.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Usage: voltrace-protogen FOLDER\n");
        return 2;
    }
    lcInitialize();
    QString error;
    const bool ok = EcritProto(QString::fromLocal8Bit(argv[1]), &error);
    lcUninitialize(false);
    if (!ok) std::fprintf(stderr, "%s\n", error.toUtf8().constData());
    return ok ? 0 : 1;
}

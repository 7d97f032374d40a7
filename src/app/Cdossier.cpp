// Application identity and workspace preparation.
#include "Cdossier.h"

#include "AppContext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString kCannotCreate = QStringLiteral("Impossible de créer le répertoire :\n");

// Creates path (one level) when missing; tells the user and returns false on failure.
bool ensureFolder(const QString& path) {
    if (QFileInfo(path).isDir() || QDir().mkdir(path)) return true;
    ShowInformation(kCannotCreate + path);
    return false;
}

// Copies every plain file of source missing in target; existing files are never touched
// and a failed copy is ignored.
void copyMissingFiles(const QString& source, const QString& target) {
    const QDir dir(source);
    for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot)) {
        const QString destination = target + u'/' + entry.fileName();
        if (!QFileInfo::exists(destination)) QFile::copy(entry.filePath(), destination);
    }
}

// One workspace folder: programFolder + name, or root + "/" + name when root is known;
// templates are copied only into a per-user folder that exists.
QString prepareFolder(const QString& programFolder, const QString& root, const QString& name,
                      bool copyTemplates) {
    const QString own = programFolder + name;
    if (root.isEmpty()) return own;
    const QString path = root + u'/' + name;
    if (!ensureFolder(path)) return own;
    if (copyTemplates) copyMissingFiles(own, path);
    return path;
}

}  // namespace

QString VersionText() {
    return QStringLiteral("1.31.0  09/05/2015");
}

QString ProductName() {
    return QStringLiteral("VOLTRACE");
}

QString ProgramFolder() {
    QString dir = QCoreApplication::applicationDirPath();
    if (!dir.endsWith(u'/')) dir += u'/';
    return dir;
}

QString UserDocumentsFolder() {
    // The XDG documents folder; created when the desktop has not made it yet, unknown when
    // it cannot be.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || QDir().mkpath(folder)) return folder;
    return {};
}

void PrepareWorkspace(const QString& productName, const QString& programFolder,
                      const QString& documentsFolder) {
    QString root;
    if (!documentsFolder.isEmpty()) {
        root = documentsFolder + u'/' + productName;
        if (!QFileInfo(root).isDir() && !QDir().mkdir(root)) ShowInformation(kCannotCreate + root);
    }
    Workspace& ws = App().workspace;
    ws.programFolder = programFolder;
    ws.generalFolder = prepareFolder(programFolder, root, QStringLiteral("general"), true);
    ws.modelesFolder = prepareFolder(programFolder, root, QStringLiteral("Modeles"), true);
    ws.tempFolder = prepareFolder(programFolder, root, QStringLiteral("Temp"), false);
    ws.helpFile = programFolder + productName + QStringLiteral(".html");
}

void PrepareWorkspace(const QString& productName) {
    PrepareWorkspace(productName, ProgramFolder(), UserDocumentsFolder());
}

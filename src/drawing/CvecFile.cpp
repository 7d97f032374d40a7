// Reading and writing drawing files through the engine: the document's file operations and
// saving under a new name.
#include "drawing/Cvec.h"

#include "app/AppContext.h"
#include "app/FileAccess.h"
#include "app/Tools.h"
#include "platform/cadengine/OwnedDrawing.h"

#include <QFileInfo>

namespace {
const QString kDrawingFilter = QStringLiteral(
    "Dessins (*.lcd *.LCD *.dxf *.DXF *.dwg *.DWG)|*.lcd *.LCD *.dxf *.DXF *.dwg *.DWG");
// DWG is not offered: its format is closed and the engine cannot write it.
const QString kSaveFilter = QStringLiteral(
    "Fichier KOR (*.lcd *.LCD)|*.lcd *.LCD|Fichier d'échange DXF (*.DXF *.dxf)|*.DXF *.dxf");
const QString kSaveTitle = QStringLiteral(
    "Enregistrement du dessin (DWG, format fermé, ne peut être écrit : choisissez DXF)");

/// Tells a failed load with the engine's reason, unless the user cancelled a choice.
bool ReportLoad(bool ok, const QString& path) {
    if (!ok && lcGetErrorCode() != LC_ERR_CANCELLED)
        ShowInformation(lcGetErrorStr().contains(path) ? lcGetErrorStr()
                                                       : ReadFailureMessage(path, lcGetErrorStr()));
    return ok;
}

QString FolderOf(lcHandle drw) {
    return QFileInfo(lcPropGetStr(drw, LC_PROP_DRW_FILENAME)).absolutePath();
}
}  // namespace

bool ccVec::LoadFile(const QString& fileName) {
    if (!ReportLoad(lcDrwLoad(Drawing(), fileName, m_owner, m_wnd), fileName)) return false;
    m_fresh = false;
    return true;
}

bool ccVec::Open(const QString& fileName) {
    New(QString());
    return LoadFile(fileName);
}

bool ccVec::InsertFile() {
    const QString name =
        Ui().AskOpenFile(QStringLiteral("Insérer un dessin"), FolderOf(Drawing()), kDrawingFilter);
    return !name.isEmpty() && ReportLoad(lcDrwInsert(Drawing(), name, 2, m_owner), name);
}

bool ccVec::FileOperation(int operation) {
    switch (operation) {
        case kOpenWithDialog: {
            const QString name = Ui().AskOpenFile(QStringLiteral("Ouvrir un dessin"),
                                                  FolderOf(Drawing()), kDrawingFilter);
            return !name.isEmpty() && LoadFile(name);
        }
        case kNewDrawing:
            return New(QString());
        case kInsertWithDialog:
            return InsertFile();
        case kPurge:
            lcDrwPurge(Drawing());
            return true;
        case kRegenerate:
            return lcDrwRegenViews(Drawing(), nullptr);
        default:
            return false;
    }
}

// ---- Save as ----

namespace {
// The formats in the order of the save filter.
enum class SaveFormat { Lcd, Dxf };
constexpr const char* kSaveExtensions[] = {".LCD", ".DXF"};

/// The name chosen with the extension of the filter chosen (the native one when the dialog
/// could not tell), and the format of that filter.
QString WithFilterExtension(const SaveChoice& choice, SaveFormat& format) {
    const int filter = choice.filter >= 1 && choice.filter <= 2 ? choice.filter : 1;
    format = SaveFormat(filter - 1);
    return WithExtension(choice.path, QLatin1String(kSaveExtensions[filter - 1]));
}

/// A name chosen by the user that may be written (an existing file only with consent);
/// empty when cancelled.
QString AskSaveName(lcHandle drw, SaveFormat& format) {
    const QString start = lcPropGetStr(drw, LC_PROP_DRW_FILENAME);
    for (;;) {
        const SaveChoice chosen = Ui().AskSaveFile(kSaveTitle, start, kSaveFilter);
        if (chosen.path.isEmpty()) return {};
        const QString path = WithFilterExtension(chosen, format);
        if (!QFileInfo::exists(path) ||
            AskYesNo(QStringLiteral("Le Fichier ") + path +
                     QStringLiteral(" existe\nOn le remplace ?")) == kYes)
            return path;
    }
}

/// Tells a failed save, naming the file, with the engine's reason.
void ReportSaveFailure(const QString& path) {
    const QString reason = lcGetErrorStr();
    ShowInformation(reason.contains(path) ? reason : WriteFailureMessage(path, reason));
}

/// Writes a foreign format from an in-memory copy of the drawing, so that the writer never
/// changes the document's own drawing; falls back to saving the drawing itself.
bool SaveForeign(lcHandle drw, const QString& path) {
    const OwnedDrawing copy;
    const bool ok =
        copy.get() && lcDrwLoadMem(copy, lcDrwSaveMem(drw)) && lcDrwSave(copy, path, true, nullptr);
    return ok || lcDrwSave(drw, path, true, nullptr);
}
}  // namespace

bool SaveAs(lcHandle drw) {
    SaveFormat format = SaveFormat::Lcd;
    const QString path = AskSaveName(drw, format);
    if (path.isEmpty()) return false;
    const bool ok =
        format == SaveFormat::Lcd ? lcDrwSave(drw, path, true, nullptr) : SaveForeign(drw, path);
    if (!ok) ReportSaveFailure(path);
    return ok;
}

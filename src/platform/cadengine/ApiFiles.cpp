// Drawing files through the API: the native format, the seam where readers and writers of
// other formats plug in, memory copies, insertion and blocks made from files or drawings.
#include "platform/cadengine/CrossCopy.h"
#include "platform/cadengine/Engine.h"
#include "platform/cadengine/LcdFormat.h"
#include "platform/cadengine/LcdPacking.h"

#include "app/FileAccess.h"

#include <QFileInfo>
#include <QHash>

using namespace lc;

namespace {

// The limit is 512 << 20 = 536,870,912 bytes. It is passed to ReadWholeFile for native files only.
constexpr qint64 kMaxFileSize = qint64(512) << 20;

struct Format {
    lcFileReader reader;
    lcFileWriter writer;
};

// Registered formats are keyed by an upper-case extension with a leading dot. The table is a
// function-local static, built on first use.
QHash<QString, Format>& Formats() {
    static QHash<QString, Format> formats;
    return formats;
}

QString Extension(const QString& fileName) {
    // For example, "plan.abc" gives ".ABC". A name with no suffix gives just ".".
    return QStringLiteral(".") + QFileInfo(fileName).suffix().toUpper();
}

/// The formats that work, for messages: ".LCD" and the registered ones.
QString WorkingFormats(bool writing) {
    // ".LCD" is always listed. A registered format is listed only if it has the side needed, a
    // writer when writing or a reader when reading. The list is sorted and joined with ", ".
    QStringList list{QStringLiteral(".LCD")};
    for (auto it = Formats().cbegin(); it != Formats().cend(); ++it)
        if (writing ? bool(it->writer) : bool(it->reader)) list.append(it.key());
    list.sort();
    return list.join(QStringLiteral(", "));
}

bool Unsupported(const QString& fileName, bool writing) {
    const QString ext = Extension(fileName);
    // One extension gets a dedicated message, and every other unsupported extension names itself.
    const QString what = ext == u".DWG" ? Str(20, "Le format DWG n'est pas pris en charge")
                                        : Str(21, "Le format %1 n'est pas pris en charge").arg(ext);
    // Returns Fail's result with LC_ERR_FILE_KIND. The message lists the formats that work for the
    // requested direction.
    return Fail(
        LC_ERR_FILE_KIND,
        QStringLiteral("%1 ; %2 : %3.")
            .arg(what, writing ? Str(22, "formats enregistrables") : Str(23, "formats lisibles"),
                 WorkingFormats(writing)));
}

void Progress(Model& m, int kind, int value) {
    // Callers send value 0 at the start, 1 on success and -1 on failure.
    RaiseDrawingEvent(LC_EVENT_FIOPROGRESS, m, nullptr, kind, value);
}

QString ResolveName(const Model& m, const QString& fileName) {
    // The name "<Origin>" stands for the model's own fileName, and any other name is used as
    // given.
    return fileName == u"<Origin>" ? m.fileName : fileName;
}

/// A model read from a drawing file of any known format, or null with the error set.
std::unique_ptr<Model> ReadModel(const QString& fileName) {
    // An empty name is refused, and so is any name starting with '<', which covers an unresolved
    // "<Origin>".
    if (fileName.isEmpty() || fileName.startsWith(u'<')) {
        Fail(LC_ERR_FILE_OPEN, Str(24, "Aucun fichier désigné"));
        return nullptr;
    }
    const QString ext = Extension(fileName);
    // A native file is read whole, bounded by kMaxFileSize, then parsed by ReadLcd. The text in
    // why goes into the error message.
    if (ext == u".LCD") {
        QByteArray bytes;
        QString why;
        if (!ReadWholeFile(fileName, bytes, why, kMaxFileSize)) {
            Fail(LC_ERR_FILE_OPEN,
                 Str(25, "Impossible d'ouvrir le fichier %1 : %2").arg(fileName, why));
            return nullptr;
        }
        std::unique_ptr<Model> m = ReadLcd(bytes, why);
        if (!m)
            Fail(LC_ERR_FILE_FORMAT,
                 Str(27, "Le fichier %1 n'est pas un dessin lisible : %2").arg(fileName, why));
        return m;
    }
    const auto it = Formats().constFind(ext);
    if (it == Formats().constEnd() || !it->reader) {
        Unsupported(fileName, false);
        return nullptr;
    }
    // A foreign reader fills a scratch Drawing whose model has defaults and undo disabled. The
    // caller's drawing is left untouched if the reader fails.
    Drawing temp;
    temp.model().initDefaults();
    temp.model().undo.enabled = false;
    // The error is cleared before the reader runs. A reader that sets its own error keeps it, and
    // only a silent failure gets the generic message.
    ClearError();
    if (!it->reader(temp.handle(), fileName)) {
        if (Engine().errorCode == LC_ERR_NONE)
            Fail(LC_ERR_FILE_FORMAT, Str(28, "Lecture de %1 impossible").arg(fileName));
        return nullptr;
    }
    auto out = std::make_unique<Model>();
    // The filled model is swapped out into a fresh Model, which leaves the scratch Drawing to be
    // discarded.
    temp.swapModel(out);
    out->shell = nullptr;
    return out;
}

/// ReadModel, with an exhausted memory told as the failure it is.
std::unique_ptr<Model> LoadModel(const QString& fileName) {
    // Only std::bad_alloc is caught here, and any other exception propagates.
    try {
        return ReadModel(fileName);
    } catch (const std::bad_alloc&) {
        Fail(LC_ERR_FILE_FORMAT,
             Str(26, "Lecture de %1 impossible : mémoire insuffisante").arg(fileName));
        return nullptr;
    }
}

/// Puts a loaded model in the drawing, keeping its handle.
bool Adopt(Drawing& d, std::unique_ptr<Model> m, const QString& fileName) {
    // The model gets the file name and an unmodified state. Undo follows the engine settings and
    // starts empty. The swap puts it into the same Drawing, so the drawing's handle stays valid.
    // Adopt always returns true.
    m->fileName = fileName;
    m->modified = false;
    m->undo.enabled = Engine().settings.undo;
    m->undo.clear();
    d.swapModel(m);
    return true;
}

}  // namespace

bool lcRegisterFileFormat(const QString& extension, lcFileReader reader, lcFileWriter writer) {
    // The extension is normalised: " abc" becomes ".ABC". ".LCD" cannot be replaced, and "" or "."
    // (shorter than 2) is refused. Registering the same extension again replaces the earlier
    // entry.
    QString ext = extension.trimmed().toUpper();
    if (!ext.startsWith(u'.')) ext.prepend(u'.');
    if (ext == u".LCD" || ext.size() < 2) return false;
    Formats().insert(ext, Format{std::move(reader), std::move(writer)});
    return true;
}

bool lcDrwLoad(lcHandle hDrw, const QString& fileName, QObject*, lcHandle hWnd) {
    ClearError();
    Drawing* d = AsDrawing(hDrw);
    if (!d) return false;
    const QString name = ResolveName(d->model(), fileName);
    // Progress is 0 before reading, then -1 on failure or 1 after adoption. On failure the drawing
    // keeps its current model.
    Progress(d->model(), LC_FIO_LOADING, 0);
    std::unique_ptr<Model> m = LoadModel(name);
    if (!m) {
        Progress(d->model(), LC_FIO_LOADING, -1);
        return false;
    }
    Adopt(*d, std::move(m), name);
    Progress(d->model(), LC_FIO_LOADING, 1);
    ShowInWindow(hWnd, d->model());
    return true;
}

bool lcDrwSave(lcHandle hDrw, const QString& fileName, bool setName, QObject*) {
    ClearError();
    Drawing* d = AsDrawing(hDrw);
    if (!d) return false;
    Model& m = d->model();
    const QString name = ResolveName(m, fileName);
    // This is the same rule as ReadModel: an empty name or one starting with '<' is refused.
    if (name.isEmpty() || name.startsWith(u'<'))
        return Fail(LC_ERR_FILE_OPEN, Str(24, "Aucun fichier désigné"));
    const QString ext = Extension(name);
    Progress(m, LC_FIO_SAVING, 0);
    bool ok = false;
    if (ext == u".LCD") {
        QString why;
        // Native files are packed with PackLcd and written atomically. lcDrwSaveMem, by contrast,
        // returns WriteLcd's bytes unpacked.
        ok = WriteFileAtomically(name, PackLcd(WriteLcd(m)), &why);
        if (!ok) Fail(LC_ERR_FILE_OPEN, WriteFailureMessage(name, why));
    } else {
        const auto it = Formats().constFind(ext);
        // Unsupported sets LC_ERR_FILE_KIND and supplies ok. A failing writer that set no error
        // gets a generic one.
        if (it == Formats().constEnd() || !it->writer)
            ok = Unsupported(name, true);
        else if (!(ok = it->writer(hDrw, name)) && Engine().errorCode == LC_ERR_NONE)
            Fail(LC_ERR_FILE_OPEN, Str(29, "Écriture de %1 impossible").arg(name));
    }
    Progress(m, LC_FIO_SAVING, ok ? 1 : -1);
    // The name is stored and the modified flag cleared only when the save succeeded and setName
    // was asked for.
    if (ok && setName) {
        m.fileName = name;
        m.modified = false;
    }
    return ok;
}

int lcDrwSaveMem(lcHandle hDrw, char* buffer, int bufSize) {
    ClearError();
    Model* m = AsModel(hDrw);
    if (!m) return 0;
    const QByteArray bytes = WriteLcd(*m);
    // Sizes above int's range are refused because the result is returned as an int.
    if (bytes.size() > std::numeric_limits<int>::max())
        return Fail(LC_ERR_BAD_ARG, Str(34, "Dessin trop gros")), 0;
    // A null buffer makes this a size query: it returns the bytes needed, which the caller can
    // allocate and pass back.
    if (!buffer) return int(bytes.size());
    // A buffer that is too small gets nothing copied, and the call returns 0 with LC_ERR_BAD_ARG.
    if (bufSize < bytes.size()) return Fail(LC_ERR_BAD_ARG, Str(30, "Tampon trop petit")), 0;
    std::memcpy(buffer, bytes.constData(), size_t(bytes.size()));
    return int(bytes.size());
}

QByteArray lcDrwSaveMem(lcHandle hDrw) {
    ClearError();
    Model* m = AsModel(hDrw);
    return m ? WriteLcd(*m) : QByteArray();
}

bool lcDrwLoadMem(lcHandle hDrw, const char* data, int size, lcHandle hWnd) {
    if (!data || size <= 0) return Fail(LC_ERR_BAD_ARG, Str(31, "Pas de données"));
    // QByteArray::fromRawData does not copy, so data must stay valid until this call returns.
    return lcDrwLoadMem(hDrw, QByteArray::fromRawData(data, size), hWnd);
}

bool lcDrwLoadMem(lcHandle hDrw, const QByteArray& data, lcHandle hWnd) {
    ClearError();
    Drawing* d = AsDrawing(hDrw);
    if (!d) return false;
    QString why;
    std::unique_ptr<Model> m = ReadLcd(data, why);
    // Only the native format is read from memory. The drawing keeps its current fileName through
    // Adopt.
    if (!m) return Fail(LC_ERR_FILE_FORMAT, Str(32, "Données de dessin illisibles : %1").arg(why));
    if (!Adopt(*d, std::move(m), d->model().fileName)) return false;
    ShowInWindow(hWnd, d->model());
    return true;
}

bool lcDrwInsert(lcHandle hDrw, const QString& fileName, int, QObject*) {
    ClearError();
    Model* dst = AsModel(hDrw);
    if (!dst) return false;
    std::unique_ptr<Model> src = LoadModel(fileName);
    if (!src) return false;
    // Source model-space entities are copied into the destination's model space through a mapper
    // with mode 0. The loaded source model is released on return.
    ObjectMapper mapper(*dst, 0);
    mapper.copyEntities(*src->modelSpace(), *dst->modelSpace());
    return true;
}

lcHandle lcDrwAddBlockFile(lcHandle hDrw, const QString& fileName, const QString& name, int mode) {
    ClearError();
    Model* dst = AsModel(hDrw);
    if (!dst) return nullptr;
    auto* block = static_cast<Block*>(dst->find(LC_OBJ_BLOCK, name));
    // An existing block is returned as is when mode is 0 or it is a layout. Otherwise its entities
    // are destroyed and it is refilled from the file.
    if (block && (mode == 0 || block->layout)) return block->handle();
    std::unique_ptr<Model> src = LoadModel(fileName);
    if (!src) return nullptr;
    if (block) {
        std::vector<Entity*> old;
        for (const auto& e : block->ents) old.push_back(e.get());
        dst->destroy(old);
    } else if (lcHandle h = lcDrwAddBlock(hDrw, name, 0, 0)) {
        block = static_cast<Block*>(Resolve(h));
    } else {
        return nullptr;
    }
    ObjectMapper mapper(*dst, mode);
    mapper.copyEntities(*src->modelSpace(), *block);
    return block->handle();
}

lcHandle lcDrwAddBlockFromDrw(lcHandle hDrw, lcHandle hSrcDrw, const QString& blockName, int mode) {
    ClearError();
    Model* dst = AsModel(hDrw);
    Model* src = AsModel(hSrcDrw);
    if (!dst || !src) return nullptr;
    // When source and destination are the same drawing, the block is only looked up by name, with
    // no copy.
    if (src == dst) {
        DrawingObject* same = dst->find(LC_OBJ_BLOCK, blockName);
        return same ? same->handle() : nullptr;
    }
    ObjectMapper mapper(*dst, mode);
    DrawingObject* last = nullptr;
    // Layout blocks are skipped. Every other block matches when blockName is empty, or when its
    // name equals the trimmed name ignoring case. Each match is mapped, and the handle of the last
    // one is returned. For example, an empty name with three user blocks copies all three and
    // returns the third.
    for (const auto& b : src->list(LC_OBJ_BLOCK)) {
        auto* block = static_cast<Block*>(b.get());
        if (block->layout || (!blockName.isEmpty() &&
                              block->name.compare(blockName.trimmed(), Qt::CaseInsensitive) != 0))
            continue;
        last = mapper.map(block);
    }
    if (!last) Fail(LC_ERR_BAD_ARG, Str(33, "Bloc %1 absent du dessin source").arg(blockName));
    return last ? last->handle() : nullptr;
}

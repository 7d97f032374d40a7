// Start-up and shutdown (FreeImage with them), the last error, the string file, and the
// typed look-up of handles shared by the API files.
#include "platform/cadengine/Engine.h"
#include "platform/cadengine/HostObject.h"

#include "app/FileAccess.h"

#include <FreeImage.h>

namespace lc {

// Created on first use and shared by all the API files.
EngineState& Engine() {
    static EngineState state;
    return state;
}

bool Fail(int code, const QString& text) {
    Engine().errorCode = code;
    Engine().errorText = text;
    return false;
}

void ClearError() {
    Engine().errorCode = LC_ERR_NONE;
    Engine().errorText.clear();
}

// Nothing happens unless hWnd resolves to a window and the drawing has a current view.
void ShowInWindow(lcHandle hWnd, Model& m) {
    Object* o = hWnd ? Resolve(hWnd) : nullptr;
    if (o && o->kind() == Kind::Window && m.curView)
        static_cast<HostObject*>(o)->putProp(LC_PROP_WND_VIEW, static_cast<Object*>(m.curView));
}

// Uses the table loaded by lcStrFileLoad; a number missing from it gives the fallback.
QString Str(int id, const char* fallback) {
    return Engine().strings.value(id, QString::fromUtf8(fallback));
}

namespace {
// Accepts only an object of exactly that kind; anything else sets LC_ERR_BAD_HANDLE and gives
// null.
template <class T>
T* Typed(lcHandle h, Kind kind) {
    Object* o = Resolve(h);
    if (!o || o->kind() != kind) {
        Fail(LC_ERR_BAD_HANDLE, Str(1, "Handle invalide"));
        return nullptr;
    }
    return static_cast<T*>(o);
}
}  // namespace

Drawing* AsDrawing(lcHandle h) {
    return Typed<Drawing>(h, Kind::Drawing);
}
Model* AsModel(lcHandle h) {
    // On failure, AsDrawing has already set the error.
    Drawing* d = AsDrawing(h);
    return d ? &d->model() : nullptr;
}
Block* AsBlock(lcHandle h) {
    return Typed<Block>(h, Kind::Block);
}
Layer* AsLayer(lcHandle h) {
    return Typed<Layer>(h, Kind::Layer);
}
View* AsView(lcHandle h) {
    return Typed<View>(h, Kind::View);
}

// Accepts only layers, line types, text styles, blocks, images and views. Entities, drawings and
// every other kind are refused.
DrawingObject* AsObject(lcHandle h) {
    Object* o = Resolve(h);
    if (!o) {
        Fail(LC_ERR_BAD_HANDLE, Str(1, "Handle invalide"));
        return nullptr;
    }
    switch (o->kind()) {
        case Kind::Layer:
        case Kind::LineType:
        case Kind::TextStyle:
        case Kind::Block:
        case Kind::Image:
        case Kind::View:
            return static_cast<DrawingObject*>(o);
        default:
            Fail(LC_ERR_BAD_HANDLE, Str(1, "Handle invalide"));
            return nullptr;
    }
}

Entity* AsEntity(lcHandle h) {
    Entity* e = Typed<Entity>(h, Kind::Entity);
    // An entity without a block counts as a bad handle.
    if (e && !e->block) {
        Fail(LC_ERR_BAD_HANDLE, Str(1, "Handle invalide"));
        return nullptr;
    }
    return e;
}

Entity* AsLive(lcHandle h) {
    Entity* e = AsEntity(h);
    if (e && e->has(Entity::Erased)) {
        // Uses the same code as a bad handle, with its own text.
        Fail(LC_ERR_BAD_HANDLE, Str(14, "Entité effacée"));
        return nullptr;
    }
    return e;
}

}  // namespace lc

using namespace lc;

bool lcInitialize() {
    ClearError();
    // Repeated calls initialise FreeImage only once, and the call always answers true.
    if (!Engine().initialized) {
        FreeImage_Initialise(FALSE);
        Engine().initialized = true;
    }
    return true;
}

bool lcUninitialize(bool) {
    ClearError();
    // The loop runs over a copy, so deleting each drawing can change the engine's list without
    // disturbing the loop.
    const std::vector<Drawing*> drawings = Engine().drawings;
    for (Drawing* d : drawings) lcDeleteDrawing(d->handle());
    ReleaseTextMetrics();
    if (Engine().initialized) {
        FreeImage_DeInitialise();
        Engine().initialized = false;
    }
    return true;
}

// Reads "id=text" lines. Blank lines, lines starting with '#', lines with no key before '=' and
// lines with a non-numeric key are skipped. A later line replaces an earlier one with the same id.
bool lcStrFileLoad(const QString& path) {
    ClearError();
    QByteArray bytes;
    QString reason;
    if (!ReadWholeFile(path, bytes, reason))
        return Fail(LC_ERR_FILE_OPEN,
                    QStringLiteral("Fichier %1 illisible : %2").arg(path, reason));
    QHash<int, QString> strings;
    for (const QByteArray& raw : bytes.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        const qsizetype eq = line.indexOf(u'=');
        bool ok = false;
        const int id = eq > 0 ? line.left(eq).trimmed().toInt(&ok) : 0;
        if (!ok) continue;
        strings.insert(id, line.mid(eq + 1).replace(QLatin1String("\\n"), QLatin1String("\n")));
    }
    // The table is replaced only after a successful read; a failed read keeps the old strings.
    Engine().strings = strings;
    return true;
}

QString lcStr(int id, const QString& fallback) {
    return Engine().strings.value(id, fallback);
}
int lcGetErrorCode() {
    return Engine().errorCode;
}
QString lcGetErrorStr() {
    return Engine().errorText;
}
// Sets the error as Fail does; the false answer is dropped.
void lcSetError(int code, const QString& text) {
    Fail(code, text);
}

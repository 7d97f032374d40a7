// Engine-wide state behind the API: global settings, the last error, the open drawings,
// the pending hatch boundary, and the typed look-up of handles.
#pragma once

#include "platform/cadengine/Entities.h"
#include "platform/cadengine/Model.h"

#include <QHash>
#include <QPointF>
#include <QString>

#include <vector>

namespace lc {

struct GlobalSettings {
    QString appDir, hatchFile, lineTypeFile;
    bool undo = true, paperShadow = true, lweightShow = false, cmdEcho = true;
    int pickBox = 3, picking = 0;
};

struct EngineState {
    bool initialized = false;
    GlobalSettings settings;
    int errorCode = 0;
    QString errorText;
    std::vector<Drawing*> drawings;
    QHash<int, QString> strings;
    // Hatch boundary being given by lcHatchBound*.
    lcHandle boundBlock = nullptr;  ///< a handle, so a deleted block never dangles
    std::vector<std::vector<QPointF>> boundLoops;
    bool boundOpen = false;
};

EngineState& Engine();

/// Sets the error and answers false (for `return Fail(...)`).
bool Fail(int code, const QString& text);
/// Clears the error at the start of an operation.
void ClearError();

// Typed look-ups; each sets LC_ERR_BAD_HANDLE and answers null on a wrong handle.
Drawing* AsDrawing(lcHandle h);
Model* AsModel(lcHandle h);
DrawingObject* AsObject(lcHandle h);
Block* AsBlock(lcHandle h);
Layer* AsLayer(lcHandle h);
View* AsView(lcHandle h);
/// A live entity that belongs to a block.
Entity* AsEntity(lcHandle h);
/// An entity that is not erased.
Entity* AsLive(lcHandle h);
/// A live entity of that type.
template <class T>
T* AsEntityOf(lcHandle h, int type) {
    Entity* e = AsLive(h);
    if (!e || e->type() != type) {
        Fail(LC_ERR_BAD_HANDLE, QStringLiteral("Entité d'un autre type"));
        return nullptr;
    }
    return static_cast<T*>(e);
}

/// Raises an entity or drawing event when events are on; answers the handler's code.
int RaiseEntityEvent(int id, Entity* e, double dx = 0, double dy = 0);
void RaiseDrawingEvent(int id, Model& m, Object* obj, int mode = 0, int value = 0);

/// Shows the drawing's current view in a drawing window (a null or other handle: nothing).
void ShowInWindow(lcHandle hWnd, Model& m);

/// The engine string of that number, else the fallback.
QString Str(int id, const char* fallback);

}  // namespace lc

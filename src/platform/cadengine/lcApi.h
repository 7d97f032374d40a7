// The core CAD engine's public operations: drawings, drawing objects, entities, properties by
// number, files and events, over opaque handles (drawing windows and commands are the window
// library's: window/lcWindowApi.h). Failing operations return null, false or 0 and leave
// lcGetErrorCode / lcGetErrorStr set. The engine, like the application context, is used from
// one thread only (the user-interface thread); nothing in it is locked.
#pragma once

#include "platform/cadengine/lcConstants.h"

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QTransform>

#include <cstdint>
#include <functional>

class QColor;
class QObject;
class QPainter;

/// An engine object: drawing, layer, line type, text style, block, image, view, entity,
/// vertex or attribute. Null means none. Handle values fit in 31 bits, so they survive a round
/// trip through a 32-bit integer; a handle of an object that no longer exists reads as null.
using lcHandle = struct lcOpaqueHandle*;

/// Handle <-> integer, for callers that keep handles in integer slots.
inline std::int32_t lcHandleToInt(lcHandle h) {
    return std::int32_t(reinterpret_cast<std::uintptr_t>(h));
}
inline lcHandle lcHandleFromInt(std::int32_t v) {
    return reinterpret_cast<lcHandle>(std::uintptr_t(std::uint32_t(v)));
}

// ---------------------------------------------------------------------------------------------
// Start-up, shutdown, errors, strings, colours
// ---------------------------------------------------------------------------------------------

/// Starts the engine (FreeImage included). Settings 11, 20, 21 are best written before.
bool lcInitialize();
/// Deletes every drawing left and releases FreeImage. saveConfig is kept for callers.
bool lcUninitialize(bool saveConfig);
/// Loads the engine's string file (Languages/french.lng); false when missing or unreadable.
bool lcStrFileLoad(const QString& path);
/// The engine string of that number, or the given fallback when the file lacks it.
QString lcStr(int id, const QString& fallback = {});
/// The error of the last failing operation (LC_ERR_*), and its French explanation.
int lcGetErrorCode();
QString lcGetErrorStr();

/// Colour text to an RGB integer (blue * 65536 + green * 256 + red): a palette index "1" to
/// "255", "r,g,b", "#rrggbb" or a colour name ("red", "ltgray", ...). -1 for "ByLayer",
/// "ByBlock" or a text that is no colour.
int lcColorToVal(const QString& colorText);
/// Palette entry 0..255 as an RGB integer; -1 out of range.
int lcColorGetPalette(int index);
/// An RGB integer as a colour; invalid for a negative value (no colour).
QColor lcColorToQColor(int rgb);
/// A colour as an RGB integer.
int lcColorFromQColor(const QColor& colour);

// ---------------------------------------------------------------------------------------------
// Properties by number (LC_PROP_*); handle null addresses the global settings
// ---------------------------------------------------------------------------------------------

// A get of a number the object does not have answers false, 0, empty or null and sets the
// error LC_ERR_BAD_ARG; a bad handle sets LC_ERR_BAD_HANDLE.

bool lcPropGetBool(lcHandle h, int prop);
int lcPropGetInt(lcHandle h, int prop);
double lcPropGetFloat(lcHandle h, int prop);
QString lcPropGetStr(lcHandle h, int prop);
lcHandle lcPropGetHandle(lcHandle h, int prop);
bool lcPropPutBool(lcHandle h, int prop, bool value);
bool lcPropPutInt(lcHandle h, int prop, int value);
bool lcPropPutFloat(lcHandle h, int prop, double value);
bool lcPropPutStr(lcHandle h, int prop, const QString& value);
bool lcPropPutHandle(lcHandle h, int prop, lcHandle value);

// ---------------------------------------------------------------------------------------------
// Drawings
// ---------------------------------------------------------------------------------------------

/// A new empty drawing (see lcDrwNew for its content).
lcHandle lcCreateDrawing();
bool lcDeleteDrawing(lcHandle hDrw);
/// Empties the drawing and gives it the content of a new one: layer "0", line types
/// "ByLayer", "ByBlock", "Continuous", text style "Standard", the model space "*Model" and its
/// view "Model". fileName becomes its file name (402).
bool lcDrwNew(lcHandle hDrw, const QString& fileName, lcHandle hWnd = nullptr);
/// Reads a drawing file into the drawing, replacing its content; on failure the drawing is
/// left as it was. "<Origin>" stands for the drawing's own file name. ".LCD" is the native
/// format; other extensions go through the registered readers (lcRegisterFileFormat).
bool lcDrwLoad(lcHandle hDrw, const QString& fileName, QObject* parent = nullptr,
               lcHandle hWnd = nullptr);
/// Writes the drawing; "<Origin>" stands for its own file name. With setName the drawing takes
/// fileName as its file name and its modified flag is cleared. Written atomically.
bool lcDrwSave(lcHandle hDrw, const QString& fileName, bool setName = true,
               QObject* parent = nullptr);
/// The drawing in the native format, in memory. With buffer null, answers the size needed;
/// otherwise copies up to bufSize bytes and answers the size copied (0 when too small).
int lcDrwSaveMem(lcHandle hDrw, char* buffer, int bufSize);
QByteArray lcDrwSaveMem(lcHandle hDrw);
bool lcDrwLoadMem(lcHandle hDrw, const char* data, int size, lcHandle hWnd = nullptr);
bool lcDrwLoadMem(lcHandle hDrw, const QByteArray& data, lcHandle hWnd = nullptr);
/// Inserts the model space of a drawing file into the drawing's model space, with the
/// objects it needs (objects of the same name are kept). mode is kept for callers.
bool lcDrwInsert(lcHandle hDrw, const QString& fileName, int mode = 0, QObject* parent = nullptr);
/// Removes erased entities for good, then the unused layers, line types, text styles, images
/// and blocks (never "0", "ByLayer", "ByBlock", "Continuous", the current objects, the model
/// space or paper blocks). Clears the undo history. Answers the number of objects removed.
int lcDrwPurge(lcHandle hDrw);
/// Regenerates the views of the drawing: of one entity, of the entities of a layer (handle of
/// a layer), or all (null). Raises LC_EVENT_REGEN.
bool lcDrwRegenViews(lcHandle hDrw, lcHandle hEntOrLayer = nullptr);

// ---- Undo and redo of entity changes ----
/// Closes the current step: every entity change since the previous mark is undone together.
bool lcDrwUndoMark(lcHandle hDrw);
/// Undoes the last step (closing the current one first); false when there is none.
bool lcDrwUndo(lcHandle hDrw);
bool lcDrwRedo(lcHandle hDrw);
bool lcDrwCanUndo(lcHandle hDrw);
bool lcDrwCanRedo(lcHandle hDrw);

// ---------------------------------------------------------------------------------------------
// Drawing objects (LC_OBJ_*)
// ---------------------------------------------------------------------------------------------

/// A new layer; null when the name is empty or taken. colorText as LC_PROP_LAYER_COLOR,
/// hLineType null for "Continuous".
lcHandle lcDrwAddLayer(lcHandle hDrw, const QString& name, const QString& colorText,
                       lcHandle hLineType = nullptr, int lineWeight = 0);
/// A new line type from its dash definition ("A,0.5,-0.25"); null when the name is taken.
lcHandle lcDrwAddLineType(lcHandle hDrw, const QString& name, const QString& description,
                          const QString& definition);
/// A line type read from a line type file (".lin"); empty file name: setting 21.
lcHandle lcDrwAddLineTypeF(lcHandle hDrw, const QString& name, const QString& fileName = {});
lcHandle lcDrwAddTextStyle(lcHandle hDrw, const QString& name, const QString& fontName);
/// A new empty block with its base point; null when the name is empty or taken.
lcHandle lcDrwAddBlock(lcHandle hDrw, const QString& name, double x, double y);
/// Copies a block of another drawing (by name; empty name: every block but the model space
/// and paper blocks) with the blocks, layers, line types, text styles and images it uses.
/// mode 0 keeps a block of the same name already in hDrw, mode 1 replaces its content.
/// Answers the block copied (the last one for an empty name).
lcHandle lcDrwAddBlockFromDrw(lcHandle hDrw, lcHandle hSrcDrw, const QString& blockName = {},
                              int mode = 1);
/// A block made of the model space of a drawing file, named name (with the blocks and
/// objects it uses). mode 0 keeps an existing block of that name, 1 replaces its content.
lcHandle lcDrwAddBlockFile(lcHandle hDrw, const QString& fileName, const QString& name,
                           int mode = 1);
/// An image object for a raster file.
lcHandle lcDrwAddImage(lcHandle hDrw, const QString& name, const QString& fileName);
/// A paper layout of that paper size, with its own paper block; null when the name is taken.
lcHandle lcDrwAddViewPaper(lcHandle hDrw, const QString& name, double width, double height);
/// Deletes an object with everything that uses it: a layer's entities (never layer "0" nor the
/// current layer), a block's references, a layout with its paper block. Not the model space.
bool lcDrwDeleteObject(lcHandle hDrw, lcHandle hObj);
lcHandle lcDrwGetFirstObject(lcHandle hDrw, int kind);
lcHandle lcDrwGetNextObject(lcHandle hDrw, lcHandle hObj);
lcHandle lcDrwGetObjectByID(lcHandle hDrw, int kind, int id);
/// The object of that name, compared under lcNameKey.
lcHandle lcDrwGetObjectByName(lcHandle hDrw, int kind, const QString& name);
/// The form under which the engine compares and keeps object names: two names are one when
/// their keys are equal (trimmed to the blank as every name is, case ignored).
QString lcNameKey(const QString& name);
int lcDrwCountObjects(lcHandle hDrw, int kind);
/// The entity of that ID in any block of the drawing (not erased); O(1).
lcHandle lcDrwGetEntByID(lcHandle hDrw, int id);
/// Erases the entities of the layer (of one block when hBlock is given).
bool lcLayerClear(lcHandle hLayer, lcHandle hBlock = nullptr);

// ---------------------------------------------------------------------------------------------
// Entities of a block. Base properties come from the drawing's current layer, line type,
// colour and weight. Angles in radians.
// ---------------------------------------------------------------------------------------------

lcHandle lcBlockAddLine(lcHandle hBlock, double x0, double y0, double x1, double y1);
lcHandle lcBlockAddPoint(lcHandle hBlock, double x, double y);
lcHandle lcBlockAddPoint2(lcHandle hBlock, double x, double y, int mode, double size);
/// Construction line through (x, y) at that angle (both ways).
lcHandle lcBlockAddXline(lcHandle hBlock, double x, double y, double angle);
/// Empty polyline; vertices come with lcPlineAddVer. fit 0: straight; width: constant width.
lcHandle lcBlockAddPolyline(lcHandle hBlock, int fit, bool closed, double width);
lcHandle lcBlockAddMline(lcHandle hBlock, double width, bool closed);
lcHandle lcBlockAddRect(lcHandle hBlock, double xc, double yc, double w, double h, double angle,
                        bool filled = false);
lcHandle lcBlockAddCircle(lcHandle hBlock, double xc, double yc, double r);
lcHandle lcBlockAddArc(lcHandle hBlock, double xc, double yc, double r, double startAngle,
                       double sweep);
/// Ellipse of radii r1 (along the rotated X axis) and r2; full unless sweep is below 2 pi.
lcHandle lcBlockAddEllipse(lcHandle hBlock, double xc, double yc, double r1, double r2,
                           double angle, double start = 0, double sweep = 0);
/// Text in the drawing's current text style.
lcHandle lcBlockAddText(lcHandle hBlock, const QString& text, double x, double y);
lcHandle lcBlockAddText2(lcHandle hBlock, const QString& text, double x, double y, int align,
                         double height, double widthScale, double angle, double oblique);
lcHandle lcBlockAddTextWin2(lcHandle hBlock, const QString& text, double x, double y, int align,
                            double height, double widthScale, double angle);
lcHandle lcBlockAddMText(lcHandle hBlock, const QString& text, double x, double y, double boxWidth,
                         int align, double angle, double height);
/// Reference to a block, with one attribute per attribute definition of that block.
lcHandle lcBlockAddBlockRef(lcHandle hBlock, lcHandle hRefBlock, double x, double y, double scale,
                            double angle);
lcHandle lcBlockAddAttDef(lcHandle hBlock, const QString& tag, const QString& prompt,
                          const QString& defaultValue, double x, double y, double height,
                          double angle, int align);
lcHandle lcBlockAddImageRef(lcHandle hBlock, lcHandle hImage, double x0, double y0, double x1,
                            double y1);
/// Hatch over the boundary given by lcHatchBound* (or, without one, over the selected closed
/// entities of the block), pattern from the hatch file (setting 20) or "SOLID".
lcHandle lcBlockAddHatch(lcHandle hBlock, const QString& patternName, double scale, double angle);
/// Angular dimension of vertex (xc, yc) between the legs through (x1, y1) and (x2, y2); the
/// arc passes through (xa, ya).
lcHandle lcBlockAddDimAng(lcHandle hBlock, double xc, double yc, double x1, double y1, double x2,
                          double y2, double xa, double ya);
lcHandle lcBlockAddLeader(lcHandle hBlock, const QList<QPointF>& points);
lcHandle lcBlockAddFace(lcHandle hBlock, const double xyz[12]);
lcHandle lcBlockAddTin(lcHandle hBlock);
/// A copy of an entity (of this or another drawing) in the block; across drawings the
/// layer, line type, style and block of the same name are used, created when missing.
lcHandle lcBlockAddClone(lcHandle hBlock, lcHandle hEnt);

/// Erases every entity (on that layer only, when hLayer is given).
bool lcBlockClear(lcHandle hBlock, lcHandle hLayer = nullptr);
/// Removes the erased entities of the block for good (clears the drawing's undo history).
int lcBlockPurge(lcHandle hBlock);
/// Walk of the entities that are not erased, in drawing order.
lcHandle lcBlockGetFirstEnt(lcHandle hBlock);
lcHandle lcBlockGetNextEnt(lcHandle hBlock, lcHandle hEnt);
lcHandle lcBlockGetEntByID(lcHandle hBlock, int id);
/// The first entity (in drawing order) whose key is key; O(1) on average.
lcHandle lcBlockGetEntByKey(lcHandle hBlock, int key);
/// Marks an entity selected or not; with hEnt null, clears every mark of the block.
bool lcBlockSelectEnt(lcHandle hBlock, lcHandle hEnt, bool select);
lcHandle lcBlockGetFirstSel(lcHandle hBlock);
lcHandle lcBlockGetNextSel(lcHandle hBlock, lcHandle hEnt);
/// Entities (not erased, on visible layers) whose extents meet the rectangle; with inside,
/// only those wholly inside. Through the block's spatial index.
QList<lcHandle> lcBlockGetEntsByRect(lcHandle hBlock, double xmin, double ymin, double xmax,
                                     double ymax, bool inside = false);
/// The entity nearest to (x, y) within tol (distance to its outline), or null.
lcHandle lcBlockGetEntByPoint(lcHandle hBlock, double x, double y, double tol);

// ---- Operations on one entity ----
/// erase true erases (undoable, raises LC_EVENT_ENTERASE), false brings it back.
bool lcEntErase(lcHandle hEnt, bool erase);
bool lcEntMove(lcHandle hEnt, double dx, double dy);
/// Turns about (x0, y0); successive calls add their angles.
bool lcEntRotate(lcHandle hEnt, double x0, double y0, double angle);
bool lcEntScale(lcHandle hEnt, double x0, double y0, double scale);
bool lcEntMirror(lcHandle hEnt, double x0, double y0, double x1, double y1);
/// Replaces a block reference by copies of its block's entities, placed as the reference
/// shows them (in the reference's block); keepSource false erases the reference. Answers the
/// number of entities made.
int lcEntExplode(lcHandle hEnt, bool keepSource = false);
/// Recomputes what derives from the entity's properties (extents, measures, index).
bool lcEntUpdate(lcHandle hEnt);
/// Copies layer, colour, line type, line type scale and weight (mapped by name across drawings).
bool lcEntCopyBase(lcHandle hDst, lcHandle hSrc);

// ---- Polylines and multilines ----
/// Adds a vertex after hVerAfter (null: at the end); answers the vertex.
lcHandle lcPlineAddVer(lcHandle hPline, lcHandle hVerAfter, double x, double y);
lcHandle lcPlineAddVer2(lcHandle hPline, lcHandle hVerAfter, double x, double y, double bulge);
bool lcPlineDeleteVer(lcHandle hPline, lcHandle hVer);
/// Vertex by index (0 first), or null.
lcHandle lcPlineGetVer(lcHandle hPline, int index);
lcHandle lcPlineGetFirstVer(lcHandle hPline);
lcHandle lcPlineGetNextVer(lcHandle hPline, lcHandle hVer);
/// Segment index (from vertex index to the next, the closing one included).
bool lcPlineGetSeg(lcHandle hPline, int index, double* x0, double* y0, double* x1, double* y1,
                   double* bulge);
bool lcPlineReverse(lcHandle hPline);
/// Switches the walk between the fitted form and the simple form; answers the previous state.
bool lcPlineSimple(lcHandle hPline, bool simple);
lcHandle lcMlineAddVer(lcHandle hMline, double x, double y);
lcHandle lcMlineGetVer(lcHandle hMline, int index);

// ---- Block references ----
lcHandle lcBlkRefGetFirstAtt(lcHandle hRef);
lcHandle lcBlkRefGetNextAtt(lcHandle hRef, lcHandle hAtt);
/// The attribute of that tag (case ignored), or null.
lcHandle lcBlkRefGetAtt(lcHandle hRef, const QString& tag);

// ---- Hatches ----
/// Starts a boundary for the next lcBlockAddHatch of that block.
bool lcHatchBoundStart(lcHandle hBlock);
bool lcHatchBoundPoint(double x, double y);
bool lcHatchBoundEndLoop();
bool lcHatchBoundEnd();
/// Points of loop `loop` (0 first); 0 past the last loop.
int lcHatchGetLoopSize(lcHandle hHatch, int loop);
bool lcHatchGetPoint(lcHandle hHatch, int loop, int index, double* x, double* y);

// ---- Leaders and triangulations ----
bool lcLeaderAddPoint(lcHandle hLeader, double x, double y);
bool lcLeaderGetPoint(lcHandle hLeader, int index, double* x, double* y);
lcHandle lcTinAddPoint(lcHandle hTin, double x, double y, double z);
lcHandle lcTinPointGetFirst(lcHandle hTin);
lcHandle lcTinPointGetNext(lcHandle hTin, lcHandle hPoint);

// ---------------------------------------------------------------------------------------------
// Views (model view and paper layouts), without windows
// ---------------------------------------------------------------------------------------------

/// Shows the rectangle of that centre and size.
bool lcViewSetRect(lcHandle hView, double xc, double yc, double w, double h);
bool lcViewSetPaperSize(lcHandle hView, double width, double height);
bool lcViewRegen(lcHandle hView);
/// lcBlockGetEntsByRect on the view's block.
QList<lcHandle> lcViewGetEntsByRect(lcHandle hView, double xmin, double ymin, double xmax,
                                    double ymax, bool inside = false);
/// lcBlockGetEntByPoint on the view's block.
lcHandle lcViewGetEntity(lcHandle hView, double x, double y, double tol);

// ---------------------------------------------------------------------------------------------
// Events. One callback per event; the handler may answer with lcEventReturnCode.
// ---------------------------------------------------------------------------------------------

/// Everything an event carries; fields that do not apply are null or 0.
struct lcEvent {
    int id = 0;  ///< LC_EVENT_*
    lcHandle hWnd = nullptr;
    lcHandle hDrw = nullptr;
    lcHandle hBlock = nullptr;
    lcHandle hEntity = nullptr;  ///< entity, or object for LC_EVENT_PROPCHANGED
    lcHandle hCmd = nullptr;
    int mode = 0;   ///< file progress kind, regeneration percent, command mode, key
    int value = 0;  ///< file progress value, wheel delta, mouse flags
    int button = 0;
    double xw = 0, yw = 0;  ///< window pixels
    double x = 0, y = 0;    ///< drawing co-ordinates; a snap handler may replace them
    double dx = 0, dy = 0;  ///< moves; angle and scale of rotations and scalings in dx
    QString text;
    QPainter* painter = nullptr;
    QRect rect;
    QTransform toWindow;  ///< paint: drawing co-ordinates to the window's pixels
};
using lcEventProc = std::function<void(lcEvent&)>;

/// Switches every event off or on; answers the previous state.
bool lcEventsEnable(bool enable);
/// The answer to the engine of the event being handled (0 unless set).
bool lcEventReturnCode(int code);
/// Registers the one callback of an event (an empty function removes it).
bool lcOnEvent(int eventId, lcEventProc proc);
bool lcOnEventMouseMove(lcEventProc proc);
bool lcOnEventMouseDown(lcEventProc proc);
bool lcOnEventMouseUp(lcEventProc proc);
bool lcOnEventMouseDblClk(lcEventProc proc);
bool lcOnEventMouseSnap(lcEventProc proc);
bool lcOnEventMouseLeave(lcEventProc proc);
bool lcOnEventMouseWheel(lcEventProc proc);
bool lcOnEventKeyDown(lcEventProc proc);
bool lcOnEventPaint(lcEventProc proc);
bool lcOnEventZoom(lcEventProc proc);
bool lcOnEventSelectView(lcEventProc proc);
bool lcOnEventGetPoint(lcEventProc proc);
bool lcOnEventAddCommand(lcEventProc proc);
bool lcOnEventCmdStart(lcEventProc proc);
bool lcOnEventCmdFinish(lcEventProc proc);
bool lcOnEventCmdMouseDown(lcEventProc proc);
bool lcOnEventCmdMouseUp(lcEventProc proc);
bool lcOnEventCmdMouseMove(lcEventProc proc);
bool lcOnEventCmdString(lcEventProc proc);
bool lcOnEventAddEntity(lcEventProc proc);
bool lcOnEventRegen(lcEventProc proc);
bool lcOnEventFioProgress(lcEventProc proc);
bool lcOnEventSelection(lcEventProc proc);
bool lcOnEventPropChanged(lcEventProc proc);
bool lcOnEventGripSelect(lcEventProc proc);
bool lcOnEventGripMove(lcEventProc proc);
bool lcOnEventEntErase(lcEventProc proc);
bool lcOnEventEntMove(lcEventProc proc);
bool lcOnEventEntRotate(lcEventProc proc);
bool lcOnEventEntScale(lcEventProc proc);
bool lcOnEventEntMirror(lcEventProc proc);
bool lcOnEventEntProp(lcEventProc proc);
bool lcOnEventHelp(lcEventProc proc);
bool lcOnEventAddStr(lcEventProc proc);
bool lcOnEventFontReplace(lcEventProc proc);
/// Raises an event as the engine does (used by engine windows and commands); answers the
/// handler's return code, or defaultCode when events are off or no handler is registered.
int lcRaiseEvent(lcEvent& ev, int defaultCode = 0);

// ---------------------------------------------------------------------------------------------
// File formats other than ".LCD"
// ---------------------------------------------------------------------------------------------

/// A reader or writer of a foreign format works on an empty drawing handle through this API
/// and answers false with lcSetError on failure.
using lcFileReader = std::function<bool(lcHandle hDrw, const QString& fileName)>;
using lcFileWriter = std::function<bool(lcHandle hDrw, const QString& fileName)>;
/// Registers the reader and writer of an extension (".DXF"); either may be empty.
bool lcRegisterFileFormat(const QString& extension, lcFileReader reader, lcFileWriter writer);
/// Sets the error that lcGetErrorCode and lcGetErrorStr report (for readers and writers).
void lcSetError(int code, const QString& text);

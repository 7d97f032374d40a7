// Placeholder bodies of the engine operations while the model is being written.
#include "platform/cadengine/lcApi.h"

// Returns false. Every function in this file ignores its arguments and returns a value-initialized
// result of its return type: false, 0, 0.0, an empty QString, QByteArray or QList, or a
// value-initialized lcHandle.
bool lcInitialize() { return {}; }
// Returns false whether or not saveConfig is set, and no configuration is written.
bool lcUninitialize(bool saveConfig) { return {}; }
bool lcStrFileLoad(const QString& path) { return {}; }
// Returns an empty QString for any id and any fallback.
QString lcStr(int id, const QString& fallback) { return {}; }
// Returns 0 whatever was called before; lcGetErrorStr likewise returns an empty QString.
int lcGetErrorCode() { return {}; }
QString lcGetErrorStr() { return {}; }
// Returns 0 for any colour text, so every colour name maps to the same value.
int lcColorToVal(const QString& colorText) { return {}; }
int lcColorGetPalette(int index) { return {}; }
// The property getters return false, 0, 0.0, an empty string or a value-initialized handle for any
// handle and property number. So Pt in DrawCurves.cpp reads every position as (0, 0), and flags
// such as LC_PROP_PLINE_CLOSED or LC_PROP_RECT_FILLED read as unset.
bool lcPropGetBool(lcHandle h, int prop) { return {}; }
int lcPropGetInt(lcHandle h, int prop) { return {}; }
double lcPropGetFloat(lcHandle h, int prop) { return {}; }
QString lcPropGetStr(lcHandle h, int prop) { return {}; }
lcHandle lcPropGetHandle(lcHandle h, int prop) { return {}; }
// The setters return false and keep no value, so a later lcPropGet* of the same property still
// returns the value-initialized result.
bool lcPropPutBool(lcHandle h, int prop, bool value) { return {}; }
bool lcPropPutInt(lcHandle h, int prop, int value) { return {}; }
bool lcPropPutFloat(lcHandle h, int prop, double value) { return {}; }
bool lcPropPutStr(lcHandle h, int prop, const QString& value) { return {}; }
bool lcPropPutHandle(lcHandle h, int prop, lcHandle value) { return {}; }
// Returns a value-initialized lcHandle. lcDeleteDrawing and the lcDrw* functions below return
// false, 0 or a value-initialized handle for it, as they do for any handle.
lcHandle lcCreateDrawing() { return {}; }
bool lcDeleteDrawing(lcHandle hDrw) { return {}; }
bool lcDrwNew(lcHandle hDrw, const QString& fileName, lcHandle hWnd) { return {}; }
bool lcDrwLoad(lcHandle hDrw, const QString& fileName, QObject* parent, lcHandle hWnd) { return {}; }
bool lcDrwSave(lcHandle hDrw, const QString& fileName, bool setName, QObject* parent) { return {}; }
// Returns 0 and writes nothing into buffer, whatever bufSize is; the QByteArray overload returns
// an empty array.
int lcDrwSaveMem(lcHandle hDrw, char* buffer, int bufSize) { return {}; }
QByteArray lcDrwSaveMem(lcHandle hDrw) { return {}; }
// Both overloads return false and read nothing from data.
bool lcDrwLoadMem(lcHandle hDrw, const char* data, int size, lcHandle hWnd) { return {}; }
bool lcDrwLoadMem(lcHandle hDrw, const QByteArray& data, lcHandle hWnd) { return {}; }
bool lcDrwInsert(lcHandle hDrw, const QString& fileName, int mode, QObject* parent) { return {}; }
int lcDrwPurge(lcHandle hDrw) { return {}; }
bool lcDrwRegenViews(lcHandle hDrw, lcHandle hEntOrLayer) { return {}; }
// No undo history is kept: lcDrwUndo, lcDrwRedo, lcDrwCanUndo and lcDrwCanRedo all return false.
bool lcDrwUndoMark(lcHandle hDrw) { return {}; }
bool lcDrwUndo(lcHandle hDrw) { return {}; }
bool lcDrwRedo(lcHandle hDrw) { return {}; }
bool lcDrwCanUndo(lcHandle hDrw) { return {}; }
bool lcDrwCanRedo(lcHandle hDrw) { return {}; }
// Each lcDrwAdd* returns a value-initialized handle and creates nothing, so lcDrwGetObjectByName
// finds none of them and lcDrwCountObjects returns 0.
lcHandle lcDrwAddLayer(lcHandle hDrw, const QString& name, const QString& colorText, lcHandle hLineType, int lineWeight) { return {}; }
lcHandle lcDrwAddLineType(lcHandle hDrw, const QString& name, const QString& description, const QString& definition) { return {}; }
lcHandle lcDrwAddLineTypeF(lcHandle hDrw, const QString& name, const QString& fileName) { return {}; }
lcHandle lcDrwAddTextStyle(lcHandle hDrw, const QString& name, const QString& fontName) { return {}; }
lcHandle lcDrwAddBlock(lcHandle hDrw, const QString& name, double x, double y) { return {}; }
lcHandle lcDrwAddBlockFromDrw(lcHandle hDrw, lcHandle hSrcDrw, const QString& blockName, int mode) { return {}; }
lcHandle lcDrwAddBlockFile(lcHandle hDrw, const QString& fileName, const QString& name, int mode) { return {}; }
lcHandle lcDrwAddImage(lcHandle hDrw, const QString& name, const QString& fileName) { return {}; }
lcHandle lcDrwAddViewPaper(lcHandle hDrw, const QString& name, double width, double height) { return {}; }
bool lcDrwDeleteObject(lcHandle hDrw, lcHandle hObj) { return {}; }
// The first/next object walk returns value-initialized handles for any kind.
lcHandle lcDrwGetFirstObject(lcHandle hDrw, int kind) { return {}; }
lcHandle lcDrwGetNextObject(lcHandle hDrw, lcHandle hObj) { return {}; }
lcHandle lcDrwGetObjectByID(lcHandle hDrw, int kind, int id) { return {}; }
lcHandle lcDrwGetObjectByName(lcHandle hDrw, int kind, const QString& name) { return {}; }
int lcDrwCountObjects(lcHandle hDrw, int kind) { return {}; }
lcHandle lcDrwGetEntByID(lcHandle hDrw, int id) { return {}; }
bool lcLayerClear(lcHandle hLayer, lcHandle hBlock) { return {}; }
// Every lcBlockAdd* returns a value-initialized handle and adds no entity to the block.
lcHandle lcBlockAddLine(lcHandle hBlock, double x0, double y0, double x1, double y1) { return {}; }
lcHandle lcBlockAddPoint(lcHandle hBlock, double x, double y) { return {}; }
lcHandle lcBlockAddPoint2(lcHandle hBlock, double x, double y, int mode, double size) { return {}; }
lcHandle lcBlockAddXline(lcHandle hBlock, double x, double y, double angle) { return {}; }
lcHandle lcBlockAddPolyline(lcHandle hBlock, int fit, bool closed, double width) { return {}; }
lcHandle lcBlockAddMline(lcHandle hBlock, double width, bool closed) { return {}; }
lcHandle lcBlockAddRect(lcHandle hBlock, double xc, double yc, double w, double h, double angle, bool filled) { return {}; }
lcHandle lcBlockAddCircle(lcHandle hBlock, double xc, double yc, double r) { return {}; }
lcHandle lcBlockAddArc(lcHandle hBlock, double xc, double yc, double r, double startAngle, double sweep) { return {}; }
lcHandle lcBlockAddEllipse(lcHandle hBlock, double xc, double yc, double r1, double r2, double angle, double start, double sweep) { return {}; }
lcHandle lcBlockAddText(lcHandle hBlock, const QString& text, double x, double y) { return {}; }
lcHandle lcBlockAddText2(lcHandle hBlock, const QString& text, double x, double y, int align, double height, double widthScale, double angle, double oblique) { return {}; }
lcHandle lcBlockAddTextWin2(lcHandle hBlock, const QString& text, double x, double y, int align, double height, double widthScale, double angle) { return {}; }
lcHandle lcBlockAddMText(lcHandle hBlock, const QString& text, double x, double y, double boxWidth, int align, double angle, double height) { return {}; }
lcHandle lcBlockAddBlockRef(lcHandle hBlock, lcHandle hRefBlock, double x, double y, double scale, double angle) { return {}; }
lcHandle lcBlockAddAttDef(lcHandle hBlock, const QString& tag, const QString& prompt, const QString& defaultValue, double x, double y, double height, double angle, int align) { return {}; }
lcHandle lcBlockAddImageRef(lcHandle hBlock, lcHandle hImage, double x0, double y0, double x1, double y1) { return {}; }
lcHandle lcBlockAddHatch(lcHandle hBlock, const QString& patternName, double scale, double angle) { return {}; }
lcHandle lcBlockAddDimAng(lcHandle hBlock, double xc, double yc, double x1, double y1, double x2, double y2, double xa, double ya) { return {}; }
// The points list is not read. lcLeaderGetPoint returns false even for index 0, so no leader
// carries points.
lcHandle lcBlockAddLeader(lcHandle hBlock, const QList<QPointF>& points) { return {}; }
lcHandle lcBlockAddFace(lcHandle hBlock, const double xyz[12]) { return {}; }
lcHandle lcBlockAddTin(lcHandle hBlock) { return {}; }
lcHandle lcBlockAddClone(lcHandle hBlock, lcHandle hEnt) { return {}; }
bool lcBlockClear(lcHandle hBlock, lcHandle hLayer) { return {}; }
int lcBlockPurge(lcHandle hBlock) { return {}; }
// Returns a value-initialized handle for any block. ForEachEntity in DrawContext.h stops at the
// first handle that tests false.
lcHandle lcBlockGetFirstEnt(lcHandle hBlock) { return {}; }
lcHandle lcBlockGetNextEnt(lcHandle hBlock, lcHandle hEnt) { return {}; }
lcHandle lcBlockGetEntByID(lcHandle hBlock, int id) { return {}; }
lcHandle lcBlockGetEntByKey(lcHandle hBlock, int key) { return {}; }
bool lcBlockSelectEnt(lcHandle hBlock, lcHandle hEnt, bool select) { return {}; }
lcHandle lcBlockGetFirstSel(lcHandle hBlock) { return {}; }
lcHandle lcBlockGetNextSel(lcHandle hBlock, lcHandle hEnt) { return {}; }
// Returns an empty list for any rectangle and either inside setting.
QList<lcHandle> lcBlockGetEntsByRect(lcHandle hBlock, double xmin, double ymin, double xmax, double ymax, bool inside) { return {}; }
lcHandle lcBlockGetEntByPoint(lcHandle hBlock, double x, double y, double tol) { return {}; }
// The entity edits return false (lcEntExplode returns 0) and change nothing.
bool lcEntErase(lcHandle hEnt, bool erase) { return {}; }
bool lcEntMove(lcHandle hEnt, double dx, double dy) { return {}; }
bool lcEntRotate(lcHandle hEnt, double x0, double y0, double angle) { return {}; }
bool lcEntScale(lcHandle hEnt, double x0, double y0, double scale) { return {}; }
bool lcEntMirror(lcHandle hEnt, double x0, double y0, double x1, double y1) { return {}; }
int lcEntExplode(lcHandle hEnt, bool keepSource) { return {}; }
bool lcEntUpdate(lcHandle hEnt) { return {}; }
bool lcEntCopyBase(lcHandle hDst, lcHandle hSrc) { return {}; }
lcHandle lcPlineAddVer(lcHandle hPline, lcHandle hVerAfter, double x, double y) { return {}; }
lcHandle lcPlineAddVer2(lcHandle hPline, lcHandle hVerAfter, double x, double y, double bulge) { return {}; }
bool lcPlineDeleteVer(lcHandle hPline, lcHandle hVer) { return {}; }
// The vertex getters return value-initialized handles. DrawPolyline walks vertices from
// lcPlineGetFirstVer and returns without drawing when it collects none.
lcHandle lcPlineGetVer(lcHandle hPline, int index) { return {}; }
lcHandle lcPlineGetFirstVer(lcHandle hPline) { return {}; }
lcHandle lcPlineGetNextVer(lcHandle hPline, lcHandle hVer) { return {}; }
// Returns false and writes none of the five output pointers, so the caller keeps whatever values
// it set before the call.
bool lcPlineGetSeg(lcHandle hPline, int index, double* x0, double* y0, double* x1, double* y1, double* bulge) { return {}; }
bool lcPlineReverse(lcHandle hPline) { return {}; }
bool lcPlineSimple(lcHandle hPline, bool simple) { return {}; }
// DrawMline skips each value-initialized vertex handle this returns. With LC_PROP_MLINE_NVERS read
// as 0, it returns before its two offset strokes.
lcHandle lcMlineAddVer(lcHandle hMline, double x, double y) { return {}; }
lcHandle lcMlineGetVer(lcHandle hMline, int index) { return {}; }
lcHandle lcBlkRefGetFirstAtt(lcHandle hRef) { return {}; }
lcHandle lcBlkRefGetNextAtt(lcHandle hRef, lcHandle hAtt) { return {}; }
lcHandle lcBlkRefGetAtt(lcHandle hRef, const QString& tag) { return {}; }
// The boundary calls between lcHatchBoundStart and lcHatchBoundEnd keep no loops or points; each
// returns false, and lcHatchGetLoopSize returns 0.
bool lcHatchBoundStart(lcHandle hBlock) { return {}; }
bool lcHatchBoundPoint(double x, double y) { return {}; }
bool lcHatchBoundEndLoop() { return {}; }
bool lcHatchBoundEnd() { return {}; }
int lcHatchGetLoopSize(lcHandle hHatch, int loop) { return {}; }
// Returns false and leaves x and y untouched.
bool lcHatchGetPoint(lcHandle hHatch, int loop, int index, double* x, double* y) { return {}; }
bool lcLeaderAddPoint(lcHandle hLeader, double x, double y) { return {}; }
// Returns false for index 0, so the reading loop in DrawLeader ends with no points and the leader
// is not drawn.
bool lcLeaderGetPoint(lcHandle hLeader, int index, double* x, double* y) { return {}; }
lcHandle lcTinAddPoint(lcHandle hTin, double x, double y, double z) { return {}; }
lcHandle lcTinPointGetFirst(lcHandle hTin) { return {}; }
lcHandle lcTinPointGetNext(lcHandle hTin, lcHandle hPoint) { return {}; }
// No view rectangle or paper size is kept; the view calls return false, an empty list or a
// value-initialized handle.
bool lcViewSetRect(lcHandle hView, double xc, double yc, double w, double h) { return {}; }
bool lcViewSetPaperSize(lcHandle hView, double width, double height) { return {}; }
bool lcViewRegen(lcHandle hView) { return {}; }
QList<lcHandle> lcViewGetEntsByRect(lcHandle hView, double xmin, double ymin, double xmax, double ymax, bool inside) { return {}; }
lcHandle lcViewGetEntity(lcHandle hView, double x, double y, double tol) { return {}; }
// No enable state or return code is kept; both calls return false.
bool lcEventsEnable(bool enable) { return {}; }
bool lcEventReturnCode(int code) { return {}; }
// Returns false and does not store proc, so lcRaiseEvent never calls it; the same holds for each
// lcOnEvent* registration below.
bool lcOnEvent(int eventId, lcEventProc proc) { return {}; }
bool lcOnEventMouseMove(lcEventProc proc) { return {}; }
bool lcOnEventMouseDown(lcEventProc proc) { return {}; }
bool lcOnEventMouseUp(lcEventProc proc) { return {}; }
bool lcOnEventMouseDblClk(lcEventProc proc) { return {}; }
bool lcOnEventMouseSnap(lcEventProc proc) { return {}; }
bool lcOnEventMouseLeave(lcEventProc proc) { return {}; }
bool lcOnEventMouseWheel(lcEventProc proc) { return {}; }
bool lcOnEventKeyDown(lcEventProc proc) { return {}; }
bool lcOnEventPaint(lcEventProc proc) { return {}; }
bool lcOnEventZoom(lcEventProc proc) { return {}; }
bool lcOnEventSelectView(lcEventProc proc) { return {}; }
bool lcOnEventGetPoint(lcEventProc proc) { return {}; }
bool lcOnEventAddCommand(lcEventProc proc) { return {}; }
bool lcOnEventCmdStart(lcEventProc proc) { return {}; }
bool lcOnEventCmdFinish(lcEventProc proc) { return {}; }
bool lcOnEventCmdMouseDown(lcEventProc proc) { return {}; }
bool lcOnEventCmdMouseUp(lcEventProc proc) { return {}; }
bool lcOnEventCmdMouseMove(lcEventProc proc) { return {}; }
bool lcOnEventCmdString(lcEventProc proc) { return {}; }
bool lcOnEventAddEntity(lcEventProc proc) { return {}; }
bool lcOnEventRegen(lcEventProc proc) { return {}; }
bool lcOnEventFioProgress(lcEventProc proc) { return {}; }
bool lcOnEventSelection(lcEventProc proc) { return {}; }
bool lcOnEventPropChanged(lcEventProc proc) { return {}; }
bool lcOnEventGripSelect(lcEventProc proc) { return {}; }
bool lcOnEventGripMove(lcEventProc proc) { return {}; }
bool lcOnEventEntErase(lcEventProc proc) { return {}; }
bool lcOnEventEntMove(lcEventProc proc) { return {}; }
bool lcOnEventEntRotate(lcEventProc proc) { return {}; }
bool lcOnEventEntScale(lcEventProc proc) { return {}; }
bool lcOnEventEntMirror(lcEventProc proc) { return {}; }
bool lcOnEventEntProp(lcEventProc proc) { return {}; }
bool lcOnEventHelp(lcEventProc proc) { return {}; }
bool lcOnEventAddStr(lcEventProc proc) { return {}; }
bool lcOnEventFontReplace(lcEventProc proc) { return {}; }
// Returns 0 for any event, whatever defaultCode is, and leaves ev unchanged.
int lcRaiseEvent(lcEvent& ev, int defaultCode) { return {}; }
// Returns false; reader and writer are not stored, so no format is registered for extension.
bool lcRegisterFileFormat(const QString& extension, lcFileReader reader, lcFileWriter writer) { return {}; }
// Keeps neither code nor text, so lcGetErrorCode and lcGetErrorStr still return 0 and an empty
// string afterwards.
void lcSetError(int code, const QString& text) {}

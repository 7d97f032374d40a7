// Numbers of the commands a drawing window runs itself (lcWndExeCommand).
#pragma once

namespace lcw {

// The values fall in bands, judged by their names. The 120s hold regen and measures and the 200s
// the drawing commands. 301 to 303 are the clipboard and 306 onward the edits. The 400s are zoom,
// 503 and 510 a dialog and images, and the 1000s redraw, undo, aids and snaps. Only the values
// matter, not the order of the list.
inline constexpr int kCmdDistance = 124;
inline constexpr int kCmdArea = 125;
inline constexpr int kCmdRegen = 120;
inline constexpr int kCmdRedraw = 129;
inline constexpr int kCmdPoint = 201;
inline constexpr int kCmdPolyline = 205;
inline constexpr int kCmdRect = 207;
inline constexpr int kCmdCircle = 208;
inline constexpr int kCmdArc = 209;
inline constexpr int kCmdText = 211;
inline constexpr int kCmdBlockInsert = 214;
inline constexpr int kCmdHatch = 218;
inline constexpr int kCmdContour = 219;
inline constexpr int kCmdTextWin = 220;
inline constexpr int kCmdLeader = 237;
inline constexpr int kCmdMline = 240;
inline constexpr int kCmdClipCut = 301;
inline constexpr int kCmdClipCopy = 302;
inline constexpr int kCmdClipPaste = 303;
inline constexpr int kCmdCopy = 306;
inline constexpr int kCmdErase = 307;
inline constexpr int kCmdMove = 308;
inline constexpr int kCmdRotate = 309;
inline constexpr int kCmdScale = 310;
inline constexpr int kCmdMirror = 311;
inline constexpr int kCmdExplode = 312;
inline constexpr int kCmdJoin = 314;
inline constexpr int kCmdTrim = 318;
inline constexpr int kCmdExtend = 319;
inline constexpr int kCmdOffset = 320;
inline constexpr int kCmdBreak = 321;
inline constexpr int kCmdColorDialog = 503;
inline constexpr int kCmdImage = 510;
inline constexpr int kCmdZoomOut = 401;
inline constexpr int kCmdZoomIn = 402;
inline constexpr int kCmdZoomExtents = 403;
inline constexpr int kCmdZoomPrevious = 405;
inline constexpr int kCmdZoomSelection = 406;
inline constexpr int kCmdZoomRealTime = 420;
inline constexpr int kCmdZoomWindow = 421;
inline constexpr int kCmdRedrawAll = 1003;
inline constexpr int kCmdUndo = 1004;
inline constexpr int kCmdRedo = 1005;
// Drawing aids: the argument of lcWndExeCommand is the new state (0 off).
inline constexpr int kCmdGrid = 1011;
inline constexpr int kCmdGridSnap = 1012;
inline constexpr int kCmdPolar = 1015;
inline constexpr int kCmdOrtho = 1016;
/// 1101 to 1110: one object snap mode, for the next point only (argument 0 withdraws it).
inline constexpr int kCmdSnapFirst = 1101;
// The range is inclusive: ten modes, 1101 to 1110, and a test first <= id <= last covers all of
// them.
inline constexpr int kCmdSnapLast = 1110;
// One past the snap range, so the range test leaves the settings command out.
inline constexpr int kCmdSnapSettings = 1111;

}  // namespace lcw

// Numbers of the commands a drawing window runs itself (lcWndExeCommand).
#pragma once

namespace lcw {

inline constexpr int kCmdRegen = 120;
inline constexpr int kCmdRedraw = 129;
inline constexpr int kCmdPoint = 201;
inline constexpr int kCmdPolyline = 205;
inline constexpr int kCmdRect = 207;
inline constexpr int kCmdCircle = 208;
inline constexpr int kCmdArc = 209;
inline constexpr int kCmdText = 211;
inline constexpr int kCmdClipCut = 301;
inline constexpr int kCmdClipCopy = 302;
inline constexpr int kCmdClipPaste = 303;
inline constexpr int kCmdCopy = 306;
inline constexpr int kCmdErase = 307;
inline constexpr int kCmdMove = 308;
inline constexpr int kCmdRotate = 309;
inline constexpr int kCmdScale = 310;
inline constexpr int kCmdMirror = 311;
inline constexpr int kCmdZoomOut = 401;
inline constexpr int kCmdZoomIn = 402;
inline constexpr int kCmdZoomExtents = 403;
inline constexpr int kCmdZoomWindow = 421;
inline constexpr int kCmdRedrawAll = 1003;
inline constexpr int kCmdUndo = 1004;
inline constexpr int kCmdRedo = 1005;

}  // namespace lcw

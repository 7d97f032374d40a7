// Command numbers of lcWndExeCommand: the engine's own commands, and the numbers the system's
// document commands register with lcCreateCommand. Named here once; callers and tests use the
// names.
#pragma once

// ---- Views ----
inline constexpr int LC_CMD_REGEN = 120;
inline constexpr int LC_CMD_REDRAW = 129;
inline constexpr int LC_CMD_ZOOM_OUT = 401;
inline constexpr int LC_CMD_ZOOM_IN = 402;
inline constexpr int LC_CMD_ZOOM_EXTENTS = 403;
inline constexpr int LC_CMD_ZOOM_PREVIOUS = 405;
inline constexpr int LC_CMD_ZOOM_SELECTION = 406;
inline constexpr int LC_CMD_ZOOM_REALTIME = 420;
inline constexpr int LC_CMD_ZOOM_WINDOW = 421;
inline constexpr int LC_CMD_REDRAW_ALL = 1003;

// ---- Measures ----
inline constexpr int LC_CMD_DISTANCE = 124;
inline constexpr int LC_CMD_AREA = 125;

// ---- Drawing ----
inline constexpr int LC_CMD_POINT = 201;
inline constexpr int LC_CMD_POLYLINE = 205;
inline constexpr int LC_CMD_RECT = 207;
inline constexpr int LC_CMD_CIRCLE = 208;
inline constexpr int LC_CMD_ARC = 209;
inline constexpr int LC_CMD_TEXT = 211;
inline constexpr int LC_CMD_BLOCK_INSERT = 214;
inline constexpr int LC_CMD_HATCH = 218;
/// A closed polyline drawn by the engine (not the document's "CONTOUR").
inline constexpr int LC_CMD_CONTOUR = 219;
inline constexpr int LC_CMD_TEXT_WIN = 220;
inline constexpr int LC_CMD_LEADER = 237;
inline constexpr int LC_CMD_MLINE = 240;
inline constexpr int LC_CMD_IMAGE = 510;

// ---- Editing ----
inline constexpr int LC_CMD_CLIP_CUT = 301;
inline constexpr int LC_CMD_CLIP_COPY = 302;
inline constexpr int LC_CMD_CLIP_PASTE = 303;
inline constexpr int LC_CMD_COPY = 306;
inline constexpr int LC_CMD_ERASE = 307;
inline constexpr int LC_CMD_MOVE = 308;
inline constexpr int LC_CMD_ROTATE = 309;
inline constexpr int LC_CMD_SCALE = 310;
inline constexpr int LC_CMD_MIRROR = 311;
inline constexpr int LC_CMD_EXPLODE = 312;
inline constexpr int LC_CMD_JOIN = 314;
inline constexpr int LC_CMD_TRIM = 318;
inline constexpr int LC_CMD_EXTEND = 319;
inline constexpr int LC_CMD_OFFSET = 320;
inline constexpr int LC_CMD_BREAK = 321;
inline constexpr int LC_CMD_UNDO = 1004;
inline constexpr int LC_CMD_REDO = 1005;

// ---- Drawing objects and looks ----
inline constexpr int LC_CMD_LAYERS = 501;
inline constexpr int LC_CMD_COLOR_DIALOG = 503;
inline constexpr int LC_CMD_LINETYPES = 505;
inline constexpr int LC_CMD_TEXTSTYLES = 507;

// ---- Drawing aids: the argument is the new state (0 off) ----
inline constexpr int LC_CMD_GRID = 1011;
inline constexpr int LC_CMD_GRID_SNAP = 1012;
/// The tool bar's "snapping enabled" switch; the engine runs no command of that number.
inline constexpr int LC_CMD_SNAP_ENABLED = 1014;
inline constexpr int LC_CMD_POLAR = 1015;
inline constexpr int LC_CMD_ORTHO = 1016;

// ---- Object snaps: one mode for the next point only (argument 0 withdraws it) ----
inline constexpr int LC_CMD_SNAP_NODE = 1101;
inline constexpr int LC_CMD_SNAP_END = 1102;
inline constexpr int LC_CMD_SNAP_MIDDLE = 1103;
inline constexpr int LC_CMD_SNAP_CENTER = 1104;
inline constexpr int LC_CMD_SNAP_QUADRANT = 1105;
inline constexpr int LC_CMD_SNAP_NEAREST = 1106;
inline constexpr int LC_CMD_SNAP_INTERSECTION = 1107;
inline constexpr int LC_CMD_SNAP_PERPENDICULAR = 1108;
inline constexpr int LC_CMD_SNAP_TANGENT = 1109;
inline constexpr int LC_CMD_SNAP_INSERTION = 1110;
inline constexpr int LC_CMD_SNAP_FIRST = LC_CMD_SNAP_NODE;
inline constexpr int LC_CMD_SNAP_LAST = LC_CMD_SNAP_INSERTION;
/// The snap settings dialog (view values 1383, 1384).
inline constexpr int LC_CMD_SNAP_SETTINGS = 1111;

// ---- The system's document commands (registered by the caller, run by number) ----
inline constexpr int kCmdSelect = 30001;
inline constexpr int kCmdRotation = 30003;
inline constexpr int kCmdHomographie = 30004;
inline constexpr int kCmdHelmert = 30005;
inline constexpr int kCmdSysConvert = 30006;
inline constexpr int kCmdSymbole = 30007;
inline constexpr int kCmdSurvol = 30008;
inline constexpr int kCmdLigne = 30009;
inline constexpr int kCmdContour = 30010;
inline constexpr int kCmdMesure = 30011;
inline constexpr int kCmdCalculs = 30012;

/// A tool panel tag above this runs the document operation tag - LC_TAG_DOCUMENT_OPERATION
/// instead of an engine command.
inline constexpr int LC_TAG_DOCUMENT_OPERATION = 60000;

// Named numbers of the CAD engine: object kinds, entity type codes, event codes and every
// property number read or written through lcPropGet* / lcPropPut*.
#pragma once

// ---- Kinds of drawing objects (lcDrwGetFirstObject, lcDrwGetObjectByName, ...) ----
inline constexpr int LC_OBJ_LAYER = 1;
inline constexpr int LC_OBJ_LINETYPE = 2;
inline constexpr int LC_OBJ_TEXTSTYLE = 3;
inline constexpr int LC_OBJ_BLOCK = 5;
inline constexpr int LC_OBJ_IMAGE = 6;
inline constexpr int LC_OBJ_VIEW = 7;
/// Kinds of the other handles, as LC_PROP_ENT_TYPE reports them.
inline constexpr int LC_OBJ_DRAWING = 10;
inline constexpr int LC_OBJ_VERTEX = 11;
inline constexpr int LC_OBJ_ATTRIB = 12;

// ---- Entity type codes (LC_PROP_ENT_TYPE of an entity) ----
inline constexpr int LC_ENT_LINE = 101;
inline constexpr int LC_ENT_POLYLINE = 102;
inline constexpr int LC_ENT_CIRCLE = 103;
inline constexpr int LC_ENT_ARC = 104;
inline constexpr int LC_ENT_BLOCKREF = 105;
inline constexpr int LC_ENT_POINT = 107;
inline constexpr int LC_ENT_XLINE = 108;
inline constexpr int LC_ENT_ELLIPSE = 109;
inline constexpr int LC_ENT_TEXT = 110;
inline constexpr int LC_ENT_TEXTWIN = 111;
inline constexpr int LC_ENT_IMAGEREF = 115;
inline constexpr int LC_ENT_VIEWPORT = 116;
inline constexpr int LC_ENT_RECT = 118;
inline constexpr int LC_ENT_ATTDEF = 120;
inline constexpr int LC_ENT_ECW = 121;
inline constexpr int LC_ENT_MTEXT = 122;
inline constexpr int LC_ENT_ARCTEXT = 123;
inline constexpr int LC_ENT_HATCH = 124;
inline constexpr int LC_ENT_BEZIER = 125;
inline constexpr int LC_ENT_FACE = 126;
inline constexpr int LC_ENT_MLINE = 127;
inline constexpr int LC_ENT_DIMROT = 131;
inline constexpr int LC_ENT_DIMALI = 132;
inline constexpr int LC_ENT_DIMORD = 133;
inline constexpr int LC_ENT_DIMRAD = 134;
inline constexpr int LC_ENT_DIMDIA = 135;
inline constexpr int LC_ENT_DIMANG = 136;
inline constexpr int LC_ENT_LEADER = 137;
inline constexpr int LC_ENT_ROADPLAN = 141;
inline constexpr int LC_ENT_TIN = 142;

// ---- Engine error codes (lcGetErrorCode) ----
inline constexpr int LC_ERR_NONE = 0;
inline constexpr int LC_ERR_CANCELLED = 1;    ///< the user cancelled a file choice
inline constexpr int LC_ERR_FILE_OPEN = 2;    ///< the file could not be opened or written
inline constexpr int LC_ERR_FILE_FORMAT = 3;  ///< the file is damaged, foreign or hostile
inline constexpr int LC_ERR_FILE_KIND = 4;    ///< no reader or writer for that extension
inline constexpr int LC_ERR_BAD_HANDLE = 5;   ///< a null, stale or wrong kind of handle
inline constexpr int LC_ERR_BAD_ARG = 6;      ///< an argument out of range or a name taken

// ---- Events (lcOnEvent*; codes carried in lcEvent::id) ----
inline constexpr int LC_EVENT_MOUSEMOVE = 1;
inline constexpr int LC_EVENT_MOUSEDOWN = 2;
inline constexpr int LC_EVENT_MOUSEUP = 3;
inline constexpr int LC_EVENT_MOUSEDBLCLK = 4;
inline constexpr int LC_EVENT_MOUSESNAP = 5;
inline constexpr int LC_EVENT_MOUSELEAVE = 6;
inline constexpr int LC_EVENT_MOUSEWHEEL = 7;
inline constexpr int LC_EVENT_KEYDOWN = 8;
inline constexpr int LC_EVENT_PAINT = 9;
inline constexpr int LC_EVENT_ZOOM = 10;
inline constexpr int LC_EVENT_SELECTVIEW = 11;
inline constexpr int LC_EVENT_GETPOINT = 12;
inline constexpr int LC_EVENT_ADDENTITY = 20;
inline constexpr int LC_EVENT_REGEN = 21;
inline constexpr int LC_EVENT_FIOPROGRESS = 22;
inline constexpr int LC_EVENT_SELECTION = 23;
inline constexpr int LC_EVENT_PROPCHANGED = 24;
inline constexpr int LC_EVENT_GRIPSELECT = 25;
inline constexpr int LC_EVENT_GRIPMOVE = 26;
inline constexpr int LC_EVENT_ENTERASE = 27;
inline constexpr int LC_EVENT_ENTMOVE = 28;
inline constexpr int LC_EVENT_ENTROTATE = 29;
inline constexpr int LC_EVENT_ENTSCALE = 30;
inline constexpr int LC_EVENT_ENTMIRROR = 31;
inline constexpr int LC_EVENT_ENTPROP = 32;
inline constexpr int LC_EVENT_HELP = 33;
inline constexpr int LC_EVENT_ADDSTR = 34;
inline constexpr int LC_EVENT_FONTREPLACE = 35;
inline constexpr int LC_EVENT_ADDCOMMAND = 40;
inline constexpr int LC_EVENT_CMDSTART = 41;
inline constexpr int LC_EVENT_CMDFINISH = 42;
inline constexpr int LC_EVENT_CMDMOUSEDOWN = 43;
inline constexpr int LC_EVENT_CMDMOUSEUP = 44;
inline constexpr int LC_EVENT_CMDMOUSEMOVE = 45;
inline constexpr int LC_EVENT_CMDSTRING = 46;
inline constexpr int LC_EVENT_COUNT = 47;  ///< one past the highest code

/// File progress kinds (lcEvent::mode of LC_EVENT_FIOPROGRESS).
inline constexpr int LC_FIO_LOADING = 0;
inline constexpr int LC_FIO_SAVING = 1;
inline constexpr int LC_FIO_MAXIMUM = 2;
inline constexpr int LC_FIO_POSITION = 3;

// ---- Global settings (handle null) ----
inline constexpr int LC_PROP_G_PICKING = 31;       ///< int: 1 while a system pick waits
inline constexpr int LC_PROP_G_APPDIR = 11;        ///< str: application folder, trailing separator
inline constexpr int LC_PROP_G_HATCHFILE = 20;     ///< str: hatch pattern file
inline constexpr int LC_PROP_G_LINETYPEFILE = 21;  ///< str: line type file
inline constexpr int LC_PROP_G_UNDO = 23;          ///< bool: drawings record undo steps
inline constexpr int LC_PROP_G_PAPERSHADOW = 46;   ///< bool: paper layouts drawn with a shadow
inline constexpr int LC_PROP_G_PICKBOX = 81;       ///< int: pick box half size, pixels
inline constexpr int LC_PROP_G_LWEIGHTSHOW = 85;   ///< bool: line weights shown
inline constexpr int LC_PROP_G_CMDECHO = 111;      ///< bool: commands echoed in the command line

// ---- Engine windows (issue of the windows; numbers kept here so callers have one header) ----
inline constexpr int LC_PROP_WND_VIEW = 302;     ///< handle: the window's current view
inline constexpr int LC_PROP_WND_NAME = 310;     ///< str: the window's name
inline constexpr int LC_PROP_WND_PICKTOL = 325;  ///< float: pick tolerance, drawing units

// ---- Drawings ----
inline constexpr int LC_PROP_DRW_BLOCK = 303;  ///< handle: the current block (of the current view)
inline constexpr int LC_PROP_DRW_FILENAME = 402;     ///< str: file name
inline constexpr int LC_PROP_DRW_COLORBACK = 414;    ///< int: background colour (RGB integer)
inline constexpr int LC_PROP_DRW_COLORFORE = 416;    ///< int: foreground colour, layer colour "7"
inline constexpr int LC_PROP_DRW_COLORCURSOR = 418;  ///< int: cursor colour
/// int: the unit of drawing co-ordinates, as DXF numbers them: 0 none, 1 inch, 4 millimetre,
/// 5 centimetre, 6 metre (the default: survey co-ordinates), ...
inline constexpr int LC_PROP_DRW_UNITS = 421;
inline constexpr int LC_PROP_DRW_COLOR = 501;      ///< str: current colour text
inline constexpr int LC_PROP_DRW_LAYER = 511;      ///< handle: current layer
inline constexpr int LC_PROP_DRW_LINETYPE = 512;   ///< handle: current line type
inline constexpr int LC_PROP_DRW_LWEIGHT = 513;    ///< int: current line weight
inline constexpr int LC_PROP_DRW_TEXTSTYLE = 514;  ///< handle: current text style
inline constexpr int LC_PROP_DRW_VIEW = 517;  ///< handle: current view (the model view at first)
inline constexpr int LC_PROP_DRW_LATITUDE = 570;    ///< float: dossier latitude, degrees
inline constexpr int LC_PROP_DRW_LONGITUDE = 571;   ///< float: dossier longitude, degrees
inline constexpr int LC_PROP_DRW_DOSNUMBER = 580;   ///< str: dossier number
inline constexpr int LC_PROP_DRW_DOSLABEL = 581;    ///< str: dossier label
inline constexpr int LC_PROP_DRW_DOSCOMMENT = 582;  ///< str: dossier comment
inline constexpr int LC_PROP_DRW_MODIFIED = 599;    ///< bool: changed since loaded or saved
inline constexpr int LC_PROP_DRW_XMIN = 591;  ///< float, read only: extents of the model space
inline constexpr int LC_PROP_DRW_YMIN = 592;
inline constexpr int LC_PROP_DRW_XMAX = 593;
inline constexpr int LC_PROP_DRW_YMAX = 594;

// ---- Every drawing object ----
inline constexpr int LC_PROP_OBJ_ID = 1001;    ///< int, read only
inline constexpr int LC_PROP_OBJ_NAME = 1002;  ///< str
inline constexpr int LC_PROP_OBJ_DESC =
    1003;  ///< str: description (a composite symbol's definition)
inline constexpr int LC_PROP_OBJ_DRW = 1004;  ///< handle, read only: the drawing
inline constexpr int LC_PROP_OBJ_INT1 =
    1016;  ///< int, free: layer data-table kind, layout profile number
inline constexpr int LC_PROP_OBJ_INT2 = 1017;  ///< int, free: layer group, layout axis entity ID
inline constexpr int LC_PROP_OBJ_INT3 = 1019;  ///< int, free

// ---- Layers ----
inline constexpr int LC_PROP_LAYER_ID = LC_PROP_OBJ_ID;
inline constexpr int LC_PROP_LAYER_NAME = LC_PROP_OBJ_NAME;
inline constexpr int LC_PROP_LAYER_DRW = LC_PROP_OBJ_DRW;
inline constexpr int LC_PROP_LAYER_TABLEKIND = LC_PROP_OBJ_INT1;
inline constexpr int LC_PROP_LAYER_GROUP = LC_PROP_OBJ_INT2;
inline constexpr int LC_PROP_LAYER_INT1019 = LC_PROP_OBJ_INT3;
inline constexpr int LC_PROP_LAYER_COLOR = 1125;  ///< str: colour text
inline constexpr int LC_PROP_LAYER_COLORVAL =
    1128;  ///< int: colour value (RGB integer); writing it sets the text
inline constexpr int LC_PROP_LAYER_LINETYPE = 1131;   ///< handle
inline constexpr int LC_PROP_LAYER_LWEIGHT = 1132;    ///< int
inline constexpr int LC_PROP_LAYER_LOCKED = 1133;     ///< bool
inline constexpr int LC_PROP_LAYER_PRINTABLE = 1134;  ///< bool
inline constexpr int LC_PROP_LAYER_VISIBLE = 1135;    ///< bool

// ---- Line types ----
inline constexpr int LC_PROP_LTYPE_DEFINITION = 1141;  ///< str: dash pattern "A,0.5,-0.25,0,-0.25"

// ---- Text styles ----
inline constexpr int LC_PROP_TSTYLE_FONT = 1151;    ///< str: font name
inline constexpr int LC_PROP_TSTYLE_HEIGHT = 1152;  ///< float: fixed height, 0 when free
inline constexpr int LC_PROP_TSTYLE_WSCALE = 1153;  ///< float: width factor

// ---- Images ----
inline constexpr int LC_PROP_IMAGE_FILE = 1171;    ///< str: raster file
inline constexpr int LC_PROP_IMAGE_WIDTH = 1172;   ///< int, read only: pixels (0 until loaded)
inline constexpr int LC_PROP_IMAGE_HEIGHT = 1173;  ///< int, read only: pixels

// ---- Blocks ----
inline constexpr int LC_PROP_BLOCK_KIND =
    1020;  ///< int: LC_BLOCK_COMPOSITE, LC_BLOCK_BASE, else standard
inline constexpr int LC_BLOCK_STANDARD = 0;      ///< kind of an ordinary block
inline constexpr int LC_BLOCK_COMPOSITE = 1;     ///< kind of a composite symbol
inline constexpr int LC_BLOCK_BASE = 2;          ///< kind of a base symbol
inline constexpr int LC_PROP_BLOCK_XEXT = 1024;  ///< float: extent point x
inline constexpr int LC_PROP_BLOCK_YEXT = 1025;  ///< float: extent point y
inline constexpr int LC_PROP_BLOCK_X = 1305;     ///< float: base point x
inline constexpr int LC_PROP_BLOCK_Y = 1306;     ///< float: base point y
inline constexpr int LC_PROP_BLOCK_LAYOUT =
    1311;  ///< bool, read only: the model space or a paper block
inline constexpr int LC_PROP_BLOCK_HIDDEN =
    1312;  ///< bool: an internal block kept out of block lists
inline constexpr int LC_PROP_BLOCK_NENT = 1319;  ///< int, read only: entities (not erased)
inline constexpr int LC_PROP_BLOCK_XMIN = 1321;  ///< float, read only: extents of the entities
inline constexpr int LC_PROP_BLOCK_YMIN = 1322;
inline constexpr int LC_PROP_BLOCK_XMAX = 1323;
inline constexpr int LC_PROP_BLOCK_YMAX = 1324;

// ---- Views (model view and paper layouts) ----
inline constexpr int LC_PROP_VIEW_PROFILE = LC_PROP_OBJ_INT1;
inline constexpr int LC_PROP_VIEW_AXISID = LC_PROP_OBJ_INT2;
inline constexpr int LC_PROP_VIEW_BLOCK =
    1355;  ///< handle, read only: the model space or the paper block
inline constexpr int LC_PROP_VIEW_MODEL = 1356;   ///< bool, read only: the model view
inline constexpr int LC_PROP_VIEW_PAPERW = 1357;  ///< float: paper width
inline constexpr int LC_PROP_VIEW_PAPERH = 1358;  ///< float: paper height
/// float: drawing units per millimetre of paper (1 by default; 2.5 on a profile sheet, 25 units
/// a centimetre): the paper is width / scale by height / scale millimetres.
inline constexpr int LC_PROP_VIEW_PAPERSCALE = 1359;
inline constexpr int LC_PROP_VIEW_XCEN = 1361;  ///< float: shown rectangle, centre and size
inline constexpr int LC_PROP_VIEW_YCEN = 1362;
inline constexpr int LC_PROP_VIEW_WIDTH = 1363;
inline constexpr int LC_PROP_VIEW_HEIGHT = 1364;
inline constexpr int LC_PROP_VIEW_GRID = 1381;       ///< bool: grid shown
inline constexpr int LC_PROP_VIEW_GRIDSNAP = 1382;   ///< bool: snapping to the grid
inline constexpr int LC_PROP_VIEW_OSNAP = 1383;      ///< bool: object snapping enabled
inline constexpr int LC_PROP_VIEW_OSNAPMASK = 1384;  ///< int: object snap mask
inline constexpr int LC_PROP_VIEW_POLAR = 1385;      ///< bool
inline constexpr int LC_PROP_VIEW_ORTHO = 1386;      ///< bool

// ---- Every entity ----
inline constexpr int LC_PROP_ENT_ID = 3001;   ///< int, read only: unique in the drawing
inline constexpr int LC_PROP_ENT_KEY = 3002;  ///< int: free key, 0 when none
inline constexpr int LC_PROP_ENT_TAG = 3003;  ///< str: free text
inline constexpr int LC_PROP_ENT_COLOR =
    3004;  ///< str: "ByLayer", "ByBlock", "1".."255", "r,g,b" or a name
inline constexpr int LC_PROP_ENT_COLORVAL =
    3005;                                         ///< int, read only: resolved colour (RGB integer)
inline constexpr int LC_PROP_ENT_USERINT = 3009;  ///< int, free: role of an entity (symbol marks)
inline constexpr int LC_PROP_ENT_LAYER = 3013;    ///< handle
inline constexpr int LC_PROP_ENT_LINETYPE = 3014;  ///< handle
inline constexpr int LC_PROP_ENT_LTSCALE = 3015;   ///< float: line type scale
inline constexpr int LC_PROP_ENT_LWEIGHT = 3016;   ///< int: line weight, -1 by layer
inline constexpr int LC_PROP_ENT_BLOCK = 3017;     ///< handle, read only: the block that holds it
inline constexpr int LC_PROP_ENT_DRW = 3018;       ///< handle, read only: the drawing
inline constexpr int LC_PROP_ENT_CONSTRUCT =
    3020;  ///< bool: construction entity (not printed; construction lines are)
inline constexpr int LC_PROP_ENT_VISIBLE = 3023;   ///< bool: shown (own flag and layer visible)
inline constexpr int LC_PROP_ENT_ERASED = 3024;    ///< bool, read only: erased (lcEntErase)
inline constexpr int LC_PROP_ENT_TYPE = 3026;      ///< int, read only: entity type, or object kind
inline constexpr int LC_PROP_ENT_LOCKED = 3027;    ///< bool: locked (own flag or layer locked)
inline constexpr int LC_PROP_ENT_SELECTED = 3029;  ///< bool
inline constexpr int LC_PROP_ENT_XDATA = 3033;  ///< str: extended data (also accepted on objects)
inline constexpr int LC_PROP_ENT_Z = 3035;      ///< float: elevation (points, references, texts)
inline constexpr int LC_PROP_ENT_XMIN = 3041;   ///< float, read only: extents
inline constexpr int LC_PROP_ENT_YMIN = 3042;
inline constexpr int LC_PROP_ENT_XMAX = 3043;
inline constexpr int LC_PROP_ENT_YMAX = 3044;

// ---- Point ----
inline constexpr int LC_PROP_POINT_MODE = 3101;  ///< int: 0 dot, 2 cross, ...
inline constexpr int LC_PROP_POINT_X = 3102;
inline constexpr int LC_PROP_POINT_Y = 3103;
inline constexpr int LC_PROP_POINT_SIZE = 3104;     ///< float
inline constexpr int LC_PROP_POINT_ABSSIZE = 3105;  ///< bool: size in drawing units, else pixels

// ---- Line ----
inline constexpr int LC_PROP_LINE_X0 = 3121;
inline constexpr int LC_PROP_LINE_Y0 = 3122;
inline constexpr int LC_PROP_LINE_Z0 = 3123;
inline constexpr int LC_PROP_LINE_X1 = 3124;
inline constexpr int LC_PROP_LINE_Y1 = 3125;
inline constexpr int LC_PROP_LINE_Z1 = 3126;
inline constexpr int LC_PROP_LINE_LEN = 3131;    ///< float, read only
inline constexpr int LC_PROP_LINE_ANGLE = 3132;  ///< float, read only: radians

// ---- Construction line ----
inline constexpr int LC_PROP_XLINE_X = 3141;
inline constexpr int LC_PROP_XLINE_Y = 3142;
inline constexpr int LC_PROP_XLINE_Z = 3143;
inline constexpr int LC_PROP_XLINE_DX = 3144;  ///< direction, unit vector
inline constexpr int LC_PROP_XLINE_DY = 3145;
inline constexpr int LC_PROP_XLINE_DZ = 3146;
inline constexpr int LC_PROP_XLINE_RAY = 3147;  ///< bool: a ray from the base point, else both ways

// ---- Circle ----
inline constexpr int LC_PROP_CIRCLE_X = 3201;
inline constexpr int LC_PROP_CIRCLE_Y = 3202;
inline constexpr int LC_PROP_CIRCLE_R = 3204;
inline constexpr int LC_PROP_CIRCLE_LEN = 3206;   ///< float, read only
inline constexpr int LC_PROP_CIRCLE_AREA = 3207;  ///< float, read only

// ---- Arc (angles in radians, counter-clockwise from the X axis) ----
inline constexpr int LC_PROP_ARC_X = 3231;
inline constexpr int LC_PROP_ARC_Y = 3232;
inline constexpr int LC_PROP_ARC_R = 3234;
inline constexpr int LC_PROP_ARC_ANG0 = 3235;    ///< start angle
inline constexpr int LC_PROP_ARC_ANGARC = 3236;  ///< sweep angle, signed
inline constexpr int LC_PROP_ARC_XSTART = 3238;  ///< start point: writing it turns the start
inline constexpr int LC_PROP_ARC_YSTART = 3239;
inline constexpr int LC_PROP_ARC_XEND = 3241;  ///< end point: writing it sets the sweep
inline constexpr int LC_PROP_ARC_YEND = 3242;
inline constexpr int LC_PROP_ARC_LEN = 3244;    ///< read only
inline constexpr int LC_PROP_ARC_CHORD = 3245;  ///< read only
inline constexpr int LC_PROP_ARC_AREA = 3246;   ///< read only: area between the arc and its chord

// ---- Ellipse ----
inline constexpr int LC_PROP_ELLIPSE_X = 3261;
inline constexpr int LC_PROP_ELLIPSE_Y = 3262;
inline constexpr int LC_PROP_ELLIPSE_R1 = 3264;     ///< radius along the rotated X axis
inline constexpr int LC_PROP_ELLIPSE_R2 = 3265;     ///< radius along the rotated Y axis
inline constexpr int LC_PROP_ELLIPSE_ANGLE = 3266;  ///< rotation, radians
inline constexpr int LC_PROP_ELLIPSE_ANG0 = 3267;   ///< start parameter angle, 0 for a full ellipse
inline constexpr int LC_PROP_ELLIPSE_ANGARC = 3268;  ///< sweep, 2 pi for a full ellipse
inline constexpr int LC_PROP_ELLIPSE_XR1 =
    3271;  ///< end of the first axis (sets rotation and radius)
inline constexpr int LC_PROP_ELLIPSE_YR1 = 3272;
inline constexpr int LC_PROP_ELLIPSE_XR2 =
    3273;  ///< end of the second axis (sets the second radius)
inline constexpr int LC_PROP_ELLIPSE_YR2 = 3274;
inline constexpr int LC_PROP_ELLIPSE_LEN = 3276;   ///< read only: perimeter of the full ellipse
inline constexpr int LC_PROP_ELLIPSE_AREA = 3277;  ///< read only

// ---- Polyline ----
inline constexpr int LC_PROP_PLINE_FIT = 3301;    ///< int: 0 straight segments and arcs
inline constexpr int LC_PROP_PLINE_NVERS = 3302;  ///< int, read only
inline constexpr int LC_PROP_PLINE_WIDTH = 3304;  ///< float: constant width
inline constexpr int LC_PROP_PLINE_SIMPLE =
    3305;                                       ///< bool: walked in its simple form (lcPlineSimple)
inline constexpr int LC_PROP_PLINE_LEN = 3308;  ///< float, read only: length with the arcs
inline constexpr int LC_PROP_PLINE_AREA = 3309;    ///< float, read only: area when closed, else 0
inline constexpr int LC_PROP_PLINE_CLOSED = 3310;  ///< bool

// ---- Multiline ----
inline constexpr int LC_PROP_MLINE_NVERS = 3354;
inline constexpr int LC_PROP_MLINE_CLOSED = 3355;
inline constexpr int LC_PROP_MLINE_WIDTH = 3356;

// ---- Rectangle ----
inline constexpr int LC_PROP_RECT_X = 3371;  ///< centre
inline constexpr int LC_PROP_RECT_Y = 3372;
inline constexpr int LC_PROP_RECT_W = 3374;
inline constexpr int LC_PROP_RECT_H = 3375;
inline constexpr int LC_PROP_RECT_ANGLE = 3376;   ///< radians
inline constexpr int LC_PROP_RECT_FILLED = 3377;  ///< bool
inline constexpr int LC_PROP_RECT_LEN = 3381;     ///< read only: perimeter
inline constexpr int LC_PROP_RECT_AREA = 3382;    ///< read only

// ---- Text (single line, style font) ----
inline constexpr int LC_PROP_TEXT_STR = 3401;
inline constexpr int LC_PROP_TEXT_STYLE = 3402;  ///< handle: text style
inline constexpr int LC_PROP_TEXT_ALIGN = 3404;  ///< int: LC_TA_*
inline constexpr int LC_PROP_TEXT_X = 3406;      ///< insertion (alignment) point
inline constexpr int LC_PROP_TEXT_Y = 3407;
inline constexpr int LC_PROP_TEXT_H = 3411;        ///< height
inline constexpr int LC_PROP_TEXT_WSCALE = 3412;   ///< width factor
inline constexpr int LC_PROP_TEXT_ANGLE = 3413;    ///< radians
inline constexpr int LC_PROP_TEXT_OBLIQUE = 3414;  ///< radians
inline constexpr int LC_PROP_TEXT_WIDTH = 3416;    ///< read only: width of the text
inline constexpr int LC_PROP_TEXT_XMAX =
    3417;  ///< read only: upper right corner of the text box (turned with it)
inline constexpr int LC_PROP_TEXT_YMAX = 3418;
inline constexpr int LC_PROP_TEXT_XMIN =
    3419;  ///< read only: lower left corner of the text box (turned with it)
inline constexpr int LC_PROP_TEXT_YMIN = 3420;

// ---- Window-font text ----
inline constexpr int LC_PROP_TEXTW_STR = 3430;
inline constexpr int LC_PROP_TEXTW_STYLE = 3431;  ///< handle: text style
inline constexpr int LC_PROP_TEXTW_ALIGN = 3432;  ///< int: LC_TA_*
inline constexpr int LC_PROP_TEXTW_X = 3436;
inline constexpr int LC_PROP_TEXTW_Y = 3437;
inline constexpr int LC_PROP_TEXTW_H = 3438;
inline constexpr int LC_PROP_TEXTW_BOLD = 3439;    ///< bool
inline constexpr int LC_PROP_TEXTW_ITALIC = 3440;  ///< bool
inline constexpr int LC_PROP_TEXTW_WSCALE = 3442;
inline constexpr int LC_PROP_TEXTW_ANGLE = 3443;  ///< radians
inline constexpr int LC_PROP_TEXTW_WIDTH = 3446;  ///< read only

// ---- Multiline text ----
inline constexpr int LC_PROP_MTEXT_STR = 3450;  ///< lines separated by "\n"
inline constexpr int LC_PROP_MTEXT_STYLE = 3451;
inline constexpr int LC_PROP_MTEXT_ALIGN = 3452;
inline constexpr int LC_PROP_MTEXT_BOXW = 3453;  ///< float: wrapping width, 0 none
inline constexpr int LC_PROP_MTEXT_X = 3455;
inline constexpr int LC_PROP_MTEXT_Y = 3456;
inline constexpr int LC_PROP_MTEXT_H = 3458;
inline constexpr int LC_PROP_MTEXT_WSCALE = 3459;
inline constexpr int LC_PROP_MTEXT_ANGLE = 3460;

/// Text alignments: 0 left, 1 centre, 2 right on the base line; 3-5 middle; 6-8 top (the cap
/// line); 9-11 on the bottom line (below the descenders); 12 the middle of the whole text,
/// descenders included.
inline constexpr int LC_TA_LEFBOT = 0;
inline constexpr int LC_TA_CENBOT = 1;
inline constexpr int LC_TA_RIGBOT = 2;
inline constexpr int LC_TA_LEFCEN = 3;
inline constexpr int LC_TA_CENCEN = 4;
inline constexpr int LC_TA_RIGCEN = 5;
inline constexpr int LC_TA_LEFTOP = 6;
inline constexpr int LC_TA_CENTOP = 7;
inline constexpr int LC_TA_RIGTOP = 8;
inline constexpr int LC_TA_LEFDESC = 9;
inline constexpr int LC_TA_CENDESC = 10;
inline constexpr int LC_TA_RIGDESC = 11;
inline constexpr int LC_TA_MIDDLE = 12;
/// Depth of the bottom line under the base line, in text heights (the fonts' descenders).
inline constexpr double LC_TEXT_DESCENT = 0.3;
/// Where the insertion point of an alignment lies on a text's box, as fractions: fx of its
/// width from the left end, fy of its height above the base line. Any other code reads as 0.
struct lcTextAnchor {
    double fx = 0, fy = 0;
};
constexpr lcTextAnchor lcTextAnchorOf(int align) {
    if (align >= LC_TA_LEFDESC && align <= LC_TA_RIGDESC)
        return {0.5 * (align - LC_TA_LEFDESC), -LC_TEXT_DESCENT};
    if (align == LC_TA_MIDDLE) return {0.5, (1 - LC_TEXT_DESCENT) / 2};
    if (align < 0 || align > LC_TA_RIGTOP) return {};
    return {0.5 * (align % 3), 0.5 * (align / 3)};
}

// ---- Block reference ----
inline constexpr int LC_PROP_BLKREF_BLOCK = 3531;  ///< handle: the referenced block
inline constexpr int LC_PROP_BLKREF_X = 3532;
inline constexpr int LC_PROP_BLKREF_Y = 3533;
inline constexpr int LC_PROP_BLKREF_SCX = 3536;
inline constexpr int LC_PROP_BLKREF_SCY = 3537;
inline constexpr int LC_PROP_BLKREF_ANGLE = 3540;  ///< radians
inline constexpr int LC_PROP_BLKREF_NATT = 3541;   ///< int, read only: attributes
/// An array of copies: columns along the reference's X axis, rows along its Y axis, 1 to 32767
/// each, spaced in drawing units (a DXF MINSERT).
inline constexpr int LC_PROP_BLKREF_NCOLS = 3543;
inline constexpr int LC_PROP_BLKREF_NROWS = 3544;
/// Most copies of an array of block references (columns × rows) a drawing file may hold.
inline constexpr long long LC_MAX_ARRAY_COPIES = 1'000'000;
inline constexpr int LC_PROP_BLKREF_COLSTEP = 3545;  ///< float
inline constexpr int LC_PROP_BLKREF_ROWSTEP = 3546;  ///< float

// ---- Attribute of a block reference (handle from lcBlkRefGetFirstAtt, ...) ----
inline constexpr int LC_PROP_ATT_TAG = 3571;      ///< str, read only
inline constexpr int LC_PROP_ATT_VALUE = 3572;    ///< str
inline constexpr int LC_PROP_ATT_VISIBLE = 3573;  ///< bool

// ---- Attribute definition (entity in a block) ----
inline constexpr int LC_PROP_ATTDEF_TAG = 3581;
inline constexpr int LC_PROP_ATTDEF_PROMPT = 3582;
inline constexpr int LC_PROP_ATTDEF_DEFAULT = 3583;
inline constexpr int LC_PROP_ATTDEF_X = 3584;
inline constexpr int LC_PROP_ATTDEF_Y = 3585;
inline constexpr int LC_PROP_ATTDEF_H = 3586;
inline constexpr int LC_PROP_ATTDEF_ANGLE = 3587;
inline constexpr int LC_PROP_ATTDEF_ALIGN = 3588;
inline constexpr int LC_PROP_ATTDEF_HIDDEN = 3589;  ///< bool: values not shown

// ---- Image reference ----
inline constexpr int LC_PROP_IMGREF_IMAGE = 3551;  ///< handle: image object
inline constexpr int LC_PROP_IMGREF_X0 = 3552;     ///< lower left corner
inline constexpr int LC_PROP_IMGREF_Y0 = 3553;
inline constexpr int LC_PROP_IMGREF_X1 = 3554;  ///< upper right corner
inline constexpr int LC_PROP_IMGREF_Y1 = 3555;

// ---- Hatch ----
inline constexpr int LC_PROP_HATCH_PATNAME = 3631;  ///< str: pattern name ("SOLID" fills)
/// str: a pattern file of the hatch's own; empty (as made): the engine's file (global 20), found
/// wherever the drawing is opened.
inline constexpr int LC_PROP_HATCH_PATFILE = 3632;
inline constexpr int LC_PROP_HATCH_SCALE = 3633;   ///< float
inline constexpr int LC_PROP_HATCH_ANGLE = 3634;   ///< float, radians
inline constexpr int LC_PROP_HATCH_NLOOPS = 3635;  ///< int, read only

// ---- Face (four corners with an edge-visibility flag each) ----
inline constexpr int LC_PROP_FACE_X0 = 3921;
inline constexpr int LC_PROP_FACE_Y0 = 3922;
inline constexpr int LC_PROP_FACE_Z0 = 3923;
inline constexpr int LC_PROP_FACE_X1 = 3924;
inline constexpr int LC_PROP_FACE_Y1 = 3925;
inline constexpr int LC_PROP_FACE_Z1 = 3926;
inline constexpr int LC_PROP_FACE_X2 = 3927;
inline constexpr int LC_PROP_FACE_Y2 = 3928;
inline constexpr int LC_PROP_FACE_Z2 = 3929;
inline constexpr int LC_PROP_FACE_X3 = 3930;
inline constexpr int LC_PROP_FACE_Y3 = 3931;
inline constexpr int LC_PROP_FACE_Z3 = 3932;
inline constexpr int LC_PROP_FACE_EDGE0 = 3933;  ///< bool: edge from corner 0 visible
inline constexpr int LC_PROP_FACE_EDGE1 = 3934;
inline constexpr int LC_PROP_FACE_EDGE2 = 3935;
inline constexpr int LC_PROP_FACE_EDGE3 = 3936;
inline constexpr int LC_PROP_FACE_FILLED = 3937;  ///< bool: a filled area (a DXF SOLID)

// ---- Triangulation ----
inline constexpr int LC_PROP_TIN_NPOINTS = 3841;  ///< int, read only

// ---- Angular dimension ----
// Three-point form (LC_PROP_DIMANG_LINES false): vertex, first and second leg points, arc
// point. Two-line form: the two points of each line, then the arc point. The arc point is
// present when LC_PROP_DIMANG_HASARC is true (always, for dimensions made by lcBlockAddDimAng).
inline constexpr int LC_PROP_DIMANG_TEXT = 4001;    ///< str: text override, empty for the measure
inline constexpr int LC_PROP_DIMANG_VALUE = 4003;   ///< float, read only: measured angle, radians
inline constexpr int LC_PROP_DIMANG_LINES = 4011;   ///< bool: two-line form
inline constexpr int LC_PROP_DIMANG_HASARC = 4012;  ///< bool: arc point given
inline constexpr int LC_PROP_DIMANG_XCEN = 4013;    ///< vertex (three-point form)
inline constexpr int LC_PROP_DIMANG_YCEN = 4014;
inline constexpr int LC_PROP_DIMANG_ZCEN = 4015;
inline constexpr int LC_PROP_DIMANG_X1 = 4016;  ///< first leg point / first line start
inline constexpr int LC_PROP_DIMANG_Y1 = 4017;
inline constexpr int LC_PROP_DIMANG_Z1 = 4018;
inline constexpr int LC_PROP_DIMANG_X2 = 4019;  ///< second leg point / first line end
inline constexpr int LC_PROP_DIMANG_Y2 = 4020;
inline constexpr int LC_PROP_DIMANG_Z2 = 4021;
inline constexpr int LC_PROP_DIMANG_X3 = 4022;  ///< second line start (two-line form)
inline constexpr int LC_PROP_DIMANG_Y3 = 4023;
inline constexpr int LC_PROP_DIMANG_Z3 = 4024;
inline constexpr int LC_PROP_DIMANG_X4 = 4025;  ///< second line end (two-line form)
inline constexpr int LC_PROP_DIMANG_Y4 = 4026;
inline constexpr int LC_PROP_DIMANG_Z4 = 4027;
inline constexpr int LC_PROP_DIMANG_XARC = 4028;  ///< a point on the dimension arc
inline constexpr int LC_PROP_DIMANG_YARC = 4029;
inline constexpr int LC_PROP_DIMANG_ZARC = 4030;

// ---- Leader ----
inline constexpr int LC_PROP_LEADER_NPOINTS = 4501;  ///< int, read only
inline constexpr int LC_PROP_LEADER_ARROW = 4502;    ///< float: arrow size
inline constexpr int LC_PROP_LEADER_X0 = 4505;       ///< the first four points
inline constexpr int LC_PROP_LEADER_Y0 = 4506;
inline constexpr int LC_PROP_LEADER_X1 = 4507;
inline constexpr int LC_PROP_LEADER_Y1 = 4508;
inline constexpr int LC_PROP_LEADER_X2 = 4509;
inline constexpr int LC_PROP_LEADER_Y2 = 4510;
inline constexpr int LC_PROP_LEADER_X3 = 4511;
inline constexpr int LC_PROP_LEADER_Y3 = 4512;

// ---- Vertex of a polyline or multiline ----
inline constexpr int LC_PROP_VER_X = 5001;
inline constexpr int LC_PROP_VER_Y = 5002;
inline constexpr int LC_PROP_VER_Z = 5003;
inline constexpr int LC_PROP_VER_GAP = 5005;  ///< bool: the segment that starts here is not drawn
inline constexpr int LC_PROP_VER_INT = 5008;  ///< int, free
inline constexpr int LC_PROP_VER_BULGE =
    5021;  ///< float: tan(sweep / 4) of the segment that starts here

// ---- Point of a triangulation (lcTinPointGetFirst, ...) ----
inline constexpr int LC_PROP_TINPT_X = 5052;
inline constexpr int LC_PROP_TINPT_Y = 5053;
inline constexpr int LC_PROP_TINPT_Z = 5054;

// ---- Commands (the command mechanism comes with the engine windows) ----
inline constexpr int LC_PROP_CMD_WND = 5104;      ///< handle: drawing window of the command
inline constexpr int LC_PROP_CMD_BLOCK = 5107;    ///< handle: block where entities are picked
inline constexpr int LC_PROP_CMD_MODE = 5117;     ///< int
inline constexpr int LC_PROP_CMD_SELTYPE = 5120;  ///< int
inline constexpr int LC_PROP_CMD_INT = 5129;      ///< int: result
inline constexpr int LC_PROP_CMD_FLOAT0 = 5130;   ///< floats 5130 to 5136: values and results
inline constexpr int LC_PROP_CMD_FLOAT1 = 5131;
inline constexpr int LC_PROP_CMD_FLOAT2 = 5132;
inline constexpr int LC_PROP_CMD_FLOAT3 = 5133;
inline constexpr int LC_PROP_CMD_FLOAT4 = 5134;
inline constexpr int LC_PROP_CMD_FLOAT5 = 5135;
inline constexpr int LC_PROP_CMD_FLOAT6 = 5136;
inline constexpr int LC_PROP_CMD_ENT = 5140;  ///< handle: the entity picked or created

// Numbered properties of the global settings, of drawings and of drawing objects.
#include "platform/cadengine/LineTypeFile.h"
#include "platform/cadengine/Props.h"

#include <QFile>

#include <FreeImage.h>

namespace lc {
namespace {

// Answers null for any value that is not a string, which callers treat as refusing the value.
const QString* Str(const Value& v) {
    return std::get_if<QString>(&v);
}

// Accepts only string values, including the empty string. For any other type the field is left
// untouched and the call answers false.
bool PutText(QString& field, const Value& v) {
    const QString* s = Str(v);
    if (!s) return false;
    field = *s;
    return true;
}

// Doubles must convert and lie within plus or minus kMaxCoord before the field is written. Bools
// and ints are handed to ToBool and ToInt, whose own answer is passed back to the caller.
template <class T>
bool PutNumber(T& field, const Value& v) {
    if constexpr (std::is_same_v<T, double>) {
        double d = 0;
        if (!ToDouble(v, d) || std::fabs(d) > kMaxCoord) return false;
        field = d;
    } else if constexpr (std::is_same_v<T, bool>) {
        return ToBool(v, field);
    } else {
        return ToInt(v, field);
    }
    return true;
}

// A drawing without a model space reports an empty Box rather than failing.
Box ModelExtents(const Model& m) {
    return m.modelSpace() ? m.modelSpace()->extents() : Box{};
}

// Selects x0, y0, x1 or y1 by index 0 to 3. An unbounded box, such as an empty drawing's, answers
// 0 for every side.
double BoxSide(const Box& b, int which) {
    if (!b.bounded()) return 0;
    const double v[4] = {b.x0, b.y0, b.x1, b.y1};
    return v[which];
}

// Fills the pixel size only once: a positive width means it is already known. FIF_LOAD_NOPIXELS
// asks FreeImage for the header alone. A missing or unreadable file leaves 0, so the file is tried
// again on every later query.
void ReadImageSize(Image& img) {
    if (img.pixelsW > 0 || img.file.isEmpty() || !QFile::exists(img.file)) return;
    const QByteArray path = QFile::encodeName(img.file);
    const FREE_IMAGE_FORMAT fif = FreeImage_GetFileType(path.constData(), 0);
    if (fif == FIF_UNKNOWN) return;
    if (FIBITMAP* bmp = FreeImage_Load(fif, path.constData(), FIF_LOAD_NOPIXELS)) {
        img.pixelsW = int(FreeImage_GetWidth(bmp));
        img.pixelsH = int(FreeImage_GetHeight(bmp));
        FreeImage_Unload(bmp);
    }
}

}  // namespace

// Reads the engine-wide settings. A number not listed here answers monostate.
Value GetGlobal(int prop) {
    const GlobalSettings& s = Engine().settings;
    switch (prop) {
        case LC_PROP_G_APPDIR:
            return s.appDir;
        case LC_PROP_G_HATCHFILE:
            return s.hatchFile;
        case LC_PROP_G_LINETYPEFILE:
            return s.lineTypeFile;
        case LC_PROP_G_UNDO:
            return s.undo;
        case LC_PROP_G_PAPERSHADOW:
            return s.paperShadow;
        case LC_PROP_G_LWEIGHTSHOW:
            return s.lweightShow;
        case LC_PROP_G_CMDECHO:
            return s.cmdEcho;
        case LC_PROP_G_PICKBOX:
            return s.pickBox;
        case LC_PROP_G_PICKING:
            return s.picking;
        default:
            return {};
    }
}

bool PutGlobal(int prop, const Value& v) {
    GlobalSettings& s = Engine().settings;
    switch (prop) {
        case LC_PROP_G_APPDIR:
            return PutText(s.appDir, v);
        case LC_PROP_G_HATCHFILE:
            return PutText(s.hatchFile, v);
        case LC_PROP_G_LINETYPEFILE:
            return PutText(s.lineTypeFile, v);
        // A new undo setting is pushed at once to the history of every open drawing. A refused
        // value leaves every drawing's history as it was.
        case LC_PROP_G_UNDO: {
            if (!PutNumber(s.undo, v)) return false;
            for (Drawing* d : Engine().drawings) d->model().undo.enabled = s.undo;
            return true;
        }
        case LC_PROP_G_PAPERSHADOW:
            return PutNumber(s.paperShadow, v);
        case LC_PROP_G_LWEIGHTSHOW:
            return PutNumber(s.lweightShow, v);
        case LC_PROP_G_CMDECHO:
            return PutNumber(s.cmdEcho, v);
        case LC_PROP_G_PICKBOX:
            return PutNumber(s.pickBox, v);
        case LC_PROP_G_PICKING:
            return PutNumber(s.picking, v);
        default:
            return false;
    }
}

// The handle lambda wraps a pointer as an Object* Value. A null current object therefore reads as
// a null handle, not as monostate.
Value GetDrawing(Model& m, int prop) {
    auto handle = [](Object* o) -> Value { return o; };
    switch (prop) {
        case LC_PROP_ENT_TYPE:
            return LC_OBJ_DRAWING;
        case LC_PROP_DRW_BLOCK:
            return handle(m.curBlock);
        case LC_PROP_DRW_FILENAME:
            return m.fileName;
        case LC_PROP_DRW_COLORBACK:
            return m.colorBack;
        case LC_PROP_DRW_COLORFORE:
            return m.colorFore;
        case LC_PROP_DRW_COLORCURSOR:
            return m.colorCursor;
        case LC_PROP_DRW_COLOR:
            return m.curColor.text();
        case LC_PROP_DRW_LAYER:
            return handle(m.curLayer);
        case LC_PROP_DRW_LINETYPE:
            return handle(m.curLtype);
        case LC_PROP_DRW_LWEIGHT:
            return m.curWeight;
        case LC_PROP_DRW_TEXTSTYLE:
            return handle(m.curTstyle);
        case LC_PROP_DRW_VIEW:
            return handle(m.curView);
        case LC_PROP_DRW_LATITUDE:
            return m.latitude;
        case LC_PROP_DRW_UNITS:
            return m.units;
        case LC_PROP_DRW_LONGITUDE:
            return m.longitude;
        case LC_PROP_DRW_DOSNUMBER:
            return m.dosNumber;
        case LC_PROP_DRW_DOSLABEL:
            return m.dosLabel;
        case LC_PROP_DRW_DOSCOMMENT:
            return m.dosComment;
        case LC_PROP_DRW_MODIFIED:
            return m.modified;
        // The four extents are recomputed from the model space on each query, relying on
        // Block::extents for caching. They have no setter, so writing them is refused.
        case LC_PROP_DRW_XMIN:
            return BoxSide(ModelExtents(m), 0);
        case LC_PROP_DRW_YMIN:
            return BoxSide(ModelExtents(m), 1);
        case LC_PROP_DRW_XMAX:
            return BoxSide(ModelExtents(m), 2);
        case LC_PROP_DRW_YMAX:
            return BoxSide(ModelExtents(m), 3);
        default:
            return {};
    }
}

// Type and the extents have no case here and fall to the default, so they are read-only.
bool PutDrawing(Model& m, int prop, const Value& v) {
    switch (prop) {
        case LC_PROP_DRW_BLOCK:
            // ObjectIn refuses a handle of the wrong kind or from another drawing, and with
            // nullable false it also refuses a null handle.
            return ObjectIn(v, m, Kind::Block, false, m.curBlock);
        case LC_PROP_DRW_FILENAME:
            return PutText(m.fileName, v);
        case LC_PROP_DRW_COLORBACK:
            return PutNumber(m.colorBack, v);
        case LC_PROP_DRW_COLORFORE:
            return PutNumber(m.colorFore, v);
        case LC_PROP_DRW_COLORCURSOR:
            return PutNumber(m.colorCursor, v);
        // Any color text ColorSpec::parse accepts is allowed here, ByLayer and ByBlock included,
        // unlike a layer's own color.
        case LC_PROP_DRW_COLOR: {
            const QString* s = Str(v);
            return s && ColorSpec::parse(*s, m.curColor);
        }
        case LC_PROP_DRW_LAYER:
            return ObjectIn(v, m, Kind::Layer, false, m.curLayer);
        case LC_PROP_DRW_LINETYPE:
            return ObjectIn(v, m, Kind::LineType, false, m.curLtype);
        case LC_PROP_DRW_LWEIGHT:
            return PutNumber(m.curWeight, v);
        case LC_PROP_DRW_TEXTSTYLE:
            return ObjectIn(v, m, Kind::TextStyle, false, m.curTstyle);
        // Setting the view also makes the view's block current. ObjectIn must succeed first, so
        // curView is non-null when it is dereferenced.
        case LC_PROP_DRW_VIEW: {
            if (!ObjectIn(v, m, Kind::View, false, m.curView)) return false;
            m.curBlock = m.curView->block;
            return true;
        }
        case LC_PROP_DRW_LATITUDE:
            return PutNumber(m.latitude, v);
        case LC_PROP_DRW_UNITS:
            return PutNumber(m.units, v);
        case LC_PROP_DRW_LONGITUDE:
            return PutNumber(m.longitude, v);
        case LC_PROP_DRW_DOSNUMBER:
            return PutText(m.dosNumber, v);
        case LC_PROP_DRW_DOSLABEL:
            return PutText(m.dosLabel, v);
        case LC_PROP_DRW_DOSCOMMENT:
            return PutText(m.dosComment, v);
        case LC_PROP_DRW_MODIFIED:
            return PutNumber(m.modified, v);
        default:
            return false;
    }
}

namespace {

Value GetLayer(Layer& l, int prop) {
    switch (prop) {
        case LC_PROP_LAYER_COLOR:
            return l.colorText;
        case LC_PROP_LAYER_COLORVAL: {
            // Color text "7" answers the drawing's foreground color. Text that does not parse
            // answers 0.
            if (l.colorText == u"7") return l.model->colorFore;
            ColorSpec c;
            return ColorSpec::parse(l.colorText, c) ? c.rgb() : 0;
        }
        case LC_PROP_LAYER_LINETYPE:
            return static_cast<Object*>(l.ltype);
        case LC_PROP_LAYER_LWEIGHT:
            return l.weight;
        case LC_PROP_LAYER_LOCKED:
            return l.locked;
        case LC_PROP_LAYER_PRINTABLE:
            return l.printable;
        case LC_PROP_LAYER_VISIBLE:
            return l.visible;
        default:
            return {};
    }
}

bool PutLayer(Layer& l, int prop, const Value& v) {
    switch (prop) {
        // A layer's color must parse and must not be ByLayer or ByBlock. It is stored as
        // ColorSpec's own text form, so the stored text can differ from what was given.
        case LC_PROP_LAYER_COLOR: {
            const QString* s = Str(v);
            ColorSpec c;
            if (!s || !ColorSpec::parse(*s, c) || c.mode == ColorSpec::ByLayer ||
                c.mode == ColorSpec::ByBlock)
                return false;
            l.colorText = c.text();
            return true;
        }
        // Accepts an integer from 0 to 0xFFFFFF and stores it as RGB color text. A later read of
        // LC_PROP_LAYER_COLOR answers that text, for example the text for RGB 255 after writing
        // 255.
        case LC_PROP_LAYER_COLORVAL: {
            int rgb = 0;
            if (!ToInt(v, rgb) || rgb < 0 || rgb > 0xFFFFFF) return false;
            l.colorText = ColorSpec{ColorSpec::Rgb, 0, rgb}.text();
            return true;
        }
        case LC_PROP_LAYER_LINETYPE:
            // Nullable here: a null handle sets the layer to a continuous line.
            return ObjectIn(v, *l.model, Kind::LineType, true, l.ltype);
        case LC_PROP_LAYER_LWEIGHT:
            return PutNumber(l.weight, v);
        case LC_PROP_LAYER_LOCKED:
            return PutNumber(l.locked, v);
        case LC_PROP_LAYER_PRINTABLE:
            return PutNumber(l.printable, v);
        case LC_PROP_LAYER_VISIBLE:
            return PutNumber(l.visible, v);
        default:
            return false;
    }
}

// NENT counts only live entities. Erased ones still held in ents until a purge are not counted.
Value GetBlock(Block& b, int prop) {
    switch (prop) {
        case LC_PROP_BLOCK_KIND:
            return b.blockKind;
        case LC_PROP_BLOCK_XEXT:
            return b.ex;
        case LC_PROP_BLOCK_YEXT:
            return b.ey;
        case LC_PROP_BLOCK_X:
            return b.bx;
        case LC_PROP_BLOCK_Y:
            return b.by;
        case LC_PROP_BLOCK_LAYOUT:
            return b.layout;
        case LC_PROP_BLOCK_HIDDEN:
            return b.hidden;
        case LC_PROP_BLOCK_NENT:
            return b.live;
        case LC_PROP_BLOCK_XMIN:
            return BoxSide(b.extents(), 0);
        case LC_PROP_BLOCK_YMIN:
            return BoxSide(b.extents(), 1);
        case LC_PROP_BLOCK_XMAX:
            return BoxSide(b.extents(), 2);
        case LC_PROP_BLOCK_YMAX:
            return BoxSide(b.extents(), 3);
        default:
            return {};
    }
}

// Layout, entity count and extents have no case, so writing them answers false.
bool PutBlock(Block& b, int prop, const Value& v) {
    switch (prop) {
        case LC_PROP_BLOCK_KIND:
            return PutNumber(b.blockKind, v);
        case LC_PROP_BLOCK_XEXT:
            return PutNumber(b.ex, v);
        case LC_PROP_BLOCK_YEXT:
            return PutNumber(b.ey, v);
        case LC_PROP_BLOCK_X:
            return PutNumber(b.bx, v);
        case LC_PROP_BLOCK_Y:
            return PutNumber(b.by, v);
        case LC_PROP_BLOCK_HIDDEN:
            return PutNumber(b.hidden, v);
        default:
            return false;
    }
}

Value GetView(View& w, int prop) {
    switch (prop) {
        case LC_PROP_VIEW_BLOCK:
            return static_cast<Object*>(w.block);
        case LC_PROP_VIEW_MODEL:
            return w.isModel;
        case LC_PROP_VIEW_PAPERW:
            return w.paperW;
        case LC_PROP_VIEW_PAPERH:
            return w.paperH;
        case LC_PROP_VIEW_PAPERSCALE:
            return w.paperScale;
        case LC_PROP_VIEW_XCEN:
            return w.xc;
        case LC_PROP_VIEW_YCEN:
            return w.yc;
        case LC_PROP_VIEW_WIDTH:
            return w.w;
        case LC_PROP_VIEW_HEIGHT:
            return w.h;
        case LC_PROP_VIEW_GRID:
            return w.grid;
        case LC_PROP_VIEW_GRIDSNAP:
            return w.gridSnap;
        case LC_PROP_VIEW_OSNAP:
            return w.osnap;
        case LC_PROP_VIEW_OSNAPMASK:
            return w.snapMask;
        case LC_PROP_VIEW_POLAR:
            return w.polar;
        case LC_PROP_VIEW_ORTHO:
            return w.ortho;
        default:
            return {};
    }
}

// The negated comparison also rejects NaN, along with zero and negative values.
bool PutPositive(double& field, const Value& v) {
    double d = 0;
    if (!ToDouble(v, d) || !(d > 0) || d > kMaxCoord) return false;
    field = d;
    return true;
}

bool PutView(View& w, int prop, const Value& v) {
    switch (prop) {
        case LC_PROP_VIEW_PAPERW:
            // Paper width, height and scale apply only to paper views; the model view refuses
            // them.
            return !w.isModel && PutPositive(w.paperW, v);
        case LC_PROP_VIEW_PAPERH:
            return !w.isModel && PutPositive(w.paperH, v);
        case LC_PROP_VIEW_PAPERSCALE:
            return !w.isModel && PutPositive(w.paperScale, v);
        case LC_PROP_VIEW_XCEN:
            return PutNumber(w.xc, v);
        case LC_PROP_VIEW_YCEN:
            return PutNumber(w.yc, v);
        case LC_PROP_VIEW_WIDTH:
            return PutPositive(w.w, v);
        case LC_PROP_VIEW_HEIGHT:
            return PutPositive(w.h, v);
        case LC_PROP_VIEW_GRID:
            return PutNumber(w.grid, v);
        case LC_PROP_VIEW_GRIDSNAP:
            return PutNumber(w.gridSnap, v);
        case LC_PROP_VIEW_OSNAP:
            return PutNumber(w.osnap, v);
        case LC_PROP_VIEW_OSNAPMASK:
            return PutNumber(w.snapMask, v);
        case LC_PROP_VIEW_POLAR:
            return PutNumber(w.polar, v);
        case LC_PROP_VIEW_ORTHO:
            return PutNumber(w.ortho, v);
        default:
            return false;
    }
}

}  // namespace

// Properties common to every object are answered first; the rest are dispatched by kind. A number
// that belongs to another kind answers monostate. DRW answers the shell Drawing, whose handle
// stays the same when a load swaps the model.
Value GetObject(DrawingObject& o, int prop) {
    switch (prop) {
        case LC_PROP_OBJ_ID:
            return o.id;
        case LC_PROP_OBJ_NAME:
            return o.name;
        case LC_PROP_OBJ_DESC:
            return o.desc;
        case LC_PROP_OBJ_DRW:
            return static_cast<Object*>(o.model->shell);
        case LC_PROP_OBJ_INT1:
            return o.int1;
        case LC_PROP_OBJ_INT2:
            return o.int2;
        case LC_PROP_OBJ_INT3:
            return o.int3;
        case LC_PROP_ENT_XDATA:
            return o.xdata;
        case LC_PROP_ENT_TYPE:
            return o.kindNo();
        default:
            break;
    }
    switch (o.kind()) {
        case Kind::Layer:
            return GetLayer(static_cast<Layer&>(o), prop);
        case Kind::LineType:
            if (prop == LC_PROP_LTYPE_DEFINITION) return static_cast<LineType&>(o).definition;
            return {};
        case Kind::TextStyle: {
            auto& t = static_cast<TextStyle&>(o);
            if (prop == LC_PROP_TSTYLE_FONT) return t.font;
            if (prop == LC_PROP_TSTYLE_HEIGHT) return t.height;
            if (prop == LC_PROP_TSTYLE_WSCALE) return t.wscale;
            return {};
        }
        case Kind::Image: {
            auto& i = static_cast<Image&>(o);
            if (prop == LC_PROP_IMAGE_FILE) return i.file;
            // The pixel size is read lazily from the image file the first time either dimension is
            // asked for.
            if (prop == LC_PROP_IMAGE_WIDTH || prop == LC_PROP_IMAGE_HEIGHT) {
                ReadImageSize(i);
                return prop == LC_PROP_IMAGE_WIDTH ? i.pixelsW : i.pixelsH;
            }
            return {};
        }
        case Kind::Block:
            return GetBlock(static_cast<Block&>(o), prop);
        case Kind::View:
            return GetView(static_cast<View&>(o), prop);
        default:
            return {};
    }
}

// A new name goes through Model::rename, and layout blocks keep their names. ID, DRW and TYPE fall
// through to the kind switch, where no kind accepts them.
bool PutObject(DrawingObject& o, int prop, const Value& v) {
    switch (prop) {
        case LC_PROP_OBJ_NAME: {
            const QString* s = Str(v);
            const bool fixedName = o.kind() == Kind::Block && static_cast<Block&>(o).layout;
            return s && !fixedName && o.model->rename(&o, *s);
        }
        case LC_PROP_OBJ_DESC:
            return PutText(o.desc, v);
        case LC_PROP_OBJ_INT1:
            return PutNumber(o.int1, v);
        case LC_PROP_OBJ_INT2:
            return PutNumber(o.int2, v);
        case LC_PROP_OBJ_INT3:
            return PutNumber(o.int3, v);
        case LC_PROP_ENT_XDATA:
            return PutText(o.xdata, v);
        default:
            break;
    }
    switch (o.kind()) {
        case Kind::Layer:
            return PutLayer(static_cast<Layer&>(o), prop, v);
        case Kind::LineType: {
            const QString* s = Str(v);
            // The definition must pass ValidLineTypeDefinition and is stored trimmed.
            if (prop != LC_PROP_LTYPE_DEFINITION || !s || !ValidLineTypeDefinition(*s))
                return false;
            static_cast<LineType&>(o).definition = s->trimmed();
            return true;
        }
        case Kind::TextStyle: {
            auto& t = static_cast<TextStyle&>(o);
            if (prop == LC_PROP_TSTYLE_FONT) return PutText(t.font, v);
            double h = 0;
            if (prop == LC_PROP_TSTYLE_HEIGHT)
                return ToDouble(v, h) && h >= 0 && h < kMaxCoord && (t.height = h, true);
            if (prop == LC_PROP_TSTYLE_WSCALE) return PutPositive(t.wscale, v);
            return false;
        }
        case Kind::Image: {
            auto& i = static_cast<Image&>(o);
            // A new file resets the pixel size to 0, so the next size query reads the new file.
            if (prop != LC_PROP_IMAGE_FILE || !PutText(i.file, v)) return false;
            i.pixelsW = i.pixelsH = 0;
            return true;
        }
        case Kind::Block:
            return PutBlock(static_cast<Block&>(o), prop, v);
        case Kind::View:
            return PutView(static_cast<View&>(o), prop, v);
        default:
            return false;
    }
}

}  // namespace lc

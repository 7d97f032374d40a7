// Writing the native format: a small JSON writer with shortest round-trip numbers, and the
// walk over the drawing's objects and entities.
#include "platform/cadengine/Entities.h"
#include "platform/cadengine/LcdFormat.h"

#include <charconv>

namespace lc {

// m_first is true right after an opening bracket or a key, so separate() puts a comma before every
// item except the first one in a container and the value that follows a key.
void JsonOut::separate() {
    if (!m_first) m_out += ',';
    m_first = false;
}
void JsonOut::beginObject() {
    separate();
    m_out += '{';
    // Setting m_first here keeps the first member from getting a leading comma.
    m_first = true;
}
void JsonOut::endObject() {
    m_out += '}';
    // Clearing m_first makes the next sibling of this object get a comma.
    m_first = false;
}
void JsonOut::beginArray() {
    separate();
    m_out += '[';
    m_first = true;
}
void JsonOut::endArray() {
    m_out += ']';
    m_first = false;
}
void JsonOut::key(const char* k) {
    separate();
    m_out += '"';
    m_out += k;
    m_out += "\":";
    // m_first is set so the value written next goes straight after the colon, with no comma.
    m_first = true;
}
void JsonOut::value(double v) {
    separate();
    char buf[32];
    // With no format argument, to_chars writes the shortest text that reads back to the same
    // double, and 32 bytes hold any such text.
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    m_out.append(buf, r.ptr - buf);
}
void JsonOut::value(int v) {
    separate();
    // 16 bytes hold the longest int32 text, "-2147483648", which has 11 characters.
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    m_out.append(buf, r.ptr - buf);
}
void JsonOut::value(bool v) {
    separate();
    m_out += v ? "true" : "false";
}
void JsonOut::nullValue() {
    separate();
    m_out += "null";
}
void JsonOut::value(const QString& s) {
    separate();
    m_out += '"';
    // The loop walks UTF-8 bytes. Bytes of multibyte sequences are 0x80 or above when taken as
    // unsigned, so they fall through to the default branch and are copied unchanged.
    for (const char c : s.toUtf8()) {
        switch (c) {
            case '"':
                m_out += "\\\"";
                break;
            case '\\':
                m_out += "\\\\";
                break;
            case '\n':
                m_out += "\\n";
                break;
            case '\r':
                m_out += "\\r";
                break;
            case '\t':
                m_out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char esc[8];
                    std::snprintf(esc, sizeof esc, "\\u%04x", unsigned(c));
                    m_out += esc;
                } else {
                    m_out += c;
                }
        }
    }
    m_out += '"';
}
// A point is written as a two-element array [x,y].
void JsonOut::point(double x, double y) {
    beginArray();
    value(x);
    value(y);
    endArray();
}

namespace {

// A missing reference is written as id 0.
int IdOf(const DrawingObject* o) {
    return o ? o->id : 0;
}

// Writes the members that objects of every kind share; the three integers go out as one
// three-element array.
void WriteCommon(JsonOut& w, const DrawingObject& o) {
    w.key("id");
    w.value(o.id);
    w.key("name");
    w.value(o.name);
    w.key("desc");
    w.value(o.desc);
    w.key("xdata");
    w.value(o.xdata);
    w.key("ints");
    w.beginArray();
    w.value(o.int1);
    w.value(o.int2);
    w.value(o.int3);
    w.endArray();
}

// Only the Hidden, Locked and Construct bits are saved from the flags, so other bits such as
// Erased or Selected are never written. "etag" and "xd" appear only when they are non-empty.
void WriteEntity(JsonOut& w, const Entity& e) {
    w.beginObject();
    w.key("t");
    w.value(e.type());
    w.key("id");
    w.value(e.id);
    w.key("key");
    w.value(e.key);
    w.key("layer");
    w.value(IdOf(e.layer));
    w.key("lt");
    w.value(IdOf(e.ltype));
    w.key("color");
    w.value(e.color.text());
    w.key("lw");
    w.value(int(e.weight));
    w.key("lts");
    w.value(double(e.ltscale));
    w.key("flags");
    w.value(int(e.flags & (Entity::Hidden | Entity::Locked | Entity::Construct)));
    w.key("ui");
    w.value(e.userInt);
    if (!e.tag().isEmpty()) {
        w.key("etag");
        w.value(e.tag());
    }
    if (!e.xdata().isEmpty()) {
        w.key("xd");
        w.value(e.xdata());
    }
    // writeGeometry adds its own keys inside this still-open object, so it must not open or close
    // the object itself.
    e.writeGeometry(w);
    w.endObject();
}

// Writes an array under key with one object per item of that kind, in list order; extra appends
// the kind-specific members after the common ones, inside the same object.
template <class F>
void WriteList(JsonOut& w, const Model& m, const char* key, int kind, F extra) {
    w.key(key);
    w.beginArray();
    for (const auto& o : m.list(kind)) {
        w.beginObject();
        WriteCommon(w, *o);
        extra(*o);
        w.endObject();
    }
    w.endArray();
}

}  // namespace

// Writes one top-level object: format and version, the drawing header, then the lists in order:
// ltypes, layers, tstyles, images, blocks, views. Cross-references inside them are object ids from
// IdOf.
QByteArray WriteLcd(const Model& m) {
    JsonOut w;
    // 64 KiB is reserved up front to cut down reallocations while the text grows.
    w.bytes().reserve(1 << 16);
    w.beginObject();
    w.key("format");
    w.value(QString::fromLatin1(kLcdFormat));
    w.key("version");
    w.value(kLcdVersion);
    w.key("drawing");
    w.beginObject();
    w.key("colors");
    w.beginArray();
    w.value(m.colorBack);
    w.value(m.colorFore);
    w.value(m.colorCursor);
    w.endArray();
    w.key("current");
    w.beginObject();
    w.key("layer");
    w.value(IdOf(m.curLayer));
    w.key("lt");
    w.value(IdOf(m.curLtype));
    w.key("tstyle");
    w.value(IdOf(m.curTstyle));
    w.key("view");
    w.value(IdOf(m.curView));
    w.key("block");
    w.value(IdOf(m.curBlock));
    w.key("color");
    w.value(m.curColor.text());
    w.key("lw");
    w.value(m.curWeight);
    w.endObject();
    w.key("dossier");
    w.beginObject();
    w.key("number");
    w.value(m.dosNumber);
    w.key("label");
    w.value(m.dosLabel);
    w.key("comment");
    w.value(m.dosComment);
    w.key("latitude");
    w.value(m.latitude);
    w.key("longitude");
    w.value(m.longitude);
    w.endObject();
    w.key("units");
    w.value(m.units);
    w.endObject();

    WriteList(w, m, "ltypes", LC_OBJ_LINETYPE, [&](const DrawingObject& o) {
        w.key("def");
        w.value(static_cast<const LineType&>(o).definition);
    });
    WriteList(w, m, "layers", LC_OBJ_LAYER, [&](const DrawingObject& o) {
        const auto& l = static_cast<const Layer&>(o);
        w.key("color");
        w.value(l.colorText);
        w.key("lt");
        w.value(IdOf(l.ltype));
        w.key("lw");
        w.value(l.weight);
        w.key("locked");
        w.value(l.locked);
        w.key("printable");
        w.value(l.printable);
        w.key("visible");
        w.value(l.visible);
    });
    WriteList(w, m, "tstyles", LC_OBJ_TEXTSTYLE, [&](const DrawingObject& o) {
        const auto& t = static_cast<const TextStyle&>(o);
        w.key("font");
        w.value(t.font);
        w.key("height");
        w.value(t.height);
        w.key("wscale");
        w.value(t.wscale);
    });
    WriteList(w, m, "images", LC_OBJ_IMAGE, [&](const DrawingObject& o) {
        w.key("file");
        w.value(static_cast<const Image&>(o).file);
    });
    WriteList(w, m, "blocks", LC_OBJ_BLOCK, [&](const DrawingObject& o) {
        const auto& b = static_cast<const Block&>(o);
        w.key("base");
        w.point(b.bx, b.by);
        w.key("ext");
        w.point(b.ex, b.ey);
        w.key("kind");
        w.value(b.blockKind);
        w.key("layout");
        w.value(b.layout);
        w.key("hidden");
        w.value(b.hidden);
        w.key("ents");
        w.beginArray();
        // Erased entities are left out, so they do not survive a save.
        for (const auto& e : b.ents)
            if (!e->has(Entity::Erased)) WriteEntity(w, *e);
        w.endArray();
    });
    WriteList(w, m, "views", LC_OBJ_VIEW, [&](const DrawingObject& o) {
        const auto& v = static_cast<const View&>(o);
        w.key("block");
        w.value(IdOf(v.block));
        w.key("model");
        w.value(v.isModel);
        w.key("paper");
        w.point(v.paperW, v.paperH);
        w.key("paperScale");
        w.value(v.paperScale);
        w.key("rect");
        w.beginArray();
        // The view rectangle is written as the array [xc, yc, w, h].
        for (double d : {v.xc, v.yc, v.w, v.h}) w.value(d);
        w.endArray();
        w.key("aids");
        w.beginArray();
        // The aids array holds five booleans followed by the snap mask, six items in all.
        for (bool b : {v.grid, v.gridSnap, v.osnap, v.polar, v.ortho}) w.value(b);
        w.value(v.snapMask);
        w.endArray();
    });
    w.endObject();
    return std::move(w.bytes());
}

}  // namespace lc

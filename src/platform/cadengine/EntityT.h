// The field tables that give each entity type its numbered properties and its file keys,
// and the class template that serves them (get, put, copy, swap, read, write).
#pragma once

#include "platform/cadengine/Entity.h"
#include "platform/cadengine/Objects.h"

#include <QHash>

#include <utility>
#include <variant>

namespace lc {

/// What a float must satisfy besides being finite and within the engine's range; Count is for
/// integers: 1 to kMaxCount.
enum class Rule : std::uint8_t { Any, NonNeg, Count };
// Upper bound of integer fields under Rule::Count; it also fits in a 16-bit signed integer.
inline constexpr int kMaxCount = 32767;
// Only Count restricts integers: under Count, 0 and 32768 are refused and 1 and 32767 accepted;
// any other rule accepts every int.
inline bool Allowed(Rule rule, int v) {
    return rule != Rule::Count || (v >= 1 && v <= kMaxCount);
}

// Bound on the absolute value of every double field, checked by both valid() and put().
inline constexpr double kMaxCoord = 1e15;

// One row of a type's D::kFields table: the property number used by getProp and putProp, the JSON
// key, and a pointer to the member of the geometry struct G.
template <class G>
struct Field {
    using Member =
        std::variant<double G::*, int G::*, bool G::*, QString G::*, DrawingObject * G::*>;
    int prop;
    const char* key;
    Member member;
    // Compared with kindNo() when putting a reference and passed to LoadContext::object when
    // reading one.
    int objKind = 0;  ///< LC_OBJ_* for object references
    Rule rule = Rule::Any;
    /// A field added after the format's first version: a file without it reads the default.
    bool optional = false;
};

/// JSON writer of the native format (LcdWriter.cpp).
class JsonOut {
public:
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    void key(const char* k);
    void value(double v);
    void value(int v);
    void value(bool v);
    void value(const QString& s);
    void nullValue();
    void point(double x, double y);
    QByteArray& bytes() { return m_out; }

private:
    void separate();
    QByteArray m_out;
    bool m_first = true;
};

/// Reading context of the native format (LcdReader.cpp): typed reads with their checks; the
/// first failure is kept and every later read fails.
class LoadContext {
public:
    bool number(const JObject& o, const char* key, double& out, Rule rule = Rule::Any);
    bool integer(const JObject& o, const char* key, int& out);
    bool boolean(const JObject& o, const char* key, bool& out);
    bool string(const JObject& o, const char* key, QString& out);
    bool object(const JObject& o, const char* key, int kind, DrawingObject*& out);
    /// An array of [x, y] pairs.
    bool points(const JValue& v, std::vector<QPointF>& out, const char* what);
    /// A number of an array, with the same checks.
    bool number(const JValue& v, double& out, Rule rule = Rule::Any);
    /// An array of at most `max` items.
    bool array(const JObject& o, const char* key, JArray& out);
    bool fail(const QString& why);
    bool failed() const { return !m_error.isEmpty(); }
    const QString& error() const { return m_error; }
    QString where;  ///< what is being read, for the message
    QHash<int, DrawingObject*> objects;
    long long budget = 0;  ///< items still allowed, against hostile sizes

private:
    QString m_error;
};

// D derives from EntityT<D, T, G> and provides a static kFields; the hooks below are reached
// through static_cast to D, so a member of the same name in D replaces them without being virtual.
template <class D, int T, class G>
class EntityT : public Entity {
public:
    G g{};

    int type() const override { return T; }
    // D's copy constructor drops identity and selection (Entity's copy) and leaves sub-objects
    // without an owner (OwnedList's copy), and adopt() then lets D point them at the new entity.
    std::unique_ptr<Entity> clone() const override {
        auto c = std::make_unique<D>(static_cast<const D&>(*this));
        c->adopt();
        return c;
    }
    // The other entity must be of the same type D, because the cast is unchecked; after g is
    // swapped, the sub-objects' owner pointers still name their old entity, so both sides adopt
    // again.
    void swapGeometry(Entity& o) override {
        D& other = static_cast<D&>(o);
        std::swap(g, other.g);
        static_cast<D*>(this)->adopt();
        other.adopt();
    }
    // Linear search through kFields; the first row with a matching number wins, and numbers with
    // no row fall to D's derived(), which by default returns an empty Value.
    Value getProp(int prop) const override {
        for (const Field<G>& f : D::kFields)
            if (f.prop == prop) return std::visit([&](auto m) { return toValue(g.*m); }, f.member);
        return static_cast<const D*>(this)->derived(prop);
    }
    bool putProp(int prop, const Value& v) override {
        for (const Field<G>& f : D::kFields)
            if (f.prop == prop) return put(f, v);
        return static_cast<D*>(this)->putSpecial(prop, v);
    }
    // Keys are written in kFields order, and writeExtra then adds its own keys to the same object.
    void writeGeometry(JsonOut& out) const override {
        for (const Field<G>& f : D::kFields) {
            out.key(f.key);
            std::visit([&](auto m) { writeValue(out, g.*m); }, f.member);
        }
        static_cast<const D*>(this)->writeExtra(out);
    }
    bool readGeometry(const JObject& o, LoadContext& ctx) override {
        for (const Field<G>& f : D::kFields) {
            // An optional field missing from the file keeps the value g already holds; any other
            // missing or bad field stops the read.
            if (f.optional && o.value(QLatin1String(f.key)).isUndefined()) continue;
            const bool ok =
                std::visit([&](auto m) { return readValue(o, ctx, f, g.*m); }, f.member);
            if (!ok) return false;
        }
        // Runs after every field is read, so the extra part may check against them, as BlockRef
        // does with cols and rows.
        return static_cast<D*>(this)->readExtra(o, ctx);
    }
    bool valid() const override {
        for (const Field<G>& f : D::kFields)
            if (auto mi = std::get_if<int G::*>(&f.member); mi && !Allowed(f.rule, g.**mi)) {
                return false;
            } else if (auto m = std::get_if<double G::*>(&f.member)) {
                const double d = g.**m;
                if (!std::isfinite(d) || std::fabs(d) > kMaxCoord ||
                    (f.rule == Rule::NonNeg && d < 0))
                    return false;
            }
        return true;
    }
    // The addresses point into this entity's g, so a caller can rewrite references in place while
    // remapping drawing objects.
    std::vector<DrawingObject**> objectRefs() override {
        std::vector<DrawingObject**> refs;
        for (const Field<G>& f : D::kFields)
            if (auto m = std::get_if<DrawingObject * G::*>(&f.member)) refs.push_back(&(g.**m));
        return refs;
    }

    // Hooks a type may hide.
    Value derived(int) const { return {}; }
    bool putSpecial(int, const Value&) { return false; }
    void writeExtra(JsonOut&) const {}
    bool readExtra(const JObject&, LoadContext&) { return true; }
    void adopt() {}

private:
    static Value toValue(double v) { return v; }
    static Value toValue(int v) { return v; }
    static Value toValue(bool v) { return v; }
    static Value toValue(const QString& v) { return v; }
    // A reference goes into Value as a plain Object pointer, the form put() expects back.
    static Value toValue(DrawingObject* v) { return static_cast<Object*>(v); }

    static void writeValue(JsonOut& out, double v) { out.value(v); }
    static void writeValue(JsonOut& out, int v) { out.value(v); }
    static void writeValue(JsonOut& out, bool v) { out.value(v); }
    static void writeValue(JsonOut& out, const QString& v) { out.value(v); }
    // A null reference is written as id 0.
    static void writeValue(JsonOut& out, DrawingObject* v) { out.value(v ? v->id : 0); }

    static bool readValue(const JObject& o, LoadContext& c, const Field<G>& f, double& v) {
        return c.number(o, f.key, v, f.rule);
    }
    static bool readValue(const JObject& o, LoadContext& c, const Field<G>& f, int& v) {
        return c.integer(o, f.key, v);
    }
    static bool readValue(const JObject& o, LoadContext& c, const Field<G>& f, bool& v) {
        return c.boolean(o, f.key, v);
    }
    static bool readValue(const JObject& o, LoadContext& c, const Field<G>& f, QString& v) {
        return c.string(o, f.key, v);
    }
    static bool readValue(const JObject& o, LoadContext& c, const Field<G>& f, DrawingObject*& v) {
        return c.object(o, f.key, f.objKind, v);
    }

    bool put(const Field<G>& f, const Value& v) {
        if (auto m = std::get_if<double G::*>(&f.member)) {
            double d = 0;
            // The value must convert to double and stay within kMaxCoord; under NonNeg, -1 is
            // refused, and 2e15 is refused under every rule, leaving the field unchanged.
            if (!ToDouble(v, d) || std::fabs(d) > kMaxCoord || (f.rule == Rule::NonNeg && d < 0))
                return false;
            g.** m = d;
        } else if (auto mi = std::get_if<int G::*>(&f.member)) {
            int i = 0;
            // A Count field set to 0 is refused; a refused value leaves the member as it was.
            if (!ToInt(v, i) || !Allowed(f.rule, i)) return false;
            g.** mi = i;
        } else if (auto mb = std::get_if<bool G::*>(&f.member)) {
            bool b = false;
            if (!ToBool(v, b)) return false;
            g.** mb = b;
        } else if (auto ms = std::get_if<QString G::*>(&f.member)) {
            // No conversion for strings: the Value must hold a QString itself.
            const QString* s = std::get_if<QString>(&v);
            if (!s) return false;
            g.** ms = *s;
        } else if (auto mo = std::get_if<DrawingObject * G::*>(&f.member)) {
            Object* const* o = std::get_if<Object*>(&v);
            // The check against the model goes through `block`, so an entity not yet in a block
            // cannot have references put.
            if (!o || !*o || !block) return false;
            auto* obj = static_cast<DrawingObject*>(*o);
            // The kind tests come before kindNo() through short-circuiting, so kindNo() is only
            // called on an object that is none of the non-drawing kinds; the object must also
            // match the field's objKind and belong to this entity's model.
            if ((*o)->kind() == Kind::Entity || (*o)->kind() == Kind::Drawing ||
                (*o)->kind() == Kind::Vertex || (*o)->kind() == Kind::Attrib ||
                (*o)->kind() == Kind::TinPoint || obj->kindNo() != f.objKind ||
                obj->model != block->model)
                return false;
            g.** mo = obj;
        }
        return true;
    }
};

}  // namespace lc

// Adding entities to a block through the API: one operation per entity type, the clone,
// and the hatch boundary.
#include "platform/cadengine/CrossCopy.h"
#include "platform/cadengine/Engine.h"
#include "platform/cadengine/PatternFile.h"

#include <QFileInfo>

using namespace lc;

namespace {

/// Adds a new entity of type T whose geometry `fill` sets, with the current base properties.
template <class T, class F>
lcHandle Add(lcHandle hBlock, F fill) {
    // Each fill lambda below returns false to abort, mostly by returning Fail's result, so the
    // error is set before Add gives null. A failed AsBlock returns null here.
    ClearError();
    Block* b = AsBlock(hBlock);
    if (!b) return nullptr;
    auto e = std::make_unique<T>();
    // Types whose geometry has a text style get the model's current one before fill, so fill could
    // still change it.
    if constexpr (requires { e->g.style; }) e->g.style = b->model->curTstyle;
    if (!fill(*b, e->g)) return nullptr;
    // valid() runs after fill, on the finished geometry.
    if (!e->valid()) {
        Fail(LC_ERR_BAD_ARG, Str(6, "Valeur hors limites"));
        return nullptr;
    }
    Entity* added = b->model->addEntity(b, std::move(e), true);
    // When addEntity refuses the entity, no add event is raised.
    if (!added) return nullptr;
    RaiseEntityEvent(LC_EVENT_ADDENTITY, added);
    return added->handle();
}

/// The closed outline of an entity as points (arcs as chords), or nothing.
std::vector<QPointF> Outline(Entity* e) {
    std::vector<QPointF> pts;
    switch (e->type()) {
        case LC_ENT_POLYLINE: {
            auto* p = static_cast<Polyline*>(e);
            // Open polylines yield no outline.
            if (!p->g.closed) break;
            const auto& v = p->g.vers.items;
            for (std::size_t i = 0; i < v.size(); ++i) {
                const Vertex& a = *v[i];
                // The modulo wraps the last vertex to the first, so the closing segment is
                // included. Example: 4 vertices, i = 3 → b is v[0].
                const Vertex& b = *v[(i + 1) % v.size()];
                pts.emplace_back(a.x, a.y);
                // Chords of 16 steps along a bulged segment.
                CircularArc arc;
                // A segment without an arc contributes only its start vertex.
                if (!BulgeArc(a.x, a.y, b.x, b.y, a.bulge, arc)) continue;
                // Adds 15 interior points; the arc's end is the next vertex's start point.
                // Example: sweep π/2, s = 8 → angle start + π/4.
                for (int s = 1; s < 16; ++s) {
                    const double t = arc.start + arc.sweep * s / 16;
                    pts.emplace_back(arc.cx + arc.r * std::cos(t), arc.cy + arc.r * std::sin(t));
                }
            }
            break;
        }
        case LC_ENT_CIRCLE: {
            auto* c = static_cast<Circle*>(e);
            // 64 points π/32 apart cover the full circle without repeating the first.
            for (int s = 0; s < 64; ++s)
                pts.emplace_back(c->g.x + c->g.r * std::cos(s * kPi / 32),
                                 c->g.y + c->g.r * std::sin(s * kPi / 32));
            break;
        }
        case LC_ENT_RECT:
            return static_cast<Rect*>(e)->corners();
        case LC_ENT_ELLIPSE: {
            auto* el = static_cast<Ellipse*>(e);
            // Only a full ellipse has an outline; partial ones give nothing.
            if (std::fabs(el->g.sweep) >= 2 * kPi) pts = el->outline(64);
            break;
        }
        default:
            break;
    }
    return pts;
}

}  // namespace

lcHandle lcBlockAddLine(lcHandle hBlock, double x0, double y0, double x1, double y1) {
    return Add<Line>(hBlock, [&](Block&, LineG& g) {
        g.x0 = x0, g.y0 = y0, g.x1 = x1, g.y1 = y1;
        return true;
    });
}

lcHandle lcBlockAddPoint(lcHandle hBlock, double x, double y) {
    return lcBlockAddPoint2(hBlock, x, y, 0, 0);
}

lcHandle lcBlockAddPoint2(lcHandle hBlock, double x, double y, int mode, double size) {
    return Add<Point>(hBlock, [&](Block&, PointG& g) {
        g.x = x, g.y = y, g.mode = mode, g.size = size;
        return true;
    });
}

lcHandle lcBlockAddXline(lcHandle hBlock, double x, double y, double angle) {
    const lcHandle h = Add<Xline>(hBlock, [&](Block&, XlineG& g) {
        // The angle becomes a unit direction vector. Example: angle π/2 → (0, 1).
        g.x = x, g.y = y, g.dx = std::cos(angle), g.dy = std::sin(angle);
        return true;
    });
    // The line is flagged as construction only after it was added.
    if (h) static_cast<Entity*>(Resolve(h))->set(Entity::Construct, true);
    return h;
}

lcHandle lcBlockAddPolyline(lcHandle hBlock, int fit, bool closed, double width) {
    return Add<Polyline>(hBlock, [&](Block&, PolylineG& g) {
        g.fit = fit, g.closed = closed, g.width = width;
        return true;
    });
}

lcHandle lcBlockAddMline(lcHandle hBlock, double width, bool closed) {
    return Add<Mline>(hBlock, [&](Block&, MlineG& g) {
        g.width = width, g.closed = closed;
        return true;
    });
}

lcHandle lcBlockAddRect(lcHandle hBlock, double xc, double yc, double w, double h, double angle,
                        bool filled) {
    return Add<Rect>(hBlock, [&](Block&, RectG& g) {
        g.x = xc, g.y = yc, g.w = w, g.h = h, g.angle = angle, g.filled = filled;
        return true;
    });
}

lcHandle lcBlockAddCircle(lcHandle hBlock, double xc, double yc, double r) {
    return Add<Circle>(hBlock, [&](Block&, CircleG& g) {
        g.x = xc, g.y = yc, g.r = r;
        return true;
    });
}

lcHandle lcBlockAddArc(lcHandle hBlock, double xc, double yc, double r, double startAngle,
                       double sweep) {
    return Add<Arc>(hBlock, [&](Block&, ArcG& g) {
        g.x = xc, g.y = yc, g.r = r, g.start = startAngle, g.sweep = sweep;
        return true;
    });
}

lcHandle lcBlockAddEllipse(lcHandle hBlock, double xc, double yc, double r1, double r2,
                           double angle, double start, double sweep) {
    return Add<Ellipse>(hBlock, [&](Block&, EllipseG& g) {
        g.x = xc, g.y = yc, g.r1 = r1, g.r2 = r2, g.angle = angle, g.start = start;
        // A sweep of 0, or of at least 2π either way, is stored as a full 2π turn. Example: 7 →
        // 2π, and −1 is kept.
        g.sweep = (sweep == 0 || std::fabs(sweep) >= 2 * kPi) ? 2 * kPi : sweep;
        return true;
    });
}

lcHandle lcBlockAddText(lcHandle hBlock, const QString& text, double x, double y) {
    Block* b = AsBlock(hBlock);
    // The height comes from the current text style when it is positive, otherwise 1. A bad block
    // still fails later in Add.
    const double h = b && b->model->curTstyle && b->model->curTstyle->height > 0
                         ? b->model->curTstyle->height
                         : 1;
    return lcBlockAddText2(hBlock, text, x, y, LC_TA_LEFBOT, h, 1, 0, 0);
}

lcHandle lcBlockAddText2(lcHandle hBlock, const QString& text, double x, double y, int align,
                         double height, double widthScale, double angle, double oblique) {
    return Add<Text>(hBlock, [&](Block&, TextG& g) {
        // Alignment is clamped to the valid range, and a non-positive width scale becomes 1.
        g.str = text, g.x = x, g.y = y, g.align = std::clamp(align, 0, LC_TA_MIDDLE), g.h = height;
        g.wscale = widthScale > 0 ? widthScale : 1, g.angle = angle, g.oblique = oblique;
        return true;
    });
}

lcHandle lcBlockAddTextWin2(lcHandle hBlock, const QString& text, double x, double y, int align,
                            double height, double widthScale, double angle) {
    return Add<TextWin>(hBlock, [&](Block&, TextWinG& g) {
        g.str = text, g.x = x, g.y = y, g.align = std::clamp(align, 0, LC_TA_MIDDLE), g.h = height;
        g.wscale = widthScale > 0 ? widthScale : 1, g.angle = angle;
        return true;
    });
}

lcHandle lcBlockAddMText(lcHandle hBlock, const QString& text, double x, double y, double boxWidth,
                         int align, double angle, double height) {
    return Add<MText>(hBlock, [&](Block&, MTextG& g) {
        // Multi-line text clamps its alignment to 0–8.
        g.str = text, g.x = x, g.y = y, g.boxw = boxWidth, g.align = std::clamp(align, 0, 8);
        g.angle = angle, g.h = height;
        return true;
    });
}

lcHandle lcBlockAddBlockRef(lcHandle hBlock, lcHandle hRefBlock, double x, double y, double scale,
                            double angle) {
    return Add<BlockRef>(hBlock, [&](Block& b, BlockRefG& g) {
        Block* ref = AsBlock(hRefBlock);
        if (!ref) return false;
        // The referenced block must belong to the same model and not be a layout. It is also
        // refused when BlockReaches(ref, &b) holds.
        if (ref->model != b.model || ref->layout || BlockReaches(ref, &b))
            return Fail(LC_ERR_BAD_ARG, Str(8, "Référence de bloc impossible : %1").arg(ref->name));
        g.block = ref, g.x = x, g.y = y, g.sx = scale, g.sy = scale, g.angle = angle;
        // Each live attribute definition of the referenced block gives one attribute, in block
        // order. It takes the definition's default value and is visible unless the definition is
        // hidden.
        for (const auto& e : ref->ents)
            if (e->type() == LC_ENT_ATTDEF && !e->has(Entity::Erased)) {
                const auto& def = static_cast<const AttDef&>(*e).g;
                auto att = std::make_unique<Attrib>();
                att->tag = def.tag;
                att->value = def.deflt;
                att->visible = !def.hidden;
                g.atts.items.push_back(std::move(att));
            }
        return true;
    });
}

lcHandle lcBlockAddAttDef(lcHandle hBlock, const QString& tag, const QString& prompt,
                          const QString& defaultValue, double x, double y, double height,
                          double angle, int align) {
    return Add<AttDef>(hBlock, [&](Block&, AttDefG& g) {
        // The tag is trimmed, and a blank tag is refused.
        if (tag.trimmed().isEmpty())
            return Fail(LC_ERR_BAD_ARG, Str(9, "Étiquette d'attribut vide"));
        g.tag = tag.trimmed(), g.prompt = prompt, g.deflt = defaultValue, g.x = x, g.y = y;
        g.h = height, g.angle = angle, g.align = std::clamp(align, 0, LC_TA_MIDDLE);
        return true;
    });
}

lcHandle lcBlockAddImageRef(lcHandle hBlock, lcHandle hImage, double x0, double y0, double x1,
                            double y1) {
    return Add<ImageRef>(hBlock, [&](Block& b, ImageRefG& g) {
        Object* o = Resolve(hImage);
        // The image must be an image object of this same model.
        if (!o || o->kind() != Kind::Image || static_cast<Image*>(o)->model != b.model)
            return Fail(LC_ERR_BAD_HANDLE, Str(1, "Handle invalide"));
        g.image = static_cast<Image*>(o);
        // Corners are normalised, so either diagonal gives the same frame.
        g.x0 = std::min(x0, x1), g.y0 = std::min(y0, y1), g.x1 = std::max(x0, x1),
        g.y1 = std::max(y0, y1);
        return true;
    });
}

lcHandle lcBlockAddHatch(lcHandle hBlock, const QString& patternName, double scale, double angle) {
    EngineState& st = Engine();
    return Add<Hatch>(hBlock, [&](Block& b, HatchG& g) {
        // A blank name means SOLID.
        const QString name =
            patternName.trimmed().isEmpty() ? QStringLiteral("SOLID") : patternName.trimmed();
        const QString file = st.settings.hatchFile;
        PatternDef def;
        // The pattern is looked up only for non-SOLID names and when the pattern file exists.
        // Without the file, any name is accepted.
        if (name.compare(QLatin1String("SOLID"), Qt::CaseInsensitive) != 0 &&
            QFileInfo::exists(file) && !FindPattern(file, name, def))
            return Fail(LC_ERR_BAD_ARG,
                        Str(10, "Motif de hachure %1 absent de %2").arg(name, file));
        // A boundary finished with lcHatchBoundEnd for this block is used as given. Otherwise,
        // each selected live entity's closed outline becomes a loop, and outlines of 2 points or
        // fewer are dropped.
        if (st.boundBlock == b.handle() && !st.boundOpen && !st.boundLoops.empty()) {
            g.loops = std::move(st.boundLoops);
        } else {
            for (const auto& e : b.ents)
                if (e->has(Entity::Selected) && !e->has(Entity::Erased)) {
                    std::vector<QPointF> loop = Outline(e.get());
                    if (loop.size() > 2) g.loops.push_back(std::move(loop));
                }
        }
        // Once the pattern has passed, the stored boundary is consumed whether it was used or not.
        // A failure further on does not restore it.
        st.boundLoops.clear();
        st.boundBlock = nullptr;
        if (g.loops.empty())
            return Fail(LC_ERR_BAD_ARG, Str(11, "Pas de contour fermé pour la hachure"));
        // A non-positive scale becomes 1.
        g.pattern = name, g.file = file, g.scale = scale > 0 ? scale : 1, g.angle = angle;
        return true;
    });
}

lcHandle lcBlockAddDimAng(lcHandle hBlock, double xc, double yc, double x1, double y1, double x2,
                          double y2, double xa, double ya) {
    return Add<DimAng>(hBlock, [&](Block&, DimAngG& g) {
        // An angular dimension is stored with its arc and without extension lines.
        g.lines = false, g.hasArc = true, g.xc = xc, g.yc = yc, g.x1 = x1, g.y1 = y1;
        g.x2 = x2, g.y2 = y2, g.xa = xa, g.ya = ya;
        return true;
    });
}

lcHandle lcBlockAddLeader(lcHandle hBlock, const QList<QPointF>& points) {
    return Add<Leader>(hBlock, [&](Block&, LeaderG& g) {
        // Any point that is not finite or exceeds kMaxCoord fails the whole leader, not just that
        // point.
        if (points.size() < 2) return Fail(LC_ERR_BAD_ARG, Str(12, "Il faut au moins deux points"));
        for (const QPointF& p : points) {
            if (!std::isfinite(p.x()) || !std::isfinite(p.y()) || std::fabs(p.x()) > kMaxCoord ||
                std::fabs(p.y()) > kMaxCoord)
                return Fail(LC_ERR_BAD_ARG, Str(6, "Valeur hors limites"));
            g.pts.push_back(p);
        }
        return true;
    });
}

lcHandle lcBlockAddFace(lcHandle hBlock, const double xyz[12]) {
    return Add<Face>(hBlock, [&](Block&, FaceG& g) {
        // xyz holds x, y, z for each of the four corners in turn.
        double* dst[12] = {&g.x0, &g.y0, &g.z0, &g.x1, &g.y1, &g.z1,
                           &g.x2, &g.y2, &g.z2, &g.x3, &g.y3, &g.z3};
        for (int i = 0; i < 12; ++i) *dst[i] = xyz[i];
        return true;
    });
}

lcHandle lcBlockAddTin(lcHandle hBlock) {
    // The TIN starts empty.
    return Add<Tin>(hBlock, [](Block&, TinG&) { return true; });
}

lcHandle lcBlockAddClone(lcHandle hBlock, lcHandle hEnt) {
    ClearError();
    Block* b = AsBlock(hBlock);
    Entity* src = AsEntity(hEnt);
    if (!b || !src) return nullptr;
    // The copy is made through a mapper for b's model.
    ObjectMapper mapper(*b->model, 0);
    std::unique_ptr<Entity> copy = mapper.copy(*src);
    // A copied block reference is checked like one made by lcBlockAddBlockRef. A null block is
    // refused as well.
    if (copy->type() == LC_ENT_BLOCKREF) {
        const auto* ref = static_cast<const Block*>(static_cast<BlockRef*>(copy.get())->g.block);
        if (!ref || BlockReaches(ref, b)) {
            Fail(LC_ERR_BAD_ARG,
                 Str(8, "Référence de bloc impossible : %1").arg(ref ? ref->name : QString()));
            return nullptr;
        }
    }
    Entity* added = b->model->addEntity(b, std::move(copy), false);
    RaiseEntityEvent(LC_EVENT_ADDENTITY, added);
    return added->handle();
}

bool lcHatchBoundStart(lcHandle hBlock) {
    ClearError();
    Block* b = AsBlock(hBlock);
    if (!b) return false;
    EngineState& st = Engine();
    // Starting records the block, begins with one empty loop and opens the boundary. It discards
    // any earlier unfinished boundary.
    st.boundBlock = hBlock;
    st.boundLoops.assign(1, {});
    st.boundOpen = true;
    return true;
}

bool lcHatchBoundPoint(double x, double y) {
    EngineState& st = Engine();
    // Points are refused when no boundary is open, or when a coordinate is not finite.
    if (!st.boundOpen || !std::isfinite(x) || !std::isfinite(y))
        return Fail(LC_ERR_BAD_ARG, Str(13, "Contour non commencé"));
    // Makes sure a loop exists to receive the point.
    if (st.boundLoops.empty()) st.boundLoops.emplace_back();
    st.boundLoops.back().emplace_back(x, y);
    return true;
}

bool lcHatchBoundEndLoop() {
    EngineState& st = Engine();
    if (!st.boundOpen || st.boundLoops.empty())
        return Fail(LC_ERR_BAD_ARG, Str(13, "Contour non commencé"));
    // A loop of fewer than 3 points is dropped, and a new empty loop is started. Example: a loop
    // of 2 points disappears.
    if (st.boundLoops.back().size() < 3) st.boundLoops.pop_back();
    st.boundLoops.emplace_back();
    return true;
}

bool lcHatchBoundEnd() {
    EngineState& st = Engine();
    if (!st.boundOpen) return Fail(LC_ERR_BAD_ARG, Str(13, "Contour non commencé"));
    // Removes the trailing loop left empty by lcHatchBoundEndLoop, or any last loop too short to
    // enclose an area.
    if (!st.boundLoops.empty() && st.boundLoops.back().size() < 3) st.boundLoops.pop_back();
    st.boundOpen = false;
    // True only when at least one loop survives. The loops stay stored for lcBlockAddHatch on this
    // block.
    return !st.boundLoops.empty();
}

// The commands that reshape entities: join, trim, extend, offset and break, with their
// French prompts. Each run is one undo step, however many entities it changes.
#include "platform/cadengine/lcCommands.h"
#include "platform/cadengine/window/Builtins.h"
#include "platform/cadengine/window/Path.h"
#include "platform/cadengine/window/SelectionInput.h"

#include <QLineF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace lcw {

namespace {

/// A run whose edits, from its start to its end, undo together.
template <class Base>
class OneStep : public Base {
public:
    OneStep(DrawingWindow& window, int id) : Base(window, id) { lcDrwUndoMark(this->drawing()); }
    void finish(bool cancelled) override {
        Base::finish(cancelled);
        lcDrwUndoMark(this->drawing());
        this->m_window.selectionChanged();
    }
};

/// The entities picked by a point, with their outline; echoes why when there is none.
class PickInput : public OneStep<SelectionInput> {
public:
    using OneStep::OneStep;

    bool wantsPoint() const override { return false; }
    /// A pick: the entity under p is edited when it has an outline.
    void point(QPointF p) override {
        m_points.clear();
        const lcHandle e = entityAt(p);
        const Path path = PathOf(e);
        if (!e) return m_window.echo(QStringLiteral("Aucun objet sous le point"));
        if (path.empty())
            return m_window.echo(QStringLiteral("Cet objet ne peut pas être modifié"));
        edit(p, e, path);
    }

protected:
    /// Trim and extend: the edges (Enter alone: every entity), then the entities to change.
    QString selectionPrompt() const override {
        return id() == LC_CMD_TRIM ? QStringLiteral(
                                         "Choisissez les arêtes de coupe puis Entrée "
                                         "(Entrée seule : tous les objets) :")
                                   : QStringLiteral(
                                         "Choisissez les limites puis Entrée "
                                         "(Entrée seule : tous les objets) :");
    }
    void nothingSelected() override {
        m_everything = true;
        selected();
    }
    void selected() override {
        ask(id() == LC_CMD_TRIM ? QStringLiteral("Choisissez l'objet à découper :")
                                : QStringLiteral("Choisissez l'objet à prolonger :"));
    }
    virtual void edit(QPointF, lcHandle, const Path&) {}
    /// The outlines of the edges (the selected entities, or every entity) but one.
    std::vector<Path> selectedPaths(lcHandle except) const {
        std::vector<Path> out;
        const std::vector<lcHandle> edges = m_everything ? everything() : selection();
        for (lcHandle e : edges)
            if (e != except) out.push_back(PathOf(e));
        return out;
    }

private:
    std::vector<lcHandle> everything() const {
        std::vector<lcHandle> out;
        for (lcHandle e = lcBlockGetFirstEnt(block()); e; e = lcBlockGetNextEnt(block(), e))
            out.push_back(e);
        return out;
    }
    bool m_everything = false;
};

/// Lines, arcs and open polylines that share end points become one polyline each chain.
class JoinCmd : public PickInput {
public:
    using PickInput::PickInput;
    QString selectionPrompt() const override { return SelectionInput::selectionPrompt(); }
    void nothingSelected() override { done(); }
    void selected() override {
        std::vector<lcHandle> ents;
        std::vector<Path> paths;
        for (lcHandle e : selection()) {
            ents.push_back(e);
            paths.push_back(PathOf(e));
        }
        int joined = 0;
        for (const Chain& c : Chains(paths)) {
            if (c.members.size() < 2) continue;
            ReplacePath(block(), ents[c.members.front()], {c.path});
            for (std::size_t i = 1; i < c.members.size(); ++i) lcEntErase(ents[c.members[i]], true);
            joined += int(c.members.size());
        }
        m_window.echo(joined ? QStringLiteral("%1 objets joints").arg(joined)
                             : QStringLiteral("Aucun objet à joindre"));
        done();
    }
};

/// Cutting edges first, then each piece picked up to the nearest edges is removed.
class TrimCmd : public PickInput {
public:
    using PickInput::PickInput;
    void edit(QPointF p, lcHandle e, const Path& path) override {
        std::vector<double> cuts;
        for (const Path& edge : selectedPaths(e)) {
            const std::vector<double> at = path.crossings(edge);
            cuts.insert(cuts.end(), at.begin(), at.end());
        }
        std::sort(cuts.begin(), cuts.end());
        if (cuts.empty() || (path.closed && cuts.size() < 2))
            return m_window.echo(QStringLiteral("Aucune intersection avec les arêtes de coupe"));
        const double s = path.nearest(p);
        const auto after = std::upper_bound(cuts.begin(), cuts.end(), s);
        const bool hasBefore = after != cuts.begin(), hasAfter = after != cuts.end();
        double from = hasBefore ? *(after - 1) : 0, to = hasAfter ? *after : path.end();
        if (path.closed) {  // the cuts go round
            from = hasBefore ? from : cuts.back();
            to = hasAfter ? to : cuts.front();
        }
        ReplacePath(block(), e, path.without(from, to));
    }
};

/// Boundary edges first, then each entity picked near one of its ends is prolonged there up
/// to the first edge.
class ExtendCmd : public PickInput {
public:
    using PickInput::PickInput;
    void edit(QPointF p, lcHandle e, const Path& path) override {
        const bool atEnd = QLineF(p, path.at(path.end())).length() < QLineF(p, path.at(0)).length();
        const std::optional<Path> longer = path.extended(atEnd, selectedPaths(e));
        if (!longer) return m_window.echo(QStringLiteral("Aucune limite atteinte"));
        ReplacePath(block(), e, {*longer});
    }
};

/// A parallel copy of entities: at a typed distance on the side of a point, or through a
/// point.
class OffsetCmd : public OneStep<PointInput> {
public:
    using OneStep::OneStep;
    void start(int) override { ask(QStringLiteral("Distance de décalage ou (P)ar un point :")); }
    bool option(const QString& t) override {
        if (m_entity || m_distance > 0 || m_through) return false;
        bool ok = false;
        const double d = t.toDouble(&ok);
        if (t == u"P")
            m_through = true;
        else if (ok && d > 0 && std::isfinite(d))
            m_distance = d;
        else
            return false;
        ask(QStringLiteral("Choisissez l'objet à décaler :"));
        return true;
    }
    void point(QPointF p) override {
        m_points.clear();
        if (!m_through && !(m_distance > 0)) return;
        if (!m_entity) {
            m_entity = entityAt(p);
            m_path = PathOf(m_entity);
            if (m_path.empty()) return void(m_entity = nullptr);
            return ask(m_through ? QStringLiteral("Point de passage :")
                                 : QStringLiteral("Côté du décalage :"));
        }
        const Path copy = copyFor(p);
        if (copy.empty())
            m_window.echo(QStringLiteral("Décalage impossible"));
        else
            AddPath(block(), m_entity, copy);
        m_entity = nullptr;
        ask(QStringLiteral("Choisissez l'objet à décaler :"));
    }
    void preview(QPainter& painter, QPointF cursor) override {
        if (!m_entity) return;
        for (const Piece& piece : copyFor(cursor).pieces) {
            if (piece.straight())
                painter.drawLine(piece.a, piece.b);
            else
                painter.drawPolyline(ArcPolygon(piece.arc()));
        }
    }

    bool wantsPoint() const override { return m_entity != nullptr; }

private:
    /// The copy on the side of p (through p); empty when there is none.
    Path copyFor(QPointF p) const {
        const double s = m_path.nearest(p);
        const std::size_t i = std::min(std::size_t(s), m_path.pieces.size() - 1);
        const QPointF on = m_path.at(s), to = p - on;
        const QPointF tangent = m_path.pieces[i].tangent(s - double(i));
        const double side = tangent.x() * to.y() - tangent.y() * to.x() >= 0 ? 1 : -1;
        const double d = m_through ? QLineF(on, p).length() : m_distance;
        return d > 0 ? m_path.offset(side * d) : Path{};
    }

    double m_distance = 0;
    bool m_through = false;
    lcHandle m_entity = nullptr;
    Path m_path;
};

/// The part of an entity between two points is taken out (the same point twice splits it).
class BreakCmd : public OneStep<PointInput> {
public:
    using OneStep::OneStep;
    void start(int) override { ask(QStringLiteral("Choisissez l'objet à couper :")); }
    void point(QPointF p) override {
        if (!m_entity) {
            m_points.clear();
            m_entity = entityAt(p);
            m_path = PathOf(m_entity);
            if (m_path.empty()) return void(m_entity = nullptr);
            return ask(QStringLiteral("Premier point de coupure :"));
        }
        if (m_points.size() == 1) return ask(QStringLiteral("Second point de coupure :"));
        ReplacePath(block(), m_entity,
                    m_path.without(m_path.nearest(m_points[0]), m_path.nearest(m_points[1])));
        done();
    }

    bool wantsPoint() const override { return m_entity != nullptr; }

private:
    lcHandle m_entity = nullptr;
    Path m_path;
};

}  // namespace

std::span<const RunEntry> ModifyCommands() {
    static const RunEntry kCommands[] = {
        {LC_CMD_JOIN, &MakeRun<JoinCmd>},     {LC_CMD_TRIM, &MakeRun<TrimCmd>},
        {LC_CMD_EXTEND, &MakeRun<ExtendCmd>}, {LC_CMD_OFFSET, &MakeRun<OffsetCmd>},
        {LC_CMD_BREAK, &MakeRun<BreakCmd>},
    };
    return kCommands;
}

}  // namespace lcw

// The built-in drawing commands (point, polyline, rectangle, circle, arc, text) and the zoom
// window, with their French prompts.
#include "platform/cadengine/window/Builtins.h"

#include "platform/cadengine/lcCommands.h"
#include "platform/cadengine/window/DrawingWindow.h"
#include "platform/cadengine/window/PointInput.h"

#include <QFileInfo>
#include <QPainter>

#include <cmath>
#include <numbers>
#include <optional>

namespace lcw {

namespace {

/// Width of a multiline drawn by the command, drawing units.
constexpr double kMlineWidth = 1;
/// Height of a window text, in pixels of the view where it is placed.
constexpr double kTextWinPixels = 20;

// Each point clicked or typed adds one point entity; point never ends the command.
class PointCmd : public PointInput {
public:
    using PointInput::PointInput;
    void start(int) override { ask(QStringLiteral("Point :")); }
    void point(QPointF p) override {
        step([&] { lcBlockAddPoint(block(), p.x(), p.y()); });
    }
};

// Serves polyline, contour, leader and multiline; id() decides what make builds from the collected
// points.
class PolylineCmd : public PointInput {
public:
    using PointInput::PointInput;
    void start(int) override { ask(QStringLiteral("Premier point :")); }
    void point(QPointF) override { ask(QStringLiteral("Point suivant ou [(C)lore (U)ndo] :")); }
    bool option(const QString& t) override {
        // U drops the last point and moves the window's last point back to the new last one, so
        // "@dx,dy" continues from there. When no point remains, the last point is left as it was.
        // U with no points falls through and returns false.
        if (t == u"U" && !m_points.isEmpty()) {
            m_points.removeLast();
            if (!m_points.isEmpty()) m_window.setLastPoint(m_points.last());
            return true;
        }
        // C closes only when there are three or more points; otherwise the answer is refused as an
        // option.
        if (t != u"C" || m_points.size() < 3) return false;
        m_closed = true;
        done();
        return true;
    }
    // Fewer than two points build nothing. A contour is always closed, whether or not C was typed.
    void commit() override {
        if (m_points.size() < 2) return;
        step([&] { make(m_closed || id() == LC_CMD_CONTOUR); });
    }
    // The rubber band is the points so far, then a segment to the cursor.
    void preview(QPainter& p, QPointF cursor) override {
        if (m_points.isEmpty()) return;
        QPolygonF poly(m_points.toVector());
        poly << cursor;
        p.drawPolyline(poly);
    }

private:
    /// The polyline (a closed contour), the leader or the multiline through the points.
    void make(bool closed) {
        // A leader takes all points in one call. A polyline or multiline gets its vertices one at
        // a time and is updated once at the end.
        if (id() == LC_CMD_LEADER) {
            lcBlockAddLeader(block(), m_points);
            return;
        }
        const lcHandle e = id() == LC_CMD_MLINE ? lcBlockAddMline(block(), kMlineWidth, closed)
                                                : lcBlockAddPolyline(block(), 0, closed, 0);
        for (const QPointF& p : m_points) {
            if (id() == LC_CMD_MLINE)
                lcMlineAddVer(e, p.x(), p.y());
            else
                lcPlineAddVer(e, nullptr, p.x(), p.y());
        }
        lcEntUpdate(e);
    }
    bool m_closed = false;
};

/// Commands that take two opposite corners of a rectangle.
class CornersCmd : public PointInput {
public:
    using PointInput::PointInput;
    // m_points already holds this click, as the indexing shows. One point asks for the opposite
    // corner; two give the rectangle. normalized() lets the corners come in any order: (10,5) then
    // (2,1) give left 2, top 1, 8 by 4.
    void point(QPointF) override {
        if (m_points.size() < 2) return ask(QStringLiteral("Coin opposé :"));
        corners(QRectF(m_points[0], m_points[1]).normalized());
        done();
    }
    void preview(QPainter& p, QPointF cursor) override {
        if (!m_points.isEmpty()) p.drawRect(QRectF(m_points[0], cursor));
    }

protected:
    virtual void corners(const QRectF& r) = 0;
};

class RectCmd : public CornersCmd {
public:
    using CornersCmd::CornersCmd;
    void start(int) override { ask(QStringLiteral("Premier coin :")); }
    // The rectangle is passed by its centre and size; for the corners above that is (6,3), 8 by 4.
    void corners(const QRectF& r) override {
        step([&] {
            lcBlockAddRect(block(), r.center().x(), r.center().y(), r.width(), r.height(), 0);
        });
    }
};

class ZoomWindowCmd : public CornersCmd {
public:
    using CornersCmd::CornersCmd;
    void start(int) override { ask(QStringLiteral("Premier coin de la fenêtre :")); }
    // No entity is added; the view is zoomed to the rectangle.
    void corners(const QRectF& r) override { m_window.zoomTo(r); }
};

/// Zoom by dragging: up enlarges, down reduces, about the window's centre.
class ZoomRealTimeCmd : public PointInput {
public:
    using PointInput::PointInput;
    void start(int) override {
        ask(
            QStringLiteral("Glissez vers le haut pour agrandir, vers le bas pour réduire "
                           "(Entrée ou Echap pour finir) :"));
    }
    // Only the left button starts a drag; other buttons go to the base handling.
    void mouseDown(int button, int flags, QPointF world, QPointF pixel) override {
        if (button == 1) return void(m_from = pixel.y());
        PointInput::mouseDown(button, flags, world, pixel);
    }
    void mouseUp(int, int, QPointF, QPointF) override { m_from.reset(); }
    // Movement counts only while bit 1 of flags is set. The factor is 2 raised to the drag since
    // the last move over 200 pixels: 200 up gives 2, 100 down about 0.71. Resetting m_from on each
    // move makes the steps multiply to the same total.
    void mouseMove(int flags, QPointF pixel) override {
        if (!m_from || !(flags & 1)) return;
        const double factor = std::pow(2.0, (*m_from - pixel.y()) / kPixelsPerDoubling);
        m_from = pixel.y();
        m_window.zoomLive(QPointF(m_window.width() / 2.0, m_window.height() / 2.0), factor);
    }
    void point(QPointF) override {}
    // Snaps and aids stay off during the drag.
    bool wantsPoint() const override { return false; }

private:
    /// Drag that doubles (up) or halves (down) the scale, pixels.
    static constexpr double kPixelsPerDoubling = 200;
    std::optional<double> m_from;
};

class CircleCmd : public PointInput {
public:
    using PointInput::PointInput;
    void start(int) override { ask(QStringLiteral("Centre :")); }
    void point(QPointF p) override {
        if (m_points.size() == 1) return ask(QStringLiteral("Rayon ou point du cercle :"));
        make(QLineF(m_points[0], p).length());
    }
    // A number typed once only the centre exists is the radius. Zero, negative or non-numeric
    // answers return false.
    bool option(const QString& t) override {
        bool ok = false;
        const double r = t.toDouble(&ok);
        if (m_points.size() != 1 || !ok || !(r > 0)) return false;
        make(r);
        return true;
    }
    void preview(QPainter& p, QPointF cursor) override {
        if (m_points.isEmpty()) return;
        const double r = QLineF(m_points[0], cursor).length();
        p.drawEllipse(m_points[0], r, r);
    }

private:
    // A zero radius (second point on the centre) adds no circle, but the command still ends.
    void make(double r) {
        if (r > 0) step([&] { lcBlockAddCircle(block(), m_points[0].x(), m_points[0].y(), r); });
        done();
    }
};

/// The circle through three points; false when they are aligned.
bool CircleThrough(QPointF a, QPointF b, QPointF c, QPointF& centre) {
    // d is twice the cross product of b−a and c−a, so it is zero for aligned points. For (0,0),
    // (2,0) and (0,2), d = 8 and the centre is (1,1).
    const double d =
        2 * (a.x() * (b.y() - c.y()) + b.x() * (c.y() - a.y()) + c.x() * (a.y() - b.y()));
    if (std::fabs(d) < 1e-12) return false;
    const double a2 = QPointF::dotProduct(a, a), b2 = QPointF::dotProduct(b, b),
                 c2 = QPointF::dotProduct(c, c);
    centre = QPointF((a2 * (b.y() - c.y()) + b2 * (c.y() - a.y()) + c2 * (a.y() - b.y())) / d,
                     (a2 * (c.x() - b.x()) + b2 * (a.x() - c.x()) + c2 * (b.x() - a.x())) / d);
    return true;
}

class ArcCmd : public PointInput {
public:
    using PointInput::PointInput;
    void start(int) override { ask(QStringLiteral("Point de départ de l'arc :")); }
    // The three points are the start, a point the arc passes through, and the end.
    void point(QPointF) override {
        if (m_points.size() == 1) return ask(QStringLiteral("Deuxième point de l'arc :"));
        if (m_points.size() == 2) return ask(QStringLiteral("Point final de l'arc :"));
        QPointF c;
        if (CircleThrough(m_points[0], m_points[1], m_points[2], c)) {
            const auto angle = [&](QPointF p) { return std::atan2(p.y() - c.y(), p.x() - c.x()); };
            const double twoPi = 2 * std::numbers::pi;
            // The counter-clockwise turn from one angle to another, brought into [0, 2π).
            const auto ccw = [&](double from, double to) {
                return std::fmod(std::fmod(to - from, twoPi) + twoPi, twoPi);
            };
            const double a0 = angle(m_points[0]);
            double sweep = ccw(a0, angle(m_points[2]));
            // When the middle point lies beyond the counter-clockwise sweep, the arc runs
            // clockwise instead. For start 0, end π/2 and middle π, the sweep becomes π/2 − 2π =
            // −3π/2.
            if (ccw(a0, angle(m_points[1])) > sweep) sweep -= twoPi;
            step([&] {
                // The radius runs from the centre to the start. Aligned points add no arc, but the
                // command still ends.
                lcBlockAddArc(block(), c.x(), c.y(), QLineF(c, m_points[0]).length(), a0, sweep);
            });
        }
        done();
    }
    void preview(QPainter& p, QPointF cursor) override {
        QPolygonF poly(m_points.toVector());
        if (!poly.isEmpty()) p.drawPolyline(poly << cursor);
    }
};

class TextCmd : public PointInput {
public:
    using PointInput::PointInput;
    void start(int) override { ask(QStringLiteral("Point d'insertion du texte :")); }
    void point(QPointF) override { ask(QStringLiteral("Texte :")); }
    void text(const QString& line) override {
        // Until an insertion point exists, lines go to the base handling.
        if (m_points.isEmpty()) return PointInput::text(line);
        const QPointF at = m_points[0];
        // A window text is 20 pixels high at the current scale, so at 4 pixels per unit it is 5
        // units high. An empty line adds nothing and ends the command.
        const double height = kTextWinPixels / m_window.map().scale;
        if (!line.isEmpty())
            step([&] {
                if (id() == LC_CMD_TEXT_WIN)
                    lcBlockAddTextWin2(block(), line, at.x(), at.y(), 0, height, 1, 0);
                else
                    lcBlockAddText(block(), line, at.x(), at.y());
            });
        done();
    }
};

/// An image file placed between two corners: the file's path is typed first.
class ImageCmd : public CornersCmd {
public:
    using CornersCmd::CornersCmd;
    void start(int) override { ask(QStringLiteral("Fichier image :")); }
    void text(const QString& line) override {
        // The first non-empty line is the file path. Once an image is set, and for an empty line,
        // lines go to the corner handling.
        if (m_image || line.isEmpty()) return CornersCmd::text(line);
        const QFileInfo file(line);
        if (!file.isFile())
            return m_window.echo(QStringLiteral("Fichier introuvable : %1").arg(line));
        // The name is the file name without its last suffix ("plan.v2.png" gives "plan.v2"). An
        // image object already named so in the drawing is reused instead of added.
        const QString name = file.completeBaseName();
        m_image = lcDrwGetObjectByName(drawing(), LC_OBJ_IMAGE, name);
        if (!m_image) m_image = lcDrwAddImage(drawing(), name, file.absoluteFilePath());
        if (m_image) ask(QStringLiteral("Premier coin :"));
    }
    void point(QPointF p) override {
        // Clicks before the file are dropped from m_points, so the first corner is the first point
        // after the file.
        if (!m_image) return m_points.clear();  // no corner before the file
        CornersCmd::point(p);
    }
    void corners(const QRectF& r) override {
        step([&] {
            // The corners are passed as the normalized rectangle's least and greatest x and y.
            lcBlockAddImageRef(block(), m_image, r.left(), r.top(), r.right(), r.bottom());
        });
    }

private:
    lcHandle m_image = nullptr;
};

/// A reference to a block of the drawing, named first, then placed (scale 1, angle 0).
class BlockInsertCmd : public PointInput {
public:
    using PointInput::PointInput;
    void start(int) override { ask(QStringLiteral("Nom du bloc :")); }
    void text(const QString& line) override {
        // The first non-empty line names the block. An unknown name is echoed and the prompt
        // stays; once a block is found, lines go to the base handling.
        if (m_block || line.isEmpty()) return PointInput::text(line);
        m_block = lcDrwGetObjectByName(drawing(), LC_OBJ_BLOCK, line);
        if (!m_block) return m_window.echo(QStringLiteral("Bloc inconnu : %1").arg(line));
        ask(QStringLiteral("Point d'insertion :"));
    }
    void point(QPointF p) override {
        // Clicks before a block is named add nothing.
        if (!m_block) return;
        step([&] { lcBlockAddBlockRef(block(), m_block, p.x(), p.y(), 1, 0); });
        done();
    }

private:
    lcHandle m_block = nullptr;
};

}  // namespace

// Several numbers share one class, which tells them apart through id(). MakeBuiltin searches this
// table before the others.
std::span<const RunEntry> DrawCommands() {
    static const RunEntry kCommands[] = {
        {LC_CMD_POINT, &MakeRun<PointCmd>},
        {LC_CMD_POLYLINE, &MakeRun<PolylineCmd>},
        {LC_CMD_CONTOUR, &MakeRun<PolylineCmd>},
        {LC_CMD_LEADER, &MakeRun<PolylineCmd>},
        {LC_CMD_MLINE, &MakeRun<PolylineCmd>},
        {LC_CMD_TEXT_WIN, &MakeRun<TextCmd>},
        {LC_CMD_BLOCK_INSERT, &MakeRun<BlockInsertCmd>},
        {LC_CMD_IMAGE, &MakeRun<ImageCmd>},
        {LC_CMD_RECT, &MakeRun<RectCmd>},
        {LC_CMD_CIRCLE, &MakeRun<CircleCmd>},
        {LC_CMD_ARC, &MakeRun<ArcCmd>},
        {LC_CMD_TEXT, &MakeRun<TextCmd>},
        {LC_CMD_ZOOM_WINDOW, &MakeRun<ZoomWindowCmd>},
        {LC_CMD_ZOOM_REALTIME, &MakeRun<ZoomRealTimeCmd>},
    };
    return kCommands;
}

}  // namespace lcw

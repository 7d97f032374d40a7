// The construction plans: the steps of each mode, the keyboard options, the live results
// under the cursor and the points offered to the store.
#include "commands/CcSegment.h"

#include "app/AppContext.h"
#include "app/Tools.h"
#include "app/UserInterface.h"
#include "platform/cadengine/window/lcWindowApi.h"
#include "topo/Ctopo.h"

#include <QLocale>
#include <QPainter>
#include <QPen>
#include <QStringList>

#include <cmath>

namespace {

/// The number written in place of the pattern "0.0000" or "0.000" of the text.
QString Format(const QString& text, double value) {
    // "0.0000" is tried first because "0.000" is its prefix and would leave a stray 0; the
    // decimals are the pattern's length minus 2, so 4 or 3. Format("Rayon : 0.000", 12.3456) gives
    // "Rayon : 12.346" with the locale's decimal separator.
    for (const QString& pattern : {QStringLiteral("0.0000"), QStringLiteral("0.000")}) {
        const qsizetype at = text.indexOf(pattern);
        if (at >= 0)
            return text.left(at) + QLocale().toString(value, 'f', int(pattern.size()) - 2) +
                   text.mid(at + pattern.size());
    }
    return text;
}

double Distance(gXY a, gXY b) {
    return std::hypot(b.X - a.X, b.Y - a.Y);
}

// One construction mode: the step that starts each phase and the title of each phase. Shorter
// initialisers in kPlans leave the remaining steps 0 and titles null.
struct Plan {
    int mode;
    std::array<int, 3> steps;
    std::array<const char*, 3> titles;  ///< null past the last
    const char* suffix;
};

// Mode 4 runs its circle first, and its step -1 asks for the line's first point, so line steps 0
// to 7 form its second phase. Mode 1 starts at 71, with step 72 looping back through 70; mode 8
// ends at its first click.
const Plan kPlans[] = {
    {1, {71, 10}, {"GISEMENT DISTANCE"}, " Premier point (A)bandon"},
    {2,
     {0, 10, 102},
     {"INTER DROITES Droite 1", "INTER DROITES Droite 2", "INTER DROITES Résultats"},
     " - Premier point (A)bandon"},
    {3,
     {0, 20, 103},
     {"INTER D/CERCLE Droite ", "INTER D/CERCLE Cercle", "INTER D/CERCLE Résultats"},
     "- Premier point (A)bandon"},
    {4,
     {21, -1, 103},
     {"INTER CERCLE/DROITE Cercle", "INTER CERCLE/DROITE Droite"},
     "  - Centre du Cercle (A)bandon"},
    {5,
     {0, 50, 105},
     {"ALIGNE Droite ", "ALIGNE Distance depuis le premier point"},
     "  - premier point de la droite"},
    {6,
     {0, 60, 106},
     {"PERPENDICULAIRE Droite ", "PERPENDICULAIRE Point à rabattre"},
     "  - premier point de la droite"},
    {8, {81, 0}, {"PLACE placez le point"}, ""},
};

}  // namespace

double ccSegment::Value(int n) const {
    return lcPropGetFloat(Handle, LC_PROP_CMD_FLOAT0 + n);
}

void ccSegment::SetValue(int n, double v) {
    lcPropPutFloat(Handle, LC_PROP_CMD_FLOAT0 + n, v);
}

// Only the plan whose mode matches fills m_plan and m_titles and prompts; a mode found in no plan
// leaves step 0, options "nA" and no prompt.
void ccSegment::OnStart(int mode) {
    m_step = 0;
    Mode = mode;
    lcPropPutInt(Handle, LC_PROP_CMD_MODE, 3);
    lcWndSetFocus(Window());
    m_p = {};
    m_lineStage = m_circleStage = m_phase = 0;
    m_plan = {};
    m_titles = {};
    m_options = QStringLiteral("nA");
    m_jumps.clear();
    for (const Plan& p : kPlans) {
        if (p.mode != mode) continue;
        for (std::size_t i = 0; i < p.steps.size(); ++i) {
            m_plan[i] = p.steps[i];
            m_titles[i] = QString::fromUtf8(p.titles[i]);
        }
        m_step = m_plan[0];
        m_prompt = m_titles[0] + QString::fromUtf8(p.suffix);
        lcCmdPrompt(Handle, m_prompt);
    }
}

// Sets the step the next click or Enter runs, the step "U" returns to, the letters OnString
// accepts, and the jumps as ":<letter><step>" pairs.
void ccSegment::Ask(int next, int undo, const QString& options, const QString& prompt,
                    const QString& jumps) {
    m_step = next;
    m_undo = undo;
    m_options = options;
    m_prompt = prompt;
    lcCmdPrompt(Handle, prompt);
    m_jumps = jumps;
}

void ccSegment::NextPhase() {
    ++m_phase;
    m_step = m_plan[std::size_t(m_phase)];
}

void ccSegment::OnString(const QString& text) {
    if (text == "A" && m_options.contains('A')) {
        m_step = 0;
        return void(lcCmdExit(Handle));
    }
    if (text == "U" && m_options.contains('U')) {
        m_step = m_undo;
        return void(lcCmdRedraw(Handle));
    }
    // With 'v', an empty entry validates the current step as a click at (0,0).
    if (m_options.contains('v') && text.isEmpty()) return Validate();
    // With ":P4:E6", "P" finds ":P", the rest is "4:E6" and the number before the next ':' is 4;
    // for "E" the rest "6" has no ':', so left(-1) keeps it all. The chosen step runs at once
    // through Validate.
    if (text.size() == 1 && m_jumps.contains(QLatin1Char(':') + text)) {
        const QString rest = m_jumps.mid(m_jumps.indexOf(QLatin1Char(':') + text) + 2);
        m_step = rest.left(rest.indexOf(':')).toInt();
        return Validate();
    }
    // Options are tested in order, so the 'd' branch, which passes the typed number as a click's
    // x, is reached only without 'n'.
    if (m_options.contains('n')) return void(EnterTypedPoint(text));
    if (m_options.contains('d')) OnMouseDown(1, -1, 0, 0, TextToFloat(text, 9e99), 0);
}

void ccSegment::OnMouseDown(int button, int, double, double, double x, double y) {
    if (button == 2) return void(lcCmdExit(Handle));
    Step(x, y);
}

// Each handler returns true when it owns m_step; their step numbers do not overlap, so at most one
// acts per input.
void ccSegment::Step(double x, double y) {
    if (!StepLine1(x, y) && !StepLine2(x, y) && !StepOthers(x, y)) StepResults(x, y);
}

// A cancelled dialog sets m_step to cancelStep; an angle outside 0 to 400 keeps m_step, so the
// next input asks again. X uses sin and Y cos: a bearing of 0 gives from + (0, 1000).
bool ccSegment::AskBearing(const QString& title, int cancelStep, gXY from, gXY& to) {
    const auto g = Ui().AskNumber(title, QStringLiteral(" Gisement entre 0 et 400 grades"), 0, 4);
    if (!g) {
        m_step = cancelStep;
        return false;
    }
    if (*g < 0 || *g > 400) {
        Ui().ShowInformation(QStringLiteral("Le gisement est compris entre 0 et 400 grades"));
        return false;
    }
    to = {from.X + 1000 * std::sin(*g * kGradToRad), from.Y + 1000 * std::cos(*g * kGradToRad)};
    return true;
}

bool ccSegment::StepLine1(double x, double y) {
    const QString title = Title(m_phase);
    switch (m_step) {
        case 0:
            m_p[0] = {x, y};
            m_lineStage = 1;
            // Typing "G" jumps to step 1 to give P2 by bearing instead of by a click.
            Ask(2, 0, "nAU", title + " - point 2 (G)isement", ":G1");
            return true;
        case 1:
            if (!AskBearing(QStringLiteral("GISEMENT DROITE 1"), 0, m_p[0], m_p[1])) return true;
            m_lineStage = 2;
            m_step = 3;
            Step(x, y);
            return true;
        case 2:
            m_p[1] = {x, y};
            m_lineStage = 2;
            m_step = 3;
            Step(x, y);
            return true;
        case 3:
            // Enter keeps the shown offset and goes to step 7; "P" asks for a point the offset
            // line passes through (steps 4 and 5); "E" types the offset (step 6).
            Ask(7, 0, "nAUdv", Format(title + " (P)oint de passage ou (E)cart1 <0.000>", Value(1)),
                ":P4:E6");
            return true;
        case 4:
            Ask(5, 3, "nAU", title + " Point de passage");
            return true;
        case 5:
            // The click's signed distance from P1P2 becomes the offset, so the offset line passes
            // through that click.
            SetValue(1, SignedDistanceToLine(m_p[0], m_p[1], {x, y}));
            m_lineStage = 3;
            NextPhase();
            lcCmdPrompt(Handle, Format("Droite 1 : Ecart1:   0.000", Value(1)));
            Validate();
            return true;
        case 6: {
            const auto d = Ui().AskNumber(title, QStringLiteral(" Ecart +/-"), 0, 3);
            if (!d) {
                m_step = 3;
                Step(x, y);
                return true;
            }
            SetValue(1, *d);
            m_lineStage = 3;
            m_step = 7;
            Step(x, y);
            return true;
        }
        case 7:
            lcCmdPrompt(Handle, Format("Droite 1 : Ecart1:   0.000", Value(1)));
            NextPhase();
            Validate();
            return true;
        default:
            return false;
    }
}

bool ccSegment::StepLine2(double x, double y) {
    const QString title = Title(m_phase);
    switch (m_step) {
        case 10:
            Ask(11, 3, "nAU", title + "  Droite 2 - Premier point");
            return true;
        case 11:
            m_p[2] = {x, y};
            m_lineStage = 3;
            Ask(13, 10, "nAUG", title + "  Droite 2 - point 2 (G)isement", ":G12");
            return true;
        case 12:
            if (!AskBearing(QStringLiteral("GISEMENT DROITE 2"), 11, m_p[2], m_p[3])) return true;
            m_lineStage = 4;
            m_step = 14;
            Step(x, y);
            return true;
        case 13:
            m_p[3] = {x, y};
            m_lineStage = 4;
            m_step = 14;
            Step(x, y);
            return true;
        case 14:
            Ask(18, 12, "nAUdv",
                Format(title + "  Droite 2 : (P)oint de passage ou (E)cart2 <0.000>", Value(2)),
                ":P15:E17");
            return true;
        case 15:
            Ask(16, 12, "nAU", title + "  Point de passage");
            return true;
        case 16:
            SetValue(2, SignedDistanceToLine(m_p[2], m_p[3], {x, y}));
            m_lineStage = 5;
            NextPhase();
            Validate();
            return true;
        case 17: {
            const auto d = Ui().AskNumber(QStringLiteral("ECART DROITE 2"), " Ecart +/-", 0, 3);
            if (!d) {
                // A cancelled offset dialog leaves step 13, so the next click sets P4 again.
                m_step = 13;
                return true;
            }
            SetValue(2, *d);
            m_lineStage = 5;
            m_step = 18;
            Step(x, y);
            return true;
        }
        case 18:
            NextPhase();
            Validate();
            return true;
        default:
            return false;
    }
}

bool ccSegment::StepOthers(double x, double y) {
    const QString title = Title(m_phase);
    switch (m_step) {
        case 20:
            Ask(21, 0, "nAU", title + " - Centre du cercle");
            return true;
        case 21:
            m_p[2] = {x, y};
            m_circleStage = 1;
            // The next click, on the circle, gives the radius at step 23; "R" jumps to 22 to type
            // it instead.
            Ask(23, 10, "nAU", title + " Point sur cercle ou (R)ayon", ":R22");
            return true;
        case 22: {
            const auto r = Ui().AskNumber(title, QStringLiteral(" Rayon du cercle"), 2, 3);
            if (!r) {
                m_step = 23;
                return true;
            }
            m_step = 23;
            // A typed radius becomes a click r to the right of the centre: centre (100, 50) and r
            // 12 give (112, 50), at distance 12.
            Step(m_p[2].X + *r, m_p[2].Y);
            return true;
        }
        case 23:
            SetValue(2, Distance(m_p[2], {x, y}));
            m_circleStage = 2;
            lcCmdPrompt(Handle, Format("Rayon : 0.000", Value(2)));
            NextPhase();
            Validate();
            return true;
        case -1:
            Ask(0, 0, "nAU", title + " Premier Point");
            return true;
        case 50: {
            const auto xy =
                Ui().AskFields(QStringLiteral("POINT ALIGNE"),
                               QStringLiteral("Abscisse et ordonnéedepuis le 1er point"),
                               {QStringLiteral("Abscisse"), QStringLiteral("Ordonnée")},
                               {QStringLiteral("0.000"), QStringLiteral("0.000")});
            // A cancelled dialog, or one not giving two fields, ends the command.
            if (!xy || xy->size() != 2) {
                m_step = 0;
                lcCmdExit(Handle);
                return true;
            }
            m_along = {TextToFloat((*xy)[0], 0), TextToFloat((*xy)[1], 0)};
            m_step = 51;
            m_lineStage = 5;
            Validate();
            return true;
        }
        case 51:
            // Reached from 50 through Validate: m_phase is advanced by hand and the prompt carries
            // the title of the phase just finished. Options "AU" accept no point number, so the
            // next click runs the results step.
            ++m_phase;
            Ask(m_plan[std::size_t(m_phase)], 0, "AU",
                Title(m_phase - 1) + " Validation ou (A)nnule");
            return true;
        case 60:
            Ask(61, 0, "nAU", title + " - point à rabattre");
            return true;
        case 61:
            m_p[2] = {x, y};
            m_lineStage = 5;
            NextPhase();
            Validate();
            return true;
        case 70:
            Ask(71, 0, "nAU", title + " Premier Point");
            return true;
        case 71:
            m_p[0] = {x, y};
            m_lineStage = 1;
            Ask(72, 70, "nAU", title + " Extrémité");
            return true;
        case 72:
            // Shows bearing and distance from P1 to the click; Enter or a click returns to step
            // 70, which asks for a new first point.
            Ask(70, 0, "nAUv",
                "GIS-DIST " +
                    Format("Gisement : 0.0000", BearingPrecise(x - m_p[0].X, y - m_p[0].Y)) +
                    Format("    Distance : 0.000", Distance(m_p[0], {x, y})) +
                    "        Click pour continuer");
            return true;
        case 81:
            m_result[0] = {x, y};
            Offer(0, QStringLiteral("PLACE Point"));
            lcCmdExit(Handle);
            return true;
        default:
            return false;
    }
}

bool ccSegment::StepResults(double x, double y) {
    lcWndSetFocus(Window());
    switch (m_step) {
        case 102:
            m_options = QStringLiteral("nA");  // "A" still ends the command
            if (Compute(0, 0) > 0) Offer(0, QStringLiteral("INTER DROITES Point"));
            m_step = 0;
            m_phase = 1;
            m_lineStage = 2;
            return true;
        case 103: {
            // A line meets a circle in up to two points, each offered in turn.
            const int n = Compute(0, 0);
            if (n > 0) Offer(0, QStringLiteral("INTER D/CERCLE Point 1"));
            if (n > 1) Offer(1, QStringLiteral("INTER D/CERCLE point2"));
            // The next click sets a new P2 through the kept P1, and NextPhase from phase 1 leads
            // back to this step.
            m_step = 2;
            m_phase = 1;
            return true;
        }
        case 105:
            if (Compute(0, 0) > 0) Offer(0, QStringLiteral("POINT ALIGNE"));
            m_phase = 1;
            m_lineStage = 0;
            return true;
        case 106:
            if (m_lineStage == 2) m_p[2] = {x, y};  // a further click: the point to project
            // Stage 5 makes Compute project the stored point; stage 2 afterwards lets mouse moves
            // show the cursor's foot and marks the next click as a new point.
            m_lineStage = 5;
            if (Compute(0, 0) > 0) Offer(0, QStringLiteral("PERPENDICULAIRE"));
            m_phase = 1;
            m_lineStage = 2;
            return true;
        default:
            return false;
    }
}

gDroite ccSegment::Line(gXY a, gXY b, double offset) const {
    gDroite d;
    d.FromPoints(a.X, a.Y, 0, b.X, b.Y, 0);
    if (offset != 0) d.Offset(offset);
    return d;
}

int ccSegment::Compute(double x, double y) {
    const gXY cursor{x, y};
    int n = 0;
    gXY r1{}, r2{};
    // n becomes 1 only for a code other than 0 and kBothParallelToAxis with both coordinates
    // finite, else 0.
    const auto intersect = [&](const gDroite& a, const gDroite& b) {
        const int code = a.Intersect(b, r1.X, r1.Y);
        n = code != 0 && code != kBothParallelToAxis && std::isfinite(r1.X) && std::isfinite(r1.Y);
    };
    switch (Mode) {
        case 2:
            if (m_lineStage > 2)
                intersect(Line(m_p[0], m_p[1], Value(1)),
                          Line(m_p[2], m_lineStage == 3 ? cursor : m_p[3], Value(2)));
            break;
        case 3:
            if (m_circleStage > 0) {
                // At circle stage 1 the cursor's distance is stored as value 2, so the radius
                // follows the mouse.
                if (m_circleStage == 1) SetValue(2, Distance(m_p[2], cursor));
                n = IntersectLineCircle({m_p[2].X, m_p[2].Y, Value(2)},
                                        Line(m_p[0], m_p[1], Value(1)), r1, r2);
            }
            break;
        case 4:
            if (m_lineStage > 0)
                n = IntersectLineCircle({m_p[2].X, m_p[2].Y, Value(2)},
                                        Line(m_p[0], m_lineStage == 1 ? cursor : m_p[1], Value(1)),
                                        r1, r2);
            break;
        case 5:
            if (m_lineStage == 5)
                n = Line(m_p[0], m_p[1], 0).PointAlong(m_along.X, m_along.Y, r1.X, r1.Y);
            break;
        case 6:
            if (m_lineStage > 1) {
                const gXY from = m_lineStage == 5 ? m_p[2] : cursor;
                const int code =
                    Line(m_p[0], m_p[1], Value(1)).PerpendicularFoot(from.X, from.Y, r1.X, r1.Y);
                n = code != 0 && code != kBothParallelToAxis && std::isfinite(r1.X);
            }
            break;
        default:
            break;
    }
    // m_result and the command's INT and FLOAT3 to FLOAT6 are rewritten on every call, whatever n
    // is.
    m_result = {r1, r2};
    lcPropPutInt(Handle, LC_PROP_CMD_INT, n);
    lcPropPutFloat(Handle, LC_PROP_CMD_FLOAT3, r1.X);
    lcPropPutFloat(Handle, LC_PROP_CMD_FLOAT4, r1.Y);
    lcPropPutFloat(Handle, LC_PROP_CMD_FLOAT5, r2.X);
    lcPropPutFloat(Handle, LC_PROP_CMD_FLOAT6, r2.Y);
    return n;
}

void ccSegment::Offer(int index, const QString& title) {
    const gXY p = m_result[std::size_t(index)];
    cTopo* store = CurrentDocumentStore();
    if (!store) return;
    // A store with an OfferPoint callback takes the point itself, and a redraw follows only when
    // it returns true.
    if (store->OfferPoint) {
        if (store->OfferPoint(p.X, p.Y, title)) lcWndRedraw(Window());
        return;
    }
    const QString where =
        "X = " + QString::number(p.X, 'f', 3) + "  Y = " + QString::number(p.Y, 'f', 3);
    // Otherwise a number is asked until one is accepted or the dialog is cancelled; a blank or an
    // existing number shows a message and asks again.
    for (;;) {
        const auto number = Ui().AskText(title, where + "\nNo ", QString());
        if (!number) return;
        const QString name = TrimBlanks(*number);
        if (name.isEmpty())
            Ui().ShowInformation(QStringLiteral("Donnez un No a ce point"));
        else if (store->AddPointFromFields(name, "", "", "", "", p.X, p.Y, 0))
            return void(lcWndRedraw(Window()));
        else
            Ui().ShowInformation(QStringLiteral("Ce Numero existe déjà"));
    }
}

void ccSegment::ShowLive(double x, double y) {
    QString live;
    // Bearing and distance are measured from P1 at stage 1 and from P3 at stage 3, or the radius
    // at circle stage 1; m_prompt stays the base, so the live part is replaced at each move.
    if (m_lineStage == 1 || m_lineStage == 3) {
        const gXY from = m_lineStage == 1 ? m_p[0] : m_p[2];
        live = Format("DROITE Gis: 0.0000", BearingPrecise(x - from.X, y - from.Y)) + "   " +
               Format("Dist : 0.000", Distance(from, {x, y}));
    } else if (m_circleStage == 1) {
        live = Format("CERCLE Rayon : 0.000", Distance(m_p[2], {x, y}));
    }
    lcCmdPrompt(Handle, live.isEmpty() ? m_prompt : m_prompt + "   " + live);
}

void ccSegment::OnMouseMove(QPainter* dc, int, double xw, double yw, double x, double y) {
    ShowLive(x, y);
    // Compute runs on every move, before the painter check, so the command's results follow the
    // cursor even without a painter.
    const int n = Compute(x, y);
    if (!dc) return;
    DrawBand(*dc, xw, yw, x, y);
    dc->setPen(Qt::NoPen);
    dc->setBrush(Qt::green);
    for (int i = 0; i < n; ++i)
        dc->drawEllipse(ToWindow(m_result[std::size_t(i)].X, m_result[std::size_t(i)].Y), 10, 10);
}

void ccSegment::DrawBand(QPainter& dc, double xw, double yw, double x, double y) const {
    const auto pixel = [this](gXY p) { return ToWindow(p.X, p.Y); };
    const QPen solid(Qt::blue, 3, Qt::SolidLine), dashed(Qt::blue, 1, Qt::DashLine);
    const auto line = [&](gXY a, gXY b, double offset) {
        dc.setPen(solid);
        dc.drawLine(pixel(a), pixel(b));
        if (offset == 0) return;
        const gDroite d = Line(a, b, offset);
        dc.setPen(dashed);
        dc.drawLine(pixel({d.x0, d.y0}), pixel({d.x0 + d.dx, d.y0 + d.dy}));
    };
    dc.setPen(solid);
    // Rubber bands start at P1 at stage 1 or, in mode 2, at P3 at stage 3; fixed lines are drawn
    // solid with their offset line dashed.
    if (m_lineStage == 1) dc.drawLine(pixel(m_p[0]), QPointF(xw, yw));
    if (m_lineStage == 3 && Mode == 2) dc.drawLine(pixel(m_p[2]), QPointF(xw, yw));
    if (m_lineStage >= 2) line(m_p[0], m_p[1], Value(1));
    if (m_lineStage >= 4 && Mode == 2) line(m_p[2], m_p[3], Value(2));
    if (m_circleStage > 0) {
        const double r = m_circleStage == 1 ? Distance(m_p[2], {x, y}) : Value(2);
        const QPointF c = pixel(m_p[2]);
        // The radius is turned into pixels by mapping a point r to the right of the centre and
        // measuring it on screen, so it follows the view's scale.
        const double rp = std::hypot(pixel({m_p[2].X + r, m_p[2].Y}).x() - c.x(),
                                     pixel({m_p[2].X + r, m_p[2].Y}).y() - c.y());
        dc.setPen(solid);
        dc.setBrush(Qt::NoBrush);
        dc.drawEllipse(c, rp, rp);
    }
}

void ccSegment::OnFinish() {
    lcWndRedraw(Window());
}

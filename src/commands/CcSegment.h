// "CALCULS": the surveyor's constructions (bearing and distance, intersections of lines and
// of a line with a circle, aligned point, perpendicular foot, new point), each a plan of
// steps asking in the command line; results are offered to the point store as new points.
#pragma once

#include "commands/Cccommand.h"
#include "geometry/Geometrie.h"

#include <array>

class ccSegment : public ccCmd {
public:
    ccSegment() : ccCmd(kCmdCalculs, QStringLiteral("CALCULS")) {}
    void OnStart(int mode) override;
    void OnFinish() override;
    void OnMouseDown(int button, int flags, double xw, double yw, double x, double y) override;
    void OnMouseMove(QPainter* dc, int flags, double xw, double yw, double x, double y) override;
    void OnString(const QString& text) override;

private:
    double Value(int n) const;  ///< value 1 (offset of line 1) or 2 (offset 2 or radius)
    void SetValue(int n, double v);
    QString Title(int phase) const { return m_titles[std::size_t(phase)]; }
    void Ask(int next, int undo, const QString& options, const QString& prompt,
             const QString& jumps = {});
    void Validate() { OnMouseDown(1, -1, 0, 0, 0, 0); }
    void NextPhase();
    void Step(double x, double y);
    bool StepLine1(double x, double y);
    bool StepLine2(double x, double y);
    bool StepOthers(double x, double y);
    bool StepResults(double x, double y);
    /// A bearing typed in the number dialog sets the point 1000 units from the origin.
    bool AskBearing(const QString& title, int cancelStep, gXY from, gXY& to);
    /// Fills the results at the cursor; their number.
    int Compute(double x, double y);
    gDroite Line(gXY a, gXY b, double offset) const;
    void Offer(int index, const QString& title);
    void DrawBand(QPainter& dc, double xw, double yw, double x, double y) const;
    void ShowLive(double x, double y);

    int m_step = 0, m_undo = 0, m_lineStage = 0, m_circleStage = 0, m_phase = 0;
    std::array<int, 10> m_plan{};
    std::array<QString, 10> m_titles;
    std::array<gXY, 5> m_p{};  ///< P1, P2, P3 (centre or point to project), P4
    std::array<gXY, 2> m_result{};
    gXY m_along{};  ///< abscissa and ordinate of the aligned point
    QString m_prompt, m_options, m_jumps;
};

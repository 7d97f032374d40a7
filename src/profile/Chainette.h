// The catenary of a conductor hung between two attachments: y = y0 + C·(cosh((x − x0)/C) − 1),
// with x the distance along the line and y the altitude, both in metres. C is the horizontal
// tension over the linear weight of the conductor.
#pragma once

#include <QPointF>
#include <optional>

struct Chainette {
    double x0 = 0;  ///< distance of the vertex, m (may lie outside the span)
    double y0 = 0;  ///< altitude of the vertex, m
    double C = 0;   ///< parameter, m

    /// Altitude of the conductor at distance x.
    double Y(double x) const;
    /// Slope dy/dx of the conductor at distance x.
    double Pente(double x) const;
    /// The distance where the slope is s.
    double XDePente(double s) const;
};

/// The catenary of parameter c through a and b (x = distance, y = altitude; a.x < b.x).
Chainette ChainetteEntre(QPointF a, QPointF b, double c);

/// Sag at mid-span: the chord's altitude minus the conductor's, half-way between a and b.
double Fleche(const Chainette& k, QPointF a, QPointF b);

/// Distance of the lowest point of the conductor between a and b: the vertex when it lies
/// between them, else the lower end.
double XPointBas(const Chainette& k, QPointF a, QPointF b);

/// The parameter of the catenary through a and b that passes through p, a point of the
/// conductor surveyed between them. None when p does not lie strictly between a and b along
/// the line, or not below their chord (then no catenary passes through it).
std::optional<double> AjusteParametre(QPointF a, QPointF b, QPointF p);

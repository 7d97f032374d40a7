// Wrappers of the entities that carry properties beyond geometry: texts, block references,
// attribute definitions and viewports.
#pragma once

#include "drawing/Cent.h"

/// Single-line text: insertion point, lower left and upper right corners of its box.
class cText : public cEnt {
public:
    explicit cText(lcHandle h = nullptr) : cEnt(h, LC_ENT_TEXT) {}
    bool GetExtents(double& xmin, double& ymin, double& xmax, double& ymax) const override {
        return EngineExtents(xmin, ymin, xmax, ymax);
    }
    /// Moves the insertion point and turns the angle with the transformed direction.
    void TransformPoints(const PointFunction& f) override;

protected:
    std::span<const cPointProps> PointTable() const override;
};

/// Window-font text: its insertion point.
class cWText : public cEnt {
public:
    explicit cWText(lcHandle h = nullptr) : cEnt(h, LC_ENT_TEXTWIN) {}
    /// Moves the insertion point, turns the angle and scales the height with the transformed
    /// direction.
    void TransformPoints(const PointFunction& f) override;
    /// Also takes the text style and height of src.
    void CopyBaseFrom(lcHandle src) override;

protected:
    std::span<const cPointProps> PointTable() const override;
};

/// Multiline text: its insertion point with the elevation.
class cMText : public cEnt {
public:
    explicit cMText(lcHandle h = nullptr) : cEnt(h, LC_ENT_MTEXT) {}
    /// As for window-font texts.
    void TransformPoints(const PointFunction& f) override;

protected:
    std::span<const cPointProps> PointTable() const override;
};

/// Block reference: insertion point, scales and angle, attribute walk, symbol group.
class cBlockRef : public cEnt {
public:
    explicit cBlockRef(lcHandle h = nullptr) : cEnt(h, LC_ENT_BLOCKREF) {}
    /// Dissolves the symbol group of the reference: every member loses its group entry.
    cEnt* Rebuild() override;

    /// Attribute walk; each answer is remembered as the last attribute reached.
    lcHandle GetFirstAtt();
    lcHandle GetNextAtt();
    /// The attribute of that tag (case ignored), or null.
    lcHandle GetAtt(const QString& tag);
    lcHandle LastAtt() const { return m_att; }

protected:
    std::span<const cPointProps> PointTable() const override;
    QList<double> Sizes() const override {
        return {Float(LC_PROP_BLKREF_SCX), Float(LC_PROP_BLKREF_SCY), Float(LC_PROP_BLKREF_ANGLE)};
    }

private:
    lcHandle m_att = nullptr;
};

/// Entity types with no characteristic point: they keep the default behaviour.
using cArcText = cPlainEnt<LC_ENT_ARCTEXT>;
using cAtt = cPlainEnt<LC_ENT_ATTDEF>;
using cViewport = cPlainEnt<LC_ENT_VIEWPORT>;

// The composite editor: the choice of a composite symbol, its number, label and definition
// table, the preview drawn through the composite placement at the chosen scales, and the
// buttons "+", "-", "Ok" and "Annuler".
#pragma once

#include "CompositeTable.h"

#include "drawing/CpropSymbol.h"
#include "drawing/CvecObjects.h"
#include "platform/cadengine/OwnedDrawing.h"

#include <QObject>

class CompositeEditor : public QObject {
    Q_OBJECT
public:
    /// symbols: the symbols drawing the composites live in.
    explicit CompositeEditor(lcHandle symbols, QObject* parent = nullptr);

    /// The scales offered by "Echelle Long " and "Echelle Haut".
    static QStringList ScaleChoices();
    /// The largest test width and height of the preview.
    static constexpr double kMaxTestSize = 100;

    /// The items of cbSymbCompose and the one chosen (-1: none).
    void SetComposites(const QList<cNamedObject>& composites);
    const QList<cNamedObject>& Composites() const { return m_composites; }
    int Chosen() const { return m_chosen; }
    CompositeTable& Table() { return m_table; }
    /// The preview drawing (its model view shows the composite).
    lcHandle PreviewDrawing() const { return m_preview; }
    bool IsNew() const { return m_new; }

    /// "Numéro " and "Libellé".
    QString numero, libelle;
    const QString& EchelleLong() const { return m_echelleLong; }
    const QString& EchelleHaut() const { return m_echelleHaut; }
    double L() const { return m_l; }
    double H() const { return m_h; }
    /// Each redraws as choosing the composite again; a scale not offered or a size outside
    /// 0 to 100 is refused.
    bool SetEchelleLong(const QString& scale);
    bool SetEchelleHaut(const QString& scale);
    bool SetL(double width);
    bool SetH(double height);

    /// The placement the preview uses: sx = 1 / EH, sy = 1 / EL (EL, EH the scale
    /// denominators divided by 100), length factor H and height factor L.
    CompositeScale PreviewScale() const;

    /// cbSymbCompose: fills the number, label and table from the composite and previews it.
    void ChooseComposite(int index);
    /// "+": an empty editor for a new composite.
    void Plus();
    /// "-": deletes the chosen composite from the symbols drawing, without question.
    void Minus();
    /// "Ok": stores the definition into the chosen (or, for a new one, created) composite.
    bool Ok();
    /// "Annuler": empties the editor and leaves the new-composite state.
    void Annuler();

signals:
    /// The focus goes to "Numéro " (a number or a label is missing).
    void focusNumero();

private:
    void clearEditor();
    void clearPreview();
    void drawPreview(const QString& definition);
    void redraw();
    QString definitionOfTable(bool tell) const;

    lcHandle m_symbols;
    const OwnedDrawing m_preview;
    QList<cNamedObject> m_composites;
    int m_chosen = -1;
    bool m_new = false;
    CompositeTable m_table;
    QString m_echelleLong = QStringLiteral("1/2500"), m_echelleHaut = QStringLiteral("1/500");
    double m_l = 5, m_h = 10;
};

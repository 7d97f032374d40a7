// One record of a DXF file (the groups from a code 0 to the next) with its values by group code,
// and the parsers of the records with a structure of their own: hatches, attribute definitions,
// dimensions, images, layouts, line types.
#pragma once

#include "platform/cadengine/dxf/DxfDoc.h"
#include "platform/cadengine/dxf/DxfGroups.h"
#include "platform/cadengine/dxf/DxfText.h"

#include <span>

namespace dxf {

class Record {
public:
    Record(std::span<const Group> groups, Encoding enc) : m_groups(groups), m_enc(enc) {}

    std::span<const Group> groups() const { return m_groups; }
    std::string_view type() const {
        return m_groups.empty() ? std::string_view() : m_groups[0].value;
    }
    bool has(int code) const;
    /// The first value of that code (before the extended data), decoded.
    QString str(int code, const QString& def = {}) const;
    double real(int code, double def = 0) const;
    long long integer(int code, long long def = 0) const;
    Vec3 vec(int code) const { return {real(code), real(code + 10), real(code + 20)}; }
    /// A code's last value, as lenient readers take a code the record repeats; nullptr when
    /// the code is absent.
    const Group* last(int code) const;
    QString lastStr(int code) const;
    /// The last value's leading number (LeadingReal, LeadingInt).
    double lastReal(int code, double def = 0) const;
    long long lastInt(int code, long long def = 0) const;
    /// Every real of a code, in order.
    QList<double> reals(int code) const;
    /// Whether every number is a finite value of sensible size (coordinates within 1e12).
    bool numbersSane() const;
    QString decode(std::string_view bytes) const { return DecodeText(bytes, m_enc); }

    /// Layer, colour, line type, weight and our extended data.
    Common common() const;
    /// Our extended data items (empty when none).
    QMap<QString, QString> own() const;

private:
    std::span<const Group> m_groups;
    Encoding m_enc;
    size_t dataEnd() const;  ///< index of the first extended-data group
};

Hatch ParseHatch(const Record& r);
AttDef ParseAttDef(const Record& r);
Dimension ParseDimension(const Record& r);
/// The image entity; imageDef holds the handle of its definition.
Image ParseImage(const Record& r);
LineType ParseLineType(const Record& r);
/// A LAYOUT object: name and paper; block holds the handle of its block record.
Layout ParseLayout(const Record& r);

}  // namespace dxf

// A DXF file as its group list (code, value), checked before anything reads it: text form,
// whole group codes, paired lines, a closing EOF.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <string_view>
#include <vector>

namespace dxf {

struct Group {
    int code = 0;
    std::string_view value;  ///< into the file's bytes, line end removed
    int line = 0;            ///< line number of the code, from 1
};

/// Splits the bytes into groups; false with a French message when the file is binary, breaks a
/// code line or stops before its end.
bool SplitGroups(const QByteArray& bytes, std::vector<Group>& groups, QString& error);

/// Numbers of a group value; nothing when the value is no finite number.
std::optional<double> ToReal(std::string_view value);
std::optional<long long> ToInt(std::string_view value);
/// Numbers as lenient readers take them: the leading number of the value (a comma read as the
/// decimal point), 0 when there is none; an integer out of range saturates.
double LeadingReal(std::string_view value);
long long LeadingInt(std::string_view value);

/// Which group codes hold a real or an integer.
bool IsRealCode(int code);
bool IsIntCode(int code);

}  // namespace dxf

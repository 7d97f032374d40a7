// The native drawing format ".LCD": versioned JSON in UTF-8 holding every object, entity
// and drawing value, IDs and keys included.
#pragma once

#include "platform/cadengine/Model.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace lc {

inline constexpr int kLcdVersion = 1;
inline constexpr const char* kLcdFormat = "VOLTRACE-LCD";

QByteArray WriteLcd(const Model& m);
/// A new model read from the bytes, or null with the reason in `error` (French).
std::unique_ptr<Model> ReadLcd(const QByteArray& bytes, QString& error);

}  // namespace lc

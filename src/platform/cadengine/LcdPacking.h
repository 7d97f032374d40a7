// The container of a ".LCD" file: its JSON as written, or that JSON compressed as a gzip
// stream when it is large. Small drawings (prototypes, symbol libraries) stay readable text
// that diffs well; large ones take less room than their DXF. Readers take either form.
#pragma once

#include <QByteArray>
#include <QString>

namespace lc {

/// JSON larger than this is stored compressed.
inline constexpr qsizetype kLcdPackThreshold = qsizetype(1) << 20;

/// The bytes of a file holding json: json itself below the threshold, else its gzip stream
/// (deterministic: the same drawing gives the same bytes).
QByteArray PackLcd(const QByteArray& json);

/// True when bytes start as a gzip stream.
bool IsPackedLcd(const QByteArray& bytes);

/// The JSON held by packed bytes, at most maxBytes long; false with the reason (French) when
/// the stream is damaged, truncated or would unpack beyond maxBytes.
bool UnpackLcd(const QByteArray& bytes, QByteArray& json, QString& error, qint64 maxBytes);

}  // namespace lc

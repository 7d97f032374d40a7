// What the harnesses share: the fuzzer's bytes as a regular file that readers open by path
// (in memory, not on disk), a GUI application for fonts and painting, and a user interface
// that keeps messages quiet.
#pragma once

#include "app/AppContext.h"
#include "app/ScriptedUserInterface.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

/// The bytes as a memory file, named by path() while the object lives.
class FuzzFile {
public:
    FuzzFile(const uint8_t* data, size_t size);
    ~FuzzFile();
    FuzzFile(const FuzzFile&) = delete;
    FuzzFile& operator=(const FuzzFile&) = delete;
    QString path() const;

private:
    int m_fd;
};

/// Starts, once, an offscreen GUI application, the engine with DXF, and a scripted user
/// interface whose messages each run clears.
void StartFuzzing();

/// The bytes as a QByteArray that does not copy them.
inline QByteArray BytesOf(const uint8_t* data, size_t size) {
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}

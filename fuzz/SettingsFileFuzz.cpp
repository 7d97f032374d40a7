// libFuzzer harness of the settings file: any bytes read key by key; a key set and saved
// reads back.
#include "FuzzSupport.h"

#include "app/IniFile.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFuzzing();
    static const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tarvenis.ini"));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly)) __builtin_trap();
    out.write(BytesOf(data, size));
    out.close();
    IniFile ini(path);
    (void)ini.value(QStringLiteral("PROFIL"), QStringLiteral("Page"));
    ini.setValue(QStringLiteral("TOPO"), QStringLiteral("Fuzz"), QStringLiteral("1,5"));
    if (!ini.save()) __builtin_trap();
    const IniFile again(path);
    if (again.value(QStringLiteral("TOPO"), QStringLiteral("Fuzz")) != QStringLiteral("1,5"))
        __builtin_trap();
    return 0;
}

// Memory files and the one-time start of the harnesses.
#include "FuzzSupport.h"

#include "platform/cadengine/dxf/DxfFormat.h"
#include "platform/cadengine/lcApi.h"

#include <sys/mman.h>
#include <unistd.h>
#include <QGuiApplication>

// memfd_create gives an anonymous in-memory file, or -1 on failure, in which case nothing is
// written.
FuzzFile::FuzzFile(const uint8_t* data, size_t size) : m_fd(memfd_create("fuzz", MFD_CLOEXEC)) {
    size_t done = 0;
    // write may take fewer bytes than asked, so the loop continues from done; an error or a zero
    // write ends it with a shorter file.
    while (m_fd >= 0 && done < size) {
        const ssize_t n = ::write(m_fd, data + done, size - done);
        if (n <= 0) break;
        done += size_t(n);
    }
}

FuzzFile::~FuzzFile() {
    if (m_fd >= 0) ::close(m_fd);
}

QString FuzzFile::path() const {
    // Readers open the memory file by path; fd 5 gives "/proc/self/fd/5".
    return QStringLiteral("/proc/self/fd/%1").arg(m_fd);
}

void StartFuzzing() {
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    // A function-local static, so the application, the interface and the engine start only on the
    // first call.
    static const bool started = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication* app = new QGuiApplication(argc, argv);  // never destroyed
        (void)app;
        static ScriptedUserInterface ui;
        static ScopedContext context(ui);
        lcInitialize();
        RegisterDxfFormat();
        return true;
    }();
    (void)started;
    // Messages left by the previous input are cleared before each run.
    static_cast<ScriptedUserInterface&>(Ui()).clear();
}

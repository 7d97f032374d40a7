// libFuzzer harness of the TARVENIS profile import: any bytes give rows or a message.
#include "FuzzSupport.h"

#include "profile/Cprof.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFuzzing();
    const FuzzFile file(data, size);
    cProf prof;
    const int result = int(prof.ImporteTarvenis(file.path()));
    if (result < 0 || result > 3) __builtin_trap();
    if (result != 0 && static_cast<ScriptedUserInterface&>(Ui()).messages().isEmpty())
        __builtin_trap();
    return 0;
}

// libFuzzer harness of the profile file: any bytes read into a profile with one of the
// reader's results, rows in distance order.
#include "FuzzSupport.h"

#include "profile/Cprof.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFuzzing();
    const FuzzFile file(data, size);
    cProf prof;
    prof.Fic = file.path();
    const int result = int(prof.Lit());
    if (result < 0 || result > 3 || (result != 0 && prof.Count() != 0)) __builtin_trap();
    for (int i = 1; i < prof.Count(); ++i)
        if (prof.Ligne(i - 1).Distance > prof.Ligne(i).Distance) __builtin_trap();
    (void)LitCle(file.path(), QStringLiteral("LIBELLE"));
    return 0;
}

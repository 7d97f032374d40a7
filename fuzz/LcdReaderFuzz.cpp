// libFuzzer harness of the ".LCD" reader: any bytes load into a drawing or give a message.
#include "FuzzSupport.h"

#include "platform/cadengine/lcApi.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFuzzing();
    const lcHandle drw = lcCreateDrawing();
    if (!lcDrwLoadMem(drw, BytesOf(data, size)) && lcGetErrorStr().isEmpty()) __builtin_trap();
    lcDeleteDrawing(drw);
    return 0;
}

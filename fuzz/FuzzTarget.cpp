// One libFuzzer target; MP_FUZZ_ENTRY names its entry function.
#include "fuzz/FuzzEntries.h"

#include <QtCore/QCoreApplication>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The per-user folder of a fuzz run is a temporary one, never the user's.
    static char home[] = "/tmp/tavrel-fuzz-home-XXXXXX";
    if (mkdtemp(home))
        setenv("HOME", home, 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return MP_FUZZ_ENTRY(data, size);
}

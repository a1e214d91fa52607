// One libFuzzer target; MP_FUZZ_ENTRY names its entry function.
#include "fuzz/FuzzEntries.h"

#include <QtWidgets/QApplication>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The per-user folder of a fuzz run is a temporary one, never the user's.
    static char home[] = "/tmp/tavrel-fuzz-home-XXXXXX";
    if (mkdtemp(home))
        setenv("HOME", home, 1);
    // Standard keys of the shortcut table come from the platform, and the operator catalogue is
    // built into a dock: the program has a widget application.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    // Never destroyed: at exit its post routines would run after the Qt globals set up later (by
    // the widgets of the inputs) are gone, and touch them.
    static QApplication *app = new QApplication(argc, argv);
    (void)app;
    // Some entries keep a dock or the main window per process, built by their first input: many
    // seconds under the sanitizers, which must not count against that input's timeout. An empty
    // input builds them here, before libFuzzer times anything.
    static const uint8_t none = 0;
    (void)MP_FUZZ_ENTRY(&none, 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return MP_FUZZ_ENTRY(data, size);
}

// With the application never destroyed, fontconfig's caches are not released at exit either.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

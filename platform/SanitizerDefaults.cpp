// Linked into every program and test of the sanitizer build only.

// GCC 12's sanitizer runtime guesses the extent of a dynamic TLS block from a header that glibc
// stopped writing years ago; a block that happens to start 16 bytes into a page (the OpenCL
// runtime's worker threads hit this) gets a garbage range and the leak checker's tracer dies at
// exit. Without the __tls_get_addr hook dynamic TLS is simply not scanned: none of our own code
// keeps heap pointers there.
// A memory fault ends a program by a signal, as it does without the sanitizer: the image
// decoder's caller tells a crash from an unreadable file by that.
extern "C" const char *__asan_default_options()
{
    return "intercept_tls_get_addr=0:abort_on_error=1";
}

// Allocations the OpenCL runtime (PoCL, its LLVM, the ICD loader) keeps until exit.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libpocl\nleak:libLLVM\nleak:libOpenCL\n";
}

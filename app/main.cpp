/*
 * Hands the command line to HDRMain and returns its result as the exit code.
 */
#include "app/shell/Startup.h"

int main(int argc, char **argv) { return HDRMain(argc, argv); }

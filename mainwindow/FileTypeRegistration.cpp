#include "mainwindow/FileTypeRegistration.h"

void registerProjectFileType()
{
    // Nothing is registered with the desktop yet.
}

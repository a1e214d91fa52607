#pragma once
// The home folder as the main window recorded it when it was made (files of the program family lie
// in it); the current home folder while no window exists.

#include <QtCore/QString>

QString ShellHomeFolder();

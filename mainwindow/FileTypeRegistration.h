#pragma once
#include <QtCore/QByteArray>

// Registers the project file extension for the current user.
void registerProjectFileType();

// The project-document icon (48 x 48 PNG) handed to the desktop.
QByteArray projectFileIconPng();

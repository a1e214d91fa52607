#pragma once
// The cameras whose RAW files the program reads: the list of the RAW decoder behind FreeImage.

#include <QtCore/QStringList>

namespace RawFormats {

// One "Maker Model" entry per camera; empty when the decoder's list is not available.
QStringList SupportedCameras();
// The distinct first words of the entries, in the order they first appear.
QStringList Producers(const QStringList &cameras);

} // namespace RawFormats

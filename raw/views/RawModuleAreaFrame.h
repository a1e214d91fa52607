#pragma once
// The frame the RAW module's side areas share: width, style and title of the section, and its
// content widget whose layout the area fills.

#include <QtCore/QString>

class CRawModule;
class CRawModuleImage;
class HDRCollapsible;
class QVBoxLayout;

namespace RawArea {

// Fixed width s + 370, the section's title, a translucent content widget that folds with the
// section; returns the content's layout (no margins, a first spacing of ScaleToScreen(26) / 4).
QVBoxLayout *BuildFrame(HDRCollapsible *area, const QString &title);

// The large view of the module the area lives in; null when there is none.
CRawModuleImage *ModuleImage(CRawModule *module);

} // namespace RawArea

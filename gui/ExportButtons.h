#pragma once
// The hand-off buttons of the two HDR docks, shown while a host application waits for the result:
// send it to Lightroom, Photoshop or Photoshop Elements, or cancel the hand-off.

#include <QtCore/QString>

class QBoxLayout;
class QPushButton;
class QWidget;

namespace GUI {

// The dock's own members, which the functions below fill and use.
struct SExportButtons {
    QPushButton **lightroom;
    QPushButton **photoshop;
    QPushButton **elements;
    QPushButton **cancel;
};

// Builds the four buttons hidden and flat, with their icons, texts and tooltips translated in the
// caller's context, and adds them to layout when one is given. The caller connects them.
void CreateExportButtons(const SExportButtons &buttons, QWidget *parent, QBoxLayout *layout, const char *context);
// The send button of the named host, and cancel for the mode "FILTER".
void ShowExportButtons(const SExportButtons &buttons, const QString &application, const QString &mode);
// Green send buttons and a red cancel button in the program's current style.
void StyleExportButtons(const SExportButtons &buttons);

} // namespace GUI

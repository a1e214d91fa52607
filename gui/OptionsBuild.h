#pragma once
// Building rules the pages of the options dialog share: translated texts, tooltips, sizes for
// normal and large screens, pages, groups and the standard controls.

#include <QtCore/QString>

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QWidget;
class HDRSlider;
namespace GUI {
class CComboBox;
class CDoubleSpinBox;
class CLineEdit;
} // namespace GUI

namespace OptionsBuild {

QString text(const char *key);
// "<H4><p>" + translation + "</p></H4><p></p>".
QString tip(const char *key);
// Screens of 3840 pixels and more take the large sizes.
bool largeScreen();
int bySize(int normal, int large);
int sliderWidth();

// A parentless page with a fixed-size vertical layout.
QWidget *page(const char *objectName, QVBoxLayout **layout);
// A group appended to the page layout; its vertical layout gets the top spacing on large screens
// unless topSpacing is false (the group then places it itself).
QGroupBox *group(QVBoxLayout *pageLayout, const char *title, QVBoxLayout **layout, bool margins,
                 bool topSpacing = true);
// A row appended to the column, its controls aligned left and centred vertically.
QHBoxLayout *alignedRow(QVBoxLayout *column);
QLabel *caption(QWidget *parent, const QString &text, int width = 160);
GUI::CComboBox *comboBox(QWidget *parent);
GUI::CLineEdit *lineEdit(QWidget *parent);
GUI::CDoubleSpinBox *doubleSpinBox(QWidget *parent, int height = 24, int largeHeight = 32);
// Integer value box, divisor 1, tracking on; the double-click value is defaultValue.
HDRSlider *slider(QWidget *parent, const QString &name, const QString &low, const QString &high,
                  const QString &unit, int minimum, int maximum, int step, const QString &gradient,
                  int defaultValue);
// A modal warning with an empty title, the translated text and one "Ok" button sized by screen.
void warn(QWidget *parent, const char *key);

} // namespace OptionsBuild

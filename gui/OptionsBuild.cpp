/*
 * Free helpers that the option pages are built from. text translates a key in the HDROptionsWindow
 * context, tip wraps that translation in tooltip HTML, and every size switches on the current
 * screen width, which is read again on each call. page returns a bare widget and passes its layout
 * out through a parameter. group and alignedRow append to that layout, and the control makers
 * create widgets owned by the given parent.
 */
#include "gui/OptionsBuild.h"
#include "gui/Tooltip.h"

#include "engine/core/MP_Settings.h"
#include "gui/ComboBox.h"
#include "gui/HDRSlider.h"
#include "gui/HDRInfoDialog.h"
#include "gui/LineEdit.h"
#include "gui/Modal.h"
#include "gui/SpinBoxes.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace OptionsBuild {

// The key doubles as the source text, so a missing translation shows the key itself.
QString text(const char *key) { return QCoreApplication::translate("HDROptionsWindow", key); }

QString tip(const char *key) { return GUI::TooltipHtml(text(key)); }

bool largeScreen() { return MP_UI_GetScreenWidth() >= 3840; }

int bySize(int normal, int large) { return largeScreen() ? large : normal; }

int sliderWidth()
{
    const int w = MP_UI_GetScreenWidth();
    // Three steps: 3840 and wider gives 300, 2560 to 3839 gives 283, and anything narrower, such
    // as a 1920 screen, gives 266.
    return w >= 3840 ? 300 : w >= 2560 ? 283 : 266;
}

QWidget *page(const char *objectName, QVBoxLayout **layout)
{
    auto *widget = new QWidget;
    auto *box = new QVBoxLayout(widget);
    box->setContentsMargins(1, 1, 1, 1);
    // With SetFixedSize the page takes exactly its contents' size hint and cannot be resized.
    box->setSizeConstraint(QLayout::SetFixedSize);
    widget->setObjectName(QString::fromLatin1(objectName));
    *layout = box;
    return widget;
}

QGroupBox *group(QVBoxLayout *pageLayout, const char *title, QVBoxLayout **layout, bool margins, bool topSpacing)
{
    auto *g = new QGroupBox(text(title));
    pageLayout->addWidget(g);
    auto *box = new QVBoxLayout(g);
    if (margins)
        box->setContentsMargins(12, 4, 12, 4);
    if (largeScreen()) {
        // This replaces any stylesheet set on the group before; smaller screens keep the inherited
        // font.
        g->setStyleSheet(QStringLiteral("QGroupBox { font: 20px; }"));
        if (topSpacing)
            box->addSpacing(12);
    }
    *layout = box;
    return g;
}

QHBoxLayout *alignedRow(QVBoxLayout *column)
{
    auto *row = new QHBoxLayout;
    column->addLayout(row);
    column->setAlignment(row, Qt::AlignLeft | Qt::AlignVCenter);
    return row;
}

QLabel *caption(QWidget *parent, const QString &text, int width)
{
    auto *label = new QLabel(text, parent);
    // A negative width leaves the label free to size itself.
    if (width >= 0)
        label->setFixedWidth(width);
    return label;
}

GUI::CComboBox *comboBox(QWidget *parent)
{
    auto *box = new GUI::CComboBox(parent);
    if (largeScreen())
        box->setFixedHeight(32);
    return box;
}

GUI::CLineEdit *lineEdit(QWidget *parent)
{
    auto *edit = new GUI::CLineEdit(GUI::CLineEdit::eMODE_CLEAR_BUTTON, QString(), parent);
    edit->setText(QString());
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    return edit;
}

GUI::CDoubleSpinBox *doubleSpinBox(QWidget *parent, int height, int largeHeight)
{
    auto *box = new GUI::CDoubleSpinBox(parent);
    box->setAccelerated(true);
    box->setContextMenuPolicy(Qt::NoContextMenu);
    box->setAlignment(Qt::AlignCenter);
    box->setFixedHeight(bySize(height, largeHeight));
    return box;
}

HDRSlider *slider(QWidget *parent, const QString &name, const QString &low, const QString &high, const QString &unit,
                  int minimum, int maximum, int step, const QString &gradient, int defaultValue)
{
    // Its width comes from sliderWidth, so every slider on one screen has the same width.
    auto *s = new HDRSlider(parent, name, low, high, unit, minimum, maximum, step, 1, true, gradient, false, 1);
    s->setDefaultValue(defaultValue);
    s->setFixedWidth(sliderWidth());
    return s;
}

void warn(QWidget *parent, const char *key)
{
    HDRMessageBox box(parent, QMessageBox::Warning, QString(), text(key), QString(),
                      QCoreApplication::translate("HDROptionsWindow", "Ok"));
    box.setStyleSheet(MP_UI_GetScreenWidth() < 3840 ? QStringLiteral("QPushButton{min-width:50px; min-height: 20px}")
                                                     : QStringLiteral("QPushButton{min-width:80px; min-height: 30px}"));
    // The box is a local and is destroyed when warn returns.
    GUI::ExecModal(box);
}

} // namespace OptionsBuild

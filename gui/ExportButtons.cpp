/*
 * Builds, shows and styles the four hand-off buttons through pointers to the dock's own member
 * fields. CreateExportButtons must run first, because the other two functions dereference the
 * member pointers and skip only buttons that are still null.
 */
#include "gui/ExportButtons.h"

#include "gui/ShellServices.h"
#include "gui/Tooltip.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QIcon>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QPushButton>

namespace GUI {

void CreateExportButtons(const SExportButtons &buttons, QWidget *parent, QBoxLayout *layout, const char *context)
{
    // One entry per button, in the order they are added to the layout. The send buttons are 46
    // pixels high, cancel 36.
    const struct {
        QPushButton **member;
        const char *text;
        const char *tooltip;
        const char *icon;
        int height;
    } specs[] = {
        {buttons.lightroom, "Export -> Lightroom", "tooltip Abschließen and Export to LR", "PluginSendTo", 46},
        {buttons.photoshop, "Export -> Photoshop", "tooltip Abschließen and Export to Photoshop", "PluginSendTo", 46},
        {buttons.elements, "Export -> Photoshop Elements", "tooltip Abschließen and Export to Photoshop Elements",
         "PluginSendTo", 46},
        {buttons.cancel, "Abbrechen", "tooltip Export Abbrechen", "PluginCancel", 36},
    };
    for (const auto &s : specs) {
        // Two spaces keep the text apart from the icon.
        auto *button = new QPushButton(QStringLiteral("  ") + QCoreApplication::translate(context, s.text), parent);
        button->setToolTip(TooltipHtml(QCoreApplication::translate(context, s.tooltip)));
        button->setIcon(QIcon::fromTheme(QString::fromLatin1(s.icon)));
        button->setFlat(true);
        button->setFixedHeight(s.height);
        button->hide();
        // Without a layout the buttons only get their parent, and the caller places them.
        if (layout)
            layout->addWidget(button);
        *s.member = button;
    }
}

void ShowExportButtons(const SExportButtons &buttons, const QString &application, const QString &mode)
{
    const auto show = [](QPushButton *button, bool visible) {
        if (button)
            button->setVisible(visible);
    };
    // Exact, case-sensitive names; any other application hides all three send buttons.
    show(*buttons.lightroom, application == QLatin1String("Lightroom"));
    show(*buttons.photoshop, application == QLatin1String("Photoshop"));
    show(*buttons.elements, application == QLatin1String("Photoshop Elements"));
    // Cancel shows only in mode FILTER, whatever the application.
    show(*buttons.cancel, mode == QLatin1String("FILTER"));
}

void StyleExportButtons(const SExportButtons &buttons)
{
    // Without shell services the buttons keep their current look.
    if (!g_pShellServices)
        return;
    for (QPushButton *button : {*buttons.lightroom, *buttons.photoshop, *buttons.elements})
        if (button)
            g_pShellServices->greenButtonStyleSheet(button);
    if (*buttons.cancel)
        g_pShellServices->redButtonStyleSheet(*buttons.cancel);
}

} // namespace GUI

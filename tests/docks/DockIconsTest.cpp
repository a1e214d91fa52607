// The docks' buttons find their pictures in the program's icon theme.

#include "docks/DockIcons.h"
#include "docks/HDROperatorDockWidget.h"
#include "engine/core/MP_Settings.h"

#include <QtGui/QIcon>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace {

// The resource folder is added only when it is absent, so repeated calls across tests do not
// lengthen the search path list; the silk theme is then chosen by name.
void useProgramTheme()
{
    QStringList paths = QIcon::themeSearchPaths();
    if (!paths.contains(QStringLiteral(":/icons")))
        QIcon::setThemeSearchPaths(paths << QStringLiteral(":/icons"));
    QIcon::setThemeName(QStringLiteral("silk"));
}

} // namespace

TEST(DockIcons, EveryNameResolvesInTheTheme)
{
    // Each name must resolve in the theme and also yield a full 16 by 16 pixmap, not just a
    // registered entry.
    initDockIcons();
    useProgramTheme();
    for (const char *name : {"ExposureDelete", "HDRMode1", "HDRMode2", "FusionSum", "FusionSum2", "FusionSum3",
                             "FusionSharp", "ExposureSeriesInvertOrder", "TiefenkarteSpeichern", "PluginSendTo",
                             "PluginCancel"}) {
        const QString n = QString::fromLatin1(name);
        EXPECT_TRUE(QIcon::hasThemeIcon(n)) << name;
        EXPECT_EQ(QIcon::fromTheme(n).pixmap(16, 16).size(), QSize(16, 16)) << name;
    }
}

TEST(DockIcons, OperatorDockButtonsShowPictures)
{
    MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
    useProgramTheme();
    HDROperatorDockWidget dock(QStringLiteral("HDR"), nullptr);
    // Every push button has a picture except the three text-only HDR-Dynamik buttons.
    int withIcon = 0;
    for (QPushButton *b : dock.findChildren<QPushButton *>()) {
        // Buttons directly inside the sigmoid group box are skipped; the remaining twelve must
        // each carry an icon.
        if (b->parent() == dock.m_pSigmoidGroupBox)
            continue;
        EXPECT_FALSE(b->icon().isNull()) << b->text().toStdString() << " " << b->toolTip().toStdString();
        ++withIcon;
    }
    EXPECT_EQ(withIcon, 12);
}

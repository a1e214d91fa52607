// With the English translation installed the operator dock shows no translation key.

#include "docks/HDROperatorDockWidget.h"
#include "docks/_QListWidgetWithContextMenu.h"
#include "gui/ComboBox.h"
#include "tests/docks/DockTexts.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QListWidget>
#include <gtest/gtest.h>

namespace {

bool looksLikeKey(const QString &text)
{
    static const char *const marks[] = {"tooltip", "Tooltip", "HDR Preset ", "Groupbox", "Combobox", "checkbox",
                                        "RAW DeGhost", "LocalMTB", "use local MTB", "HDROperatorDockWidget"};
    for (const char *m : marks)
        if (text.contains(QLatin1String(m)))
            return true;
    return false;
}

TEST(HDROperatorDockTranslation, EnglishShowsNoKeys)
{
    QTemporaryDir dir;
    const QString qm = dir.filePath(QStringLiteral("en.qm"));
    ASSERT_EQ(QProcess::execute(QStringLiteral(MP_LRELEASE_PATH),
                                {QStringLiteral(MP_SOURCE_DIR "/resources/translations/translation_en_GB.ts"),
                                 QStringLiteral("-qm"), qm, QStringLiteral("-silent")}),
              0);
    QTranslator translator;
    ASSERT_TRUE(translator.load(qm));
    QCoreApplication::installTranslator(&translator);
    {
        HDROperatorDockWidget dock(QStringLiteral("HDR"), nullptr);
        const QStringList shown = DockShownTexts(&dock);
        EXPECT_TRUE(shown.contains(QStringLiteral("HDR preset average")));
        for (const QString &s : shown)
            EXPECT_FALSE(looksLikeKey(s)) << s.toStdString();
    }
    QCoreApplication::removeTranslator(&translator);
}

} // namespace

// Style settings: "stylecode.ini", the style and font menus, the style actions and the reset.
#include "mainwindow/HDRMainWindow.h"

#include "dialogs/HDRStyleSelectWindow.h"
#include "docks/HDROperatorDockWidget.h"
#include "document/ExposureSeries.h"
#include "mainwindow/HDRImagePreview.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "engine/core/MP_Settings.h"
#include "gui/HDRInfoDialog.h"
#include "gui/Modal.h"
#include "platform/WholeFile.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtGui/QAction>
#include <QtGui/QIcon>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QMenu>

#include <iostream>

namespace {

// Colour stored as "stylecolor" when fixed style code 0 to 6 is picked, packed as 0xRRGGBB in the
// same layout that expandStyleSheet unpacks for the free style.
constexpr int kStoredColours[7] = {0x635F67, 0x67675F, 0x676767, 0xBFBFBF, 0x5F5F67, 0x6F5F5F, 0x6F675F};

// The user folder is joined without a separator, so it is expected to end with one; for example
// "/home/u/" gives "/home/u/stylecode.ini".
QString styleFile(const QString &userFolder)
{
    return userFolder + QStringLiteral("stylecode.ini");
}

} // namespace

// Any code outside 0..6, including 99 for the free style, yields 0.
int HDRMainWindow::fixedStyleStoredColor(int code)
{
    return code >= 0 && code <= 6 ? kStoredColours[code] : 0;
}

// Defaults to 99, the free style, only when the file is absent; if the file exists but lacks the
// key, toInt on the invalid value gives 0, the first fixed style. Each of these getters opens the
// file anew and prints what it read to stdout.
int HDRMainWindow::styleCodeFromFolderSettings() const
{
    int value = 99;
    if (QFileInfo::exists(styleFile(m_strUserFolder)))
        value = QSettings(styleFile(m_strUserFolder), QSettings::IniFormat).value(QStringLiteral("stylecode")).toInt();
    std::cout << "StyleCodeFromFolderSettings: " << value << std::endl;
    return value;
}

// As with the code, a file without "stylecolor" gives 0 rather than this default.
int HDRMainWindow::styleColorFromFolderSettings() const
{
    int value = 0x6F675F;
    if (QFileInfo::exists(styleFile(m_strUserFolder)))
        value = QSettings(styleFile(m_strUserFolder), QSettings::IniFormat).value(QStringLiteral("stylecolor")).toInt();
    std::cout << "StyleColorFromFolderSettings: " << std::hex << value << std::dec << std::endl;
    return value;
}

// Square corners when there is no file.
bool HDRMainWindow::styleBorderFromFolderSettings() const
{
    bool value = false;
    if (QFileInfo::exists(styleFile(m_strUserFolder)))
        value = QSettings(styleFile(m_strUserFolder), QSettings::IniFormat).value(QStringLiteral("styleborder")).toBool();
    std::cout << "StyleBorderFromFolderSettings: " << (value ? 1 : 0) << std::endl;
    return value;
}

// Default step 2 selects the third row of the font size table, the one whose action is
// fontSize3Act.
int HDRMainWindow::styleFontSizeFromFolderSettings() const
{
    int value = 2;
    if (QFileInfo::exists(styleFile(m_strUserFolder)))
        value = QSettings(styleFile(m_strUserFolder), QSettings::IniFormat)
                    .value(QStringLiteral("stylefontsize"))
                    .toInt();
    std::cout << "StyleFontSizeFromFolderSettings: " << value << std::endl;
    return value;
}

// An empty family leaves the font menu title bare and empties the STYLE_FONTFAMILY placeholder.
QString HDRMainWindow::styleFontFamilyFromFolderSettings() const
{
    QString value;
    if (QFileInfo::exists(styleFile(m_strUserFolder)))
        value = QSettings(styleFile(m_strUserFolder), QSettings::IniFormat)
                    .value(QStringLiteral("stylefontfamily"))
                    .toString();
    std::cout << "StyleFontFamilyFromFolderSettings: " << value.toStdString() << std::endl;
    return value;
}

// The members are set whether or not the write succeeded, so the running window keeps the new
// style; a failure is only logged.
void HDRMainWindow::storeStyleSettings(int code, int colour, bool rounded, int fontSize, const QString &family)
{
    const bool written = Platform::WriteSettingsFile(styleFile(m_strUserFolder), [&](QSettings &settings) {
        settings.setValue(QStringLiteral("stylecode"), code);
        settings.setValue(QStringLiteral("stylecolor"), colour);
        settings.setValue(QStringLiteral("styleborder"), rounded);
        settings.setValue(QStringLiteral("stylefontsize"), fontSize);
        settings.setValue(QStringLiteral("stylefontfamily"), family);
    });
    if (!written)
        GUI::Log(styleFile(m_strUserFolder) + QStringLiteral(" could not be written"));
    m_iStyleCode = code;
    m_iStyleColor = colour;
    m_bStyleRounded = rounded;
    m_iStyleFontSize = fontSize;
    m_strStyleFontFamily = family;
}

// Code 0..6 shows its one-based number, e.g. code 2 gives "StyleSheet 3" and the icon
// "StyleSheet3". 99 shows the free style. Any other code leaves title and icon as they were and
// checks no style action.
void HDRMainWindow::updateStyleMenu()
{
    m_RecordedCalls << QStringLiteral("updateStyleMenu");
    QAction *const fixed[7] = {styleSheet1Act, styleSheet2Act, styleSheet3Act, styleSheet4Act,
                               styleSheet5Act, styleSheet6Act, styleSheet7Act};
    if (styleMenu) {
        if (m_iStyleCode >= 0 && m_iStyleCode <= 6) {
            styleMenu->setTitle(tr("Styles...") + QStringLiteral(" (") + tr("StyleSheet %1").arg(m_iStyleCode + 1) +
                                QStringLiteral(")"));
            styleMenu->setIcon(QIcon::fromTheme(QStringLiteral("StyleSheet%1").arg(m_iStyleCode + 1)));
        } else if (m_iStyleCode == 99) {
            styleMenu->setTitle(tr("Styles...") + QStringLiteral(" (") + tr("StyleSheet free") + QStringLiteral(")"));
            styleMenu->setIcon(QIcon::fromTheme(QStringLiteral("StyleSheetFree")));
        }
    }
    // Each action is compared with the same code, so at most one of the eight ends up checked.
    for (int i = 0; i < 7; ++i)
        if (fixed[i])
            fixed[i]->setChecked(m_iStyleCode == i);
    if (styleSheetFreeAct)
        styleSheetFreeAct->setChecked(m_iStyleCode == 99);
    // The font title is refreshed here, so callers of updateStyleMenu need not call it themselves.
    updateFontMenuTitle();
}

void HDRMainWindow::updateFontMenuTitle()
{
    m_RecordedCalls << QStringLiteral("updateFontMenuTitle");
    // Before the menu exists the call is only recorded.
    if (!fontFamilyMenu)
        return;
    if (m_strStyleFontFamily.isEmpty())
        fontFamilyMenu->setTitle(tr("Font..."));
    else
        fontFamilyMenu->setTitle(tr("Font...") + QStringLiteral(" (") + m_strStyleFontFamily + QStringLiteral(")"));
}

void HDRMainWindow::updateFontSizeMenu()
{
    m_RecordedCalls << QStringLiteral("updateFontSizeMenu");
    QAction *const sizes[5] = {fontSize1Act, fontSize2Act, fontSize3Act, fontSize4Act, fontSize5Act};
    // Step 0..4 picks icon "FontSize1" to "FontSize5"; a step out of range keeps the icon and
    // checks no size action.
    if (fontSizeMenu && m_iStyleFontSize >= 0 && m_iStyleFontSize <= 4)
        fontSizeMenu->setIcon(QIcon::fromTheme(QStringLiteral("FontSize%1").arg(m_iStyleFontSize + 1)));
    for (int i = 0; i < 5; ++i)
        if (sizes[i])
            sizes[i]->setChecked(m_iStyleFontSize == i);
}

// Handles the style, font size and font family actions alike; sender() decides which value
// changes. The old values come from the file, not the members, so the final comparison is against
// what was stored.
void HDRMainWindow::styleSheetActClicked()
{
    m_RecordedCalls << QStringLiteral("styleSheetActClicked");
    const QObject *source = sender();
    const int oldCode = styleCodeFromFolderSettings();
    const int oldColour = styleColorFromFolderSettings();
    const bool oldRounded = styleBorderFromFolderSettings();
    const int oldSize = styleFontSizeFromFolderSettings();
    const QString oldFamily = styleFontFamilyFromFolderSettings();

    // Every choice but a fixed style stores round corners.
    int code = oldCode, colour = oldColour, size = oldSize;
    bool rounded = true;
    QString family = oldFamily;

    QAction *const fixed[7] = {styleSheet1Act, styleSheet2Act, styleSheet3Act, styleSheet4Act,
                               styleSheet5Act, styleSheet6Act, styleSheet7Act};
    // A fixed style takes its index as code, square corners and its colour from kStoredColours;
    // e.g. styleSheet3Act gives code 2.
    for (int i = 0; i < 7; ++i)
        if (source && source == fixed[i]) {
            code = i;
            rounded = false;
            colour = kStoredColours[i];
        }
    // The dialog opens on the stored colour and border. The code becomes 99 only if the committed
    // values differ, so closing it unchanged keeps a fixed code.
    if (source && source == styleSheetFreeAct && m_pStyleSelectWindow) {
        m_pStyleSelectWindow->setStyle(oldColour, oldRounded);
        GUI::ExecModal(*m_pStyleSelectWindow);
        colour = m_pStyleSelectWindow->m_iCommittedColor;
        rounded = m_pStyleSelectWindow->m_bCommittedBorder;
        if (colour != oldColour || rounded != oldRounded)
            code = 99;
    }
    QAction *const sizes[5] = {fontSize1Act, fontSize2Act, fontSize3Act, fontSize4Act, fontSize5Act};
    for (int i = 0; i < 5; ++i)
        if (source && source == sizes[i])
            size = i;
    // Up to 100 family actions are scanned and null entries skipped; the matching index also
    // indexes m_strFontFamilies, so both arrays must stay in step.
    for (int i = 0; i < 100; ++i)
        if (source && m_pFontFamilyActions[i] && source == m_pFontFamilyActions[i])
            family = m_strFontFamilies[i];

    // Stored before the comparison, so the file is rewritten even when nothing changed; the early
    // return then skips all restyling.
    storeStyleSettings(code, colour, rounded, size, family);
    if (code == oldCode && colour == oldColour && rounded == oldRounded && size == oldSize && family == oldFamily)
        return;

    updateStyleMenu();
    updateFontSizeMenu();
    // expandStyleColors sets the engine's background colour while the sheet is built, so
    // updateStartPageHtml, which reads that colour, has to run after this.
    setStyleSheetFromCSS();
    // The call record keeps every step's place in the order; the docks' own sheets and the compare
    // dock follow with their owners.
    m_RecordedCalls << QStringLiteral("updateFrameColor");
    if (m_pImageView)
        m_pImageView->updateFrameColor();
    if (m_pHDROperatorDock) {
        m_pHDROperatorDock->updateExportButtonStyles();
        m_pHDROperatorDock->updateStyleSheets();
    }
    m_RecordedCalls << QStringLiteral("restyleOperatorDock") << QStringLiteral("restylePresets")
                    << QStringLiteral("restylePostProcessingDock");
    // No post-processing dock may exist yet, in which case its restyling is skipped.
    if (HDRPostProcessingDockWidget *dock = postProcessingDock())
        dock->SetDynamicStyleSheets();
    refreshCompareDock();
    updateStartPageHtml();
    if (m_pInfoDockWidgetStart)
        m_pInfoDockWidgetStart->setHtml(startPageWithHint());
    // The swap pixmap alone is empty while no post-processing result exists; the view must not
    // go blank for a font.
    m_RecordedCalls << QStringLiteral("OnSwapImage");
    // Redrawing needs both a view and a loaded exposure series.
    if (m_pImageView && g_pCurrentExposureSeries)
        redrawCurrentResult();
}

bool HDRMainWindow::confirmReset(const QString &title, const QString &question)
{
    // Without the options window or its check box, or with the box unchecked, the reset goes ahead
    // without asking.
    if (!m_pOptionsWindow || !m_pOptionsWindow->m_pAutoSafeBoxCheckBox ||
        !m_pOptionsWindow->m_pAutoSafeBoxCheckBox->isChecked())
        return true;
    HDRMessageBox box(this, QMessageBox::Question, title, question, tr("Ja"), tr("Nein"));
    // Larger buttons from 3840 pixels of screen width.
    box.setStyleSheet(MP_UI_GetScreenWidth() >= 3840
                          ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px}")
                          : QStringLiteral("QPushButton{min-width:80px; min-height: 20px}"));
    GUI::ExecModal(box);
    return box.isYesClicked();
}

void HDRMainWindow::resetInterfaceSettings()
{
    m_RecordedCalls << QStringLiteral("resetInterfaceSettings");
    if (!confirmReset(tr("Interface zurücksetzen"),
                      tr("Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?")))
        return;
    // With the file gone, each getter below falls back to its default, e.g. code 99 and font size
    // step 2.
    QFile::remove(styleFile(m_strUserFolder));
    m_iStyleCode = styleCodeFromFolderSettings();
    m_iStyleColor = styleColorFromFolderSettings();
    m_bStyleRounded = styleBorderFromFolderSettings();
    m_iStyleFontSize = styleFontSizeFromFolderSettings();
    m_strStyleFontFamily = styleFontFamilyFromFolderSettings();
    setStyleSheetFromCSS();
    // The font size and window layout are reset by triggering their actions; each is skipped if
    // its action does not exist.
    if (fontSize3Act)
        fontSize3Act->trigger();
    if (restoreDefaultWindowStateAct)
        restoreDefaultWindowStateAct->trigger();
}

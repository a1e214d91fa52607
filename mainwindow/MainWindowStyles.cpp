// Style themes: the "STYLE_" placeholder expansion, the main sheet and the start page.
#include "mainwindow/HDRMainWindow.h"

#include "engine/core/MP_Settings.h"

#include <QtCore/QFile>

#include <algorithm>

// Q_INIT_RESOURCE may not be used inside a namespace, hence this file-level function; it registers
// the resource that ":/styles/" paths open.
static void initStyleResources() { Q_INIT_RESOURCE(Styles); }

namespace {

// Channels in 0..255.
struct SBaseColour {
    int r, g, b;
};

// Base colours of the fixed styles "StyleSheet 1" to "StyleSheet 7".
constexpr SBaseColour kFixedStyles[7] = {{88, 85, 101},  {100, 97, 75}, {101, 101, 101}, {191, 191, 191},
                                         {79, 79, 100},  {100, 69, 69}, {100, 84, 70}};

// The light factor applies when the base colour is light, the dark one otherwise.
struct SFactor {
    const char *name;
    float light, dark;
};

// Within a group the stepped names come before the bare name, so "X+2" is never read as "X" and "+2".
constexpr SFactor kBackground[] = {{"STYLE_BACKGROUND+9", 0.89f, 1.00f}, {"STYLE_BACKGROUND+6", 0.86f, 0.80f},
                                   {"STYLE_BACKGROUND+5", 0.85f, 0.65f}, {"STYLE_BACKGROUND+4", 0.84f, 0.60f},
                                   {"STYLE_BACKGROUND+3", 0.83f, 0.55f}, {"STYLE_BACKGROUND+2", 0.82f, 0.50f},
                                   {"STYLE_BACKGROUND+1", 0.81f, 0.45f}, {"STYLE_BACKGROUND", 0.80f, 0.40f}};
constexpr SFactor kBorder[] = {{"STYLE_BORDERCOLOR+3", 0.73f, 0.38f}, {"STYLE_BORDERCOLOR+2", 0.72f, 0.37f},
                               {"STYLE_BORDERCOLOR+1", 0.71f, 0.36f}, {"STYLE_BORDERCOLOR", 0.70f, 0.25f}};
// The "+1" and "-1" steps precede the bare name for the same reason as the background group.
constexpr SFactor kBox[] = {{"STYLE_BOXCOLOR+1", 0.91f, 0.51f}, {"STYLE_BOXCOLOR-1", 0.89f, 0.49f},
                            {"STYLE_BOXCOLOR", 0.90f, 0.50f}};
constexpr SFactor kMain[] = {{"STYLE_MAINCOLOR-2", 0.98f, 0.78f}, {"STYLE_MAINCOLOR-1", 0.99f, 0.79f},
                             {"STYLE_MAINCOLOR+1", 1.01f, 0.81f}, {"STYLE_MAINCOLOR+2", 1.02f, 0.82f},
                             {"STYLE_MAINCOLOR+3", 1.03f, 0.83f}, {"STYLE_MAINCOLOR+5", 1.15f, 0.93f},
                             {"STYLE_MAINCOLOR", 1.00f, 0.80f}};
// The dark factors exceed 1 so text brightens on a dark base; e.g. grey 84 times 2.00 gives 168,
// while a light grey of 191 times 0.40 gives 76.
constexpr SFactor kText[] = {{"STYLE_TEXTCOLOR-9", 0.31f, 1.55f}, {"STYLE_TEXTCOLOR-8", 0.32f, 1.60f},
                             {"STYLE_TEXTCOLOR-4", 0.36f, 1.80f}, {"STYLE_TEXTCOLOR-1", 0.39f, 1.95f},
                             {"STYLE_TEXTCOLOR+1", 0.41f, 2.05f}, {"STYLE_TEXTCOLOR+2", 0.42f, 2.10f},
                             {"STYLE_TEXTCOLOR", 0.40f, 2.00f}};

// Radius text for rounded and for square corners.
struct SRadius {
    const char *name, *rounded, *square;
};
constexpr SRadius kRadius[] = {{"STYLE_BORDERRADIUS-3", "4px", "0px"}, {"STYLE_BORDERRADIUS-2", "5px", "0px"},
                               {"STYLE_BORDERRADIUS-1", "5px", "1px"}, {"STYLE_BORDERRADIUS+1", "6px", "6px"},
                               {"STYLE_BORDERRADIUS", "6px", "1px"}};

// Font sizes per step: menu, tooltip, headline, spin box; below and from 3840 pixels of screen width.
constexpr int kFontSizes[5][4][2] = {{{11, 14}, {10, 16}, {10, 12}, {11, 12}},
                                     {{14, 17}, {12, 17}, {12, 14}, {12, 13}},
                                     {{17, 21}, {14, 18}, {14, 16}, {13, 14}},
                                     {{20, 24}, {16, 19}, {15, 18}, {13, 15}},
                                     {{24, 28}, {18, 20}, {16, 20}, {14, 16}}};
// Same order as the second index of kFontSizes.
constexpr const char *kFontNames[4] = {"STYLE_FONTSIZEMENU", "STYLE_FONTSIZETOOLTIP", "STYLE_FONTSIZEHEADLINE",
                                       "STYLE_FONTSIZESPINBOX"};

// Truncates, then clamps; e.g. 200 times 1.3 gives 260, clamped to 255, and 101 times 0.45 gives
// 45.
int scaled(int channel, float factor)
{
    return std::clamp(static_cast<int>(static_cast<float>(channel) * factor), 0, 255);
}

// Packs the scaled channels as 0xRRGGBB.
int packScaled(int r, int g, int b, float factor)
{
    return (scaled(r, factor) << 16) | (scaled(g, factor) << 8) | scaled(b, factor);
}

// Placeholders are replaced in table order, which is why stepped names must come first.
template <std::size_t N>
void replaceColours(QString &text, const SFactor (&table)[N], bool light, int r, int g, int b)
{
    for (const SFactor &f : table)
        text.replace(QLatin1String(f.name), HDRMainWindow::hexColorString(r, g, b, light ? f.light : f.dark));
}

} // namespace

// Decimal "r,g,b" text, scaled and clamped like the hex colours.
QString HDRMainWindow::rgbColorString(int red, int green, int blue, float factor)
{
    return QStringLiteral("%1,%2,%3").arg(scaled(red, factor)).arg(scaled(green, factor)).arg(scaled(blue, factor));
}

// Light or dark follows the channel mean: (191,191,191) gives 191, light; (100,84,70) gives 84,
// dark. Each mask bit selects one group; bit 27 changes no text but sets the engine's UI colours.
QString HDRMainWindow::expandStyleColors(QString text, int red, int green, int blue, bool rounded, int mask)
{
    const int grey = (red + green + blue) / 3;
    const bool light = grey >= 128;
    if (mask & (1 << 0))
        replaceColours(text, kBackground, light, red, green, blue);
    if (mask & (1 << 1))
        replaceColours(text, kBorder, light, red, green, blue);
    if (mask & (1 << 27)) {
        MP_UI_SetBaseColorDark(packScaled(red, green, blue, light ? 0.83f : 0.55f));
        MP_UI_SetBaseColor(packScaled(red, green, blue, light ? 1.0f : 0.8f));
        MP_UI_SetBackgroundColor(packScaled(red, green, blue, light ? 0.8f : 0.4f));
        MP_UI_SetForegroundColor(0xFFFFFF);
        MP_UI_SetShadeFactor(0.09f);
        MP_UI_SetFrameColor(light ? 0x5F5F5F : 0xAFAFAF);
        MP_UI_SetGridColor(light ? 0x7F7F7F : 0x9F9F9F);
        MP_UI_SetGridColorDark(light ? 0x4F4F4F : 0x2F2F2F);
    }
    if (mask & (1 << 2))
        replaceColours(text, kBox, light, red, green, blue);
    if (mask & (1 << 6))
        text.replace(QLatin1String("STYLE_PROBARTEXTCOL"), light ? QStringLiteral("212121") : QStringLiteral("f1e7df"));
    if (mask & (1 << 4)) {
        // Text colours use the grey mean for all three channels, so text stays neutral whatever
        // the hue of the base.
        replaceColours(text, kText, light, grey, grey, grey);
        text.replace(QLatin1String("STYLE_TEXTRGBCOLOR"), rgbColorString(grey, grey, grey, light ? 0.40f : 2.00f));
    }
    if (mask & (1 << 7))
        text.replace(QLatin1String("STYLE_SELECTCOLOR"), light ? QStringLiteral("81ff44") : QStringLiteral("59b02f"));
    if (mask & (1 << 5))
        replaceColours(text, kMain, light, red, green, blue);
    if (mask & (1 << 3))
        for (const SRadius &r : kRadius)
            text.replace(QLatin1String(r.name), QLatin1String(rounded ? r.rounded : r.square));
    return text;
}

// The second parameter is ignored. Fixed codes take their base colour from kFixedStyles and keep
// square corners.
QString HDRMainWindow::expandStyleSheet(const QString &styleSheet, int) const
{
    int r, g, b;
    bool rounded = false;
    if (m_iStyleCode >= 0 && m_iStyleCode <= 6) {
        r = kFixedStyles[m_iStyleCode].r;
        g = kFixedStyles[m_iStyleCode].g;
        b = kFixedStyles[m_iStyleCode].b;
    } else {
        // The free style; an unknown code from a hand-edited file is read the same way.
        r = (m_iStyleColor >> 16) & 0xFF;
        g = (m_iStyleColor >> 8) & 0xFF;
        b = m_iStyleColor & 0xFF;
        rounded = m_bStyleRounded;
    }
    // 0x7FFFFFFF sets bits 0 to 30, so every group, the engine colours included, is applied.
    QString text = expandStyleColors(styleSheet, r, g, b, rounded, 0x7FFFFFFF);
    // A step outside 0..4 leaves the font size placeholders unreplaced.
    if (m_iStyleFontSize >= 0 && m_iStyleFontSize <= 4) {
        // Column 1 from 3840 pixels; e.g. step 2 below that gives menu 17px, tooltip 14px,
        // headline 14px and spin box 13px.
        const int column = MP_UI_GetScreenWidth() >= 3840 ? 1 : 0;
        for (int i = 0; i < 4; ++i)
            text.replace(QLatin1String(kFontNames[i]),
                         QStringLiteral("%1px").arg(kFontSizes[m_iStyleFontSize][i][column]));
    }
    text.replace(QLatin1String("STYLE_FONTFAMILY"), m_strStyleFontFamily);
    return text;
}

void HDRMainWindow::setStyleSheetFromCSS()
{
    m_RecordedCalls << QStringLiteral("setStyleSheetFromCSS");
    initStyleResources();
    // If the resource cannot be opened the current sheet stays and the engine colours are not
    // updated either, since expansion never runs.
    QFile file(QStringLiteral(":/styles/style_flat_quenby.css"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    const QString sheet = expandStyleSheet(QString::fromUtf8(file.readAll()));
    // Qt's sheet parser of the time took 8-bit text: a character outside Latin-1 becomes "?".
    setStyleSheet(QString::fromLatin1(sheet.toLatin1()));
}

void HDRMainWindow::updateStartPageHtml()
{
    m_RecordedCalls << QStringLiteral("updateStartPageHtml");
    // The colour comes from the engine, set by the last sheet expansion, and is cut to 24 bits and
    // padded to six hex digits; e.g. base (100,84,70), dark, times 0.4 gives "28211c".
    const int background = MP_UI_GetBackgroundColor() & 0xFFFFFF;
    m_strStartPageHtml = QStringLiteral("<html><body bgcolor=\"#") +
                         QStringLiteral("%1").arg(background, 6, 16, QLatin1Char('0')) + QStringLiteral("\">") +
                         QStringLiteral("<center> <p><img src=\"images/") + QStringLiteral("tavrel") +
                         QStringLiteral("back") + QStringLiteral("pro") + QStringLiteral(".png\" ></p></center>");
}

QString HDRMainWindow::startPageHint()
{
    return tr("Zum Beginnen Bilder über „Datei › Bilder öffnen...“ laden oder ein Video oder Projekt hierher ziehen.");
}

QString HDRMainWindow::startPageWithHint() const
{
    // The hint is HTML-escaped so characters in a translation cannot break the page markup.
    return m_strStartPageHtml + QStringLiteral("<p align=\"center\">") + startPageHint().toHtmlEscaped() +
           QStringLiteral("</p>");
}

// The result still holds STYLE_ placeholders and must go through the expansion before use; only
// the two button sizes are filled here.
QString HDRMainWindow::messageBoxSheet(int buttonWidth, int buttonHeight)
{
    return QStringLiteral(
               "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } QPushButton { "
               "min-width:%1px; min-height: %2px;  background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
               "#STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, "
               "y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; "
               "color: #STYLE_TEXTCOLOR+1; } QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, "
               "y2: 1, stop: 0 #STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-1; "
               "border: 1px solid #STYLE_MAINCOLOR+3; }")
        .arg(buttonWidth)
        .arg(buttonHeight);
}

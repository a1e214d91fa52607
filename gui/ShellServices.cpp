/*
 * Supplies the default bodies of the main window's services that the lower libraries call, and the
 * information dock. One IShellServices registers itself as g_pShellServices and with the engine in
 * its constructor, and unregisters in its destructor; ShellHomeFolder returns the home folder it
 * recorded at construction. Button style sheets are built from shared rule text holding STYLE_
 * placeholders, which expandStyleSheet fills from one fixed table, dropping any brightness step.
 * Small per-user INI files keep the collapsible-section states and the last file filter. Calls
 * whose real bodies belong to the derived window are only logged by name in m_RecordedCalls.
 */
#include "gui/ShellServices.h"
#include "gui/ShellHome.h"
#include "gui/Tooltip.h"

#include "engine/core/MP_Settings.h"
#include "gui/ComboBox.h"
#include "gui/HDRSlider.h"
#include "gui/HelperServices.h"
#include "platform/WholeFile.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QSettings>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <QtGui/QAction>
#include <QtGui/QCloseEvent>
#include <QtGui/QResizeEvent>
#include <QtGui/QShowEvent>
#include <QtGui/QIcon>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSlider>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QVBoxLayout>

// Set by the IShellServices constructor and cleared by its destructor. The other three pointers
// are defined here and stay null until other code assigns them.
IShellServices *g_pShellServices = nullptr;
QLabel *g_pPreviewLabel = nullptr;
HDRInfoDockWidget *g_pInfoDockWidget = nullptr;
HDROptionsWindow *g_pOptionsWindow = nullptr;
HDRRAWDevelopmentWindow *g_pRAWDevelopmentWindow = nullptr;

namespace {
// One fixed dark theme until the style themes exist.
struct SPlaceholder {
    const char *name;
    const char *value;
};
// Values are inserted verbatim. The sheets write the # before colour names themselves, and the
// radius and font-size entries are bare numbers.
const SPlaceholder kThemeColours[] = {
    {"STYLE_BORDERCOLOR", "5A5A5A"}, {"STYLE_BACKGROUND", "323232"}, {"STYLE_SELECTCOLOR", "4C8ECF"},
    {"STYLE_BOXCOLOR", "3C3C3C"},    {"STYLE_TEXTCOLOR", "D2D2D2"},  {"STYLE_BORDERRADIUS", "3"},
    {"STYLE_FONTSIZEHEADLINE", "12"}, {"STYLE_MAINCOLOR", "4F6F8F"},
};

// The push-button rules shared by the green and the colour buttons: normal background,
// disabled, hover, hover and checked, checked, pressed.
QString buttonSheet(const QString &normal, const QString &normalBorder, const QString &hover,
                    const QString &hoverChecked, const QString &checked, const QString &disabledBorder)
{
    // Every rule carries the same radius. All rules but the disabled one also share this text
    // colour; the disabled rule uses the dimmer TEXTCOLOR-4.
    const QString radius = QStringLiteral(" border-radius: STYLE_BORDERRADIUS-1;");
    const QString text = QStringLiteral(" color: #STYLE_TEXTCOLOR+1;");
    // %1 and %2 are the top and bottom stops of a vertical gradient. The disabled and pressed
    // backgrounds are fixed here; the other backgrounds come from the caller.
    const QString grad = QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)");
    QString s;
    s += QStringLiteral("QPushButton { background: ") + normal + QStringLiteral("; border: 1px solid ") +
         normalBorder + ";" + text + radius + " }\n";
    s += QStringLiteral("QPushButton:disabled { background: ") +
         grad.arg(QStringLiteral("#STYLE_BACKGROUND+4"), QStringLiteral("#STYLE_BACKGROUND+5")) +
         QStringLiteral("; border: 1px solid ") + disabledBorder +
         QStringLiteral("; color: #STYLE_TEXTCOLOR-4;") + radius + " }\n";
    s += QStringLiteral("QPushButton:hover { background: ") + hover +
         QStringLiteral("; border: 1px solid #STYLE_MAINCOLOR+3;") + text + radius + " }\n";
    s += QStringLiteral("QPushButton:hover:checked { background: ") + hoverChecked +
         QStringLiteral("; border: 1px solid #STYLE_MAINCOLOR+3;") + text + radius + " }\n";
    s += QStringLiteral("QPushButton:checked { background: ") + checked +
         QStringLiteral("; border: 1px solid #STYLE_MAINCOLOR;") + text + radius + " }\n";
    s += QStringLiteral("QPushButton:pressed { background: ") +
         grad.arg(QStringLiteral("#STYLE_MAINCOLOR-2"), QStringLiteral("#STYLE_MAINCOLOR-1")) +
         QStringLiteral("; border: 1px solid ") + disabledBorder + ";" + text + radius + " }\n";
    // The result still holds STYLE_ placeholders, so callers pass it through expandStyleSheet
    // before setStyleSheet.
    return s;
}

QString rgbText(int r, int g, int b)
{
    return QStringLiteral("rgb(%1, %2, %3)").arg(r).arg(g).arg(b);
}

QString collapsiblesFile()
{
    return Helper::PerUserFolder() + QStringLiteral("collapsibles.ini");
}
} // namespace



void IShellServices::updateWindowTitle()
{
    // Only logs the call by name so tests can check that it happened; a derived window overrides
    // it.
    m_RecordedCalls << QStringLiteral("updateWindowTitle");
}

void IShellServices::fitPreviewIfPending()
{
    m_RecordedCalls << QStringLiteral("fitPreviewIfPending");
}

void IShellServices::refreshCompareDock()
{
    m_RecordedCalls << QStringLiteral("refreshCompareDock");
}

namespace {
// The home folder when the window was made; the RAW profiles' family folder lies in it.
QString s_strRecordedHome;
} // namespace

// While a window exists, this is the home folder recorded in its constructor, so later home
// changes do not move the program's files. Without a window, the current home is asked each time.
QString ShellHomeFolder() { return g_pShellServices ? s_strRecordedHome : QDir::homePath(); }

IShellServices::IShellServices(QWidget *parent) : QMainWindow(parent)
{
    // Registered before anything else, so calls made during the rest of construction already reach
    // this window through g_pShellServices and the engine.
    g_pShellServices = this;
    MP_SetMainWindowServices(this);
    s_strRecordedHome = QDir::homePath();
    showInfoAct = new QAction(tr("Informationen"), this);
    showInfoAct->setCheckable(true);
    saveProjectAct = new QAction(tr("Projekt speichern"), this);
    saveProjectAct->setEnabled(false);
    // A same-object connection of automatic type. Emitted from a worker thread, it is queued to
    // this window's thread, which is how createPixmapThreadSafe hands its request to the GUI
    // thread.
    connect(this, &IShellServices::CreatePixmapThreadSafeSignal, this, &IShellServices::CreatePixmapThreadSafeSlot);

    // The program's icons are compiled in as the icon theme "silk".
    Q_INIT_RESOURCE(ProgressIcons);
    QStringList paths = QIcon::themeSearchPaths();
    // The path is appended only when absent, so a second window does not add the resource path
    // twice.
    if (!paths.contains(QStringLiteral(":/icons")))
        QIcon::setThemeSearchPaths(paths << QStringLiteral(":/icons"));
    QIcon::setThemeName(QStringLiteral("silk"));
}

IShellServices::~IShellServices()
{
    // Only the registered instance unregisters, so destroying a window that is no longer
    // g_pShellServices leaves the current one in place.
    if (g_pShellServices == this) {
        g_pShellServices = nullptr;
        MP_SetMainWindowServices(nullptr);
    }
}

QString IShellServices::expandStyleSheet(const QString &styleSheet) const
{
    // Delegates to the virtual two-argument form, so a derived override serves both forms. The
    // number passed is ignored.
    return expandStyleSheet(styleSheet, 2147483647);
}

QRect IShellServices::mainWindowGeometry() const
{
    return geometry();
}

// Each match is STYLE_ plus capital letters, with an optional step. The step is cut from the name
// and the whole match is replaced by the table value, so "#STYLE_MAINCOLOR+3;" becomes "#4F6F8F;".
// A name missing from the table stays as written, step included.
QString IShellServices::expandStyleSheet(const QString &styleSheet, int) const
{
    // A brightness step ("+n"/"-n" after a colour name) has no effect in the single fixed theme.
    static const QRegularExpression placeholder(QStringLiteral("STYLE_[A-Z]+([+-][0-9]+)?"));
    QString out;
    qsizetype last = 0;
    auto it = placeholder.globalMatch(styleSheet);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        QString name = m.captured(0);
        if (!m.captured(1).isEmpty())
            name.chop(m.captured(1).size());
        // Copies the text between the previous match and this one unchanged.
        out += styleSheet.mid(last, m.capturedStart() - last);
        QString value = m.captured(0);
        for (const SPlaceholder &p : kThemeColours)
            if (name == QLatin1String(p.name))
                value = QLatin1String(p.value);
        out += value;
        last = m.capturedEnd();
    }
    // Appends the text after the last match; with no match at all, the sheet comes back whole.
    out += styleSheet.mid(last);
    return out;
}

void IShellServices::setInfoState(bool show)
{
    // blockSignals returns the earlier state, and that state is restored rather than set to false,
    // so a caller that had already blocked the action keeps it blocked.
    const bool blocked = showInfoAct->blockSignals(true);
    showInfoAct->setChecked(show);
    showInfoAct->blockSignals(blocked);
    // A disabled action hides the dock even while it stays checked.
    if (g_pInfoDockWidget)
        g_pInfoDockWidget->setVisible(showInfoAct->isEnabled() && showInfoAct->isChecked());
}

void IShellServices::greenButtonStyleSheet(QWidget *button) const
{
    // Steps are dropped on expansion, so hover, checked and hover-checked all come out flat in the
    // main colour. Only the normal state keeps a two-tone gradient.
    gradientButtonStyleSheet(button, {QStringLiteral("#6f8f6f"), QStringLiteral("#5f7f5f"), QStringLiteral("#STYLE_MAINCOLOR"),
                                      QStringLiteral("#STYLE_MAINCOLOR+1"), QStringLiteral("#STYLE_MAINCOLOR+1"),
                                      QStringLiteral("#STYLE_MAINCOLOR+3")});
}

void IShellServices::colorButtonStyleSheet(QWidget *button, int r1, int g1, int b1, int r2, int g2, int b2, int r3,
                                          int g3, int b3, int r4, int g4, int b4) const
{
    if (!button)
        return;
    const QString grad = QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)");
    // Both stops are the same colour, so this border is flat; it also serves as the disabled
    // border.
    const QString border = grad.arg(QStringLiteral("#STYLE_BACKGROUND+3"), QStringLiteral("#STYLE_BACKGROUND+3"));
    // buttonSheet takes normal, normal border, hover, hover-checked, checked and disabled border.
    // So the fourth colour triple is the normal background and the first is the checked one.
    QString sheet = buttonSheet(rgbText(r4, g4, b4), border, rgbText(r2, g2, b2), rgbText(r3, g3, b3),
                                rgbText(r1, g1, b1), border);
    // Only the two hover rules end in "#STYLE_MAINCOLOR+3;", so only their borders change to the
    // +1 step.
    sheet.replace(QStringLiteral("#STYLE_MAINCOLOR+3;"), QStringLiteral("#STYLE_MAINCOLOR+1;"));
    button->setStyleSheet(expandStyleSheet(sheet, 2147483647));
}

void IShellServices::checkableButtonStyleSheet(QWidget *button) const
{
    if (!button)
        return;
    const int background = MP_UI_GetBackgroundColor();
    const int r = (background >> 16) & 0xFF;
    const int g = (background >> 8) & 0xFF;
    const int b = background & 0xFF;
    // The normal colour mixes 65 % background with 35 % of 111, 143, 111, and hover mixes 20 %
    // with 80 %, in integer division. A background of 50, 50, 50 gives normal 71, 82, 71 and hover
    // 98, 124, 98.
    const int nr = (65 * r + 35 * 111) / 100, ng = (65 * g + 35 * 143) / 100, nb = (65 * b + 35 * 111) / 100;
    const int hr = (20 * r + 80 * 111) / 100, hg = (20 * g + 80 * 143) / 100, hb = (20 * b + 80 * 111) / 100;
    // Checked and hover-checked are fixed colours, so only the unchecked states follow the
    // background.
    colorButtonStyleSheet(button, 111, 143, 111, hr, hg, hb, 122, 157, 122, nr, ng, nb);
}

bool IShellServices::setCollapsibleState(const QString &key, bool expanded)
{
    // An empty key writes nothing and reports failure.
    if (key.isEmpty())
        return false;
    const bool written = Platform::WriteSettingsFile(collapsiblesFile(), [&](QSettings &settings) {
        settings.setValue(key, expanded);
    });
    if (!written) {
        std::fprintf(stderr, "collapsibles.ini: %s could not be written\n", qPrintable(collapsiblesFile()));
        return false;
    }
    return true;
}

bool IShellServices::getCollapsibleState(const QString &key) const
{
    // An empty key and a missing key both read as expanded.
    if (key.isEmpty())
        return true;
    QSettings settings(collapsiblesFile(), QSettings::IniFormat);
    return settings.value(key, true).toBool();
}

bool IShellServices::hasCollapsibleState(const QString &key) const
{
    if (key.isEmpty())
        return false;
    QSettings settings(collapsiblesFile(), QSettings::IniFormat);
    // Tells a stored expanded state apart from the default, which getCollapsibleState also reports
    // as true.
    return settings.contains(key);
}

void IShellServices::showInfoClickedExternal(bool checked)
{
    // Unlike setInfoState, the action's signals stay on, so whatever is connected to it reacts to
    // this change.
    showInfoAct->setChecked(checked);
}

HDRInfoDockWidget::HDRInfoDockWidget(QWidget *parent) : HDRInfoDockWidget(tr("Informationen"), parent) {}

HDRInfoDockWidget::HDRInfoDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    setAllowedAreas(Qt::AllDockWidgetAreas);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    m_pBrowser = new QTextBrowser(m_pContentWidget);
    m_pBrowser->setReadOnly(true);
    // Links in the text open in the system browser instead of navigating inside the dock.
    m_pBrowser->setOpenExternalLinks(true);
    m_pBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_pContentLayout->addWidget(m_pBrowser);
}

QSize HDRInfoDockWidget::sizeHint() const
{
    // A 1 x 1 hint leaves the dock's size to its minimum and maximum limits rather than to its
    // content.
    return QSize(1, 1);
}

void HDRInfoDockWidget::centreStartPage()
{
    for (QScrollBar *bar : {m_pBrowser->horizontalScrollBar(), m_pBrowser->verticalScrollBar()}) {
        // Sets each bar to half its range, so a maximum of 400 scrolls to 200. The bars are then
        // hidden; their values stay in place.
        bar->setValue(static_cast<int>(bar->maximum() * 0.5));
        bar->hide();
    }
}

bool HDRInfoDockWidget::applyFixedSizeRules()
{
    if (isFloating()) {
        setMinimumWidth(282);
        setMaximumWidth(QWIDGETSIZE_MAX);
    } else {
        auto *window = qobject_cast<QMainWindow *>(parentWidget());
        // Without a QMainWindow parent, the dock is treated as docked left and gets the side
        // rules.
        const Qt::DockWidgetArea area = window ? window->dockWidgetArea(this) : Qt::LeftDockWidgetArea;
        if (area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea) {
            setMinimumWidth(1);
            setMaximumWidth(QWIDGETSIZE_MAX);
            // Returns before the height limits below, which would otherwise undo the fixed 188
            // height.
            setFixedHeight(188);
            return false;
        }
        setFixedWidth(282);
    }
    // Reset on every side and floating pass, which also lifts a fixed 188 height left over from a
    // top or bottom area.
    setMinimumHeight(200);
    setMaximumHeight(QWIDGETSIZE_MAX);
    return true;
}

void HDRInfoDockWidget::setFixedSizeMode(bool fixed)
{
    m_bFixedSizeMode = fixed;
    if (fixed) {
        applyFixedSizeRules();
    } else {
        // Lifts all limits, including any fixed width or height set while the mode was on.
        setMinimumSize(1, 1);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void HDRInfoDockWidget::resizeEvent(QResizeEvent *event)
{
    const int w = event->size().width();
    const int h = event->size().height();
    if (m_bIsStartPageDock) {
        // Keeps 10 pixels off each axis, and the browser is 2 taller than its content widget. A
        // 300 x 200 dock gives content of 290 x 190 and a 290 x 192 browser; std::max keeps tiny
        // docks at zero.
        m_pContentWidget->setFixedSize(std::max(0, w - 10), std::max(0, h - 10));
        m_pBrowser->setFixedSize(m_pContentWidget->width(), m_pContentWidget->height() + 2);
        // Recentred because the new size changes the scroll bars' maximum.
        centreStartPage();
    } else {
        // Other docks lose 30 pixels in height, and the browser is 10 narrower still: 300 x 200
        // gives content of 290 x 170 and a 280 x 170 browser.
        m_pContentWidget->setFixedSize(std::max(0, w - 10), std::max(0, h - 30));
        m_pBrowser->setFixedSize(std::max(0, m_pContentWidget->width() - 10), m_pContentWidget->height());
    }
    HDRDockWidget::resizeEvent(event);
}

void HDRInfoDockWidget::showEvent(QShowEvent *event)
{
    if (m_bIsStartPageDock)
        centreStartPage();
    // Reapplied on each show, so the limits match the dock's current area or floating state.
    if (m_bFixedSizeMode && isVisible())
        applyFixedSizeRules();
    HDRDockWidget::showEvent(event);
}

void HDRInfoDockWidget::closeEvent(QCloseEvent *event)
{
    // Emitted before the base class handles the close.
    emit closeClicked();
    HDRDockWidget::closeEvent(event);
}

QString HDRInfoDockWidget::getInfoText()
{
    return QString();
}

QString HDRInfoDockWidget::getHtml() const
{
    return m_pBrowser->toHtml();
}

void HDRInfoDockWidget::setHtml(const QString &html)
{
    // The text as given is kept for saveHtml, since the browser's toHtml form may differ from it.
    m_strHtml = html;
    m_pBrowser->setHtml(html);
}

// ---- Loading images into the series: usage events and statistics ----

std::function<void(const QString &)> IShellServices::s_UsageEventHook;

void IShellServices::addUsageEvent(const QString &id)
{
    // Without a hook, the id is dropped.
    if (s_UsageEventHook)
        s_UsageEventHook(id);
}

void IShellServices::endStartup(int exitCode)
{
    // Flushes both the C++ stream and C stdout before std::exit. std::exit ends the process
    // without unwinding, so destructors of local objects never run.
    std::cout << std::flush;
    std::fflush(stdout);
    std::exit(exitCode);
}

// ---- Post-processing dock and chain -------------------------------------------------------------
void IShellServices::redButtonStyleSheet(QWidget *button) const
{
    // Same gradient layout as greenButtonStyleSheet; only the normal pair differs.
    gradientButtonStyleSheet(button, {QStringLiteral("#8f6f6f"), QStringLiteral("#7f5f5f"), QStringLiteral("#STYLE_MAINCOLOR"),
                                      QStringLiteral("#STYLE_MAINCOLOR+1"), QStringLiteral("#STYLE_MAINCOLOR+1"),
                                      QStringLiteral("#STYLE_MAINCOLOR+3")});
}

// Normal, hover and hover-and-checked gradients (top and bottom colour each); checked as hover.
void IShellServices::gradientButtonStyleSheet(QWidget *button, const std::array<QString, 6> &colours) const
{
    if (!button)
        return;
    const QString grad = QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)");
    // The normal border is a fixed dark gradient, and the disabled border runs from BORDERCOLOR+1
    // to +3, which expand to the same colour.
    const QString sheet = buttonSheet(
        grad.arg(colours[0], colours[1]), grad.arg(QStringLiteral("#1f1f1f"), QStringLiteral("#3f3f3f")),
        grad.arg(colours[2], colours[3]), grad.arg(colours[4], colours[5]), grad.arg(colours[2], colours[3]),
        grad.arg(QStringLiteral("#STYLE_BORDERCOLOR+1"), QStringLiteral("#STYLE_BORDERCOLOR+3")));
    button->setStyleSheet(expandStyleSheet(sheet, 2147483647));
}

void IShellServices::markDocumentChanged()
{
    if (saveProjectAct)
        saveProjectAct->setEnabled(true);
    // The counter is never reset here. Calls one and two keep the highlights; the third call and
    // every later one clear them.
    ++m_iChangeCounter;
    if (m_iChangeCounter > 2 && m_pTimelineDock)
        m_pTimelineDock->clearHighlights();
    updateWindowTitle();
}

void IShellServices::addUsageValue(const QString &key, int value)
{
    // Silently dropped when no statistic is set.
    if (m_pHDRStatistic)
        m_pHDRStatistic->addValue(key, value);
}

void IShellServices::processVideoFrame(Helper::CRGB24Buffer &, Helper::CRGB24Buffer &) {}

void IShellServices::updateCurrentPostProcessing()
{
    m_RecordedCalls << QStringLiteral("updateCurrentPostProcessing");
}
// ---- end of post-processing dock and chain ------------------------------------------------------

// ---- Add-ons and the per-user folder ------------------------------------------------------------
QString IShellServices::getAddonPPXml(int) const { return QString(); }

bool IShellServices::isAddonActive(int) const { return false; }

QString IShellServices::getUserFolder() const { return Helper::PerUserFolder(); }

bool IShellServices::removeDir(const QString &folder)
{
    QDir dir(folder);
    // A folder that does not exist counts as removed; otherwise the result is that of
    // removeRecursively.
    return !dir.exists() || dir.removeRecursively();
}
// ---- end of add-ons -----------------------------------------------------------------------------

namespace {
QString lastFileFilterFile()
{
    return Helper::PerUserFolder() + QStringLiteral("lastfilefilter.ini");
}
} // namespace

QString IShellServices::loadLastFileFilter() const
{
    // QSettings would create the file on a first start; only an existing one is read.
    if (!QFileInfo::exists(lastFileFilterFile()))
        return QString();
    // A missing FileFilter key gives an empty string.
    QSettings settings(lastFileFilterFile(), QSettings::IniFormat);
    return settings.value(QStringLiteral("FileFilter")).toString();
}

bool IShellServices::saveLastFileFilter(const QString &filter)
{
    // Same write and error report as setCollapsibleState; an empty filter is stored as given.
    const bool written = Platform::WriteSettingsFile(lastFileFilterFile(), [&](QSettings &settings) {
        settings.setValue(QStringLiteral("FileFilter"), filter);
    });
    if (!written) {
        std::fprintf(stderr, "lastfilefilter.ini: %s could not be written\n", qPrintable(lastFileFilterFile()));
        return false;
    }
    return true;
}


/*
 * Shows the keyboard shortcuts in a read-only HTML view sized to the primary screen.
 * setShortcutList walks the fixed category table, asks the shortcut manager for each action's keys
 * through appendShortcutEntry, turns each key into display text with keyText, and builds the page
 * in m_strShortcutHtml before putting it in the view. The window shows nothing until
 * setShortcutList has been called with a manager. browserClicked writes that same HTML to a file
 * in the user folder and hands it to the desktop, so it depends on the page having been built
 * first.
 */
#include "dialogs/HDRShortcutWindow.h"

#include "engine/core/MP_Settings.h"
#include "gui/ShellServices.h"
#include "gui/ShortcutManager.h"
#include "gui/Tooltip.h"
#include "platform/WholeFile.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

HDRShortcutWindow::HDRShortcutWindow(QWidget *parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Shortcut Window Title"));

    // Half as high as wide, shrunk in steps until it fits the screen's height.
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect();
    // Each pass computes the sizes from the current factor before lowering it. On a 1920x1080
    // screen the first pass gives 1344x672, and since 672 < 1080 the loop stops. On a hypothetical
    // 1920x600 screen, 672 and then 624 are too tall, so the loop ends at 1152x576. Without a
    // primary screen the rect is empty, height 0 is never below 0, and the loop runs until the
    // factor reaches 0.05, leaving both sizes 0.
    float factor = 0.7f;
    do {
        m_iListWidth = int(float(screen.width()) * factor);
        m_iListHeight = int(float(screen.width()) * factor * 0.5f);
        factor -= 0.05f;
    } while (!(m_iListHeight < screen.height() || factor <= 0.05f));

    auto *layout = new QVBoxLayout();
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->addLayout(layout);
    m_pListView = new _QTextBrowser(this);
    m_pListView->setReadOnly(true);
    // The fixed size set here, rather than the layout, decides how large the dialog becomes.
    m_pListView->setFixedSize(m_iListWidth, m_iListHeight);
    m_pListView->setContextMenuPolicy(Qt::NoContextMenu);
    // Context menus are turned off on the scroll bars as well, not just on the text area.
    m_pListView->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pListView->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    layout->addWidget(m_pListView);

    // Both buttons share this size, which is larger on screens 3840 or more wide.
    const QSize buttonSize = MP_UI_GetScreenWidth() >= 3840 ? QSize(206, 40) : QSize(126, 34);
    auto *row = new QHBoxLayout();
    layout->addLayout(row);
    m_pBrowserButton = new QPushButton(tr("im Browser öffnen"), this);
    m_pBrowserButton->setFixedSize(buttonSize);
    m_pBrowserButton->setToolTip(GUI::TooltipHtml(tr("Tooltip im Browser öffnen")));
    row->addWidget(m_pBrowserButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    connect(m_pBrowserButton, &QPushButton::clicked, this, &HDRShortcutWindow::browserClicked);
    m_pConfirmButton = new QPushButton(tr("Schließen"), this);
    m_pConfirmButton->setFixedSize(buttonSize);
    m_pConfirmButton->setToolTip(GUI::TooltipHtml(tr("Shortcut Window verlassen")));
    row->addWidget(m_pConfirmButton, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRShortcutWindow::confirmClicked);
}

HDRShortcutWindow::~HDRShortcutWindow() = default;

namespace {

// One heading of the page. key is the untranslated heading text, group is the manager group the
// keys are looked up in, and actions are listed in display order.
struct SCategory {
    const char *key;
    const char *group;
    std::initializer_list<const char *> actions;
};

// zoomIn and zoomOut appear under both Other and HDRAlgorithmBrowser. They are looked up per
// group, so each group can show different keys for them.
const SCategory kCategories[] = {
    {QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [Menu]"), "Menu",
     {"helpAct", "htmlhelpAct", "newProjectAct", "openProjectAct", "saveProjectAct", "saveProjectAsAct",
      "loadVideoAct", "saveResultVideoAct", "sendResultImageToAct", "exportExposureSeriesAct", "setUndoAct",
      "getUndoAct", "timelineWindowAct", "exitAct", "postProcessingAct", "rawDevelopmentAct",
      "restoreDefaultWindowStateAct", "propertiesAct", "homepageAct", "aboutAct", "showHistogramMenuAct",
      "showFullscreenAct"}},
    {QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [Other]"), "Other",
     {"zoomIn", "zoomOut", "zoomFitToScreen", "zoomActualSize", "magnifierLock"}},
    {QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [HDRAlgorithmBrowser]"), "HDRAlgorithmBrowser",
     {"zoomIn", "zoomOut", "moveLeft", "moveRight", "moveUp", "moveDown", "toStart", "toCenter", "select", "delete",
      "compress", "reset"}},
};

// Captions are built from the group and the action at run time; listed here for the translators.
[[maybe_unused]] const char *const kCaptions[] = {
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]helpAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]htmlhelpAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]newprojectact"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]openProjectAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]saveProjectAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]saveProjectAsAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]loadVideoAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]saveResultVideoAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]sendResultImageToAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]exportExposureSeriesAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]setUndoAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]getUndoAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]timelineWindowAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]exitAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]postProcessingAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]rawDevelopmentAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]restoreDefaultWindowStateAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]propertiesAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]homepageAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]aboutAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]showHistogramMenuAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]showFullscreenAct"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]zoomIn"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]zoomOut"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]zoomFitToScreen"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]zoomActualSize"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]magnifierLock"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]zoomIn"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]zoomOut"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]moveLeft"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]moveRight"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]moveUp"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]moveDown"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]toStart"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]toCenter"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]select"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]delete"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]compress"),
    QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]reset"),
};

// Translates in the HDRShortcutWindow context; as with QCoreApplication::translate generally, a
// key with no translation comes back unchanged.
QString shortcutText(const char *key) { return QCoreApplication::translate("HDRShortcutWindow", key); }

} // namespace

QString HDRShortcutWindow::keyText(const QKeySequence &sequence)
{
    // PortableText gives English names joined with '+', e.g. "Ctrl+PgDown", and separates several
    // sequences with ", ".
    QString text = sequence.toString(QKeySequence::PortableText);
    // The page keys are protected first, so "Up" and "Down" do not split them.
    const struct {
        const char *from;
        const char *to;
    } plain[] = {{"Ctrl+", "Ctrl "},         {"Shift+", "Shift "},   {"Alt+", "Alt "},
                 {"Cmd+", "Cmd "},           {"PgUp", "KEY_PgU"},    {"PgDown", "KEY_PgD"},
                 {"Up", "KEY_Up"},           {"Down", "KEY_Down"},   {"Left", "KEY_Left"},
                 {"Right", "KEY_Right"}};
    // Replacements run in table order and ignore case. Turning "PgDown" into the marker "KEY_PgD"
    // before "Down" is handled keeps the later pass from producing "PgKEY_Down". Example:
    // "Ctrl+PgDown" becomes "Ctrl PgDown" and then "Ctrl KEY_PgD".
    for (const auto &r : plain)
        text.replace(QLatin1String(r.from), QLatin1String(r.to), Qt::CaseInsensitive);
    const struct {
        const char *from;
        const char *key;
    } translated[] = {{"KEY_PgU", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_PgU")},
                      {"KEY_PgD", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_PgD")},
                      {"KEY_Up", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Up")},
                      {"KEY_Down", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Down")},
                      {"KEY_Left", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Left")},
                      {"KEY_Right", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Right")},
                      {"Shift", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Shift")},
                      {"Alt", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Alt")},
                      {"Ctrl", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Ctrl")},
                      {"Del", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Del")},
                      {"Space", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Space")},
                      {"Enter", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Enter")},
                      {"Home", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Home")},
                      {"End", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_End")}};
    // The second pass swaps each marker and bare modifier name for its translation. Continuing the
    // example, "Ctrl KEY_PgD" becomes the translation of "KEY_PgD" preceded by the translation of
    // "KEY_Ctrl". Without a translation file it shows as "KEY_Ctrl KEY_PgD".
    for (const auto &r : translated)
        text.replace(QLatin1String(r.from), shortcutText(r.key), Qt::CaseInsensitive);
    return text;
}

void HDRShortcutWindow::setShortcutList(CShortcutManager *table)
{
    // Clearing first means a repeated call rebuilds the page instead of appending a second copy.
    m_strShortcutHtml.clear();
    if (!table)
        return;
    m_strShortcutHtml += QStringLiteral("<center><p><font size=6><b>") +
                         shortcutText(QT_TRANSLATE_NOOP("HDRShortcutWindow", "Shortcut Title")) +
                         QStringLiteral("</b></font></p></center>");
    // Built from the same arguments as the about window's heading, so the two show the same
    // version line.
    const QString version = QStringLiteral("%1 %2 -%3 %4%5")
                                .arg(QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL TAVREL"),
                                     QCoreApplication::translate("Program", "TAVREL VERSION_PRO"), QString(),
                                     QStringLiteral("V1.14.03607"), QString());
    m_strShortcutHtml += QStringLiteral("<center><p><font size=5>") + version + QStringLiteral("</font></p></center>");
    // A category's heading is added even when none of its actions has a key, because
    // appendShortcutEntry only skips actions.
    for (const SCategory &category : kCategories) {
        m_strShortcutHtml += QStringLiteral("<br><center><p><font size=6><u>") + shortcutText(category.key) +
                             QStringLiteral("</u></font></p></center>");
        const QString group = QLatin1String(category.group);
        for (const char *name : category.actions) {
            const QString action = QLatin1String(name);
            // Captions are usually "[group]action", e.g. "[Other]zoomIn". newProjectAct is the one
            // exception: its key is the all-lowercase form listed in kCaptions.
            const QString captionKey = action == QLatin1String("newProjectAct")
                                           ? QStringLiteral("[Menu]newprojectact")
                                           : QLatin1Char('[') + group + QLatin1Char(']') + action;
            // The UTF-8 temporary lives until the end of this statement, which is long enough for
            // the translate call that reads it.
            appendShortcutEntry(group, action, shortcutText(captionKey.toUtf8().constData()), table);
        }
    }
    m_strShortcutHtml += QStringLiteral("<br>");
    // Only a non-null table reaches this line, so the view is updated only when a page was built.
    m_pListView->setText(m_strShortcutHtml);
}

void HDRShortcutWindow::appendShortcutEntry(const QString &group, const QString &action, const QString &caption,
                                            CShortcutManager *table)
{
    // A null table or a count of zero or less appends nothing, not even the caption.
    const int n = table ? table->CountKeys(group, action) : 0;
    if (n <= 0)
        return;
    QStringList keys;
    // Keys are fetched by index 0 to n-1 and shown in that order, joined with ", ".
    for (int i = 0; i < n; ++i)
        keys << keyText(table->GetKey(group, action, i));
    m_strShortcutHtml += QStringLiteral("<center><p><font size=5>") + caption +
                         QStringLiteral("</font><br><font size=4><b>") + keys.join(QStringLiteral(", ")) +
                         QStringLiteral("</b></font></p></center>");
}

void HDRShortcutWindow::browserClicked()
{
    // No separator is inserted, so the user-folder string is used as the file-name prefix exactly
    // as it is returned; without shell services the bare name is used.
    const QString path = (g_pShellServices ? g_pShellServices->getUserFolder() : QString()) +
                         QStringLiteral("shortcuts.html");
    // Any earlier copy is deleted before writing, so if the write fails no page is left at this
    // path and nothing is opened.
    QFile::remove(path);
    // The page is wrapped in a font tag and written as UTF-8.
    const QString page = QStringLiteral("<font face=Arial,Verdana>") + m_strShortcutHtml + QLatin1Char('\n');
    if (!Platform::WriteWholeFile(path, page.toUtf8()))
        return;
    // Opens the file with whatever the desktop associates with local HTML files.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void HDRShortcutWindow::confirmClicked() { close(); }

void HDRShortcutWindow::done(int r) { QDialog::done(r); }

void HDRShortcutWindow::showEvent(QShowEvent *event) { QDialog::showEvent(event); }

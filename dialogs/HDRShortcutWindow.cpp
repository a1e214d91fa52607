#include "dialogs/HDRShortcutWindow.h"
#include "gui/ShortcutManager.h"

HDRShortcutWindow::HDRShortcutWindow(QWidget *parent)
    : GUI::CDialog(parent)
{
}

HDRShortcutWindow::~HDRShortcutWindow() = default;

void HDRShortcutWindow::setShortcutList(CShortcutManager *table)
{
    m_RecordedCalls << QStringLiteral("setShortcutList");
    m_ShortcutList.clear();
    if (!table)
        return;
    static const struct {
        const char *group;
        std::initializer_list<const char *> names;
    } groups[] = {
        {"Menu",
         {"newProjectAct", "openProjectAct", "saveProjectAct", "saveProjectAsAct", "saveResultImageAct",
          "sendResultImageToAct", "loadVideoAct", "saveResultVideoAct", "setUndoAct", "getUndoAct",
          "timelineWindowAct", "exportExposureSeriesAct", "rawDevelopmentAct", "exitAct", "postProcessingAct",
          "restoreDefaultWindowStateAct", "propertiesAct", "homepageAct", "helpAct", "htmlhelpAct", "aboutAct",
          "showExifAct", "showHistogramMenuAct", "showFullscreenAct"}},
        {"Other", {"zoomIn", "zoomOut", "zoomFitToScreen", "zoomActualSize", "magnifierLock"}},
        {"HDRAlgorithmBrowser",
         {"zoomIn", "zoomOut", "reset", "compress", "delete", "select", "toCenter", "toStart", "moveDown", "moveUp",
          "moveRight", "moveLeft"}},
    };
    for (const auto &group : groups) {
        const QString groupName = QLatin1String(group.group);
        for (const char *name : group.names) {
            const QString action = QLatin1String(name);
            for (int i = 0; i < table->CountKeys(groupName, action); ++i)
                m_ShortcutList << groupName + QLatin1Char('/') + action + QLatin1Char('=') +
                                      table->GetKey(groupName, action, i).toString(QKeySequence::PortableText);
        }
    }
}

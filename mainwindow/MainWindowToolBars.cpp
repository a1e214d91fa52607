// The two toolbars and the keyboard shortcuts read once from "shortcuts.ini".
#include "mainwindow/HDRMainWindow.h"

#include "dialogs/HDRShortcutWindow.h"
#include "engine/core/MP_Settings.h"
#include "gui/HDRAlgorithmBrowser.h"
#include "gui/ShortcutManager.h"
#include "mainwindow/HDRImagePreview.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "raw/CRawModule.h"
#include "tools/CCropWindow.h"
#include "tools/CGeometryPainter.h"
#include "tools/CSRCompareWindow.h"

#include <QtCore/QDir>
#include <QtGui/QAction>
#include <QtGui/QShortcut>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolBar>

namespace {
QToolBar *makeToolBar(QWidget *parent, const char *name, const QString &title)
{
    // Icons are 46 pixels square on screens at least 3840 wide, and 38 otherwise.
    const int side = MP_UI_GetScreenWidth() >= 3840 ? 46 : 38;
    auto *bar = new QToolBar(parent);
    // QMainWindow saves and restores toolbar state by object name, so each bar needs a distinct
    // one.
    bar->setObjectName(QLatin1String(name));
    bar->setOrientation(Qt::Horizontal);
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bar->setIconSize(QSize(side, side));
    // With its toggle action disabled, the bar cannot be hidden from the main window's context
    // menu.
    bar->toggleViewAction()->setEnabled(false);
    bar->setWindowTitle(title);
    // Only the top and bottom areas are allowed, matching the fixed horizontal orientation.
    bar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    return bar;
}
}

// Both bars are created here, but only the start bar gets its buttons; toolBarImage is left empty
// by this method.
void HDRMainWindow::createToolBars()
{
    m_RecordedCalls << QStringLiteral("createToolBars");
    toolBar = makeToolBar(this, "toolBar", tr("Werkzeugleiste"));
    toolBarImage = makeToolBar(this, "toolBarImage", tr("Bildfunktionen"));
    fillStartToolBar();
    setFocus(Qt::OtherFocusReason);
}

void HDRMainWindow::fillStartToolBar()
{
    // Clearing first lets this method run again without adding the logo, separator and three
    // actions twice.
    toolBar->clear();
    // Clearing hides a widget the toolbar held, so the button is shown again every time.
    logoButton->setVisible(true);
    toolBar->addWidget(logoButton);
    toolBar->addSeparator();
    toolBar->addAction(openImagesAct);
    toolBar->addAction(loadVideoAct);
    toolBar->addAction(openProjectAct);
}

void HDRMainWindow::createShortCuts()
{
    m_RecordedCalls << QStringLiteral("createShortCuts");
    // The file is looked up below the current working directory. The table is a local, so the
    // pointers to it handed out below are valid only during this call.
    CShortcutManager table(QDir::currentPath() + QStringLiteral("/settings/") + QStringLiteral("shortcuts.ini"));

    // Every lookup goes to the group set last, so the group must be chosen before its keys are
    // read.
    table.SetGroup(QStringLiteral("Menu"));
    // Each key is the name used in the file. An action is set only when the file gives a non-empty
    // sequence, so a missing key keeps the action's existing shortcut.
    const struct {
        const char *key;
        QAction *action;
    } menuKeys[] = {{"openImagesAct", openImagesAct},
                    {"newProjectAct", newProjectAct},
                    {"openProjectAct", openProjectAct},
                    {"saveProjectAct", saveProjectAct},
                    {"saveProjectAsAct", saveProjectAsAct},
                    {"saveResultImageAct", saveResultImageAct},
                    {"sendResultImageToAct", sendResultImageToAct},
                    {"loadVideoAct", loadVideoAct},
                    {"saveResultVideoAct", saveResultVideoAct},
                    {"setUndoAct", setUndoAct},
                    {"timelineWindowAct", timelineWindowAct},
                    {"exitAct", exitAct},
                    {"postProcessingAct", postProcessingAct},
                    {"restoreDefaultWindowStateAct", restoreDefaultWindowStateAct},
                    {"propertiesAct", propertiesAct},
                    {"homepageAct", homepageAct},
                    {"aboutAct", aboutAct},
                    {"showExifAct", showExifAct},
                    {"showHistogramMenuAct", showHistogramMenuAct},
                    {"showFullscreenAct", showFullscreenAct}};
    for (const auto &entry : menuKeys) {
        const QKeySequence sequence = table.GetKeySequence(QLatin1String(entry.key), 0);
        if (!sequence.isEmpty())
            entry.action->setShortcut(sequence);
    }

    table.SetGroup(QStringLiteral("Other"));
    // The shortcuts get this window as parent. A null result means no shortcut and is skipped when
    // connecting below.
    zoomInShortcut = table.CreateShortcut(this, QStringLiteral("zoomIn"), 0);
    zoomOutShortcut = table.CreateShortcut(this, QStringLiteral("zoomOut"), 0);
    zoomFitToScreenShortcut = table.CreateShortcut(this, QStringLiteral("zoomFitToScreen"), 0);
    zoomActualSizeShortcut = table.CreateShortcut(this, QStringLiteral("zoomActualSize"), 0);
    magnifierLockShortcut = table.CreateShortcut(this, QStringLiteral("magnifierLock"), 0);
    // Connections are made only for a view and dock that exist at this moment. Because the
    // shortcuts are read once, the image view and post-processing dock must be created before this
    // method runs, or their keys do nothing.
    if (m_pImageView) {
        if (zoomInShortcut)
            connect(zoomInShortcut, &QShortcut::activated, m_pImageView, &HDRImagePreview::zoomInClicked);
        if (zoomOutShortcut)
            connect(zoomOutShortcut, &QShortcut::activated, m_pImageView, &HDRImagePreview::zoomOutClicked);
        if (zoomFitToScreenShortcut)
            connect(zoomFitToScreenShortcut, &QShortcut::activated, m_pImageView,
                    &HDRImagePreview::fitToScreenClicked);
        if (zoomActualSizeShortcut)
            connect(zoomActualSizeShortcut, &QShortcut::activated, m_pImageView, &HDRImagePreview::actualSizeClicked);
    }
    if (magnifierLockShortcut && postProcessingDock())
        connect(magnifierLockShortcut, &QShortcut::activated, postProcessingDock(),
                &HDRPostProcessingDockWidget::OnRadarLock);

    // The tool windows pick their own groups; the shortcut window lists what they all looked up.
    if (m_pGeometryPainter)
        m_pGeometryPainter->CreateShortcuts(&table);
    // Each tool window reads its keys from the same table. None of them is required, and an absent
    // one is simply skipped.
    if (m_pRawModule)
        m_pRawModule->CreateShortcuts(&table);
    if (m_pAlgorithmBrowser)
        m_pAlgorithmBrowser->createShortcuts(&table);
    if (m_pCropWindow)
        m_pCropWindow->CreateShortcuts(&table);
    if (m_pSRCompareWindow)
        m_pSRCompareWindow->CreateShortcuts(&table);
    if (m_pShortcutWindow)
        m_pShortcutWindow->setShortcutList(&table);
}

// The window title, the refusals of filter-plug-in mode, a second start's command line and the
// usage-event hook.
#include "mainwindow/HDRMainWindow.h"

#include "document/Exposure.h"
#include "document/ExposureSeries.h"
#include "engine/core/MP_Settings.h"
#include "gui/HDRInfoDialog.h"
#include "gui/Modal.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>

#include <iostream>

namespace {
const char *const kVersionText = "V1.14.03607";

// The path of the series' master exposure, with the count of the others.
QString seriesTitlePart(const CExposureSeries *series)
{
    // A null series yields an empty part, so the title then names no document.
    if (!series)
        return QString();
    // The first exposure flagged as master decides. With three exposures the part reads " -
    // <master path> (+2)", and with a single exposure it is just " - <path>".
    const int count = series->GetExposureCount();
    for (int i = 0; i < count; ++i) {
        const CExposure *exposure = series->GetExposure(i);
        if (exposure && exposure->m_bMaster) {
            QString part = QStringLiteral(" - ") + exposure->GetFilePath();
            if (count > 1)
                part += QStringLiteral(" (+%1)").arg(count - 1);
            return part;
        }
    }
    // A series without any exposure flagged master also adds nothing to the title.
    return QString();
}
}

void HDRMainWindow::updateWindowTitle()
{
    // The call is recorded before the batch-mode return, so it is listed even when the title is
    // left alone.
    m_RecordedCalls << QStringLiteral("updateWindowTitle");
    if (MP_UI_GetBatchMode())
        return;
    QString document;
    // Only one source names the document, checked in this order: filter-plug-in mode names none,
    // then a loaded video with a path, then a project path, then the series' master exposure.
    if (isFilterPluginMode()) {
        // the picture belongs to the host application
    } else if (m_bVideoIsLoaded && !m_strVideoFilePath.isEmpty()) {
        document = QStringLiteral(" - ") + m_strVideoFilePath;
    } else if (!m_strProjectPath.isEmpty()) {
        document = QStringLiteral(" - ");
        // The asterisk appears only while the save action exists and is enabled, so the title
        // follows that action's enabled state.
        if (saveProjectAct && saveProjectAct->isEnabled())
            document += QLatin1Char('*');
        document += m_strProjectPath;
    } else {
        document = seriesTitlePart(m_pExposureSeries);
    }
    // %4 and %6 are always empty strings. %5 through %8 follow one another with no blank, so the
    // document part brings its own " - " separator.
    QString title = QStringLiteral("%1 %2 %3 %4- %5%6%7%8")
                        .arg(QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL TAVREL"),
                             QCoreApplication::translate("Program", "TAVREL VERSION_PRO"),
                             QStringLiteral("(") + tr("64-Bit") + QStringLiteral(")"), QString(),
                             QLatin1String(kVersionText), QString(), m_strLinkCaptionSuffix, document);
    // Empty pieces leave double blanks behind.
    for (int i = 0; i < 5; ++i)
        title.replace(QStringLiteral("  "), QStringLiteral(" "));
    // By here five replace passes have shrunk any run of up to 32 blanks to one, because each pass
    // halves every run and rounds up. A run of 33 blanks would still end as two.
    setWindowTitle(title);
}

void HDRMainWindow::showFilterModeMessage(int type)
{
    // The type argument indexes this table, so callers pass 0 to 5. The strings are only marked
    // here and are translated by tr when shown.
    static const char *const texts[] = {
        QT_TR_NOOP("Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden."),
        QT_TR_NOOP("Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden."),
        QT_TR_NOOP("Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden."),
        QT_TR_NOOP("Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden."),
        QT_TR_NOOP("Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte "
                   "schließen Sie den Stand-Alone-Modus."),
        QT_TR_NOOP("Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt "
                   "werden.")};
    // A type outside 0..5 shows nothing and returns silently.
    if (type < 0 || type >= int(std::size(texts)))
        return;
    HDRMessageBox box(this, QMessageBox::Information, tr("Info"), tr(texts[type]), QString(), tr("Ok"));
    // Screens at least 3840 pixels wide get larger minimum button sizes: 80 by 30 instead of 50 by
    // 20.
    box.setStyleSheet(MP_UI_GetScreenWidth() >= 3840 ? QStringLiteral("QPushButton{min-width:80px; min-height: 30px}")
                                                     : QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    // The box is a local object and is destroyed when this method returns.
    GUI::ExecModal(box);
}

void HDRMainWindow::receiveMessage(const QString &message)
{
    // The log is UTF-8 here, like every other line of it.
    std::cout << "Message received: " << message.toStdString() << std::endl;
    // The whole message is taken as a single file path and handed to openFileByType with false.
    openFileByType(message, false);
}

void HDRMainWindow::addUsageEvent(const QString &id)
{
    // The program sends its usage nowhere; the base only lets tests watch the ids.
    IShellServices::addUsageEvent(id);
}

/*
 * Keeps usage counters in memory, mirrors them to an INI file in the user folder and renders them
 * as an HTML report. A table built from the HDR_STATISTIC_COUNTERS list pairs each key with a
 * pointer to its int member, so reading, writing, lookup and update all loop over the same
 * entries. One mutex guards the counters, and addValue rewrites the file under it after each
 * change. Keys named in isMaximum keep the highest value seen; the others add up, saturating at
 * the int limits.
 */
#include "gui/HDRStatistic.h"

#include "platform/WholeFile.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QMutexLocker>
#include <QtCore/QSettings>

#include <algorithm>
#include <limits>

namespace {

struct SCounter {
    const char *key;
    // Pointer to member, applied to an instance as this->*member.
    int HDRStatistic::*member;
};

#define HDR_STATISTIC_ENTRY(name) {#name, &HDRStatistic::name},
// One entry per counter, keyed by its member's identifier, which is also its INI key.
const SCounter kCounters[] = {HDR_STATISTIC_COUNTERS(HDR_STATISTIC_ENTRY)};
#undef HDR_STATISTIC_ENTRY

const char *const kFileName = "statistic.ini";

// Clamps into int, so a counter at INT_MAX − 1 plus 5 stays at INT_MAX instead of wrapping.
int saturate(qint64 value)
{
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// High-water keys: addValue stores a new value only when it is larger.
bool isMaximum(const QString &key)
{
    return key == QLatin1String("m_iLargestImageLoaded") || key == QLatin1String("m_iSeriesHighestImageAmount") ||
           key == QLatin1String("m_iHighestPPCalcTime");
}

// Translates at run time in the Statistic context. QT_TRANSLATE_NOOP at the call sites only marks
// labels for extraction.
QString statisticText(const char *label) { return QCoreApplication::translate("Statistic", label); }

} // namespace

HDRStatistic::HDRStatistic(const QString &userFolder) : m_strUserFolder(userFolder)
{
    // Writing right after reading leaves a file that holds every key, with unread ones at their
    // initial values.
    readStatistic();
    writeStatistic();
}

HDRStatistic::~HDRStatistic() = default;

const QStringList &HDRStatistic::counterKeys()
{
    // Built once on first use, in table order.
    static const QStringList keys = [] {
        QStringList list;
        for (const SCounter &c : kCounters)
            list << QLatin1String(c.key);
        return list;
    }();
    return keys;
}

// Linear search that returns null for an unknown key. It takes no lock, so callers that change the
// counter hold m_Mutex, as addValue does.
int *HDRStatistic::counter(const QString &key)
{
    for (const SCounter &c : kCounters)
        if (key == QLatin1String(c.key))
            return &(this->*c.member);
    return nullptr;
}

void HDRStatistic::readStatistic()
{
    const QString path = m_strUserFolder + QLatin1String(kFileName);
    // With no file, every counter keeps its initial value.
    if (!QFileInfo::exists(path))
        return;
    const QSettings settings(path, QSettings::IniFormat);
    QMutexLocker lock(&m_Mutex);
    // A key absent from the file leaves its counter unchanged. Text that is not an int in range
    // sets it to 0.
    for (const SCounter &c : kCounters) {
        const QString key = QLatin1String(c.key);
        if (!settings.contains(key))
            continue;
        bool ok = false;
        // Through the text: a number beyond 32 bits must read as 0, not wrap.
        const int v = settings.value(key).toString().toInt(&ok);
        this->*c.member = ok ? v : 0;
    }
}

bool HDRStatistic::writeStatistic()
{
    QMutexLocker lock(&m_Mutex);
    return writeUnlocked();
}

// The caller must hold m_Mutex, as writeStatistic and addValue do. Fixed fields come first, then
// every counter in table order; the result is whatever Platform::WriteSettingsFile returns.
bool HDRStatistic::writeUnlocked()
{
    return Platform::WriteSettingsFile(m_strUserFolder + QLatin1String(kFileName), [this](QSettings &settings) {
        settings.setValue(QStringLiteral("Title"), QStringLiteral("This values are generated for support and debug purposes."));
        settings.setValue(QStringLiteral("VERSION_FAMILY"), QStringLiteral("Tavrel Kestrova"));
        settings.setValue(QStringLiteral("VERSION"), 300);
        settings.setValue(QStringLiteral("VERSION_MAJOR"), 1);
        settings.setValue(QStringLiteral("VERSION_MINOR"), 14);
        settings.setValue(QStringLiteral("VERSION_BUILD"), 3607);
        for (const SCounter &c : kCounters)
            settings.setValue(QLatin1String(c.key), this->*c.member);
    });
}

// A counter at 10 given 3 becomes 13. A maximum key at 4000 given 3000 stays, and the call returns
// without writing. An unknown key changes nothing but still rewrites the file.
void HDRStatistic::addValue(const QString &key, qint64 value)
{
    QMutexLocker lock(&m_Mutex);
    if (int *c = counter(key)) {
        if (isMaximum(key)) {
            const int v = saturate(value);
            if (*c >= v)
                return;
            *c = v;
        } else {
            *c = saturate(qint64(*c) + value);
        }
    }
    // A failed write is left to the next call.
    writeUnlocked();
}

// An unknown key reads as 0, just like a zero counter.
qint64 HDRStatistic::value(const QString &key) const
{
    QMutexLocker lock(&m_Mutex);
    for (const SCounter &c : kCounters)
        if (key == QLatin1String(c.key))
            return this->*c.member;
    return 0;
}

QString HDRStatistic::createReportHtml()
{
    QMutexLocker lock(&m_Mutex);
    // Built in the member string under the lock and returned as a copy.
    QString &html = m_strReportHtml;
    html.clear();
    // line writes a translated label, a colon and the number; heading writes a bold label; breaks
    // adds n line breaks.
    const auto line = [&html](const char *label, int value) {
        html += statisticText(label) + QStringLiteral(": %1").arg(value) + QStringLiteral("<br/>");
    };
    const auto heading = [&html](const char *label) {
        html += QStringLiteral("<b>") + statisticText(label) + QStringLiteral("</b><br/>");
    };
    const auto breaks = [&html](int n) {
        for (int i = 0; i < n; ++i)
            html += QStringLiteral("<br/>");
    };

    html += QStringLiteral("<center><font size=\"5\">");
    html += QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL TAVREL") + QLatin1Char(' ') +
            QCoreApplication::translate("Program", "TAVREL VERSION_PRO") + QStringLiteral(" - V1.14.03607 - ") +
            QCoreApplication::translate("Statistic", "Statistik") + QStringLiteral("<br/><br/>");
    html += QStringLiteral("</font><font size=\"4\">");
    line(QT_TRANSLATE_NOOP("Statistic", "Programmstarts"), m_iProgramStarted);
    breaks(1);
    heading(QT_TRANSLATE_NOOP("Statistic", "Laden & Speichern"));
    breaks(1);
    line(QT_TRANSLATE_NOOP("Statistic", "Videos eingeladen"), m_iVideosLoaded);
    line(QT_TRANSLATE_NOOP("Statistic", "Ergebnisbilder gespeichert"), m_iImagesSaved);
    breaks(1);
    line(QT_TRANSLATE_NOOP("Statistic", "Bestehende Projekte eingeladen"), m_iProjectsLoaded);
    line(QT_TRANSLATE_NOOP("Statistic", "Neue Projekte angelegt"), m_iProjectsSaved);
    breaks(1);
    // Both measures are divided in single precision and printed in the C locale.
    html += statisticText(QT_TRANSLATE_NOOP("Statistic", "Größte geladene Bilddatei (in Megapixel)")) +
            QString::asprintf(": %6.2f", double(float(m_iLargestImageLoaded) / 1000000.0f)) + QStringLiteral("<br/>");
    breaks(1);
    line(QT_TRANSLATE_NOOP("Statistic", "An Externe Programme übertragene Bilddateien"), m_iImagesExported);
    breaks(1);
    line(QT_TRANSLATE_NOOP("Statistic", "Gesicherte Wiederherstellungspunkte"), m_iUndoSaved);
    line(QT_TRANSLATE_NOOP("Statistic", "Geladene Wiederherstellungspunkte"), m_iUndoLoaded);
    breaks(1);
    line(QT_TRANSLATE_NOOP("Statistic", "Einzelbilder per Drag & Drop geladen"), m_iDragDropLoadImage);
    line(QT_TRANSLATE_NOOP("Statistic", "Videos per Drag & Drop geladen"), m_iDragDropLoadVideo);
    line(QT_TRANSLATE_NOOP("Statistic", "Projekte per Drag & Drop geladen"), m_iDragDropLoadProject);
    line(QT_TRANSLATE_NOOP("Statistic", "Ordner per Drag & Drop geladen"), m_iDragDropLoadFolder);
    breaks(1);
    line(QT_TRANSLATE_NOOP("Statistic", "Addons importiert"), m_iAddonImported);
    line(QT_TRANSLATE_NOOP("Statistic", "Addons entfernt"), m_iAddonDeleted);
    breaks(2);
    heading(QT_TRANSLATE_NOOP("Statistic", "Post-Processing & Voreinstellungen"));
    breaks(1);
    // Thousandths to whole units, as the label's seconds suggest: 1234 prints as 1.23.
    html += statisticText(QT_TRANSLATE_NOOP("Statistic", "Aufwendigste Berechnung (in Sekunden)")) +
            QString::asprintf(": %.2f", double(float(m_iHighestPPCalcTime) / 1000.0f)) + QStringLiteral("<br/>");
    breaks(1);
    line(QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen erzeugt"), m_iPresetCreated);
    line(QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen gelöscht"), m_iPresetDeleted);
    line(QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen umbenannt"), m_iPresetRenamed);
    breaks(3);
    heading(QT_TRANSLATE_NOOP("Statistic", "Modulnutzung"));
    breaks(2);
    line(QT_TRANSLATE_NOOP("Statistic", "EXIF-Informationen geöffnet"), m_iExifViewed);
    line(QT_TRANSLATE_NOOP("Statistic", "Histogramm geöffnet"), m_iHistogramViewed);
    line(QT_TRANSLATE_NOOP("Statistic", "Vergleichsfenster geöffnet"), m_iCompareWindowViewed);
    breaks(1);
    line(QT_TRANSLATE_NOOP("Statistic", "Grenzpixelanzeige angesehen"), m_iBorderPixelViewed);
    breaks(1);
    line(QT_TRANSLATE_NOOP("Statistic", "Einstellungen geöffnet"), m_iOptionsOpened);
    line(QT_TRANSLATE_NOOP("Statistic", "Benchmark geöffnet"), m_iBenchmarkOpened);
    line(QT_TRANSLATE_NOOP("Statistic", "Hilfe geöffnet"), m_iHelpOpened);
    line(QT_TRANSLATE_NOOP("Statistic", "Homepage aufgerufen"), m_iHomepageOpened);
    line(QT_TRANSLATE_NOOP("Statistic", "About Fenster angezeigt"), m_iAboutOpened);
    breaks(1);
    line(QT_TRANSLATE_NOOP("Statistic", "Fenster zurückgesetzt"), m_iWindowsResetted);
    breaks(2);
    heading(QT_TRANSLATE_NOOP("Statistic", "Zusatzfunktionen"));
    breaks(1);
    line(QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe horizontal gespiegelt"), m_iHMirrorClicked);
    line(QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe vertikal gespiegelt"), m_iVMirrorClicked);
    line(QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe nach links rotiert"), m_iRotateLeftClicked);
    line(QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe nach rechts rotiert"), m_iRotateRightClicked);
    // Closes the font and center tags opened at the top. A file of all zeros still yields every
    // line.
    html += QStringLiteral("</font></center>");
    return html;
}

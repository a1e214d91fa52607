/*
 * Shows the undo points kept in numbered folders of the per-user folder as a row of entries, and
 * keeps the entries, the folders and the host's undo level in step. addEntry appends a group box
 * with a thumbnail and three buttons, and pushes one element onto each of seven parallel vectors,
 * so position i of every vector belongs to the same entry and to folder temp<i>. deleteUndoPoint
 * renumbers the folders before it drops the widgets, and reads the whole history again from disk
 * when a rename fails. After adds, deletes and clears, updateStorageInfo recomputes a title
 * showing the entry count, the storage used and the free space. countPointsToRemove and
 * removePointsForStorage trim the history by deleting the oldest point one at a time.
 */
#include "gui/HDRTimelineDockWidget.h"
#include "gui/Tooltip.h"

#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_DisplayConvert.h"
#include "gui/HDRExposureLabel.h"
#include "gui/HDRInfoDialog.h"
#include "gui/HelperServices.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"
#include "platform/WholeFile.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <cstdio>
#include <QtGui/QCloseEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QScreen>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QVBoxLayout>

#include <climits>
#include <cstring>
#include <iostream>
#include <new>
#include "gui/ScreenStep.h"

// When set, it replaces the disk query in freeSpace for every call, which covers both the title
// and the trimming checks.
std::function<double(const QString &)> HDRTimelineDockWidget::s_FreeSpaceHook;

namespace {

// Text and attribute values of the tooltip HTML: notes come from other people's projects.
QString escapeHtml(const QString &text)
{
    // toHtmlEscaped leaves the single quote unchanged, but makeToolTip puts the picture path
    // inside single quotes, so the quote is escaped here as well.
    QString escaped = text.toHtmlEscaped();
    escaped.replace(QLatin1Char('\''), QStringLiteral("&#39;"));
    return escaped;
}

// Folder of a point: index 3 gives the user folder followed directly by "temp3". Nothing is
// inserted between the two, so the user folder must already end in a separator.
QString pointFolder(int index) { return HDRTimelineDockWidget::userFolder() + QStringLiteral("temp%1").arg(index); }

qint64 folderBytes(const QString &folder)
{
    qint64 sum = 0;
    // Counts every file below the folder, hidden and system files included, but skips symbolic
    // links. A folder that does not exist yields no entries and so sums to 0.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        sum += it.fileInfo().size();
    }
    return sum;
}

} // namespace

// The host's folder is used when shell services exist, so the dock works in the same place as the
// main window; otherwise Helper supplies the per-user folder.
QString HDRTimelineDockWidget::userFolder()
{
    if (g_pShellServices)
        return g_pShellServices->getUserFolder();
    return Helper::PerUserFolder();
}

HDRTimelineDockWidget::HDRTimelineDockWidget(const QString &title, QWidget *parent)
    : QDockWidget(title, parent), m_strBaseTitle(title)
{
    // The dock can sit only at the top or bottom. Its fixed height fits one row of entries: 203
    // pixels on large screens and 193 otherwise.
    setAllowedAreas(Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setContentsMargins(0, 0, 0, 0);
    setMinimumWidth(640);
    setFixedHeight(GUI::LargeScreen() ? 203 : 193);

    m_pContainer = new QWidget(this);
    m_pRowLayout = new QHBoxLayout(m_pContainer);
    m_pRowLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Entries sit in a container inside an area that scrolls only horizontally; the container
    // stretches with the area.
    m_pScrollArea = new QScrollArea(this);
    m_pScrollArea->setWidget(m_pContainer);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScrollArea->setWidgetResizable(true);
    setWidget(m_pScrollArea);

    // Reserves room for 100 entries up front; the vectors still grow past that.
    m_Labels.reserve(100);
    m_Captions.reserve(100);
    m_LoadButtons.reserve(100);
    m_NoteButtons.reserve(100);
    m_DeleteButtons.reserve(100);
    m_GroupBoxes.reserve(100);
    m_ToolTips.reserve(100);

    // An empty timeline has no last index. The title is set at once, so it shows only the base
    // title.
    m_iLastIndex = -1;
    m_bKeepEntries = false;
    updateStorageInfo();
}

HDRTimelineDockWidget::~HDRTimelineDockWidget() = default;

QString HDRTimelineDockWidget::shortCaption(const QString &caption)
{
    // A 30-character caption becomes its first 22 characters plus "...", 25 characters in all;
    // captions of 25 characters or fewer stay whole.
    return caption.size() > 25 ? caption.left(22) + QStringLiteral("...") : caption;
}

QString HDRTimelineDockWidget::groupTitle(int index) const
{
    // An out-of-range index gives an empty title instead of failing, as the other per-index
    // accessors do.
    return index >= 0 && index < int(m_GroupBoxes.size()) ? m_GroupBoxes[index]->title() : QString();
}

bool HDRTimelineDockWidget::isHighlighted(int index) const
{
    return index >= 0 && index < int(m_Labels.size()) && m_Labels[index]->isHighlighted();
}

HDRExposureLabel *HDRTimelineDockWidget::thumbnailLabel(int index) const
{
    return index >= 0 && index < int(m_Labels.size()) ? m_Labels[index] : nullptr;
}
QPushButton *HDRTimelineDockWidget::loadButton(int index) const
{
    return index >= 0 && index < int(m_LoadButtons.size()) ? m_LoadButtons[index] : nullptr;
}
QPushButton *HDRTimelineDockWidget::noteButton(int index) const
{
    return index >= 0 && index < int(m_NoteButtons.size()) ? m_NoteButtons[index] : nullptr;
}
QPushButton *HDRTimelineDockWidget::deleteButton(int index) const
{
    return index >= 0 && index < int(m_DeleteButtons.size()) ? m_DeleteButtons[index] : nullptr;
}

bool HDRTimelineDockWidget::readThumbnail(const QString &folder, std::vector<std::uint16_t> &buffer)
{
    // The buffer is sized to 57,600 elements and zeroed first, so a caller always gets a full
    // buffer, all zeros whenever reading fails.
    buffer.assign(kThumbBytes / 2, 0);
    QFile file(folder + QStringLiteral("/undo.dat"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 got = file.read(reinterpret_cast<char *>(buffer.data()), kThumbBytes);
    // A short file counts as unreadable, and the partly read data is wiped again.
    if (got != kThumbBytes) {
        std::fill(buffer.begin(), buffer.end(), 0);
        return false;
    }
    return true;
}

QString HDRTimelineDockWidget::readNote(const QString &folder)
{
    const QString path = folder + QStringLiteral("/datetime.ini");
    if (!QFileInfo::exists(path))
        return QString();
    QSettings ini(path, QSettings::IniFormat);
    const QVariant value = ini.value(QStringLiteral("datetime"));
    // A value that cannot be turned into a string also gives an empty note.
    return value.canConvert<QString>() ? value.toString() : QString();
}

QString HDRTimelineDockWidget::makeToolTip(int index, const QString &caption) const
{
    // undo.jpg is used whenever undo.png is missing.
    QString picture = pointFolder(index) + QStringLiteral("/undo.png");
    if (!QFileInfo::exists(picture))
        picture = pointFolder(index) + QStringLiteral("/undo.jpg");
    // Both parts are escaped: the caption is shown as heading text, and the path sits inside the
    // single-quoted src attribute.
    return QStringLiteral("<H3>") + escapeHtml(caption) + QStringLiteral("<br/>") + QStringLiteral("</H3>") +
           QStringLiteral("<img src = '") + escapeHtml(picture) + QStringLiteral("'") + QStringLiteral(">");
}

// Appends an entry at the right end of the row. The index becomes the new last point index and is
// also the folder number used for the tooltip picture, so callers must add entries in folder
// order.
void HDRTimelineDockWidget::addEntry(const std::uint16_t *thumbnail, int index, const QString &caption, bool updateTitle)
{
    const bool large = GUI::LargeScreen();
    auto *box = new QGroupBox(shortCaption(caption), this);
    auto *boxLayout = new QHBoxLayout(box);
    // The larger top margin leaves room for the group-box title on large screens.
    boxLayout->setContentsMargins(1, large ? 11 : 6, 1, 1);
    m_pRowLayout->addWidget(box);
    m_GroupBoxes.push_back(box);

    auto *label = new HDRExposureLabel(this);
    boxLayout->addWidget(label);
    label->setFixedSize(kThumbWidth, kThumbHeight);
    label->setHighlighted(false);

    QString tip;
    if (thumbnail) {
        // This uses a nothrow allocation. If the 19,200-pixel ARGB buffer cannot be had, the entry
        // keeps no picture and no tooltip instead of throwing.
        std::uint32_t *argb = new (std::nothrow) std::uint32_t[kThumbWidth * kThumbHeight];
        if (argb) {
            MP_MT_RGB16ToARGB32(kThumbWidth, kThumbHeight, thumbnail, argb);
            // QImage wraps argb without copying it, so the pixmap is made from it before argb is
            // deleted below. Each row is 160 × 4 = 640 bytes.
            const QImage image(reinterpret_cast<const uchar *>(argb), kThumbWidth, kThumbHeight, kThumbWidth * 4,
                               QImage::Format_ARGB32);
            SThreadSafePixmap pixmap(&image);
            label->setPixmap(pixmap.m_Pixmap);
            label->setScaledContents(true);
            delete[] argb;
            tip = makeToolTip(index, caption);
        }
    }
    // Labels keep their highlight and ignore clicks; only the buttons act. Hovering over a label
    // shows the large tooltip through labelEntered.
    label->m_bKeepSelected = true;
    label->m_bClicksDisabled = true;
    connect(label, &HDRExposureLabel::entered, this, &HDRTimelineDockWidget::labelEntered);
    connect(label, &HDRExposureLabel::left, this, &HDRTimelineDockWidget::labelLeft);

    updateToolTips();
    // From here on all seven vectors have grown by one, so they keep sharing one index.
    m_Labels.push_back(label);
    m_Captions.push_back(caption);
    m_ToolTips.push_back(tip);

    auto *buttons = new QVBoxLayout();
    boxLayout->addLayout(buttons);
    // Buttons are created with the dock as parent and then placed in the entry's layout. Their
    // icons are looked up by name in the current icon theme.
    auto makeButton = [this](const char *icon, const QString &text) {
        auto *button = new QPushButton(this);
        button->setCheckable(false);
        button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
        button->setToolTip(GUI::TooltipHtml(text));
        return button;
    };
    QPushButton *load = makeButton("TimelineLoad", tr("tooltip Timeline-Punkt einladen"));
    QPushButton *note = makeButton("TimelineEdit", tr("tooltip Timeline-Notiz editieren"));
    QPushButton *remove = makeButton("TimelineDelete", tr("tooltip Timeline-Punkt löschen"));
    buttons->addWidget(load, 0, Qt::AlignHCenter | Qt::AlignTop);
    buttons->addWidget(note, 0, Qt::AlignHCenter);
    buttons->addWidget(remove, 0, Qt::AlignHCenter | Qt::AlignBottom);
    connect(load, &QPushButton::clicked, this, &HDRTimelineDockWidget::loadButtonClicked);
    connect(note, &QPushButton::clicked, this, &HDRTimelineDockWidget::noteButtonClicked);
    connect(remove, &QPushButton::clicked, this, &HDRTimelineDockWidget::deleteButtonClicked);
    m_LoadButtons.push_back(load);
    m_NoteButtons.push_back(note);
    m_DeleteButtons.push_back(remove);

    // The newest entry becomes the only highlighted one.
    for (HDRExposureLabel *other : m_Labels)
        other->setHighlighted(other == label);

    m_pContainer->adjustSize();
    // Pending layout events are processed, so the scroll bar's maximum already includes the new
    // box when the view scrolls to the far right.
    QCoreApplication::processEvents();
    m_pScrollArea->horizontalScrollBar()->setValue(m_pScrollArea->horizontalScrollBar()->maximum());

    m_iLastIndex = index;
    // The title update is optional so rebuildFromFolders can skip the disk scan of
    // updateStorageInfo for every entry but the last.
    if (updateTitle)
        updateStorageInfo();
}

// Deletes the entry's widgets and erases the same position from all seven vectors. The index is
// not checked here, so callers must pass a valid one.
void HDRTimelineDockWidget::removeEntryWidgets(int index)
{
    delete m_Labels[index];
    delete m_LoadButtons[index];
    delete m_NoteButtons[index];
    delete m_DeleteButtons[index];
    delete m_GroupBoxes[index];
    m_Labels.erase(m_Labels.begin() + index);
    m_Captions.erase(m_Captions.begin() + index);
    m_LoadButtons.erase(m_LoadButtons.begin() + index);
    m_NoteButtons.erase(m_NoteButtons.begin() + index);
    m_DeleteButtons.erase(m_DeleteButtons.begin() + index);
    m_GroupBoxes.erase(m_GroupBoxes.begin() + index);
    m_ToolTips.erase(m_ToolTips.begin() + index);
}

void HDRTimelineDockWidget::removeAllEntryWidgets()
{
    // Removing from the end means no remaining element has to shift.
    while (!m_Labels.empty())
        removeEntryWidgets(int(m_Labels.size()) - 1);
}

// With points 0 to 4 and index 1, temp1 is renamed to temp_removing_1 and temp2 to temp4 become
// temp1 to temp3. The parked folder is then deleted, and the entry, the undo level and the last
// index each drop by one.
void HDRTimelineDockWidget::deleteUndoPoint(int index)
{
    if (index < 0 || index >= entryCount())
        return;
    const QString user = userFolder();
    const int last = m_iLastIndex;
    // The point leaves the numbering first, so a failure below never leaves a gap or a wrong
    // folder behind an entry.
    const QString doomed = pointFolder(index);
    const QString parked = user + QStringLiteral("temp_removing_%1").arg(index);
    bool ok = true;
    if (QFileInfo::exists(doomed)) {
        // A leftover parked folder with the same name would block the rename, so it is removed
        // first when shell services are there to do it.
        if (QFileInfo::exists(parked) && g_pShellServices)
            g_pShellServices->removeDir(parked);
        ok = QDir().rename(doomed, parked);
    }
    // The loop stops at the first failed rename. Missing folders are skipped, so only the folders
    // that exist are renumbered.
    for (int j = index; ok && j < last; ++j) {
        const QString from = pointFolder(j + 1);
        if (!QFileInfo::exists(from))
            continue;
        ok = QDir().rename(from, pointFolder(j));
    }
    // The parked folder is deleted whether or not renumbering worked; a failed delete is only
    // logged.
    if (QFileInfo::exists(parked)) {
        const bool removed = g_pShellServices ? g_pShellServices->removeDir(parked) : QDir(parked).removeRecursively();
        if (!removed)
            std::cout << "removeDir failed: " << parked.toStdString() << std::endl;
    }
    // After a failed rename the widgets no longer match the folders, so everything is rebuilt from
    // disk instead of removing one entry.
    if (!ok) {
        std::cout << "Undo folders could not be renumbered; the history is read again from the folders" << std::endl;
        rebuildFromFolders();
        return;
    }

    // The widgets are removed only now, once the folders are consistent again.
    removeEntryWidgets(index);
    if (g_pShellServices)
        g_pShellServices->setUndoLevel(g_pShellServices->getUndoLevel() - 1);
    --m_iLastIndex;
    updateStorageInfo();
    if (g_pShellServices)
        g_pShellServices->syncTimelineAction();
    updateToolTips();
}

void HDRTimelineDockWidget::rebuildFromFolders()
{
    // The keep flag is cleared so clearEntries really removes the widgets, then restored, because
    // clearEntries itself always resets it to false.
    const bool keep = m_bKeepEntries;
    m_bKeepEntries = false;
    clearEntries();
    m_bKeepEntries = keep;
    int count = 0;
    // Counts contiguous folders from temp0, stopping at the first gap or at 50,000. Folders after
    // a gap are ignored.
    while (count < 50000 && QFileInfo(pointFolder(count)).isDir())
        ++count;
    std::vector<std::uint16_t> buffer;
    for (int i = 0; i < count; ++i) {
        const QString folder = pointFolder(i);
        const bool read = readThumbnail(folder, buffer);
        // A point without a readable thumbnail still gets an entry, just without a picture. Only
        // the last entry updates the title.
        addEntry(read ? buffer.data() : nullptr, i, readNote(folder), i == count - 1);
    }
    if (g_pShellServices) {
        // The undo level is the last point index, or -1 when no folder exists.
        g_pShellServices->setUndoLevel(count - 1);
        g_pShellServices->syncTimelineAction();
    }
    updateStorageInfo();
}

void HDRTimelineDockWidget::clearEntries()
{
    // The keep flag protects the widgets for one call only and is reset below whatever its value,
    // so it must be set right before the call it is meant to cover.
    if (!m_bKeepEntries)
        removeAllEntryWidgets();
    m_iLastIndex = -1;
    m_bKeepEntries = false;
    updateStorageInfo();
}

double HDRTimelineDockWidget::undoStorageSize() const
{
    // An empty timeline gives a negative size, which leaves the size out of the title and makes
    // countPointsToRemove return -1.
    if (m_iLastIndex < 0)
        return -1.0 / 1024.0 / 1024.0 / 1024.0;
    qint64 bytes = -1;
    // Walks temp0 to temp<last> on disk on every call. The byte total is divided by 1024 three
    // times to give GB.
    for (int k = 0; k <= m_iLastIndex; ++k)
        bytes += folderBytes(pointFolder(k));
    return double(bytes) / 1024.0 / 1024.0 / 1024.0;
}

double HDRTimelineDockWidget::freeSpace() const
{
    const QString folder = userFolder();
    if (s_FreeSpaceHook)
        return s_FreeSpaceHook(folder);
    double total = -1.0, free = -1.0;
    // If the query leaves free untouched, -1 is returned, and the callers treat that as unknown.
    MP_UI_GetDiskSpace(folder.toLocal8Bit().constData(), &total, &free);
    return free;
}

void HDRTimelineDockWidget::updateStorageInfo()
{
    // With base "Timeline", 3 entries, 1.5 GB used and 20 GB free, the result is "Timeline - 3
    // Undo-Einträge - 1.50 GB (20.00 GB verfügbar)", before translation.
    QString title = m_strBaseTitle;
    const int count = entryCount();
    if (count > 0) {
        title += QString::asprintf(" - %d ", count);
        title += count == 1 ? tr("Undo-Eintrag") : tr("Undo-Einträge");
        const double size = undoStorageSize();
        if (size > 0.0)
            title += QString::asprintf(" - %.2f GB ", size);
        const double free = freeSpace();
        if (free >= 0.0)
            title += QString::asprintf("(%.2f GB ", free) + tr("verfügbar") + QStringLiteral(")");
    }
    setWindowTitle(title);
}

void HDRTimelineDockWidget::clearHighlights()
{
    // Counts the calls; the count can be read through the public field.
    ++m_iClearHighlightsCalls;
    for (HDRExposureLabel *label : m_Labels)
        label->setHighlighted(false);
}

// Returns -1 when nothing needs to go: storage or free space is unknown, neither limit is
// exceeded, or there are fewer than two points. Otherwise it returns the larger of the excess over
// the count limit and the number of average-sized points that would free enough space. Example:
// last 9, maxCount 8, 5 GB used, 1 GB free, minFree 2: byCount is 2, bySpace is (2 − 1) / (5 / 10)
// = 2, and the result is 2.
int HDRTimelineDockWidget::countPointsToRemove(int maxCount, double minFree)
{
    const double used = undoStorageSize();
    const double free = freeSpace();
    const int last = m_iLastIndex;
    if (!(used > 0.0 && free > 0.0 && (minFree > free || last >= maxCount) && last >= 1))
        return -1;
    const int byCount = last >= maxCount ? last - maxCount + 1 : 0;
    int bySpace = 0;
    if (minFree > free) {
        const double need = (minFree - free) / (used / double(last + 1));
        // The clamp keeps a tiny average point size from overflowing the int conversion.
        bySpace = need >= double(INT_MAX) ? INT_MAX : int(need);
    }
    return qMax(byCount, bySpace);
}

// Deletes the oldest point, temp0, one at a time, checking the same conditions again after each
// deletion, until they stop holding or one point is left. expected only scales the progress
// reports.
void HDRTimelineDockWidget::removePointsForStorage(int maxCount, double minFree, int expected)
{
    if (expected <= 0)
        return;
    int removed = 0;
    for (;;) {
        const double used = undoStorageSize();
        const double free = freeSpace();
        const int last = m_iLastIndex;
        if (!(used > 0.0 && free > 0.0 && (minFree > free || last >= maxCount) && last > 0))
            break;
        const int before = entryCount();
        deleteUndoPoint(0);
        ++removed;
        HDRProgressThread::reportProgress(17, float(removed) / float(expected));
        // deleteUndoPoint returns quietly on a bad index and rebuilds after a failed rename, so an
        // unchanged count and last index end the loop.
        if (entryCount() >= before && m_iLastIndex >= last)
            break; // nothing could be removed: stop rather than loop
    }
    // Progress is reported as complete even when the loop ends early.
    HDRProgressThread::reportProgress(17, 1.0f);
}

void HDRTimelineDockWidget::adjustSizeIfFloating(bool adjust)
{
    // Only a floating dock resizes itself; when docked, the main window's layout decides its size.
    if (isFloating() && adjust)
        adjustSize();
}

void HDRTimelineDockWidget::updateToolTips()
{
    // Every tooltip is rebuilt from its caption and its current index, because deletes shift
    // indexes and the tooltip picture follows the folder number.
    for (int i = 0; i < int(m_ToolTips.size()); ++i)
        m_ToolTips[i] = makeToolTip(i, m_Captions[i]);
}

void HDRTimelineDockWidget::loadButtonClicked()
{
    // The clicked button is found by comparing sender() with every load button; an unknown sender
    // leaves index at -1.
    int index = -1;
    for (int i = 0; i < int(m_LoadButtons.size()); ++i)
        if (m_LoadButtons[i] == sender())
            index = i;
    // With more than three changes pending, the current state is saved as a new undo point before
    // the chosen point is loaded.
    if (g_pShellServices && g_pShellServices->m_iChangeCounter > 3)
        g_pShellServices->saveUndoPoint();
    // Saving may have added an entry, so the index is checked against the count only after that.
    if (index < 0 || index >= entryCount())
        return;
    // The keep flag covers exactly the load, so any clearEntries reached while loading leaves the
    // widgets in place.
    m_bKeepEntries = true;
    if (g_pShellServices)
        g_pShellServices->loadUndoPoint(index);
    m_bKeepEntries = false;
    for (HDRExposureLabel *label : m_Labels)
        label->setHighlighted(false);
    // Checked again because loading may have changed the entries.
    if (index < entryCount())
        m_Labels[index]->setHighlighted(true);
}

void HDRTimelineDockWidget::noteButtonClicked()
{
    int index = -1;
    for (int i = 0; i < int(m_NoteButtons.size()); ++i)
        if (m_NoteButtons[i] == sender())
            index = i;
    if (index < 0)
        return;
    // The dialog opens with the current caption as its text.
    HDRInputDialog dialog(this, tr("Notiz eintragen"), tr("Geben Sie eine Notiz ein:"), m_Captions[index], tr("OK"),
                          tr("Abbrechen"));
    dialog.setStyleSheet(GUI::LargeScreen()
                             ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px} QLineEdit{min-height: 30px};")
                             : QStringLiteral("QPushButton{min-width:80px; min-height: 25px} QLineEdit{min-height: 22px};"));
    dialog.setModal(true);
    // The entry may have gone during the modal loop, so the index is checked again before use.
    if (GUI::ExecModal(dialog) != QDialog::Accepted || index >= entryCount())
        return;
    const QString text = dialog.textValue();
    const QString notePath = pointFolder(index) + QStringLiteral("/datetime.ini");
    // A failed write is only reported; the caption still changes on screen.
    if (!Platform::WriteSettingsFile(notePath, [&](QSettings &ini) { ini.setValue(QStringLiteral("datetime"), text); }))
        std::fprintf(stderr, "datetime.ini: %s could not be written\n", qPrintable(notePath));
    // The group box shows the shortened text, while the caption vector keeps the whole note for
    // tooltips and the next edit.
    m_GroupBoxes[index]->setTitle(shortCaption(text));
    m_Captions[index] = text;
    updateToolTips();
}

void HDRTimelineDockWidget::deleteButtonClicked()
{
    int index = -1;
    for (int i = 0; i < int(m_DeleteButtons.size()); ++i)
        if (m_DeleteButtons[i] == sender())
            index = i;
    // Confirmation is asked only when that options checkbox exists and is checked; otherwise the
    // point is deleted at once.
    if (g_pOptionsWindow && g_pOptionsWindow->m_pAutoSafeBoxCheckBox &&
        g_pOptionsWindow->m_pAutoSafeBoxCheckBox->isChecked()) {
        HDRMessageBox box(this, QMessageBox::Question, tr("Löschen eines Undo-Punktes"),
                          tr("Soll dieser Undo-Punkt wirklich gelöscht werden?"), tr("Ja"), tr("Nein"));
        box.setStyleSheet(GUI::LargeScreen() ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px}")
                                        : QStringLiteral("QPushButton{min-width:80px; min-height: 20px}"));
        GUI::ExecModal(box);
        if (!box.isYesClicked())
            return;
    }
    // An unknown sender leaves index at -1, which deleteUndoPoint ignores.
    deleteUndoPoint(index);
}

void HDRTimelineDockWidget::labelEntered()
{
    int index = -1;
    for (int i = 0; i < int(m_Labels.size()); ++i)
        if (m_Labels[i] == sender())
            index = i;
    if (index < 0)
        return;
    const QScreen *screen = QGuiApplication::primaryScreen();
    // The tooltip area is a third of the primary screen's width, with a 4:3 height: 1920 pixels
    // give 640 × 480. Below, that area plus 20 and 30 pixels of frame is centred on the main
    // window.
    const int w = (screen ? screen->geometry().width() : 0) / 3;
    const int h = w * 3 / 4;
    const QRect main = g_pShellServices ? g_pShellServices->geometry() : (window() ? window()->geometry() : QRect());
    const int x = main.left() + main.width() / 2 - (w + 20) / 2;
    const int y = main.top() + main.height() / 2 - (h + 30) / 2;
    QToolTip::showText(QPoint(x, y), m_ToolTips[index], m_Labels[index]);
}

// Nothing happens on leaving a label; Qt hides the tooltip by itself.
void HDRTimelineDockWidget::labelLeft() {}

void HDRTimelineDockWidget::closeEvent(QCloseEvent *event)
{
    emit SigClosed();
    QDockWidget::closeEvent(event);
}

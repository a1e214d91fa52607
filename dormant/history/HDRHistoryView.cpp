/*
 * A dialog that browses the program's history entries as a strip of thumbnails. The constructor
 * reads the history .ini files through g_pShellServices, sorts them naturally into an image list
 * (index 0) and a project list (index 1), and filters both by age and search text. While the
 * dialog is shown a timer calls calcView, which eases the display position toward a target
 * position and draws thumbnails, reflections, details of the hovered entry and a position bar into
 * m_Picture before handing it to the label. Buttons, the scroll area's mouse signals and autoplay
 * only change target positions; the image/project toggle picks which pair of lists and positions
 * applies. Thumbnails go through a small cache of slots, refilled round-robin.
 */
#include "dormant/history/HDRHistoryView.h"

#include "engine/core/MP_Settings.h"
#include "gui/BaseLabel.h"
#include "gui/Dialog.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"
#include "gui/Tooltip.h"

#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtGui/QIcon>
#include <QtGui/QImageReader>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <numbers>

// The icons are compiled into this library; a static library registers them only when asked.
static void initHistoryIcons() { Q_INIT_RESOURCE(HistoryIcons); }

namespace {

// A position within a list of the given last index; an empty list (last index -1) keeps 0.
float clampToList(float position, float lastIndex)
{
    // The guard is needed because std::clamp with an upper bound below the lower one is undefined.
    return lastIndex < 0.0f ? 0.0f : std::clamp(position, 0.0f, lastIndex);
}

const QColor kTextColour(255, 255, 255, 240);

// Natural order of file names: runs of digits compare by their value, so "hist_10" follows
// "hist_9" (whatever collation the platform offers).
bool naturalLess(const QString &a, const QString &b)
{
    // Example: "hist_9" < "hist_10" because the digit run 10 is longer than 9 once leading zeros
    // are dropped.
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype ei = i, ej = j;
            while (ei < a.size() && a[ei].isDigit())
                ++ei;
            while (ej < b.size() && b[ej].isDigit())
                ++ej;
            QStringView x = QStringView(a).mid(i, ei - i), y = QStringView(b).mid(j, ej - j);
            // Leading zeros are skipped, so "07" and "7" compare as equal values and the scan
            // continues after them.
            while (x.size() > 1 && x.front() == QLatin1Char('0'))
                x = x.mid(1);
            while (y.size() > 1 && y.front() == QLatin1Char('0'))
                y = y.mid(1);
            if (x.size() != y.size())
                return x.size() < y.size();
            if (const int c = x.compare(y); c != 0)
                return c < 0;
            i = ei;
            j = ej;
        } else {
            if (a[i] != b[j])
                return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    // When one name ends first, the one with fewer remaining characters sorts first.
    if (a.size() - i != b.size() - j)
        return a.size() - i < b.size() - j;
    // A final plain comparison orders names that are equal by value, e.g. "hist_07" before
    // "hist_7", so the sort gets a strict order.
    return a < b;
}

} // namespace

// ---- historyviewQScrollArea -------------------------------------------------------------------

historyviewQScrollArea::historyviewQScrollArea(QWidget *parent) : QScrollArea(parent)
{
    // Tracking on both the area and its viewport delivers move events without a pressed button,
    // which keeps m_LastMousePos current for the hover test in calcView.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
}

QPoint historyviewQScrollArea::picturePosition(const QPoint &viewportPos) const
{
    // Converts viewport coordinates to the label's, which calcView compares with the thumbnail
    // rectangles; without a widget the point passes through unchanged.
    return widget() ? widget()->mapFrom(viewport(), viewportPos) : viewportPos;
}

void historyviewQScrollArea::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    emit doubleClick();
}

void historyviewQScrollArea::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    // The drag origin stays in viewport coordinates; mouseMoveEvent reports the difference from it
    // and moves it forward each time.
    m_DragPos = event->position().toPoint();
    m_LastMousePos = picturePosition(m_DragPos);
    if (event->button() == Qt::LeftButton)
        emit mousePressed(m_LastMousePos.x(), m_LastMousePos.y());
}

void historyviewQScrollArea::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    const QPoint pos = event->position().toPoint();
    m_LastMousePos = picturePosition(pos);
    // Plain moves only update the hover point; a drag with the left button also reports the step
    // since the last move.
    if (event->buttons() & Qt::LeftButton) {
        const QPoint delta = pos - m_DragPos;
        m_DragPos = pos;
        emit cursorDrag(delta.x(), delta.y());
    }
}

void historyviewQScrollArea::wheelEvent(QWheelEvent *event)
{
    event->accept();
    // Only the vertical wheel delta is forwarded, and HDRHistoryView::wheelZoom ignores it.
    emit wheelZoom(event->angleDelta().y());
}

void historyviewQScrollArea::leaveEvent(QEvent *event)
{
    // Marks that the pointer has left; calcView tests this point against each drawn thumbnail.
    m_LastMousePos = QPoint(kNoPosition, kNoPosition);
    QScrollArea::leaveEvent(event);
}

// ---- HDRHistoryView ---------------------------------------------------------------------------

std::function<QDate()> HDRHistoryView::s_Today;

HDRHistoryView::HDRHistoryView(QWidget *parent) : HDRInfoDialog(parent)
{
    // Registered first so that the icon lookups below can find the compiled-in icons.
    initHistoryIcons();
    setWindowTitle(tr("History"));
    setWindowIcon(QIcon::fromTheme(QStringLiteral("History"), QIcon()));
    // On a screen at least 3840 wide the picture is doubled before any widget size or bar position
    // is derived from it.
    if (MP_UI_GetScreenWidth() >= 3840) {
        m_iPictureWidth *= 2;
        m_iPictureHeight *= 2;
    }

    auto *column = new QVBoxLayout();
    m_pMainLayout->addLayout(column);

    auto *top = new QHBoxLayout();
    column->addLayout(top);
    m_pSearchLineEdit = new QLineEdit(this);
    m_pSearchLineEdit->setPlaceholderText(tr("Suchtext"));
    m_pSearchLineEdit->setClearButtonEnabled(true);
    top->addWidget(m_pSearchLineEdit, 1);
    m_pImageButton = new QPushButton(this);
    m_pImageButton->setCheckable(true);
    m_pImageButton->setChecked(true);
    top->addWidget(m_pImageButton);
    m_pProjectButton = new QPushButton(this);
    m_pProjectButton->setCheckable(true);
    top->addWidget(m_pProjectButton);

    // The item order is relied on by filterEntryLists: indices 0..4 map to 0, 7, 30, 90 and 365
    // days, and the last item (index 5) has no day limit.
    m_pDaysBackComboBox = new QComboBox(this);
    const struct {
        const char *icon;
        QString text;
    } days[] = {{"HistoryDays_1", tr("Heute")},       {"HistoryDays_7", tr("Letzte 7 Tage")},
                {"HistoryDays_30", tr("Letzte 30 Tage")}, {"HistoryDays_90", tr("Letzte 90 Tage")},
                {"HistoryDays_365", tr("Letzte 365 Tage")}, {"HistoryDays_all", tr("Alle Einträge")}};
    for (const auto &d : days)
        m_pDaysBackComboBox->addItem(QIcon::fromTheme(QString::fromLatin1(d.icon), QIcon()), d.text);
    // The browser opens on everything there is.
    m_pDaysBackComboBox->setCurrentIndex(5);
    m_pDaysBackComboBox->setToolTip(GUI::TooltipHtml(tr("Einträge nach ihrem Alter filtern")));
    top->addWidget(m_pDaysBackComboBox);

    m_pAutoplayButton = new QPushButton(tr("Automatisch"), this);
    m_pAutoplayButton->setCheckable(true);
    m_pAutoplayButton->setToolTip(GUI::TooltipHtml(tr("Die Einträge laufen von selbst durch")));
    top->addWidget(m_pAutoplayButton);

    m_pScrollArea = new historyviewQScrollArea(this);
    m_pScrollArea->setFrameShape(QFrame::NoFrame);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setFixedSize(m_iPictureWidth, m_iPictureHeight);
    // The label lives inside the scroll area at the picture's fixed size; calcView replaces its
    // pixmap every tick.
    m_pPictureLabel = new historyviewQLabel(m_pScrollArea);
    m_pPictureLabel->setFixedSize(m_iPictureWidth, m_iPictureHeight);
    // The area handles the mouse; the label only shows.
    m_pPictureLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pScrollArea->setWidget(m_pPictureLabel);
    column->addWidget(m_pScrollArea);

    auto *bottom = new QHBoxLayout();
    column->addLayout(bottom);
    const struct {
        const char *text;
        QString tip;
        void (HDRHistoryView::*slot)();
    } moves[] = {{"|<", tr("Zum ersten Eintrag"), &HDRHistoryView::toStart},
                 {"<<", tr("Eine Seite zurück"), &HDRHistoryView::previousPage},
                 {"<", tr("Ein Eintrag zurück"), &HDRHistoryView::toPrev},
                 {">", tr("Ein Eintrag vor"), &HDRHistoryView::toNext},
                 {">>", tr("Eine Seite vor"), &HDRHistoryView::nextPage},
                 {">|", tr("Zum letzten Eintrag"), &HDRHistoryView::toEnd}};
    // Each navigation button is wired to its member slot taken from the table above.
    for (const auto &m : moves) {
        auto *button = new QPushButton(QString::fromLatin1(m.text), this);
        button->setToolTip(GUI::TooltipHtml(m.tip));
        connect(button, &QPushButton::clicked, this, m.slot);
        bottom->addWidget(button);
    }
    bottom->addStretch(1);
    m_pClearButton = new QPushButton(QIcon::fromTheme(QStringLiteral("History"), QIcon()), tr("History leeren"), this);
    m_pClearButton->setToolTip(GUI::TooltipHtml(tr("Löscht alle Einträge der History")));
    bottom->addWidget(m_pClearButton);
    m_pExitButton = new QPushButton(tr("Schließen"), this);
    bottom->addWidget(m_pExitButton);

    // Typing refilters both lists at once, with no delay.
    connect(m_pSearchLineEdit, &QLineEdit::textChanged, this, &HDRHistoryView::filterEntryLists);
    connect(m_pImageButton, &QPushButton::clicked, this, &HDRHistoryView::imageButtonClicked);
    connect(m_pProjectButton, &QPushButton::clicked, this, &HDRHistoryView::projectButtonClicked);
    connect(m_pDaysBackComboBox, &QComboBox::currentIndexChanged, this, &HDRHistoryView::daysBackIndexChanged);
    connect(m_pClearButton, &QPushButton::clicked, this, &HDRHistoryView::clearClicked);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRHistoryView::exitClicked);
    connect(m_pScrollArea, &historyviewQScrollArea::doubleClick, this, &HDRHistoryView::doubleClick);
    connect(m_pScrollArea, &historyviewQScrollArea::wheelZoom, this, &HDRHistoryView::wheelZoom);
    connect(m_pScrollArea, &historyviewQScrollArea::cursorDrag, this, &HDRHistoryView::cursorDrag);
    connect(m_pScrollArea, &historyviewQScrollArea::mousePressed, this, &HDRHistoryView::mousePressed);

    // The timer drives the animation; showEvent starts it, and hideEvent and done stop it.
    m_pTimer = new QTimer(this);
    // The interval is also T in calcView, where each step is scaled by T / 30 so the easing speed
    // follows time, not tick count.
    m_pTimer->setInterval(int(m_fRefreshInterval));
    connect(m_pTimer, &QTimer::timeout, this, &HDRHistoryView::calcView);

    // The bar reacts before the first rendering places it.
    m_iBarTop = int(m_iPictureHeight * 0.96f) - 10;
    m_iBarRight = m_iPictureWidth;
    m_iBarBottom = m_iPictureHeight + 10;

    // Loading must come first, and both depend on the search field and age box built above.
    loadEntryLists();
    filterEntryLists();
}

HDRHistoryView::~HDRHistoryView() = default;

void HDRHistoryView::loadEntryLists()
{
    // Without shell services both lists stay empty and the view shows its "no entries" text.
    if (!g_pShellServices)
        return;
    const QString folder = g_pShellServices->getHistoryPath();
    QStringList names = QDir(folder).entryList({QStringLiteral("*.ini")}, QDir::Files | QDir::Hidden);
    // The newest entry comes last.
    std::sort(names.begin(), names.end(), naturalLess);
    for (const QString &name : names) {
        const QString file = folder + name;
        // Entries without a project path go to the image list (0), all others to the project list
        // (1); entry() reads and caches each file as it goes.
        m_AllEntries[entry(file).projectPath.isEmpty() ? 0 : 1].append(file);
    }
}

const SHistoryEntry &HDRHistoryView::entry(const QString &file)
{
    // Each file is read at most once; later calls return the stored entry.
    auto it = m_Entries.find(file);
    if (it == m_Entries.end())
        it = m_Entries.insert(file, IShellServices::readHistoryEntry(file));
    return *it;
}

QString HDRHistoryView::thumbnailPath(const QString &entryFile)
{
    // Only the file name: a folder such as "christine" keeps its letters.
    const qsizetype slash = entryFile.lastIndexOf(QLatin1Char('/'));
    // Example: ".../hist_12.ini" gives ".../image_12.png"; only the name after the last slash is
    // rewritten.
    QString name = entryFile.mid(slash + 1);
    name.replace(QStringLiteral("hist"), QStringLiteral("image")).replace(QStringLiteral(".ini"), QStringLiteral(".png"));
    return entryFile.left(slash + 1) + name;
}

// The image toggle decides: checked means the image list (0), otherwise the project list (1).
int HDRHistoryView::mode() const { return m_pImageButton->isChecked() ? 0 : 1; }

void HDRHistoryView::clampTargets()
{
    for (int m = 0; m < 2; ++m)
        m_fTargetPosition[m] = clampToList(m_fTargetPosition[m], m_fLastIndex[m]);
}

void HDRHistoryView::filterEntryLists()
{
    // Days are compared as Julian day numbers; s_Today, when set, replaces the current date.
    const qint64 today = (s_Today ? s_Today() : QDate::currentDate()).toJulianDay();
    static const qint64 kDays[] = {0, 7, 30, 90, 365};
    const int index = m_pDaysBackComboBox->currentIndex();
    // Example: with "last 7 days" an entry from 8 days ago gives 8 > 7 and is skipped, while one
    // from today gives 0 and stays; "today" (0 days) keeps only entries of the current day or
    // later.
    const qint64 days = index >= 0 && index < 5 ? kDays[index] : qint64(SHistoryEntry::kNoDay);
    const QString search = m_pSearchLineEdit->text();

    for (int m = 0; m < 2; ++m) {
        m_ShownEntries[m].clear();
        for (const QString &file : std::as_const(m_AllEntries[m])) {
            const SHistoryEntry &e = entry(file);
            if (today - qint64(e.dayNumber) > days)
                continue;
            // An entry is shown only if one of its image paths contains the search text, ignoring
            // case.
            const bool found = std::any_of(e.imagePaths.begin(), e.imagePaths.end(), [&](const QString &path) {
                return path.contains(search, Qt::CaseInsensitive);
            });
            if (found)
                m_ShownEntries[m].append(file);
        }
        // An empty list gives -1, which clampToList maps to position 0.
        m_fLastIndex[m] = float(m_ShownEntries[m].size() - 1);
        if (m_fDisplayPosition[m] < 0.0f) {
            // A negative display position is placed a quarter entry before the last one, with the
            // target on the last, so the strip first glides onto the newest entry; e.g. 10 entries
            // give display 8.75 and target 9.
            m_fDisplayPosition[m] = m_fLastIndex[m] - 0.25f;
            m_fTargetPosition[m] = clampToList(m_fDisplayPosition[m] + 0.25f, m_fLastIndex[m]);
        }
        // A list shortened by filtering pulls both positions back into its range.
        m_fDisplayPosition[m] = clampToList(m_fDisplayPosition[m], m_fLastIndex[m]);
        m_fTargetPosition[m] = clampToList(m_fTargetPosition[m], m_fLastIndex[m]);
    }
    // Each toggle shows how many entries its list holds after filtering.
    m_pImageButton->setText(tr("Bilder") + QString::asprintf(" (%d)", int(m_ShownEntries[0].size())));
    m_pProjectButton->setText(tr("Projekte") + QString::asprintf(" (%d)", int(m_ShownEntries[1].size())));
}

QString HDRHistoryView::shortenTitle(const QString &title, int width)
{
    // About 14 pixels per character: width 700 allows 50 characters; a longer title keeps max(3,
    // 700 / 28 - 2) = 23 characters at each end.
    if (title.size() <= width / 14)
        return title;
    const int k = std::max(3, width / 28 - 2);
    return title.left(k) + QStringLiteral(" ... ") + title.right(k);
}

void HDRHistoryView::drawDetails(QPainter &painter, const QString &file, int index, int count)
{
    const int W = m_iPictureWidth, H = m_iPictureHeight;
    const SHistoryEntry &e = entry(file);
    QString title;
    if (!e.projectPath.isEmpty()) {
        title = e.projectPath;
    } else if (!e.imagePaths.isEmpty()) {
        title = e.imagePaths.first();
        if (e.imageCount > 1)
            title += QString::asprintf(" (+%d)", e.imageCount - 1);
    }
    title = shortenTitle(title, W);
    if (title == m_strLastTitle) {
        // The title fades in by 0.005 times the last frame's measured duration per frame up to 1;
        // any new title starts again at 0.
        m_fTitleOpacity = std::min(1.0f, m_fTitleOpacity + m_pPictureLabel->m_fLastDuration * 0.005f);
    } else {
        m_strLastTitle = title;
        m_fTitleOpacity = 0.0f;
    }

    QFont font(QStringLiteral("Arial"));
    font.setPointSize(W / 240 + 12);
    painter.setFont(font);
    painter.setPen(kTextColour);
    painter.setOpacity(m_fTitleOpacity);
    // Each band is centred at fraction f of the height and 5% tall; every drawn text is also
    // collected in m_LastDrawnTexts.
    const auto band = [&](float f, const QString &text) {
        painter.drawText(QRect(0, int(H * f), W, int(H * 0.05f)), Qt::AlignCenter, text);
        m_LastDrawnTexts.append(text);
    };
    band(0.03f, tr("Eintrag") + QString::asprintf(" %d / %d", index + 1, count));
    band(0.08f, title);
    // Resolution shows only for a real size; 6000 x 4000 gives 24.00 megapixels.
    if (e.width >= 1 && e.height >= 1)
        band(0.13f, tr("Auflösung") + QString::asprintf(": %d x %d ", e.width, e.height) +
                        QString::asprintf(" - %.2f ", double(e.width) * double(e.height) / 1000000.0) + tr("Megapixel"));
    // Camera data containing "unknown" in any case is left out.
    if (!e.cameraData.isEmpty() && !e.cameraData.contains(QStringLiteral("unknown"), Qt::CaseInsensitive))
        band(0.85f, tr("Kameradaten") + QStringLiteral(": ") + e.cameraData);
    band(0.9f, tr("Hinzugefügt") + QStringLiteral(": ") + e.date + QStringLiteral(", ") + e.time);
}

void HDRHistoryView::calcView()
{
    const double start = MP_GetTime();
    const int W = m_iPictureWidth, H = m_iPictureHeight;
    // The window's own picture, made once per size: the engine's scratch block stays the engine's.
    // The label's pixmap may share the picture's pixels; letting it go first keeps the picture
    // from being copied when it is drawn into.
    m_pPictureLabel->clear();
    // The picture is reallocated only when the size changes and is reused on every other tick.
    if (m_Picture.width() != W || m_Picture.height() != H)
        m_Picture = QImage(W, H, QImage::Format_RGB32);
    m_LastDrawnTexts.clear();

    const int m = mode();
    const QStringList &list = m_ShownEntries[m];
    const int size = int(list.size());
    const float last = m_fLastIndex[m];
    const float T = m_fRefreshInterval;
    if (m_pAutoplayButton->isChecked() && size > 0) {
        // Autoplay swings the target between the last entry (phase 0) and the first (phase 0.5)
        // along a cosine.
        m_fTargetPosition[m] = float((std::cos(2.0 * std::numbers::pi * m_fAutoplayPhase) + 1.0) * 0.5 * last);
        // Example: T = 30 and last = 9 give a phase step of 0.007 / 9, about 1286 ticks for a full
        // swing back and forth; longer lists move more slowly per tick so the pace per entry stays
        // similar.
        m_fAutoplayPhase += (T / 30.0f * 0.007f) / std::max(1.0f, last);
        if (m_fAutoplayPhase > 1.0f)
            m_fAutoplayPhase -= 1.0f;
    }
    float &display = m_fDisplayPosition[m];
    // At T = 30 the display covers 10% of the remaining distance per tick, e.g. target 10 from 0
    // gives 1.0, then 1.9, easing in.
    display = clampToList(display + (m_fTargetPosition[m] - display) * T / 30.0f * 0.1f, last);
    const float g = display;

    // Background: the theme's colour above the middle, a gradient toward the lighter one below.
    QColor first(0x30, 0x30, 0x30), second(0x48, 0x48, 0x48);
    GUI::ThemeColor(QStringLiteral("STYLE_BACKGROUND"), first);
    GUI::ThemeColor(QStringLiteral("STYLE_BACKGROUND+6"), second);
    const int u = H / 2;
    for (int i = 0; i < H; ++i) {
        QRgb colour = first.rgb();
        // The u > 0 check avoids dividing by zero for pictures under 2 rows; below the middle the
        // colour moves linearly from the first toward the second, reaching it at the last row.
        if (i >= u && u > 0) {
            const int t = i - u;
            colour = qRgb(first.red() + t * (second.red() - first.red()) / u,
                          first.green() + t * (second.green() - first.green()) / u,
                          first.blue() + t * (second.blue() - first.blue()) / u);
        }
        // Format_RGB32 stores one QRgb per pixel, so each row can be filled directly.
        auto *row = reinterpret_cast<QRgb *>(m_Picture.scanLine(i));
        std::fill(row, row + W, colour);
    }

    QPainter painter(&m_Picture);
    const QPoint mouse = m_pScrollArea->m_LastMousePos;
    int hovered = -1;
    const float r = g - std::floor(g);
    // Up to 11 entries around the display position are drawn left to right, so right-hand
    // thumbnails cover left-hand ones and the hover test keeps the last match.
    for (int j = -5; j <= 5; ++j) {
        const int i = int(std::trunc(g)) + j;
        if (i < 0 || i >= size)
            continue;
        // The first sight of a thumbnail reads it from disk; null or unreadable pictures are
        // skipped.
        const QImage &picture = m_CacheImages[getCachedImage(thumbnailPath(list[i]))];
        if (picture.isNull())
            continue;
        // Entries are W / 6 apart and shifted by the fractional part r so the strip slides
        // smoothly; d runs from -1 to 1 across the picture and J = 1 - d^2 peaks at the centre.
        float x = (float(j) - r) * float(W) / 6.0f + float(W) / 2.0f;
        const float d = 2.0f * (x - float(W) / 2.0f) / float(W);
        const float J = 1.0f - d * d;
        // The baseline K drops from 0.5 H at the edges to 0.65 H at the centre, and x is pushed
        // outward by half of J.
        const float K = float(H) * J * 0.15f + float(H) * 0.5f;
        x += (x - float(W) / 2.0f) * J * 0.5f;
        const float aspect = float(picture.width()) / float(picture.height());
        // P favours tall pictures: aspect 4:3 gives 1 and 3:4 gives about 1.15, clamped to
        // 0.5..1.5. Example: W = 1000, centre, 4:3 gives scale 2.59 / 3, about 0.86.
        const float P = std::clamp(std::pow((4.0f / 3.0f) / aspect, 0.25f), 0.5f, 1.5f);
        const float scale = std::clamp(P * 2.59f * J * float(W) / 3000.0f, 0.001f, 999.0f);
        const int sw = int(float(picture.width()) * scale), sh = int(float(picture.height()) * scale);
        // Entries far from the centre shrink below one pixel and are skipped.
        if (sw < 1 || sh < 1)
            continue;
        const QImage scaled = picture.scaled(sw, sh, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const int left = int(std::trunc(x - float(sw) / 2.0f)), right = int(std::trunc(x + float(sw) / 2.0f));
        const int top = int(std::trunc(K - float(sh))), bottom = int(std::trunc(K));
        // Opacity falls from 0.75 at the centre toward the edges; the thumbnail under the pointer
        // is drawn fully opaque.
        float opacity = 0.75f - (1.0f - J) * 0.7f;
        if (mouse.x() >= left && mouse.x() < right && mouse.y() >= top && mouse.y() < bottom) {
            hovered = i;
            opacity = 1.0f;
        }
        painter.setOpacity(opacity);
        painter.drawImage(left, top, scaled);
        // The reflection is half the thumbnail's height, flipped vertically, drawn below the
        // baseline at K + 40 J and very faint.
        const int reflectionHeight = int(float(sh) * 0.5f);
        if (reflectionHeight > 0) {
            painter.setOpacity(0.09f - (1.0f - J) * 0.085f);
            painter.drawImage(left, int(std::trunc(J * 40.0f + K)),
                              scaled.scaled(sw, reflectionHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                  .mirrored(false, true));
        }
    }

    // Without a hovered entry the title is forgotten, so the next hover fades in from 0.
    if (hovered >= 0 && hovered < size) {
        drawDetails(painter, list[hovered], hovered, size);
    } else {
        m_strLastTitle.clear();
        m_fTitleOpacity = 0.0f;
    }

    if (size == 0) {
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(24);
        painter.setFont(font);
        painter.setPen(kTextColour);
        painter.setOpacity(1.0);
        // Source mode writes the text's pixels as they are; SourceOver is restored for the bar
        // drawn next.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        const QString text = tr("keine Einträge gefunden");
        painter.drawText(QRect(0, int(H * 0.45f), W, int(H * 0.1f)), Qt::AlignCenter, text);
        m_LastDrawnTexts.append(text);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }

    // Position bar.
    const int barY = int(H * 0.98f);
    painter.setPen(kTextColour);
    painter.setBrush(kTextColour);
    painter.setOpacity(0.5);
    painter.drawLine(0, barY, W, barY);
    painter.setOpacity(1.0);
    if (size >= 2)
        painter.drawEllipse(QRect(int(float(W - 11) * g / float(size - 1)) + 1, barY - 3, 6, 6));
    // The clickable strip for mousePressed is renewed each frame, from 0.96 H - 10 to H + 10,
    // matching the constructor's values.
    m_iBarLeft = 0;
    m_iBarTop = int(H * 0.96f) - 10;
    m_iBarRight = W;
    m_iBarBottom = H + 10;
    // The painter is ended before the picture is handed to the label.
    painter.end();

    const SThreadSafePixmap pixmap(&m_Picture);
    m_pPictureLabel->setPixmap(pixmap.m_Pixmap);
    // Kept for doubleClick, which takes the entry under the pointer of the last frame.
    m_strHoveredEntry = hovered >= 0 ? list[hovered] : QString();
    // The frame's duration feeds the title fade in drawDetails.
    m_pPictureLabel->m_fLastDuration = float(MP_GetTimeSince(start));
}

// ---- Thumbnail cache --------------------------------------------------------------------------

int HDRHistoryView::findCachedImage(const QString &path) const
{
    // An empty path never matches, so empty slots are not found as hits.
    if (path.isEmpty())
        return -1;
    for (int slot = kCacheSlots - 1; slot >= 0; --slot)
        if (m_CachePaths[slot] == path)
            return slot;
    return -1;
}

namespace {

// Thumbnails are outside input: a picture larger than the browser could show is not read.
QImage loadThumbnail(const QString &path)
{
    const int limit = HDRHistoryView::kMaxThumbnailSide;
    QImageReader reader(path);
    const QSize size = reader.size();
    // The header size is checked before decoding, so oversized pictures are refused unread;
    // formats without a known size go on to read.
    if (size.isValid() && (size.width() > limit || size.height() > limit))
        return QImage();
    // Formats that tell no size beforehand stop at what a 1024 x 1024 picture needs.
    reader.setAllocationLimit(8);
    QImage image = reader.read();
    // Checked again after reading, for formats whose size was not known beforehand.
    if (image.width() > limit || image.height() > limit)
        return QImage();
    return image;
}

} // namespace

int HDRHistoryView::getCachedImage(const QString &path)
{
    int slot = findCachedImage(path);
    if (slot >= 0)
        return slot;
    // The first empty slot is used; when all are full, slots are replaced in turn from
    // m_iNextCacheSlot.
    for (int s = 0; s < kCacheSlots && slot < 0; ++s)
        if (m_CachePaths[s].isEmpty())
            slot = s;
    if (slot < 0) {
        slot = m_iNextCacheSlot;
        m_iNextCacheSlot = (m_iNextCacheSlot + 1) % kCacheSlots;
    }
    // A picture that does not load stays cached as a null picture under its path.
    m_CacheImages[slot] = loadThumbnail(path);
    // Storing the path even for a failed load keeps the file from being read again every tick.
    m_CachePaths[slot] = path;
    return slot;
}

void HDRHistoryView::clearImageCache()
{
    // Emptied paths make every later lookup miss and refill from slot 0.
    for (QString &path : m_CachePaths)
        path.clear();
    m_iNextCacheSlot = 0;
}

// ---- Navigation -------------------------------------------------------------------------------

void HDRHistoryView::previousPage()
{
    float &target = m_fTargetPosition[mode()];
    // Whole steps truncated toward zero: target 5.0 or 5.3 gives 2; a negative result is clamped
    // to 0.
    target = std::trunc(target - 2.51f);
    clampTargets();
}

void HDRHistoryView::nextPage()
{
    float &target = m_fTargetPosition[mode()];
    // Target 5.3 gives 8; together with previousPage, pages are about three entries.
    target = std::trunc(target + 3.0f);
    clampTargets();
}

void HDRHistoryView::toPrev()
{
    float &target = m_fTargetPosition[mode()];
    // The 0.51 lands fractional targets on the lower whole entry: 5.0 and 5.3 both give 4.
    target = std::trunc(target - 0.51f);
    clampTargets();
}

void HDRHistoryView::toNext()
{
    float &target = m_fTargetPosition[mode()];
    target = std::trunc(target + 1.0f);
    clampTargets();
}

// 0 lies in every list's range (an empty list also maps to 0), so no clamp is needed.
void HDRHistoryView::toStart() { m_fTargetPosition[mode()] = 0.0f; }

void HDRHistoryView::toEnd()
{
    const int m = mode();
    // An empty list has last index -1, which clampToList turns into 0.
    m_fTargetPosition[m] = clampToList(m_fLastIndex[m], m_fLastIndex[m]);
}

void HDRHistoryView::imageButtonClicked()
{
    // The two buttons act as an exclusive pair, since mode() reads only the image button; the new
    // list's target is clamped to its range.
    m_pImageButton->setChecked(true);
    m_pProjectButton->setChecked(false);
    clampTargets();
}

void HDRHistoryView::projectButtonClicked()
{
    m_pProjectButton->setChecked(true);
    m_pImageButton->setChecked(false);
    clampTargets();
}

void HDRHistoryView::cursorDrag(qint32 iDeltaX, qint32 iDeltaY)
{
    (void)iDeltaY;
    // Dragging takes over from autoplay.
    m_pAutoplayButton->setChecked(false);
    // A drag of 280 pixels moves the target by one entry (280 / 350 x 1.25); dragging right moves
    // forward.
    m_fTargetPosition[mode()] += float(iDeltaX) / 350.0f * 1.25f;
    clampTargets();
}

void HDRHistoryView::mousePressed(qint32 iPosX, qint32 iPosY)
{
    // Only clicks inside the bar strip count; the y coordinate is in picture coordinates.
    if (iPosY < m_iBarTop || iPosY > m_iBarBottom || m_iBarRight <= m_iBarLeft)
        return;
    const int m = mode();
    // An empty list has no entry to go to.
    if (m_ShownEntries[m].isEmpty())
        return;
    m_pAutoplayButton->setChecked(false);
    // Example: a click at the middle of the bar with 11 entries sets the target to entry 5.
    const float share = std::clamp(float(iPosX - m_iBarLeft) / float(m_iBarRight - m_iBarLeft), 0.0f, 1.0f);
    m_fTargetPosition[m] = float(m_ShownEntries[m].size() - 1) * share;
}

void HDRHistoryView::doubleClick()
{
    // An empty hovered entry also clears an earlier choice and leaves the dialog open.
    m_strChosenEntry = m_strHoveredEntry;
    if (m_strChosenEntry.isEmpty())
        return;
    m_pAutoplayButton->setChecked(false);
    close();
}

// The wheel has no effect in this view.
void HDRHistoryView::wheelZoom(qint32 iDelta) { (void)iDelta; }

void HDRHistoryView::daysBackIndexChanged() { filterEntryLists(); }

void HDRHistoryView::clearClicked()
{
    // The confirmation is asked only when the options window wants safety queries; otherwise
    // clearing happens at once.
    if (g_pOptionsWindow && g_pOptionsWindow->alwaysShowSafetyQueries()) {
        HDRMessageBox box(this, QMessageBox::Question, tr("History löschen?"),
                          tr("Wollen Sie alle History Einträge endgültig löschen?"), tr("Ja"), tr("Nein"));
        box.setStyleSheet(GUI::SecurityQueryStyleSheet());
        box.setYesDefault();
        GUI::ExecModal(box);
        if (!box.isYesClicked())
            return;
    }
    if (g_pShellServices)
        g_pShellServices->clearHistory();
    // The thumbnail cache is cleared and the dialog closes; the entry lists are not reloaded.
    clearImageCache();
    close();
}

void HDRHistoryView::exitClicked() { close(); }

void HDRHistoryView::done(int r)
{
    // Stops the animation before the dialog finishes, as hideEvent does.
    m_pTimer->stop();
    HDRInfoDialog::done(r);
}

void HDRHistoryView::showEvent(QShowEvent *event)
{
    HDRInfoDialog::showEvent(event);
    // The timer starts only once the dialog is shown.
    m_pTimer->start();
}

void HDRHistoryView::hideEvent(QHideEvent *event)
{
    m_pTimer->stop();
    HDRInfoDialog::hideEvent(event);
}

/*
 * A modal, always-on-top progress window with a hidden coloured log, elapsed and remaining time
 * labels, a progress bar, a wait icon and hidden continue and stop buttons. receiveMessage appends
 * log lines and stores the overall fraction, and every repaint turns that fraction and the time
 * since construction into the time labels. showStopButton and showErrorState swap the wait icon
 * for a button and may reveal the log, then refit and re-place the window. Placement is remembered
 * across windows of one program run in file-scope rectangles: moveEvent records positions and
 * placeWindow reuses the chosen one or centres on the main window.
 */
#include "engine/ui/HDRProgressWindow.h"

#include "engine/core/MP_Progress.h"
#include "engine/core/MP_Settings.h"
#include "engine/ui/MainWindowServices.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMoveEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Remembered placement of progress windows for the program run: the first position a window
// stood at, and the last position that differed from it. Unset while right - left + 1 < 0.
const QRect kUnsetPosition(QPoint(-1, -1), QPoint(-3, -3));
QRect g_firstPosition = kUnsetPosition;
QRect g_chosenPosition = kUnsetPosition;

// Width from right - left + 1; kUnsetPosition runs from -1 to -3, giving -1, so it reads as unset,
// while any real frame has width at least 1.
inline bool isSet(const QRect& r) { return r.right() - r.left() + 1 > 0; }

// The sheets carry STYLE_ placeholders, some with offsets such as +1 or -2; they go through
// expand() before any widget receives them.
const char* const kLabelStyle = "QLabel { background-color: transparent; color: #STYLE_TEXTCOLOR-1; }";

const char* const kBarStyle =
    "QProgressBar { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND, "
    "stop: 0.50 #STYLE_BACKGROUND+1, stop: 1.0 #STYLE_BACKGROUND); border: 1px solid #STYLE_BORDERCOLOR; "
    "border-radius: STYLE_BORDERRADIUS; color: #STYLE_PROBARTEXTCOL; font: bold 11px; text-align: center; }"
    "QProgressBar::chunk { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR-1, "
    "stop: 0.50 #STYLE_MAINCOLOR+3, stop: 1.0 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-2; "
    "margin: 2px; color: #STYLE_PROBARTEXTCOL; }";

const char* const kLogStyle =
    "QTextEdit { border: 1px solid #STYLE_BORDERCOLOR; background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
    "stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); }"
    "QScrollBar:vertical { border: 1px solid #STYLE_BORDERCOLOR; background: qlineargradient(x1: 0, y1: 0, x2: 0, "
    "y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); width: 11px; margin: 22px 0 22px 0; }"
    "QScrollBar::handle:vertical { border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-2; "
    "background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 #STYLE_MAINCOLOR-2, stop: 0.5 #STYLE_MAINCOLOR, "
    "stop: 1 #STYLE_MAINCOLOR-1); min-height: 20px; }"
    "QScrollBar::handle:vertical:hover { border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-2; "
    "background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 #STYLE_MAINCOLOR, stop: 0.5 #STYLE_MAINCOLOR+2, "
    "stop: 1 #STYLE_MAINCOLOR+1); min-height: 20px; }"
    "QScrollBar::add-line:vertical { border: 1px solid #STYLE_BORDERCOLOR+1; border-radius: STYLE_BORDERRADIUS-2; "
    "background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+6, stop: 1 #STYLE_BACKGROUND+3); "
    "height: 20px; subcontrol-position: bottom; subcontrol-origin: margin; }"
    "QScrollBar::sub-line:vertical { border: 1px solid #STYLE_BORDERCOLOR+1; border-radius: STYLE_BORDERRADIUS-2; "
    "background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+6); "
    "height: 20px; subcontrol-position: top; subcontrol-origin: margin; }"
    "QScrollBar::up-arrow:vertical, QScrollBar::down-arrow:vertical { border: 1px solid #STYLE_BORDERCOLOR+1; "
    "width: 3px; height: 3px; background: white; }"
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }";

const char* const kButtonStyle =
    "QPushButton { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, "
    "stop: 1 #STYLE_BACKGROUND+2); border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-1; "
    "color: #STYLE_TEXTCOLOR+1; }"
    "QPushButton:disabled { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+4, "
    "stop: 1 #STYLE_BACKGROUND+5); border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-1; "
    "color: #STYLE_TEXTCOLOR-4; }"
    "QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR, "
    "stop: 1 #STYLE_MAINCOLOR+1); border: 1px solid #STYLE_MAINCOLOR+3; border-radius: STYLE_BORDERRADIUS-1; "
    "color: #STYLE_TEXTCOLOR+1; }"
    "QPushButton:hover:checked { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_MAINCOLOR+1, stop: 1 #STYLE_MAINCOLOR+3); border: 1px solid #STYLE_MAINCOLOR+3; "
    "border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; }"
    "QPushButton:checked { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR, "
    "stop: 1 #STYLE_MAINCOLOR+1); border: 1px solid #STYLE_MAINCOLOR; border-radius: STYLE_BORDERRADIUS-1; "
    "color: #STYLE_TEXTCOLOR+1; }"
    "QPushButton:pressed { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR-2, "
    "stop: 1 #STYLE_MAINCOLOR-1); border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-1; "
    "color: #STYLE_TEXTCOLOR+1; }";

QString expand(const char* sheet) { return MP_MainWindowServices().expandStyleSheet(QString::fromUtf8(sheet)); }

// Translates under the context "HDRProgressWindow", the same context the QT_TRANSLATE_NOOP markers
// below use, so the marked source strings find their entries.
QString tr(const char* text) { return QCoreApplication::translate("HDRProgressWindow", text); }

// The theme icon, or the compiled-in picture of the same name when no theme provides it.
QIcon progressIcon(const char* name)
{
    return QIcon::fromTheme(QString::fromLatin1(name),
                            QIcon(QStringLiteral(":/icons/silk/16x16/%1.png").arg(QString::fromLatin1(name))));
}

// Whole units of a duration. Very long estimates (a tiny fraction done) are capped instead of
// overflowing the integer.
long long wholeUnits(float ms, double unitMs)
{
    // NaN, zero and negative durations fall through !(t > 0) and give 0. The 1e15 cap keeps the
    // double-to-integer conversion in range.
    const double t = static_cast<double>(ms) / unitMs;
    if (!(t > 0.0))
        return 0;
    return t >= 1.0e15 ? 1000000000000000LL : static_cast<long long>(t);
}

struct SDuration {
    long long days, hours, minutes, seconds;
};

// Each field is taken from the whole duration and reduced modulo the next unit. Example:
// 90,061,000 ms gives days 1, hours 25 % 24 = 1, minutes 1501 % 60 = 1, seconds 90061 % 60 = 1.
SDuration split(float ms)
{
    return {wholeUnits(ms, 86400000.0), wholeUnits(ms, 3600000.0) % 24, wholeUnits(ms, 60000.0) % 60,
            wholeUnits(ms, 1000.0) % 60};
}

QString part(long long n, const char* singular, const char* plural)
{
    // Only n == 1 takes the singular, so 0 uses the plural form.
    return QString::number(n) + QLatin1Char(' ') + tr(n == 1 ? singular : plural);
}

QString dayPart(long long n)
{
    // Day and hour parts end in a space because they are always followed by further parts.
    return part(n, QT_TRANSLATE_NOOP("HDRProgressWindow", "Tag"), QT_TRANSLATE_NOOP("HDRProgressWindow", "Tage")) +
           QLatin1Char(' ');
}
QString hourPart(long long n)
{
    return part(n, QT_TRANSLATE_NOOP("HDRProgressWindow", "Stunde"),
                QT_TRANSLATE_NOOP("HDRProgressWindow", "Stunden")) +
           QLatin1Char(' ');
}
QString minuteAndSecondParts(const SDuration& d)
{
    return part(d.minutes, QT_TRANSLATE_NOOP("HDRProgressWindow", "Minute"),
                QT_TRANSLATE_NOOP("HDRProgressWindow", "Minuten")) +
           QLatin1Char(' ') +
           part(d.seconds, QT_TRANSLATE_NOOP("HDRProgressWindow", "Sekunde"),
                QT_TRANSLATE_NOOP("HDRProgressWindow", "Sekunden"));
}

} // namespace

HDRProgressWindow::HDRProgressWindow()
    : QWidget(nullptr)
{
    // Screens at least 3840 pixels wide get larger captions, log, bar and icon boxes.
    const bool large = MP_UI_GetScreenWidth() >= 3840;
    // A title bar without the usual window buttons; closing is also refused in closeEvent.
    setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setWindowModality(Qt::ApplicationModal);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 5, 10, 5);

    auto* row1 = new QHBoxLayout();
    row1->setContentsMargins(0, 0, 0, 0);
    m_pLog = new QTextEdit(this);
    m_pLog->setObjectName(QStringLiteral("log"));
    m_pLog->setReadOnly(true);
    m_pLog->setFixedHeight(large ? 300 : 200);
    m_pLog->setStyleSheet(expand(kLogStyle));
    // The log stays hidden until showStopButton(true) or showErrorState reveals it.
    m_pLog->hide();
    row1->addWidget(m_pLog);
    outer->addLayout(row1);

    const QSize captionSize = large ? QSize(200, 18) : QSize(140, 18);
    const int valueHeight = large ? 24 : 18;
    const QString labelStyle = expand(kLabelStyle);
    // Each call appends one caption/value row to the outer layout, below the rows added before it.
    auto makeRow = [&](const char* caption, const char* name, QLabel*& captionLabel, QLabel*& valueLabel) {
        auto* row = new QHBoxLayout();
        captionLabel = new QLabel(tr(caption), this);
        captionLabel->setFixedSize(captionSize);
        captionLabel->setStyleSheet(labelStyle);
        valueLabel = new QLabel(QString(), this);
        valueLabel->setObjectName(QString::fromLatin1(name));
        valueLabel->setFixedHeight(valueHeight);
        valueLabel->setStyleSheet(labelStyle);
        row->addWidget(captionLabel);
        row->addWidget(valueLabel);
        outer->addLayout(row);
    };
    makeRow(QT_TRANSLATE_NOOP("HDRProgressWindow", "Time elapsed: "), "elapsedValue", m_pElapsedCaption,
            m_pElapsedValue);
    makeRow(QT_TRANSLATE_NOOP("HDRProgressWindow", "Estimated time left: "), "remainingValue", m_pRemainingCaption,
            m_pRemainingValue);

    // Elapsed and remaining times are measured from construction, not from when the window is
    // shown.
    m_dStartTime = MP_GetTime();

    auto* row4 = new QHBoxLayout();
    row4->setContentsMargins(0, 0, 0, 0);
    m_pProgressBar = new QProgressBar(this);
    m_pProgressBar->setObjectName(QStringLiteral("progressBar"));
    m_pProgressBar->setFixedSize(large ? 600 : 400, large ? 32 : 24);
    m_pProgressBar->setTextVisible(true);
    m_pProgressBar->setRange(0, 100);
    m_pProgressBar->setValue(0);
    m_pProgressBar->setStyleSheet(expand(kBarStyle));
    row4->addWidget(m_pProgressBar);

    const int iconBox = large ? 42 : 34;
    m_pWaitIcon = new QLabel(this);
    m_pWaitIcon->setObjectName(QStringLiteral("waitIcon"));
    m_pWaitIcon->setPixmap(progressIcon("ProgressWait").pixmap(32, QIcon::Normal, QIcon::Off));
    m_pWaitIcon->setAlignment(Qt::AlignCenter);
    m_pWaitIcon->setScaledContents(false);
    m_pWaitIcon->setFixedSize(iconBox, iconBox);
    row4->addWidget(m_pWaitIcon);

    const QString buttonStyle = expand(kButtonStyle);
    // Buttons are created hidden and added after the wait icon, so they take its place in the row
    // when it is hidden.
    auto makeButton = [&](const char* icon, const char* tip, const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setIcon(progressIcon(icon));
        b->setFixedSize(iconBox, iconBox);
        b->setToolTip(QStringLiteral("<H4><p>") + tr(tip) + QStringLiteral("</p></H4><p></p>"));
        b->setStyleSheet(buttonStyle);
        b->hide();
        row4->addWidget(b);
        return b;
    };
    m_pContinueButton =
        makeButton("ProgressContinue", QT_TRANSLATE_NOOP("HDRProgressWindow", "Fortfahren"), "continueButton");
    m_pStopButton = makeButton("ProgressStop", QT_TRANSLATE_NOOP("HDRProgressWindow", "Abbrechen"), "stopButton");
    // Stays disabled until showStopButton enables it.
    m_pStopButton->setEnabled(false);
    outer->addLayout(row4);

    // The size after the first layout is frozen here; later only fitToContents changes it, and
    // only by growing.
    placeWindow();
    setFixedSize(size());
}

HDRProgressWindow::~HDRProgressWindow() = default;

// Returned so the caller can connect to the now-enabled stop button. The window is refitted
// because the log may have become visible.
QPushButton* HDRProgressWindow::showStopButton(bool showLog)
{
    m_pWaitIcon->hide();
    m_pContinueButton->hide();
    m_pStopButton->setEnabled(true);
    m_pStopButton->show();
    if (showLog)
        m_pLog->show();
    fitToContents();
    placeWindow();
    return m_pStopButton;
}

void HDRProgressWindow::showErrorState()
{
    m_pWaitIcon->hide();
    m_pContinueButton->show();
    // The error line is sent only when the progress window option is on, no video is being
    // processed and the progress thread is running; type 2 is the type receiveMessage shows in
    // red.
    if (MP_UI_GetProgressWindowOption() != 0 && !MP_UI_GetVideoProcessing() && HDRProgressThread::active())
        HDRProgressThread::reportMessage(CATEGORY_GENERAL,
                                         tr("Es ist ein Fehler aufgetreten, Protokoll oder fortfahren"), 2, -1.0f);
    m_pLog->show();
    fitToContents();
    placeWindow();
}

void HDRProgressWindow::fitToContents()
{
    // Grows only: each dimension keeps the larger of the wanted and the current size. Example:
    // wanted 420x260 on a 400x300 window gives 420x300.
    const QSize wanted = sizeHint().expandedTo(minimumSizeHint());
    if (wanted.height() > height() || wanted.width() > width())
        setFixedSize(wanted.expandedTo(size()));
}

void HDRProgressWindow::placeWindow()
{
    // adjustSize comes first so that frameGeometry carries the current size before it is centred.
    adjustSize();
    QRect r = frameGeometry();
    if (isSet(g_chosenPosition)) {
        // Only the top-left of the remembered rectangle is used; the window keeps its own size.
        r = g_chosenPosition;
    } else {
        const QRect m = MP_MainWindowServices().mainWindowGeometry();
        const QPoint centre((m.left() + m.right()) / 2, (m.top() + m.bottom()) / 2);
        r.moveCenter(centre);
    }
    move(r.topLeft());
}

void HDRProgressWindow::receiveMessage(SMessage message, f32 overall)
{
    // A message with empty text only updates the progress state. Type 1 is yellow, type 2 is red
    // and any other type is green.
    if (!message.strText.isEmpty()) {
        QColor colour(128, 255, 128);
        if (message.iType == 1)
            colour = QColor(255, 255, 128);
        else if (message.iType == 2)
            colour = QColor(255, 128, 128);
        m_pLog->setTextColor(colour);
        m_pLog->append(message.strText);
    }
    m_fOverall = overall;
    // The fraction is truncated to percent, so 0.375 gives 37. Values at or below 0 leave the bar
    // unchanged.
    if (overall > 0.0f)
        m_pProgressBar->setValue(static_cast<int>(overall * 100.0f));
    // Compared as unsigned, so a negative iType ranks above every non-negative type and is kept.
    if (static_cast<unsigned>(message.iType) > static_cast<unsigned>(m_iHighestMessageType))
        m_iHighestMessageType = message.iType;
}

void HDRProgressWindow::updateWindowTitle(QString title) { setWindowTitle(m_strBaseTitle + QLatin1Char(' ') + title); }

void HDRProgressWindow::refreshTimeLabels()
{
    // With no progress yet the labels are left as they were, which also avoids dividing by zero
    // below.
    const float p = m_fOverall * 100.0f;
    const float e = static_cast<float>(MP_GetTimeSince(m_dStartTime));
    if (p <= 0.0f)
        return;
    // The remaining time scales elapsed time by the undone-to-done ratio. Example: 25% done after
    // 60,000 ms gives 0.75 / 0.25 x 60,000 = 180,000 ms, or 3 minutes.
    const float r = (1.0f - p / 100.0f) / (p / 100.0f) * e;
    const SDuration de = split(e);
    const SDuration dr = split(r);

    QString elapsed;
    // Elapsed shows days or hours whenever the remaining time does, so both labels use the same
    // units.
    if (de.days > 0 || dr.days > 0)
        elapsed += dayPart(de.days);
    if (de.hours > 0 || dr.hours > 0 || dr.days > 0)
        elapsed += hourPart(de.hours);
    elapsed += minuteAndSecondParts(de);
    m_pElapsedValue->setText(elapsed);

    QString remaining;
    // Below 0.01% done the estimate is too unsteady, so a placeholder text is shown instead of a
    // time.
    if (p < 0.01f) {
        remaining = tr("wird ermittelt") + QStringLiteral("...");
    } else {
        if (dr.days > 0)
            remaining += dayPart(dr.days);
        if (dr.hours > 0 || dr.days > 0)
            remaining += hourPart(dr.hours);
        remaining += minuteAndSecondParts(dr);
    }
    m_pRemainingValue->setText(remaining);
}

// The time labels refresh only when the window repaints. The window draws nothing of its own here.
void HDRProgressWindow::paintEvent(QPaintEvent*) { refreshTimeLabels(); }

// The first frame position seen becomes the reference. Any later position that differs becomes the
// one placeWindow reuses for every window until resetPlacementMemory.
void HDRProgressWindow::moveEvent(QMoveEvent*)
{
    const QRect current = frameGeometry();
    if (!isSet(g_firstPosition))
        g_firstPosition = current;
    if (current != g_firstPosition)
        g_chosenPosition = current;
}

// The window cannot be closed by the user; it only goes away when the code hides or deletes it.
void HDRProgressWindow::closeEvent(QCloseEvent* event) { event->ignore(); }

// Visibility is stored atomically so that it can be read outside the GUI thread.
void HDRProgressWindow::showEvent(QShowEvent*) { m_bShown.store(true); }

void HDRProgressWindow::hideEvent(QHideEvent*) { m_bShown.store(false); }

// After this, the next placeWindow centres on the main window again.
void HDRProgressWindow::resetPlacementMemory()
{
    g_firstPosition = kUnsetPosition;
    g_chosenPosition = kUnsetPosition;
}

/*
 * Shows one RAW picture in a label and develops it on a worker thread while a spinner waits. The
 * update pass calls SetPending and then StartCalculation, which sets up the source and result
 * pictures in the subclass's buffer and hands them to StartCalcThread. At most one worker exists
 * program-wide, held in g_pRawModuleCalcThread, and it runs while the module holds the input
 * capture. When it finishes, OnCalcFinished deletes it, shows the result through ShowPicture and
 * the subclass hook OnImageShown, and ends the capture.
 */
#include "raw/views/CRawModuleLabel.h"

#include "document/Exposure.h"
#include "document/ExposureSeries.h"
#include "document/SeriesUtils.h"
#include "engine/core/MP_Progress.h"
#include "engine/image/MP_DisplayConvert.h"
#include "engine/image/MP_Resample.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"
#include "gui/ValueHelpers.h"
#include "raw/CRawModule.h"
#include "raw/views/CRawModuleCalcThread.h"

#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <new>

#include <QtCore/QLineF>
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

CRawModuleLabel::CRawModuleLabel(QWidget *parent, bool exposureLabel)
    : GUI::CBaseLabel(parent), m_bExposureLabel(exposureLabel)
{
    SetMargin(0.0f);
    m_SourcePicture.Clear();
    m_ResultPicture.Clear();
    // Single-shot with no slot: OnProgressTimeout only asks whether it still runs, so the spinner
    // appears only after 500 ms of calculating.
    m_pDelayTimer = new QTimer(this);
    m_pDelayTimer->setSingleShot(true);
    m_pDelayTimer->setInterval(500);
    // OnProgressTimeout restarts it while calculating, which gives a 100 ms tick that stops once
    // the calculation ends.
    m_pSpinnerTimer = new QTimer(this);
    m_pSpinnerTimer->setSingleShot(true);
    m_pSpinnerTimer->setInterval(100);
    connect(m_pSpinnerTimer, &QTimer::timeout, this, &CRawModuleLabel::OnProgressTimeout);
}

CRawModuleLabel::~CRawModuleLabel()
{
    // A running QThread destroyed with its parent would abort the program.
    CRawModuleCalcThread *thread = g_pRawModuleCalcThread;
    // Only a worker parented to this label is waited for. Its finished signal is cut first so no
    // queued OnCalcFinished refers to it later. The receiverless capture begun by StartCalcThread
    // is ended here, because OnCalcFinished will not run.
    if (thread && thread->parent() == this) {
        QObject::disconnect(thread, &QThread::finished, this, nullptr);
        thread->wait();
        g_pRawModuleCalcThread = nullptr;
        delete thread;
        if (g_pRawModule && g_pRawModule->IsCapturing() && !g_pRawModule->GetCaptureReceiver())
            g_pRawModule->EndCapture();
    }
}

Helper::CGrowingBuffer<uint32_t> &CRawModuleLabel::GetDisplayBuffer()
{
    // One buffer for all labels: each ShowPicture overwrites it, and the QImage built on it wraps
    // the memory without copying it.
    static Helper::CGrowingBuffer<uint32_t> buffer;
    return buffer;
}

template <typename T> T *CRawModuleLabel::GrowBuffer(Helper::CGrowingBuffer<T> &buffer, quint64 count)
{
    // Zero is refused, and so is any count above UINT32_MAX, because tCreate takes a 32-bit count.
    // The buffer only grows, so a smaller request reuses the existing memory.
    if (count == 0 || count > quint64(UINT32_MAX)) {
        GUI::Log(QStringLiteral("CRawModuleLabel: picture too large for the work buffer (%1 values)").arg(count));
        return nullptr;
    }
    try {
        if (buffer.Count() < count)
            buffer.tCreate(uint32_t(count), Helper::eCP_NO_CLEAR);
    } catch (const std::bad_alloc &) {
        GUI::Log(QStringLiteral("CRawModuleLabel: out of memory for the work buffer (%1 values)").arg(count));
        return nullptr;
    }
    return buffer.HandleClearPolicy();
}

// The template is defined in this file, so only these two element types can be used from other
// files.
template std::uint16_t *CRawModuleLabel::GrowBuffer(Helper::CGrowingBuffer<std::uint16_t> &, quint64);
template std::uint32_t *CRawModuleLabel::GrowBuffer(Helper::CGrowingBuffer<std::uint32_t> &, quint64);

void CRawModuleLabel::SetPending()
{
    m_bCalculating = true;
    m_bSpinnerVisible = false;
    m_iSpinnerIndex = 0;
    m_pDelayTimer->start();
    m_pSpinnerTimer->start();
}

void CRawModuleLabel::StartCalculation(int exposureIndex, const SRawModuleData &values)
{
    // A worker started by any label counts here. The call returns with this label still pending,
    // so a later update pass tries again; the same holds for a missing exposure or missing image
    // data.
    if (g_pRawModuleCalcThread)
        return;
    CExposureSeries *series = g_pShellServices ? g_pShellServices->getExposureSeries() : nullptr;
    if (!series || exposureIndex < 0 || exposureIndex >= series->GetExposureCount())
        return;
    const CExposure *exposure = series->GetExposure(exposureIndex);
    if (!exposure)
        return;

    SRawModuleCalcJob job;
    // A thumbnail develops from the exposure's preview, resampled into the buffer and used as both
    // source and result, so the job works in place. The large view reads the full image and writes
    // into the buffer.
    if (m_bExposureLabel) {
        const int pw = exposure->m_iPreviewWidth, ph = exposure->m_iPreviewHeight;
        if (!exposure->m_pPreviewImage || pw <= 0 || ph <= 0)
            return;
        int tw = 0, th = 0;
        CalcThumbnailSize(pw, ph, &tw, &th);
        if (tw <= 0 || th <= 0)
            return;
        // The count is computed in 64 bits, at three values per pixel: a 30000x30000 picture needs
        // 2.7 billion values, beyond int but below UINT32_MAX, so it reaches the allocation
        // instead of wrapping.
        std::uint16_t *thumbnail = GrowBuffer(GetBuffer(), quint64(tw) * quint64(th) * 3u);
        if (!thumbnail) {
            // Nothing to develop into: give up on this picture rather than retry forever.
            m_bCalculating = false;
            return;
        }
        MP_MT_ResampleRGB16(float(tw), float(th), float(tw), float(pw), float(ph), 0.0f, 0.0f, float(pw), float(ph),
                            exposure->m_pPreviewImage, thumbnail);
        m_SourcePicture.Set(thumbnail, QSize(tw, th));
        m_ResultPicture = m_SourcePicture;
    } else {
        const int w = exposure->m_iWidth, h = exposure->m_iHeight;
        if (!exposure->m_pImage || w <= 0 || h <= 0)
            return;
        std::uint16_t *result = GrowBuffer(GetBuffer(), quint64(w) * quint64(h) * 3u);
        if (!result) {
            m_bCalculating = false;
            return;
        }
        m_SourcePicture.Set(exposure->m_pImage, QSize(w, h));
        m_ResultPicture.Set(result, QSize(w, h));
    }
    job.pSource = m_SourcePicture.data;
    job.iSourceWidth = m_SourcePicture.size.width();
    job.iSourceHeight = m_SourcePicture.size.height();
    job.pDestination = m_ResultPicture.data;
    job.iDestinationWidth = m_ResultPicture.size.width();
    job.iDestinationHeight = m_ResultPicture.size.height();
    job.Values = values;
    StartCalcThread(job);
    m_iExposureIndex = exposureIndex;
}

bool CRawModuleLabel::StartCalcThread(const SRawModuleCalcJob &job)
{
    if (g_pRawModuleCalcThread)
        return false;
    // The module's input stays captured, with no receiver, for the whole development; a refused
    // capture starts nothing.
    if (!g_pRawModule || !g_pRawModule->StartCapture(nullptr))
        return false;
    m_bProgressRing = true;
    MP_UI_ResetProgress();
    // The label becomes the thread's parent, which is how the destructor finds its own worker.
    auto *thread = new CRawModuleCalcThread(this, job);
    g_pRawModuleCalcThread = thread;
    // Queued: the slot deletes the thread, which must have left run() by then.
    connect(thread, &QThread::finished, this, &CRawModuleLabel::OnCalcFinished, Qt::QueuedConnection);
    thread->start(QThread::InheritPriority);
    return true;
}

void CRawModuleLabel::ShowPicture(const Helper::SImageRef &picture)
{
    if (!picture.IsValid())
        return;
    const int w = picture.size.width(), h = picture.size.height();
    std::uint32_t *display = GrowBuffer(GetDisplayBuffer(), quint64(w) * quint64(h));
    if (!display)
        return;
    MP_MT_RGB16ToARGB32(w, h, picture.data, display);
    const QImage image(reinterpret_cast<const uchar *>(display), w, h, qsizetype(w) * 4, QImage::Format_ARGB32);
    SThreadSafePixmap pixmap(&image);
    setPixmap(pixmap.m_Pixmap);
    OnImageShown(picture);
}

void CRawModuleLabel::Reset()
{
    setPixmap(QPixmap());
    m_bCalculating = false;
    m_bProgressRing = false;
    m_bSpinnerVisible = false;
    m_iExposureIndex = -1;
    m_iSpinnerIndex = 0;
    m_iShownPicture = 0;
    m_SourcePicture.Clear();
    m_ResultPicture.Clear();
}

int CRawModuleLabel::GetSpinnerRadius() const
{
    return m_bExposureLabel ? Helper::Round(24.0f) : 40;
}

int CRawModuleLabel::GetSpinnerDotRadius() const
{
    return m_bExposureLabel ? Helper::Round(3.0f) : 5;
}

void CRawModuleLabel::OnProgressTimeout()
{
    // Returning without restarting the timer ends the tick.
    if (!m_bCalculating)
        return;
    if (!m_pDelayTimer->isActive()) {
        m_bSpinnerVisible = true;
        // The index counts down and wraps from 0 to 15. paintEvent places dot i at i*22.5 degrees
        // counter-clockwise, so the white dot moves clockwise.
        m_iSpinnerIndex = Helper::WrapToRange(m_iSpinnerIndex - 1, 0, 15);
    }
    m_pSpinnerTimer->start();
    repaint();
}

void CRawModuleLabel::OnCalcFinished()
{
    CRawModuleCalcThread *thread = g_pRawModuleCalcThread;
    // Read before the thread is deleted; wait makes sure run() has returned.
    const bool applied = thread && thread->IsApplied();
    if (thread) {
        thread->wait();
        g_pRawModuleCalcThread = nullptr;
        delete thread;
    }
    m_bProgressRing = false;
    if (!applied) {
        // Refused (the engine was held elsewhere): the result buffer holds stale pixels. Stay
        // pending; the next update pass tries again.
        if (g_pRawModule)
            g_pRawModule->EndCapture();
        return;
    }
    m_bCalculating = false;
    m_bSpinnerVisible = false;
    ShowPicture(m_ResultPicture);
    m_iShownPicture = 2;
    if (g_pRawModule)
        g_pRawModule->EndCapture();
    // Lets the module refresh its controls now that a developed picture is on screen.
    emit SigUpdate(eUpdate_Controls);
}

void CRawModuleLabel::paintEvent(QPaintEvent *)
{
    if (!m_bSpinnerVisible)
        return;
    const int ring = GetSpinnerRadius();
    const int dot = GetSpinnerDotRadius();
    const QRect contents = contentsRect();
    const int w = contents.right() - contents.left() + 1;
    const int h = contents.bottom() - contents.top() + 1;
    // The ring plus one dot must fit in half the smaller side. The large view needs 40+5 = 45, so
    // at least 90 pixels each way.
    if (qMin(w, h) / 2 < ring + dot)
        return;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPointF centre(contents.left() + w / 2, contents.top() + h / 2);
    painter.setPen(QColor(0x505050));
    // Sixteen dots, 22.5 degrees apart; only the one at the spinner index is white.
    for (int i = 0; i < 16; ++i) {
        QLineF ray(centre, centre + QPointF(ring, 0));
        ray.setAngle(i * 22.5);
        painter.setBrush(i == m_iSpinnerIndex ? Qt::white : Qt::black);
        painter.drawEllipse(ray.p2(), dot, dot);
    }
    // Only the large view gets the ring, 10 pixels inside the dots, which gives a radius of 30 for
    // its ring radius of 40.
    if (m_bProgressRing && !m_bExposureLabel && ring > 10)
        DrawProgress(painter, int(ring - 10));
}

void CRawModuleLabel::DrawProgress(QPainter &painter, int radius)
{
    const QRect contents = contentsRect();
    const int cx = (contents.left() + contents.right()) / 2;
    const int cy = (contents.top() + contents.bottom()) / 2;
    const int q = radius - 6;
    const QRect outer(QPoint(cx - radius, cy - radius), QPoint(cx + radius + 1, cy + radius + 1));
    const QRect inner(QPoint(cx - q, cy - q), QPoint(cx + q + 1, cy + q + 1));

    painter.save();
    QPainterPath clip;
    clip.addRect(outer);
    QPainterPath hole;
    hole.addEllipse(inner);
    // Clips to the band between the outer circle and one 6 pixels smaller, so the fills below
    // paint a ring 6 pixels wide.
    painter.setClipPath(clip.subtracted(hole));

    painter.setPen(Qt::black);
    painter.setBrush(Qt::black);
    painter.drawEllipse(outer);
    // The progress is turned into degrees: 0.25 gives 90. drawPie counts in sixteenths of a degree
    // from 12 o'clock, and the negative span runs clockwise, so a quarter fills from the top to 3
    // o'clock. 0 or 1 degree draws nothing.
    const int e = int(MP_UI_GetProgress() * 360.0f);
    if (e > 1) {
        painter.setPen(Qt::white);
        painter.setBrush(Qt::white);
        painter.drawPie(outer, 90 * 16, -e * 16);
    }
    // The outlines are drawn unclipped, 2 pixels wide, on both edges of the band.
    painter.setClipping(false);
    painter.setPen(QPen(QColor(0x505050), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(outer);
    painter.drawEllipse(inner);
    painter.restore();
}

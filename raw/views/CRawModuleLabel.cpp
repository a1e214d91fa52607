#include "raw/views/CRawModuleLabel.h"

#include "engine/core/MP_Progress.h"
#include "gui/ValueHelpers.h"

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
    m_pDelayTimer = new QTimer(this);
    m_pDelayTimer->setSingleShot(true);
    m_pDelayTimer->setInterval(500);
    m_pSpinnerTimer = new QTimer(this);
    m_pSpinnerTimer->setSingleShot(true);
    m_pSpinnerTimer->setInterval(100);
    connect(m_pSpinnerTimer, &QTimer::timeout, this, &CRawModuleLabel::OnProgressTimeout);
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
    if (!m_bCalculating)
        return;
    if (!m_pDelayTimer->isActive()) {
        m_bSpinnerVisible = true;
        m_iSpinnerIndex = Helper::WrapToRange(m_iSpinnerIndex - 1, 0, 15);
    }
    m_pSpinnerTimer->start();
    repaint();
}

void CRawModuleLabel::OnCalcFinished()
{
    m_bCalculating = false;
    m_bProgressRing = false;
    m_bSpinnerVisible = false;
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
    if (qMin(w, h) / 2 < ring + dot)
        return;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPointF centre(contents.left() + w / 2, contents.top() + h / 2);
    painter.setPen(QColor(0x505050));
    for (int i = 0; i < 16; ++i) {
        QLineF ray(centre, centre + QPointF(ring, 0));
        ray.setAngle(i * 22.5);
        painter.setBrush(i == m_iSpinnerIndex ? Qt::white : Qt::black);
        painter.drawEllipse(ray.p2(), dot, dot);
    }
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
    painter.setClipPath(clip.subtracted(hole));

    painter.setPen(Qt::black);
    painter.setBrush(Qt::black);
    painter.drawEllipse(outer);
    const int e = int(MP_UI_GetProgress() * 360.0f);
    if (e > 1) {
        painter.setPen(Qt::white);
        painter.setBrush(Qt::white);
        painter.drawPie(outer, 90 * 16, -e * 16);
    }
    painter.setClipping(false);
    painter.setPen(QPen(QColor(0x505050), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(outer);
    painter.drawEllipse(inner);
    painter.restore();
}

/*
 * Draws the colour wheel page and turns clicks on it into colour picks. The label keeps two
 * pictures, smooth and grating, each in its own ARGB buffer sized to the square that fits the
 * label. CreateImage redraws a picture when its buffer grows, then places the marker of the
 * wheel's current colour by searching the shown picture. Show and resize events rebuild through
 * RebuildForSize, which logs failures instead of throwing. A left click maps the label position
 * back to a picture pixel and emits that pixel's colour; the wheel forwards a pick with its colour
 * id and asks to close.
 */
#include "dormant/selectivepainter/SePa_ColorWheel.h"

#include "gui/Modal.h"
#include "gui/ToolWindowHelpers.h"
#include "gui/ValueHelpers.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <climits>
#include <cmath>
#include <exception>

namespace {

// Space between the wheel rim and the picture edge: a 200-pixel picture gets a radius of 100 - 16
// = 84.
constexpr int kRimMargin = 16;

void LogException(const char *where, const std::exception &e)
{
    GUI::Log(QLatin1String(where) + QStringLiteral(" -> Exception: ") + QString::fromLatin1(e.what()));
}

} // namespace

CSePa_ColorWheelLabel::CSePa_ColorWheelLabel(CSePa_ColorWheel *wheel, QWidget *parent)
    : GUI::iCBaseLabel(parent), m_pWheel(wheel)
{
    setMinimumSize(120, 120);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setCursor(Qt::CrossCursor);
}

void CSePa_ColorWheelLabel::CreateImage()
{
    GUI::Log(QStringLiteral("CSePa_ColorWheelLabel::CreateImage()"));
    // Both pictures are prepared together, so switching the grating later needs no redraw unless
    // the label grew.
    for (int i = 0; i < kGratingCount; ++i) {
        // The wheel is square: a 300×200 label gives 200-pixel pictures.
        const int side = std::min(width(), height());
        if (side < 1)
            throw Helper::CExceptionInvalidParameter();
        // A picture is drawn only when its buffer had to grow; a smaller label keeps it.
        if (m_Buffers[size_t(i)].Create(QSize(side, side), Helper::eCP_ON_CREATE))
            DrawWheel(i, side);
    }
    // The marker is searched again after every call, since a redrawn picture can place the colour
    // elsewhere.
    SetCurrentColorPos();
}

void CSePa_ColorWheelLabel::DrawWheel(int grating, int side)
{
    Helper::CARGB32Buffer &buffer = m_Buffers[size_t(grating)];
    uint32_t *pixels = buffer.HandleClearPolicy();
    // The QImage wraps the buffer's pixels without copying, so it is only usable while that buffer
    // keeps its memory; each redraw wraps it again.
    m_Pictures[size_t(grating)] =
        QImage(reinterpret_cast<uchar *>(pixels), side, side, 4 * side, QImage::Format_ARGB32);
    m_iRadius = side / 2 - kRimMargin;
    // The centre of the square picture: a label wider than high keeps the wheel whole.
    m_Centre = QPoint(side / 2, side / 2);
    // A radius of 0 would divide by zero at the centre: the picture stays transparent.
    if (m_iRadius <= 0 || !pixels)
        return;
    const QColor red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255), white(255, 255, 255);
    const QPointF centre(m_Centre);
    const float r = float(m_iRadius);
    for (int y = 0; y < side; ++y) {
        uint32_t *row = pixels + size_t(y) * size_t(side);
        for (int x = 0; x < side; ++x) {
            const QPointF p(x, y);
            // o is 1 at the centre and falls to 0 at the rim; pixels beyond the rim are skipped
            // and left unwritten.
            float o = 1.0f - Helper::Distance(p, centre) / r;
            if (o < 0.0f)
                continue;
            float a = Helper::WrapAngle(Helper::AngleDegrees(centre, p) - 90.0f);
            if (grating == 1) {
                // The grating snaps o to steps of 0.2: o = 0.5 gives trunc(2.75) = 2, so 0.4, and
                // the factor 5.5 lets o = 1 reach trunc(5.5) = 5, so the centre stays white. The
                // angle snaps to 12-degree sectors.
                o = float(Helper::Round(std::trunc(o * 5.5f))) / 5.0f;
                a = 12.0f * float(Helper::Round(std::trunc(a) / 12.0f));
            }
            // t splits the circle into three 120-degree spans, red to blue, blue to green and
            // green to red: a = 150 gives t = 1.25, a quarter of the way from blue to green.
            const float t = a / 120.0f;
            const QColor hue = t < 1.0f   ? GUI::InterpolateColor(red, blue, t)
                               : t < 2.0f ? GUI::InterpolateColor(blue, green, t - 1.0f)
                                          : GUI::InterpolateColor(green, red, t - 2.0f);
            // Opaque pens: writing the pixel equals drawing the point with composition Source.
            row[x] = GUI::InterpolateColor(GUI::NormalizedColor(hue), white, o).rgba();
        }
    }
}

void CSePa_ColorWheelLabel::SetCurrentColorPos()
{
    m_CurrentColorPos = QPoint(0, 0);
    m_bColorFound = false;
    QColor c = m_pWheel ? m_pWheel->GetCurrentColor() : QColor(0, 0, 0);
    // A colour with no positive channel has no place on the wheel, so no marker is drawn; the same
    // holds for a grating index other than 0 or 1.
    if ((c.red() <= 0 && c.green() <= 0 && c.blue() <= 0) || (m_iGratingIndex != 0 && m_iGratingIndex != 1))
        return;
    if (m_iGratingIndex == 1)
        c = GUI::NormalizedColor(c);
    const QImage &picture = m_Pictures[size_t(m_iGratingIndex)];
    int best = INT_MAX;
    qint64 count = 0, sumX = 0, sumY = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(row[x]) <= 0)
                continue;
            const int d = GUI::ColorDistance(c, QColor::fromRgba(row[x]));
            // All pixels at the smallest distance are averaged, because a grating cell is one flat
            // colour: ties at (10, 20) and (12, 20) put the marker at (11, 20).
            if (d < best) {
                best = d;
                count = 1;
                sumX = x;
                sumY = y;
            } else if (d == best) {
                ++count;
                sumX += x;
                sumY += y;
            }
        }
    }
    if (count <= 0)
        return;
    m_bColorFound = true;
    m_CurrentColorPos = QPoint(Helper::Round(float(double(sumX) / double(count))),
                               Helper::Round(float(double(sumY) / double(count))));
    GUI::Log(QStringLiteral("CSePa_ColorWheelLabel::SetCurrentColorPos() -> Found color with distance of: ")
             + QString::number(best));
}

QRect CSePa_ColorWheelLabel::GetPictureRect() const
{
    const QImage &picture = GetPicture(m_iGratingIndex);
    if (picture.isNull())
        return QRect();
    // The picture is drawn at most at its own size and scaled down after the label shrank: a
    // 300-pixel picture in a 400×250 label gives the square (75, 0, 250, 250).
    const int side = std::min({picture.width(), width(), height()});
    return QRect((width() - side) / 2, (height() - side) / 2, side, side);
}

void CSePa_ColorWheelLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect target = GetPictureRect();
    if (target.isEmpty())
        return;
    const QImage &picture = GetPicture(m_iGratingIndex);
    // Smooth scaling is used only when the picture is drawn smaller than its pixels.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, target.width() != picture.width());
    painter.drawImage(target, picture);
    if (!m_bColorFound)
        return;
    // The marker of the current colour, scaled with the picture.
    const float scale = float(target.width()) / float(picture.width());
    // Adding 0.5 aims at the pixel centre: pixel (150, 60) of a 300-pixel picture in a 250 square
    // at (75, 0) lands near (200.4, 50.4).
    const QPointF marker(target.left() + (m_CurrentColorPos.x() + 0.5f) * scale,
                         target.top() + (m_CurrentColorPos.y() + 0.5f) * scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // A wide black ring under a thin white one keeps the marker visible on light and dark colours.
    painter.setPen(QPen(Qt::black, 3));
    painter.drawEllipse(marker, 5.0, 5.0);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawEllipse(marker, 5.0, 5.0);
}

void CSePa_ColorWheelLabel::RebuildForSize(const char *where)
{
    try {
        CreateImage();
    } catch (const std::exception &e) {
        LogException(where, e);
    }
}

void CSePa_ColorWheelLabel::resizeEvent(QResizeEvent *event)
{
    GUI::iCBaseLabel::resizeEvent(event);
    // A hidden page is drawn when it is shown.
    if (isVisible())
        RebuildForSize("CSePa_ColorWheelLabel::resizeEvent()");
}

void CSePa_ColorWheelLabel::showEvent(QShowEvent *event)
{
    GUI::iCBaseLabel::showEvent(event);
    RebuildForSize("CSePa_ColorWheelLabel::showEvent()");
}

void CSePa_ColorWheelLabel::mousePressEvent(QMouseEvent *event)
{
    const QRect target = GetPictureRect();
    const QImage &picture = GetPicture(m_iGratingIndex);
    if (event->button() != Qt::LeftButton || target.isEmpty()) {
        GUI::iCBaseLabel::mousePressEvent(event);
        return;
    }
    // The click is mapped with the same scale that paintEvent uses: x = 125 inside a 250 square
    // showing a 300 picture gives 125 * 300 / 250 = 150.
    const QPoint pos = event->position().toPoint() - target.topLeft();
    const int x = pos.x() * picture.width() / target.width();
    const int y = pos.y() * picture.height() / target.height();
    // Clicks left of or above the square, or past its far side, pick nothing.
    if (pos.x() < 0 || pos.y() < 0 || x >= picture.width() || y >= picture.height())
        return;
    const QRgb pixel = picture.pixel(x, y);
    // Outside the wheel the picture is transparent: nothing to pick there.
    if (qAlpha(pixel) > 0)
        emit SigColorSelect(QColor(qRed(pixel), qGreen(pixel), qBlue(pixel)));
}

CSePa_ColorWheel::CSePa_ColorWheel(QWidget *parent)
    : QWidget(parent), m_pLabel(new CSePa_ColorWheelLabel(this, this)), m_pGrating(new QCheckBox(tr("Raster"), this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_pLabel, 1);
    auto *row = new QHBoxLayout;
    m_pGrating->setToolTip(tr("Farben in Ringen und Sektoren abgestuft zeigen"));
    row->addWidget(m_pGrating);
    row->addStretch(1);
    auto *close = new QPushButton(tr("Schließen"), this);
    close->setAutoDefault(false);
    row->addWidget(close);
    layout->addLayout(row);
    connect(m_pGrating, &QCheckBox::toggled, this, &CSePa_ColorWheel::OnGrating);
    connect(close, &QPushButton::clicked, this, &CSePa_ColorWheel::OnClose);
}

void CSePa_ColorWheel::OnClose()
{
    emit SigClose();
}

void CSePa_ColorWheel::OnColorSelect(QColor color)
{
    // The id names the mask setting that opened the wheel (-1 until SetColorId is called); a pick
    // also closes the page.
    emit SigColorSelect(m_iColorId, color);
    emit SigClose();
}

void CSePa_ColorWheel::OnGrating()
{
    const int grating = m_pGrating->isChecked() ? 1 : 0;
    // A toggle that leaves the index unchanged does nothing.
    if (m_pLabel->GetGratingIndex() == grating)
        return;
    m_pLabel->SetGratingIndex(grating);
    try {
        // Both pictures were drawn already, so CreateImage mostly recomputes the marker on the
        // newly shown picture; it redraws only when the label outgrew the buffers.
        m_pLabel->CreateImage();
    } catch (const std::exception &e) {
        LogException("CSePa_ColorWheel::OnGrating()", e);
    }
    m_pLabel->update();
}

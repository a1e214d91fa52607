/*
 * Holds the canvas's fixed array of shapes, renders the engine's preview of the current picture
 * into the label's pixmap and passes every mouse event to every shape. UpdatePreview fits the
 * image rectangle into the contents with a margin, lets each shape place its handles against it,
 * and asks the engine for an ARGB preview that carries the sets of the shapes to display. The
 * shape-set operations set every shape idle before selecting one. paintEvent draws that pixmap
 * and, while the pointer is over the painter, the outlines, axes, centers and handles of the used
 * shapes.
 */
#include "tools/geometry/GeometryLabel.h"

#include "engine/image/MP_PreviewRender.h"
#include "gui/ShellServices.h"
#include "tools/CGeometryPainter.h"

#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

CGeometryLabel::CGeometryLabel(CGeometryPainter *painter) : GUI::CBaseLabel(painter), m_pPainter(painter)
{
    for (int k = 0; k < kGeometrySets; ++k) {
        // CGeometry is built with no QObject parent, so the destructor below deletes each shape.
        m_pShapes[k] = new CGeometry(this, k);
        if (painter) {
            connect(m_pShapes[k], &CGeometry::SigUpdateGeometry, painter, &CGeometryPainter::OnUpdateGeometry);
            connect(m_pShapes[k], &CGeometry::SigSelectionChanged, painter, &CGeometryPainter::OnSelectionChanged);
        }
    }
    setMouseTracking(true);
    // Starts with every slot free and no expected size, so UpdatePreview does nothing until
    // SetExpectedSize is given a size.
    ResetShapes();
}

CGeometryLabel::~CGeometryLabel()
{
    for (CGeometry *&shape : m_pShapes) {
        delete shape;
        shape = nullptr;
    }
    m_PreviewBuffer.Destroy();
}

void CGeometryLabel::ResetShapes()
{
    m_fPhase = 0.0f;
    m_ExpectedSize = QSize(0, 0);
    m_InteractionArea.SetValues(0, 0, 0, 0);
    m_ImageRect.SetValues(0, 0, 0, 0);
    for (CGeometry *shape : m_pShapes)
        shape->Clear();
    // The preview row is zeroed as well, so no old set survives a reset.
    std::memset(m_fPreviewRow, 0, sizeof(m_fPreviewRow));
}

int CGeometryLabel::DisplayMode() const
{
    return m_pPainter ? m_pPainter->DisplayMode() : 0;
}

bool CGeometryLabel::IsCursorInside() const
{
    return m_pPainter && m_pPainter->IsCursorInside();
}

bool CGeometryLabel::HasPicture() const
{
    const QPixmap picture = pixmap();
    return GUI::IsValidPixmap(&picture);
}

bool CGeometryLabel::InInteractionArea(const QPoint &p) const
{
    const Helper::CClampedRect<int> &a = m_InteractionArea;
    return a.IsUsable() && a.Left() <= p.x() && p.x() <= a.Right() && a.Top() <= p.y() && p.y() <= a.Bottom();
}

void CGeometryLabel::UpdatePreview()
{
    int pw = 0, ph = 0;
    const std::uint16_t *pixels = g_pShellServices ? g_pShellServices->getCurrentImage(&pw, &ph) : nullptr;
    // Only the picture shown at opening: another size means another stage, and the preview freezes.
    if (m_ExpectedSize.width() <= 0 || m_ExpectedSize.height() <= 0 || !pixels || QSize(pw, ph) != m_ExpectedSize)
        return;
    const QSize contents = contentsRect().size();
    const int W = contents.width(), H = contents.height();
    // A content area no wider or taller than twice the margin leaves no room for the picture, and
    // the previous pixmap stays.
    if (W <= 2 * kMargin || H <= 2 * kMargin)
        return;

    m_InteractionArea.SetHorizontalRange(0, W - 1);
    m_InteractionArea.SetVerticalRange(0, H - 1);
    // o by t is the inner area the picture is fitted into and also the size of the preview buffer;
    // contents of 412 by 312 give 400 by 300.
    const int o = W - 2 * kMargin, t = H - 2 * kMargin;
    float rl = 0.0f, rt = 0.0f, rr = 0.0f, rb = 0.0f;
    MP_UI_CalcFitRectF(o, t, pw, ph, &rl, &rt, &rr, &rb);
    Helper::CClampedRect<float> relative;
    relative.SetValues(rl, rt, rr, rb);

    m_ImageRect.SetHorizontalRange(kMargin, W - kMargin - 1);
    m_ImageRect.SetVerticalRange(kMargin, H - kMargin - 1);
    m_ImageRect.SetToFullRange();
    // w0 and h0 are the last pixel offsets inside the margins, and the fit rectangle's fractions
    // are scaled onto them. With W = 412, a relative left of 0 and right of 1 give an image
    // rectangle from 6 to 405.
    const float w0 = float(W - 2 * kMargin - 1), h0 = float(H - 2 * kMargin - 1);
    m_ImageRect.SetValues(kMargin + Helper::Round(w0 * relative.Left()), kMargin + Helper::Round(h0 * relative.Top()),
                          kMargin + Helper::Round(w0 * relative.Right()),
                          kMargin + Helper::Round(h0 * relative.Bottom()));
    m_ImageRect.LimitToValues();
    // The interaction area is the image rectangle grown by the margin on every side; in the
    // example it spans 0 to 411.
    m_InteractionArea.SetValues(m_ImageRect.Left() - kMargin, m_ImageRect.Top() - kMargin,
                                m_ImageRect.Right() + kMargin, m_ImageRect.Bottom() + kMargin);
    m_InteractionArea.LimitToValues();

    // Handles are placed only once the image rectangle is final, because Place reads its edges.
    for (CGeometry *shape : m_pShapes)
        shape->UpdateHandles();

    const float *row = nullptr;
    int count = 0;
    // Sets go to the engine only while the pointer is over the painter and a display mode is
    // chosen; otherwise row stays null with count 0.
    if (IsCursorInside() && DisplayMode() != 0) {
        // Cleared first, because shapes that WriteSet skips leave their slot untouched.
        std::memset(m_fPreviewRow, 0, sizeof(m_fPreviewRow));
        for (CGeometry *shape : m_pShapes)
            shape->WriteSet(m_fPreviewRow);
        row = m_fPreviewRow;
        count = kGeometryRowValues;
    }
    // Computed in 64 bits so the product cannot overflow before the 32-bit size check.
    const std::uint64_t size = std::uint64_t(o) * std::uint64_t(t);
    if (size > std::numeric_limits<std::uint32_t>::max())
        return;
    m_PreviewBuffer.tCreate(std::uint32_t(size), Helper::eCP_ON_CREATE);
    std::uint32_t *buffer = m_PreviewBuffer.HandleClearPolicy();
    const float strength = m_pPainter ? m_pPainter->DisplayStrength() : 0.5f;
    // Any result other than 1 keeps the previous pixmap.
    if (!buffer || MP_UI_CalcGeometryPreview(o, t, buffer, pw, ph, pixels, row, count, strength) != 1)
        return;
    // QImage wraps the buffer without copying it, and the pixmap is built from it before the
    // function returns.
    const QImage picture(reinterpret_cast<const uchar *>(buffer), o, t, o * 4, QImage::Format_ARGB32);
    SThreadSafePixmap pixmap(&picture);
    setPixmap(pixmap.m_Pixmap);
}

void CGeometryLabel::AdvancePhase(float milliseconds)
{
    // Runs only while a picture is shown. The phase wraps into 0 to 2000: 1900 plus 250 gives 150,
    // and -100 gives 1900. A NaN sum fails the comparison and becomes 0.
    if (!HasPicture())
        return;
    float phase = m_fPhase + milliseconds;
    phase = phase - std::floor(phase / 2000.0f) * 2000.0f;
    m_fPhase = phase > 0.0f ? phase : 0.0f;
}

// ---- Shape-set operations --------------------------------------------------------------------

int CGeometryLabel::SelectedIndex() const
{
    // Scans from slot 0 and returns the first slot whose state is neither idle nor hovered.
    for (int k = 0; k < kGeometrySets; ++k) {
        const int state = m_pShapes[k]->State();
        if (state != CGeometry::eIDLE && state != CGeometry::eHOVERED)
            return k;
    }
    return -1;
}

int CGeometryLabel::FirstFreeIndex() const
{
    for (int k = 0; k < kGeometrySets; ++k)
        if (!m_pShapes[k]->IsUsed())
            return k;
    return -1;
}

int CGeometryLabel::LastUsedIndex() const
{
    for (int k = kGeometrySets - 1; k >= 0; --k)
        if (m_pShapes[k]->IsUsed())
            return k;
    return -1;
}

int CGeometryLabel::UsedCount() const
{
    int n = 0;
    for (const CGeometry *shape : m_pShapes)
        n += shape->IsUsed() ? 1 : 0;
    return n;
}

SGeometryShape CGeometryLabel::SelectedShape() const
{
    const int s = SelectedIndex();
    return s >= 0 ? m_pShapes[s]->Shape() : SGeometryShape();
}

void CGeometryLabel::AddShape(bool additive)
{
    const int f = FirstFreeIndex();
    // With no free slot nothing changes, not even the current selection.
    if (f < 0)
        return;
    for (CGeometry *shape : m_pShapes)
        shape->SetState(CGeometry::eIDLE);
    m_pShapes[f]->InitNew(additive);
    m_pShapes[f]->SetState(CGeometry::eSELECTED);
    m_pShapes[f]->EmitSelectionChanged();
}

void CGeometryLabel::DuplicateSelected()
{
    const int s = SelectedIndex(), f = FirstFreeIndex();
    if (s < 0 || f < 0)
        return;
    for (CGeometry *shape : m_pShapes)
        shape->SetState(CGeometry::eIDLE);
    CGeometry *copy = m_pShapes[f];
    copy->CopyShape(*m_pShapes[s]);
    // The copy keeps every value but moves to the middle of the image, at 0.5, 0.5.
    copy->Shape().SetValue(SGeometryShape::eCENTER_X, 0.5f);
    copy->Shape().SetValue(SGeometryShape::eCENTER_Y, 0.5f);
    copy->SetState(CGeometry::eSELECTED);
    copy->EmitSelectionChanged();
}

void CGeometryLabel::DeleteSelected()
{
    const int s = SelectedIndex();
    if (s < 0)
        return;
    for (CGeometry *shape : m_pShapes)
        shape->SetState(CGeometry::eIDLE);
    // Shifts every later slot down by one: slot k is cleared and then takes slot k+1's record, and
    // the last slot is only cleared. Deleting slot 1 of used slots 0..3 moves 2 to 1 and 3 to 2,
    // and slot 3 takes the free record of slot 4.
    for (int k = s; k < kGeometrySets; ++k) {
        m_pShapes[k]->Clear();
        if (k < kGeometrySets - 1)
            m_pShapes[k]->CopyShape(*m_pShapes[k + 1]);
    }
    // The last used shape becomes selected, not the neighbour of the deleted one; when none is
    // left, nothing is selected.
    const int u = LastUsedIndex();
    if (u >= 0) {
        m_pShapes[u]->SetState(CGeometry::eSELECTED);
        m_pShapes[u]->EmitSelectionChanged();
    }
}

void CGeometryLabel::InvertShape(int index)
{
    if (index < 0 || index >= kGeometrySets || !m_pShapes[index]->IsUsed())
        return;
    SGeometryShape &shape = m_pShapes[index]->Shape();
    // Kind 1 becomes 2, and any other kind becomes 1.
    shape.iKind = shape.iKind == 1 ? 2 : 1;
}

void CGeometryLabel::SelectShape(int index)
{
    if (index < 0 || index >= kGeometrySets || !m_pShapes[index]->IsUsed())
        return;
    for (CGeometry *shape : m_pShapes)
        shape->SetState(CGeometry::eIDLE);
    m_pShapes[index]->SetState(CGeometry::eSELECTED);
    m_pShapes[index]->EmitSelectionChanged();
}

void CGeometryLabel::SelectOther(bool next)
{
    const int u = LastUsedIndex();
    if (u < 0)
        return;
    const int s = SelectedIndex();
    // Steps from the selection and wraps around. With used slots up to 3, next from 3 selects 0
    // and previous from 0 selects 3. Without a selection s is -1, so next selects 0, and previous
    // gives -2 and selects the last used slot.
    const int c = next ? s + 1 : s - 1;
    if (c >= 0 && c <= u)
        SelectShape(c);
    else
        SelectShape(next ? 0 : u);
}

// ---- Events ----------------------------------------------------------------------------------

void CGeometryLabel::paintEvent(QPaintEvent *)
{
    const QPixmap picture = pixmap();
    if (!GUI::IsValidPixmap(&picture))
        return;
    QPainter painter(this);
    // Source mode copies the pixmap's pixels as they are, alpha included.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(kMargin, kMargin, picture);
    // Outside the painter only the picture is shown.
    if (!IsCursorInside())
        return;
    for (const CGeometry *shape : m_pShapes) {
        if (!shape->IsUsed())
            continue;
        // save and restore keep one shape's composition mode, opacity and pen from carrying over
        // to the next.
        painter.save();
        shape->PaintOutline(painter);
        shape->PaintAxes(painter);
        shape->PaintCenter(painter);
        if (shape->State() == CGeometry::eSELECTED || shape->State() == CGeometry::eRESIZING)
            for (int k = 0; k < 8; ++k)
                shape->Handle(k).Paint(painter);
        painter.restore();
    }
}

void CGeometryLabel::mousePressEvent(QMouseEvent *event)
{
    if (HasPicture()) {
        // Every shape sees every event and decides for itself whether the event concerns it.
        for (CGeometry *shape : m_pShapes)
            shape->MousePress(event, false);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CGeometryLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (HasPicture()) {
        for (CGeometry *shape : m_pShapes)
            shape->MouseMove(event);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CGeometryLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (HasPicture()) {
        for (CGeometry *shape : m_pShapes)
            shape->MouseRelease(event);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CGeometryLabel::leaveEvent(QEvent *event)
{
    if (HasPicture()) {
        // Leaving the label clears the hover of every handle.
        for (CGeometry *shape : m_pShapes)
            for (int k = 0; k < 8; ++k)
                shape->Handle(k).bHovered = false;
        emit SigUpdate();
    }
    GUI::CBaseLabel::leaveEvent(event);
}

/*
 * Keeps a fixed array of stencil slots, with the used ones at the front, and shows the picture
 * zoomed and panned with those stencils drawn over it. Mouse events store the cursor both relative
 * to the contents and relative to the picture, then either pan by moving the view centre or pass
 * presses and hover tracking to the stencils; a release ends an edit. Edits lead to MatchStencil,
 * which packs the used records into a flat list for the engine's source search and writes the
 * found source back. UpdateGeometry turns zoom and centre into m_TargetRect, which the coordinate
 * conversions and paintEvent read, so it has to run after either changes.
 */
#include "tools/stencil/StencilLabel.h"

#include "engine/core/MP_NeighbourSettings.h"
#include "engine/core/MP_Types.h"
#include "engine/operators/hdr/MP_Stencil.h"
#include "gui/PainterHelpers.h"
#include "gui/ValueHelpers.h"
#include "tools/CStencilPainter.h"

#include <QtCore/QLineF>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>

#include <algorithm>
#include <cmath>
#include <utility>

// Each slot gets its own stencil for the label's life and the destructor deletes them, so a
// pointer from Stencil() stays valid until then even when OrderByRadius moves it to another slot.
CStencilLabel::CStencilLabel(CStencilPainter *window) : GUI::CBaseLabel(window), m_pWindow(window)
{
    SetMargin(3.0f);
    setMouseTracking(true);
    for (CStencil *&stencil : m_pStencils)
        stencil = new CStencil(this);
    m_List.Clear();
}

CStencilLabel::~CStencilLabel()
{
    for (CStencil *&stencil : m_pStencils) {
        delete stencil;
        stencil = nullptr;
    }
}

int CStencilLabel::PictureWidth() const
{
    return HasPicture() ? m_pWindow->Picture().size.width() : 0;
}

int CStencilLabel::PictureHeight() const
{
    return HasPicture() ? m_pWindow->Picture().size.height() : 0;
}

bool CStencilLabel::HasPicture() const
{
    return m_pWindow && m_pWindow->HasPicture();
}

bool CStencilLabel::ShowsSources() const
{
    return m_pWindow && m_pWindow->ShowsSources();
}

// ---- The list --------------------------------------------------------------------------------

void CStencilLabel::ResetStencils()
{
    for (CStencil *stencil : m_pStencils)
        stencil->Reset();
}

// Used slots are kept at the front, so this count is also the index of the first free slot, which
// CreateStencil fills.
int CStencilLabel::StencilCount() const
{
    int n = 0;
    for (const CStencil *stencil : m_pStencils)
        n += stencil->m_bUsed ? 1 : 0;
    return n;
}

// The lowest used slot that is selected wins; -1 when none is.
int CStencilLabel::SelectedIndex() const
{
    for (int i = 0; i < kStencilSlots; ++i)
        if (m_pStencils[i]->m_bUsed && m_pStencils[i]->IsSelected())
            return i;
    return -1;
}

int CStencilLabel::HoveredIndex() const
{
    for (int i = 0; i < kStencilSlots; ++i)
        if (m_pStencils[i]->m_bUsed && m_pStencils[i]->IsHovered())
            return i;
    return -1;
}

// An index out of range or an unused slot yields a fresh default record, stored in m_DefaultRecord
// before it is returned.
SStencilRecord CStencilLabel::StencilRecord(int index)
{
    if (index >= 0 && index < kStencilSlots && m_pStencils[index]->m_bUsed)
        return m_pStencils[index]->Record();
    m_DefaultRecord = SStencilRecord();
    return m_DefaultRecord;
}

// Packs the used records in slot order into the flat float arrays the engine takes; because used
// slots sit at the front, list entry n is slot n, which MatchStencil relies on when it passes a
// slot index to the search. The doubles are narrowed to float, and the returned reference holds
// until the next rebuild.
const SStencilList &CStencilLabel::BuildStencilList()
{
    m_List.Clear();
    for (const CStencil *stencil : m_pStencils) {
        if (!stencil->m_bUsed)
            continue;
        // Post-increment: the count grows while n keeps the entry being filled.
        const std::uint32_t n = m_List.uiCount++;
        const SStencilRecord &d = stencil->Record();
        m_List.fTargetX[n] = float(d.dTargetX);
        m_List.fTargetY[n] = float(d.dTargetY);
        m_List.fSourceX[n] = float(d.dSourceX);
        m_List.fSourceY[n] = float(d.dSourceY);
        m_List.fRadius[n] = d.fRadius;
    }
    return m_List;
}

// Only a used stencil with an automatic source is searched; every used target and radius goes to
// the engine, which writes the best source for this one into x and y.
void CStencilLabel::MatchStencil(int index)
{
    if (index < 0 || index >= kStencilSlots || !m_pStencils[index]->m_bUsed || !HasPicture())
        return;
    SStencilRecord copy = StencilRecord(index);
    if (!copy.bAutoSource)
        return;
    const SStencilList &list = BuildStencilList();
    // A slot past the packed count has no list entry to search for.
    if (std::uint32_t(index) >= list.uiCount)
        return;
    // The quality is set on the engine before each search, so a change in the window takes effect
    // on the next edit.
    MP_SetStencilQuality(m_pWindow->MatchQuality());
    const Helper::SImageRef &picture = m_pWindow->Picture();
    float x = 0.0f, y = 0.0f;
    const int result = MP_StencilFindBestMatch(1.0f, int(list.uiCount), index, list.fTargetX, list.fTargetY,
                                               list.fRadius, picture.size.width(), picture.size.height(),
                                               picture.data, &x, &y);
    // Another run holds the engine: no verdict on this stencil, the next edit searches again.
    if (result == MP_ENGINEBUSY)
        return;
    // A result of 0 stores the found source; any other result except a busy engine turns the
    // automatic source off, and from then on MatchStencil stops at its bAutoSource check for this
    // stencil.
    if (result == 0) {
        copy.dSourceX = x;
        copy.dSourceY = y;
    } else {
        copy.bAutoSource = false;
    }
    m_pStencils[index]->SetRecord(copy);
    emit SigCreatePixmap();
}

// Creating or moving one stencil changes the target list that other searches saw, so every other
// slot that overlaps it is searched again; MatchStencil itself skips unused slots and fixed
// sources.
void CStencilLabel::RematchOverlapping(int index)
{
    if (index < 0 || index >= kStencilSlots || !m_pStencils[index]->m_bUsed)
        return;
    for (int i = 0; i < kStencilSlots; ++i)
        if (i != index && m_pStencils[i]->Overlaps(*m_pStencils[index]))
            MatchStencil(i);
}

void CStencilLabel::OrderByRadius()
{
    // Not a sort: each step compares with the stencil that started in the slot.
    for (int i = 0; i < kStencilSlots - 1; ++i) {
        // s stays on the stencil that started in slot i, so each later used stencil with a larger
        // radius than that one is swapped into slot i, and slot i ends with the last such stencil
        // found: radii 1, 3, 2 leave 2 in slot 0 after the first pass. Unused slots never move,
        // which keeps the used ones at the front.
        const CStencil *s = m_pStencils[i];
        if (!s->m_bUsed)
            continue;
        for (int j = i + 1; j < kStencilSlots; ++j)
            if (m_pStencils[j]->m_bUsed && m_pStencils[j]->Record().fRadius > s->Record().fRadius)
                std::swap(m_pStencils[i], m_pStencils[j]);
    }
}

// Returns the slot filled, or kStencilSlots when all are in use and nothing was created, which
// mousePressEvent checks.
int CStencilLabel::CreateStencil(const QPointF &position)
{
    const int n = StencilCount();
    if (n >= kStencilSlots)
        return n;
    // The new stencil starts as a copy of the window's template, with only the target taken from
    // position, which is a picture fraction.
    SStencilRecord record = m_pWindow ? m_pWindow->Template() : SStencilRecord();
    record.dTargetX = position.x();
    record.dTargetY = position.y();
    m_pStencils[n]->SetRecord(record);
    // The new stencil is searched first, then its overlapping neighbours against the grown list,
    // and only then are the slots reordered.
    MatchStencil(n);
    RematchOverlapping(n);
    OrderByRadius();
    return n;
}

void CStencilLabel::ClearSelection()
{
    for (CStencil *stencil : m_pStencils)
        if (stencil->m_bUsed)
            stencil->ClearSelection();
}

void CStencilLabel::DeleteSelected()
{
    const int k = SelectedIndex();
    if (k < 0)
        return;
    // Shifts every record above k down one slot so the used slots stay at the front; each slot is
    // reset before the copy, so it ends empty when the slot above was unused, and the top slot is
    // always reset.
    for (int j = k; j < kStencilSlots - 1; ++j) {
        m_pStencils[j]->Reset();
        if (m_pStencils[j + 1]->m_bUsed)
            m_pStencils[j]->SetRecord(m_pStencils[j + 1]->Record());
    }
    m_pStencils[kStencilSlots - 1]->Reset();
    // Selects the nearest used slot below k, wrapping to the top: deleting slot 0 with two
    // stencils left passes down from the last slot and selects slot 1. With no stencil left,
    // nothing stays selected.
    int c = k;
    for (int tries = 0; tries < kStencilSlots; ++tries) {
        c = c == 0 ? kStencilSlots - 1 : c - 1;
        ClearSelection();
        if (m_pStencils[c]->m_bUsed) {
            // Selection is marked on the target handle.
            m_pStencils[c]->m_Target.m_bSelected = true;
            break;
        }
    }
    emit SigCreatePixmap();
}

void CStencilLabel::SelectOther(bool forward)
{
    // Steps from the selected slot with wrap-around, clearing the selection before each try; with
    // nothing selected, forward starts at slot 0 and backward at the last slot. A lone stencil is
    // reselected on the last try, and with no used slot the selection ends cleared.
    int c = SelectedIndex();
    for (int tries = 0; tries < kStencilSlots; ++tries) {
        c += forward ? 1 : -1;
        if (c < 0 || c >= kStencilSlots)
            c = forward ? 0 : kStencilSlots - 1;
        ClearSelection();
        if (m_pStencils[c]->m_bUsed) {
            m_pStencils[c]->m_Target.m_bSelected = true;
            return;
        }
    }
}

void CStencilLabel::MoveSelected(int dx, int dy)
{
    const int k = SelectedIndex();
    if (k < 0)
        return;
    SStencilRecord &d = m_pStencils[k]->m_Data;
    // dx and dy are picture pixels turned into picture fractions, and the max with 1 keeps the
    // division defined without a picture: on a 2000-pixel-wide picture, dx = 4 moves the target by
    // 0.002.
    d.dTargetX += double(dx) / double(std::max(PictureWidth(), 1));
    d.dTargetY += double(dy) / double(std::max(PictureHeight(), 1));
    MatchStencil(k);
    RematchOverlapping(k);
}

// ---- The view --------------------------------------------------------------------------------

void CStencilLabel::ResetView()
{
    m_bPanning = false;
    m_bMouseInside = false;
    m_fZoom = 1.0f;
    m_dCenterX = m_dCenterY = 0.5;
    m_dScaleX = m_dScaleY = 1.0;
    m_dCursorX = m_dCursorY = 0.0;
    m_dImageX = m_dImageY = 0.0;
    m_dAnchorX = m_dAnchorY = 0.0;
    m_SourceRect = QRectF();
    m_TargetRect = QRectF();
    m_List.Clear();
}

void CStencilLabel::UpdateGeometry()
{
    // Both rectangles are cleared first, so without a picture, room or a positive zoom they stay
    // empty and painting and the conversions that test them do nothing.
    m_SourceRect = QRectF();
    m_TargetRect = QRectF();
    const QRectF inner = GetInnerRectF();
    if (inner.isEmpty() || !HasPicture() || !(m_fZoom > 0.0f))
        return;
    const double w = PictureWidth(), h = PictureHeight();
    m_SourceRect = QRectF(0.0, 0.0, w, h);
    const QSizeF fit = GUI::FitSizeF(inner.size(), QSizeF(w, h), 0);
    // The inner size over the fitted size; panning uses it to turn cursor movement in contents
    // fractions into picture fractions.
    m_dScaleX = inner.width() / fit.width();
    m_dScaleY = inner.height() / fit.height();
    // W and H are the displayed size. A picture no wider than the inner rect is centred; a wider
    // one keeps its centre where half the inner width still lies on the picture: W = 1600 in an
    // 800-wide rect limits the centre to between 0.25 and 0.75.
    const double W = fit.width() * double(m_fZoom), H = fit.height() * double(m_fZoom);
    // The view never shows past the picture's edge.
    if (W <= inner.width())
        m_dCenterX = 0.5;
    else
        m_dCenterX = std::clamp(m_dCenterX, inner.width() / (2.0 * W), 1.0 - inner.width() / (2.0 * W));
    if (H <= inner.height())
        m_dCenterY = 0.5;
    else
        m_dCenterY = std::clamp(m_dCenterY, inner.height() / (2.0 * H), 1.0 - inner.height() / (2.0 * H));
    // Puts the picture point at the centre fraction in the middle of the inner rect: centre 0.25,
    // W = 1600 and an inner rect at x 0, 800 wide, give X = 400 - 400 = 0.
    const double X = inner.x() + inner.width() / 2.0 - W * m_dCenterX;
    const double Y = inner.y() + inner.height() / 2.0 - H * m_dCenterY;
    m_TargetRect = QRectF(X, Y, W, H);
}

float CStencilLabel::MaxZoom() const
{
    const QRectF inner = GetInnerRectF();
    if (!HasPicture() || inner.isEmpty())
        return 1.0f;
    // The larger picture-to-inner ratio times ten, never below 1: a 4000-pixel-wide picture in an
    // 800-wide inner rect allows zoom 50.
    const float z = std::max(10.0f * float(PictureWidth()) / float(inner.width()),
                             10.0f * float(PictureHeight()) / float(inner.height()));
    return std::max(z, 1.0f);
}

void CStencilLabel::SetZoom(float zoom)
{
    // Only stores the clamped zoom; m_TargetRect follows on the next UpdateGeometry.
    m_fZoom = std::clamp(zoom, 1.0f, MaxZoom());
}

float CStencilLabel::EditZoom() const
{
    const QRectF inner = GetInnerRectF();
    if (!HasPicture() || inner.isEmpty())
        return 1.0f;
    const QSizeF fit = GUI::FitSizeF(inner.size(), QSizeF(PictureWidth(), PictureHeight()), 0);
    const double m = std::min(fit.width(), fit.height());
    // The zoom at which the shorter fitted side reaches about 666.7 pixels, the size from which
    // IsEditScale holds: a fitted side of 400 gives about 1.67, and a larger fitted side gives 1.
    const float z = m > 0.0 ? float(666.6667 / m) : 1.0f;
    return z > 1.0f ? z : 1.0f;
}

void CStencilLabel::FitZoomOnShow()
{
    float z = EditZoom();
    // Opens 10% past the edit threshold so the view starts at edit scale, unless MaxZoom clamps it
    // lower.
    z = z > 1.0f ? 1.1f * z : 1.0f;
    SetZoom(z);
}

void CStencilLabel::ZoomFromSlider(float fraction)
{
    const float L = Helper::LogBase(1.1f, MaxZoom());
    const float p = std::clamp(L * fraction, 0.0f, std::max(L, 0.0f));
    // The slider drives the exponent: the zoom is 1.1 raised to fraction times L, so equal slider
    // steps multiply the zoom by equal factors and fraction 0 gives zoom 1.
    SetZoom(std::pow(1.1f, p));
}

float CStencilLabel::ZoomToSlider() const
{
    const float L = Helper::LogBase(1.1f, MaxZoom());
    // Maps the zoom back onto the same exponent scale; 0 when MaxZoom leaves no range.
    if (!(L > 0.0f))
        return 0.0f;
    return std::clamp(Helper::LogBase(1.1f, m_fZoom) / L, 0.0f, 1.0f);
}

void CStencilLabel::ZoomBy(float factor)
{
    // m_SourceRect is empty until UpdateGeometry has found a picture. The zoom changes about the
    // current centre, which UpdateGeometry then clamps.
    if (GetInnerRectF().isEmpty() || m_SourceRect.isEmpty())
        return;
    SetZoom(m_fZoom * factor);
    UpdateGeometry();
}

bool CStencilLabel::IsEditScale() const
{
    const double W = m_TargetRect.width(), H = m_TargetRect.height();
    // The shorter displayed side times 0.009 must reach 6, about 667 pixels; below that, mouse
    // events neither track hover nor press stencils.
    return W > 0.0 && H > 0.0 && float(std::min(W, H) * 0.009) >= 6.0f;
}

QPointF CStencilLabel::ToImagePos(const QPoint &p) const
{
    if (GetInnerRectF().isEmpty() || m_TargetRect.isEmpty())
        return QPointF(-1.0, -1.0);
    // ToRelativePos gives contents fractions, scaled back to pixels and taken relative to
    // m_TargetRect; points beside the picture fall outside 0..1, and without geometry the result
    // is (-1, -1), both rejected by CursorOnPicture.
    const QPointF rel = ToRelativePos(p);
    const QSizeF contents = contentsRect().size();
    const double px = rel.x() * contents.width(), py = rel.y() * contents.height();
    return QPointF((px - m_TargetRect.x()) / m_TargetRect.width(), (py - m_TargetRect.y()) / m_TargetRect.height());
}

QPointF CStencilLabel::ToWidgetPos(const QPointF &q) const
{
    if (m_TargetRect.isEmpty())
        return QPointF(0.0, 0.0);
    return QPointF(m_TargetRect.x() + q.x() * m_TargetRect.width(), m_TargetRect.y() + q.y() * m_TargetRect.height());
}

float CStencilLabel::PixelRadius(float radius) const
{
    if (m_TargetRect.isEmpty())
        return 0.0f;
    // Radii are fractions of the shorter displayed side: 0.05 on a 1600 by 800 display is 40
    // pixels.
    return radius * float(std::min(m_TargetRect.width(), m_TargetRect.height()));
}

QRectF CStencilLabel::VisibleRect() const
{
    const QRectF inner = GetInnerRectF();
    if (inner.isEmpty() || m_TargetRect.isEmpty())
        return QRectF();
    // Gives the shown part as picture fractions. When the picture overhangs, the hidden part sets
    // the start and the inner size over W the extent: W = 1600 placed 400 left of an 800-wide
    // inner rect gives left 0.25, width 0.5. When it fits, UpdateGeometry centred it, so the
    // margins match and the width comes to 1.
    const double W = m_TargetRect.width(), H = m_TargetRect.height();
    const double dx = m_TargetRect.x() - inner.x(), dy = m_TargetRect.y() - inner.y();
    double left = 0.0, width = 0.0, top = 0.0, height = 0.0;
    if (dx < 0.0) {
        left = -dx / W;
        width = inner.width() / W;
    } else {
        width = (inner.width() - 2.0 * dx) / W;
    }
    if (dy < 0.0) {
        top = -dy / H;
        height = inner.height() / H;
    } else {
        height = (inner.height() - 2.0 * dy) / H;
    }
    return QRectF(left, top, width, height);
}

void CStencilLabel::UpdateHover(const QPointF &point, const QPointF &position, bool left)
{
    // Hover is rebuilt from scratch: the selected stencil tracks first so it keeps the hover where
    // it overlaps others, then the rest from the last slot down, stopping at the first that
    // reports hover.
    for (CStencil *stencil : m_pStencils)
        if (stencil->m_bUsed)
            stencil->ClearHover();
    const int selected = SelectedIndex();
    if (selected >= 0) {
        m_pStencils[selected]->m_Target.Track(point, position, left);
        m_pStencils[selected]->m_Source.Track(point, position, left);
    }
    for (int s = kStencilSlots - 1; s >= 0; --s) {
        if (HoveredIndex() >= 0)
            break;
        if (m_pStencils[s]->m_bUsed) {
            m_pStencils[s]->m_Target.Track(point, position, left);
            m_pStencils[s]->m_Source.Track(point, position, left);
        }
    }
}

// ---- Mouse -----------------------------------------------------------------------------------

void CStencilLabel::UpdateCursor(const QPoint &p)
{
    // Both forms are kept: panning works in contents fractions, stencil edits and CursorOnPicture
    // in picture fractions.
    const QPointF rel = ToRelativePos(p);
    m_dCursorX = rel.x();
    m_dCursorY = rel.y();
    const QPointF image = ToImagePos(p);
    m_dImageX = image.x();
    m_dImageY = image.y();
}

bool CStencilLabel::CursorOnPicture() const
{
    // Half-open on both axes, so the right and bottom edges count as outside.
    return m_dImageX >= 0.0 && m_dImageX < 1.0 && m_dImageY >= 0.0 && m_dImageY < 1.0;
}

void CStencilLabel::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    UpdateCursor(p);
    const bool left = GUI::IsLeftButton(event->button());
    // Any press first drops the selection, so a press on empty picture or beside it leaves none
    // selected.
    ClearSelection();
    if (CursorOnPicture()) {
        const QPointF cursor(m_dImageX, m_dImageY);
        // Outside new-stencil mode a hovered stencil at edit scale receives the press, and a left
        // press on no stencil starts panning from the current cursor.
        if (!m_pWindow || !m_pWindow->IsNewStencilMode()) {
            const int hovered = HoveredIndex();
            if (hovered >= 0 && IsEditScale()) {
                m_pStencils[hovered]->Press(cursor, left);
            } else if (hovered < 0 && left) {
                m_dAnchorX = m_dCursorX;
                m_dAnchorY = m_dCursorY;
                m_bPanning = true;
            }
        } else {
            // Every press on the picture in new-stencil mode asks to leave that mode, and only a
            // left press at edit scale creates a stencil.
            emit SigSetNewStencil(false);
            if (IsEditScale() && left) {
                const int k = CreateStencil(cursor);
                if (k < kStencilSlots) {
                    UpdateHover(QPointF(p), cursor, left);
                    m_pStencils[k]->Press(cursor, left);
                }
            }
        }
    }
    emit SigUpdate();
    GUI::CBaseLabel::mousePressEvent(event);
}

void CStencilLabel::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    UpdateCursor(p);
    // Panning moves the centre against the cursor: at zoom 2 and scale 1, a move of 0.1 of the
    // contents lowers the centre by 0.05, so the picture follows the cursor. The anchor follows
    // each move, so each event applies only its own step; UpdateGeometry clamps the centre later.
    if (m_bPanning && m_fZoom > 0.0f) {
        m_dCenterX -= (m_dCursorX - m_dAnchorX) * m_dScaleX / double(m_fZoom);
        m_dCenterY -= (m_dCursorY - m_dAnchorY) * m_dScaleY / double(m_fZoom);
        m_dAnchorX = m_dCursorX;
        m_dAnchorY = m_dCursorY;
    } else if (!m_bPanning && IsEditScale()) {
        UpdateHover(QPointF(p), QPointF(m_dImageX, m_dImageY), GUI::HasLeftButton(event->buttons()));
    }
    emit SigUpdate();
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CStencilLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // A press that did not pan ends here: the search for the selected stencil and its overlapping
    // neighbours runs once per release, not on every move, and the pixmap is rebuilt even without
    // a selection.
    if (!m_bPanning) {
        const int k = SelectedIndex();
        if (k >= 0) {
            MatchStencil(k);
            RematchOverlapping(k);
        }
        emit SigCreatePixmap();
    }
    m_bPanning = false;
    m_dAnchorX = m_dAnchorY = 0.0;
    emit SigUpdate();
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CStencilLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    const int hovered = HoveredIndex();
    // At edit scale a double click on a hovered stencil's source handle asks to toggle best match;
    // a double click elsewhere, or below edit scale, sets the zoom back to 1 without recomputing
    // geometry here.
    if (IsEditScale() && hovered >= 0) {
        if (m_pStencils[hovered]->m_Source.m_bHovered)
            emit SigToggleBestMatch();
    } else {
        m_fZoom = 1.0f;
        emit SigUpdate();
    }
    // The base turns the double click into a further press.
    GUI::CBaseLabel::mouseDoubleClickEvent(event);
}

void CStencilLabel::wheelEvent(QWheelEvent *event)
{
    // Only the vertical delta counts; accepting keeps the event from reaching the parent.
    OnWheel(event->angleDelta().y(), event->position().toPoint());
    event->accept();
}

void CStencilLabel::OnWheel(int delta, QPoint position)
{
    // Only the sign matters: one step of 1.1 in or 1/1.1 out, so an in and an out step cancel. The
    // view keeps its centre, the cursor is recomputed because the geometry under it moved, and
    // falling below edit scale leaves new-stencil mode.
    ZoomBy(delta < 0 ? 0.9090909f : 1.1f);
    UpdateCursor(position);
    if (!IsEditScale())
        emit SigSetNewStencil(false);
    emit SigUpdate();
}

void CStencilLabel::OnZoomIn()
{
    // Uses the current global cursor position, mapped into this widget, as the wheel position.
    OnWheel(1, mapFromGlobal(QCursor::pos()));
}

void CStencilLabel::OnZoomOut()
{
    OnWheel(-1, mapFromGlobal(QCursor::pos()));
}

void CStencilLabel::OnSetZoomCenter(QPointF centre)
{
    // Stored as given, possibly outside 0..1; UpdateGeometry clamps it.
    m_dCenterX = centre.x();
    m_dCenterY = centre.y();
    emit SigUpdate();
}

void CStencilLabel::enterEvent(QEnterEvent *event)
{
    // m_bMouseInside gates the new-stencil cursor.
    m_bMouseInside = true;
    emit SigUpdate();
    GUI::CBaseLabel::enterEvent(event);
}

void CStencilLabel::leaveEvent(QEvent *event)
{
    m_bMouseInside = false;
    emit SigUpdate();
    GUI::CBaseLabel::leaveEvent(event);
}

// ---- Painting --------------------------------------------------------------------------------

void CStencilLabel::paintEvent(QPaintEvent *)
{
    // Without a window, pixmap or geometry the widget paints nothing.
    if (!m_pWindow)
        return;
    const QPixmap picture = m_pWindow->GetPixmap(0);
    const QRectF inner = GetInnerRectF();
    if (picture.isNull() || inner.isEmpty() || m_TargetRect.isEmpty() || m_SourceRect.isEmpty())
        return;
    QPainter painter(this);
    // Source composition overwrites the pixels instead of blending.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(contentsRect(), GetBackgroundColor());
    DrawBorder(painter);
    painter.setClipRect(inner);
    // Smoothing off keeps each picture pixel a sharp block when zoomed in.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(m_TargetRect, picture, m_SourceRect);
    // Stencils and the new-stencil cursor appear only while the mouse is over the window, clipped
    // to the visible picture.
    if (m_pWindow->IsMouseOverWindow()) {
        painter.setClipRect(inner.intersected(m_TargetRect));
        PaintStencils(painter);
        PaintNewStencilCursor(painter);
    }
}

void CStencilLabel::PaintStencils(QPainter &painter) const
{
    // Three passes set the stacking: plain stencils first, hovered ones above them, selected ones
    // on top.
    for (const CStencil *stencil : m_pStencils)
        if (!stencil->IsHovered() && !stencil->IsSelected())
            stencil->Paint(painter);
    for (const CStencil *stencil : m_pStencils)
        if (stencil->IsHovered())
            stencil->Paint(painter);
    for (const CStencil *stencil : m_pStencils)
        if (stencil->IsSelected())
            stencil->Paint(painter);
}

void CStencilLabel::PaintNewStencilCursor(QPainter &painter) const
{
    // The circle shows the template radius a new stencil would get, only while the cursor is over
    // the picture.
    if (!m_pWindow || !m_pWindow->IsNewStencilMode() || !m_bMouseInside || !CursorOnPicture())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QBrush(Qt::white), 1.0, Qt::SolidLine));
    const QPointF c = ToWidgetPos(QPointF(m_dImageX, m_dImageY));
    GUI::DrawShadowedCircle(painter, c.toPoint(), int(PixelRadius(m_pWindow->Template().fRadius)), 2);
    painter.restore();
}

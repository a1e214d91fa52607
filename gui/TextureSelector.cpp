/*
 * Shows a modal grid of thumbnail buttons, one per picture slot of a slider's range, and returns
 * the slot pressed. SelectTexture reads the screen size and the slider, sizes each candidate grid
 * to 70 % of the screen, picks the smallest grid holding every slot and runs the dialog. On show,
 * RenderThumbnails fills the fixed 5 x 10 button array row by row with previews, frames the
 * current slot and centres the dialog. A button press with an id inside the range stores that slot
 * and accepts; the members set by SelectTexture must therefore be filled before the dialog is
 * shown.
 */
#include "gui/TextureSelector.h"

#include "gui/BaseLabel.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"

#include "engine/image/MP_PreviewRender.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QAbstractSlider>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

namespace {
// Shared by every selector in the process; an empty rectangle means the primary screen is used.
QRect g_screenOverride;

// Candidate grids, smallest first.
const int kGrids[CTextureSelector::kLayouts][2] = {{3, 1}, {4, 1}, {6, 1}, {4, 2}, {5, 2}, {4, 3},
                                                   {5, 3}, {6, 3}, {7, 3}, {6, 4}, {7, 4}, {6, 5},
                                                   {8, 4}, {9, 4}, {8, 5}, {9, 5}, {10, 5}};
// Space on each side of a thumbnail: each button is the thumbnail size plus twice this.
const int kMargin = 5;

int AvailableSize(int screenSize)
{
    return int(double(screenSize) * double(0.7f));
}
} // namespace

CTextureSelector::CTextureSelector(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                          Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Texture Selector"));
    // Blocks input only to the parent window chain, not the whole application.
    setWindowModality(Qt::WindowModal);
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The dialog cannot shrink below what its visible buttons need, and adjustSize makes it follow
    // them.
    m_pLayout->setSizeConstraint(QLayout::SetMinimumSize);
    BuildGrid();
}

CTextureSelector::~CTextureSelector() = default;

void CTextureSelector::SetScreenGeometryOverride(const QRect &geometry)
{
    g_screenOverride = geometry;
}

QRect CTextureSelector::ScreenGeometry()
{
    if (!g_screenOverride.isEmpty())
        return g_screenOverride;
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

void CTextureSelector::BuildGrid()
{
    auto *grid = new QGridLayout();
    grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->setSizeConstraint(QLayout::SetMinimumSize);
    m_pLayout->addLayout(grid);
    m_pButtonGroup = new QButtonGroup(this);
    // Non-exclusive because the buttons are not checkable; the group only maps presses to slot
    // ids.
    m_pButtonGroup->setExclusive(false);
    // idPressed fires on mouse press, before release.
    connect(m_pButtonGroup, &QButtonGroup::idPressed, this, &CTextureSelector::OnTextureSelected);
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            auto *button = new QPushButton(this);
            m_pButtons[r][c] = button;
            // Buttons join the group only while they show a slot (see RenderThumbnails).
            grid->addWidget(button, r, c);
        }
    }
    // Every button starts hidden, iconless, disabled and outside the group.
    ResetButtons();
}

bool CTextureSelector::RangeIsValid() const
{
    // A slider whose minimum or value is negative, or whose range is empty, gives no dialog.
    return m_iFirst >= 0 && m_iLast >= 0 && m_iCount > 0 && m_iSelected >= 0;
}

int CTextureSelector::SelectTexture(const QAbstractSlider *slider)
{
    if (!slider)
        return -1;
    const QRect screen = ScreenGeometry();
    // The single-precision factor 0.7f (slightly below 0.7) times the size, kept exact in double
    // and truncated: a 1920 x 1080 screen gives 1343 x 755. A float or a double 0.7 product would
    // round up to 1344 x 756 first.
    m_iAvailWidth = AvailableSize(screen.width());
    m_iAvailHeight = AvailableSize(screen.height());
    for (int i = 0; i < kLayouts; ++i) {
        const int columns = kGrids[i][0], rows = kGrids[i][1];
        // With 1343 x 755 available, 3 x 1 gives 437 x 745 and a 437 thumbnail; 10 x 5 gives 124 x
        // 141 and a 124 thumbnail.
        const int thumbW = m_iAvailWidth / columns - 10, thumbH = m_iAvailHeight / rows - 10;
        if (thumbW > 0 && thumbH > 0)
            m_Layouts[i] = {columns, rows, std::min(thumbW, thumbH), kMargin};
        else
            m_Layouts[i] = STextureLayout();
    }
    m_iFirst = slider->minimum();
    m_iLast = slider->maximum();
    // In 64 bits: a range spanning the whole int type would overflow.
    const long long count = (long long)m_iLast - m_iFirst + 1;
    // A maximum below the minimum gives a count of 0 or less, which becomes 0 and fails
    // RangeIsValid.
    m_iCount = int(std::clamp<long long>(count, 0, 1 << 30));
    m_iSelected = slider->value();
    // Falls back to the largest grid, 10 x 5, when no grid holds every slot; only the first 50
    // slots are shown then.
    m_iLayout = kLayouts - 1;
    for (int i = 0; i < kLayouts; ++i) {
        // Seven slots skip 3, 4 and 6 and take 4 x 2, the first grid with at least seven cells.
        if (kGrids[i][0] * kGrids[i][1] >= m_iCount) {
            m_iLayout = i;
            break;
        }
    }
    // Without a valid range the slider's own value is returned and no dialog appears.
    if (RangeIsValid())
        GUI::ExecModal(*this);
    return m_iSelected;
}

void CTextureSelector::showEvent(QShowEvent *event)
{
    RenderThumbnails();
    setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(event);
}

void CTextureSelector::ResetButtons()
{
    for (auto &row : m_pButtons) {
        for (QPushButton *button : row) {
            button->hide();
            button->setIcon(QIcon());
            button->setEnabled(false);
            // QButtonGroup::setId ignores -1: leaving the group is the only way to drop the id,
            // so an empty or stale button can never report a slot.
            m_pButtonGroup->removeButton(button);
        }
    }
    // Shrinks the dialog once every button is hidden.
    adjustSize();
}

void CTextureSelector::RenderThumbnails()
{
    if (!RangeIsValid() || m_iLayout < 0 || m_iLayout >= kLayouts)
        return;
    // Buttons of an earlier run are cleared first, so no stale icon or id survives.
    ResetButtons();
    const STextureLayout &g = m_Layouts[m_iLayout];
    const int s = g.m_iThumbSize;
    uint32_t *pixels = nullptr;
    if (s > 0) {
        // One thumbnail-sized buffer is refilled for every slot; for a zero size pixels stays null
        // and every button stays empty.
        m_ThumbBuffer.Create(QSize(s, s), Helper::eCP_ON_CREATE);
        pixels = m_ThumbBuffer.HandleClearPolicy();
    }
    QColor frame(Qt::red);
    GUI::ThemeColor(QStringLiteral("STYLE_SELECTCOLOR"), frame);

    // Slot numbers run row by row from m_iFirst, one per cell of the chosen grid.
    int i = m_iFirst;
    for (int r = 0; r < g.m_iRows && r < kRows; ++r) {
        for (int c = 0; c < g.m_iColumns && c < kColumns; ++c, ++i) {
            QPushButton *button = m_pButtons[r][c];
            button->setFixedSize(s + 2 * g.m_iMargin, s + 2 * g.m_iMargin);
            button->setIconSize(QSize(s, s));
            button->setVisible(true);
            // Cells past the last slot, or whose preview fails, stay visible but empty, disabled
            // and outside the group.
            if (i > m_iLast || !pixels || MP_UI_CalcPictureSlotPreview(s, s, pixels, i) != 1)
                continue;
            // The image wraps the buffer without copying, 4 * s bytes per row; the frame is drawn
            // into the buffer, and the pixmap is made before the next slot refills it.
            QImage image(reinterpret_cast<uchar *>(pixels), s, s, 4 * s, QImage::Format_ARGB32);
            if (i == m_iSelected) {
                QPainter painter(&image);
                // Outlines through the corner pixels (0, 0)-(s - 2, s - 2), then one pixel in.
                painter.setPen(QPen(frame, 1));
                painter.drawRect(0, 0, s - 2, s - 2);
                painter.drawRect(1, 1, s - 4, s - 4);
                // A dark third ring inside the two frame rings separates the frame from the
                // picture.
                painter.setPen(QPen(QColor(0x2e, 0x2e, 0x2e), 1));
                painter.drawRect(2, 2, s - 6, s - 6);
            }
            const SThreadSafePixmap pixmap(&image);
            button->setIcon(QIcon(pixmap.m_Pixmap));
            button->setEnabled(true);
            // The button's id is the slot number, which idPressed passes to OnTextureSelected.
            m_pButtonGroup->addButton(button, i);
        }
    }
    adjustSize();
    // Centres on the same screen geometry that sized the grid.
    QRect frameRect = geometry();
    frameRect.moveCenter(ScreenGeometry().center());
    move(frameRect.topLeft());
}

void CTextureSelector::OnTextureSelected(int id)
{
    // Ids outside the slider's range leave the dialog open.
    if (id < m_iFirst || id > m_iLast)
        return;
    m_iSelected = id;
    QDialog::accept();
}

/*
 * Shows the engine's variants as 8-bit RGB pictures in a zoomable grid inside a modal window.
 * Callers hand in picture pointers, sizes, the count and the names before exec. A timer calls
 * calcView every frame interval, which eases the shown zoom and centre towards the targets that
 * the wheel, drags and shortcuts set, then lays out and paints the grid. Each variant's opacity
 * doubles as its state: 100 is shown, 25 up to 100 is marked for deletion, below 25 is compressing
 * away, and 0.5 or less is not drawn. A double-click or select accepts with the hovered index in
 * m_iSelection.
 */
#include "gui/HDRAlgorithmBrowser.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Settings.h"
#include "gui/Cursors.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"
#include "gui/ShortcutManager.h"
#include "gui/Tooltip.h"

#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtGui/QShortcut>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <new>
#include "gui/ScreenStep.h"

namespace {

// One grid size, where limit is columns times rows. Rows rise by limit, so gridFor takes the first
// that fits. For 7 visible landscape variants that is {8, 4, 2}, four columns and two rows; for 5
// it is {6, 3, 2}.
struct SGridRow {
    int limit, columns, rows;
};

// First row whose limit (columns x rows) holds the counted variants.
constexpr SGridRow kLandscapeGrid[] = {
    {1, 1, 1},     {2, 2, 1},     {4, 2, 2},     {6, 3, 2},     {8, 4, 2},     {12, 4, 3},    {15, 5, 3},
    {18, 6, 3},    {20, 5, 4},    {24, 6, 4},    {30, 6, 5},    {35, 7, 5},    {40, 8, 5},    {45, 9, 5},
    {48, 8, 6},    {54, 9, 6},    {60, 10, 6},   {66, 11, 6},   {72, 12, 6},   {84, 12, 7},   {98, 14, 7},
    {105, 15, 7},  {120, 15, 8},  {128, 16, 8},  {136, 17, 8},  {144, 18, 8},  {162, 18, 9},  {171, 19, 9},
    {180, 20, 9},  {210, 21, 10}, {220, 22, 10}, {242, 22, 11}, {253, 23, 11}, {300, 25, 12}, {312, 26, 12},
    {338, 26, 13}, {351, 27, 13}, {378, 27, 14}, {392, 28, 14}, {450, 30, 15}, {MP_MAX_VARIANTS, 32, 16}};
// Same rule for pictures taller than wide, with more columns and fewer rows for the same count.
// For example, 12 variants become 6 x 2 here instead of 4 x 3.
constexpr SGridRow kPortraitGrid[] = {
    {1, 1, 1},    {2, 2, 1},    {3, 3, 1},    {4, 4, 1},     {8, 4, 2},     {10, 5, 2},    {12, 6, 2},
    {14, 7, 2},   {21, 7, 3},   {24, 8, 3},   {27, 9, 3},    {30, 10, 3},   {40, 10, 4},   {48, 12, 4},
    {56, 14, 4},  {60, 15, 4},  {75, 15, 5},  {80, 16, 5},   {90, 18, 5},   {120, 20, 6},  {175, 25, 7},
    {200, 25, 8}, {270, 30, 9}, {315, 35, 9}, {350, 35, 10}, {400, 40, 10}, {440, 40, 11}, {480, 40, 12},
    {MP_MAX_VARIANTS, 42, 13}};

// A theme colour read as a hexadecimal number; the fallback when it is not one.
QColor themeColour(const char *name)
{
    // Without shell services the same dark grey is returned as when parsing fails, so the
    // background and placeholder borders always get a colour.
    if (!g_pShellServices)
        return QColor(46, 46, 46);
    bool ok = false;
    const uint value = g_pShellServices->expandStyleSheet(QLatin1String(name)).trimmed().toUInt(&ok, 16);
    return ok ? QColor::fromRgb(QRgb(value)) : QColor(46, 46, 46);
}

float clampf(float value, float low, float high) { return std::min(std::max(value, low), high); }

} // namespace

// ---- View area ----------------------------------------------------------------------------------

algorithmviewQScrollArea::algorithmviewQScrollArea(QWidget *parent) : QScrollArea(parent) {}

// A left press starts a drag only once. m_PressPos keeps the first press position until the
// release, so the click test in mouseReleaseEvent measures from where the drag began.
void algorithmviewQScrollArea::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        m_PreviousPos = pos;
        if (!m_bLeftDrag) {
            m_bLeftDrag = true;
            m_PressPos = pos;
        }
        emit mousePressed(pos.x(), pos.y());
    } else if (event->button() == Qt::RightButton) {
        // Read by calcView while held; it then paints the current variant over the hovered one for
        // comparison.
        m_bRightButton = true;
    }
    QScrollArea::mousePressEvent(event);
}

void algorithmviewQScrollArea::mouseMoveEvent(QMouseEvent *event)
{
    // Kept on every move, pressed or not, because calcView reads it as the hover position.
    m_LastPos = event->position().toPoint();
    if (m_bLeftDrag) {
        // Deltas are previous minus current, so moving 10 pixels right sends -10. cursorDrag turns
        // that into a larger centre, and the grid follows the mouse.
        emit cursorDrag(m_PreviousPos.x() - m_LastPos.x(), m_PreviousPos.y() - m_LastPos.y());
        emit mousePressed(m_LastPos.x(), m_LastPos.y());
    }
    m_PreviousPos = m_LastPos;
    QScrollArea::mouseMoveEvent(event);
}

void algorithmviewQScrollArea::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        m_bLeftDrag = false;
        // A release within 4 pixels of the press on both axes counts as a click and makes the
        // hovered variant the current one; a longer drag does not.
        if (std::abs(pos.x() - m_PressPos.x()) < 5 && std::abs(pos.y() - m_PressPos.y()) < 5)
            emit mouseReferenceReleased(pos.x(), pos.y());
    } else if (event->button() == Qt::RightButton) {
        m_bRightButton = false;
    }
    QScrollArea::mouseReleaseEvent(event);
}

void algorithmviewQScrollArea::mouseDoubleClickEvent(QMouseEvent *event)
{
    emit doubleClick();
    QScrollArea::mouseDoubleClickEvent(event);
}

void algorithmviewQScrollArea::wheelEvent(QWheelEvent *event)
{
    // The grid zooms instead; the area itself never scrolls.
    if (!(event->buttons() & Qt::LeftButton))
        emit wheelZoom(event->angleDelta().y());
    // Accepted even when ignored, so a wheel turn during a left-button drag is swallowed instead
    // of passed on.
    event->accept();
}

algorithmviewQLabel::algorithmviewQLabel(QWidget *parent) : QLabel(parent) {}

void algorithmviewQLabel::paintEvent(QPaintEvent *)
{
    const QPixmap shown = pixmap();
    if (shown.isNull())
        return;
    QPainter painter(this);
    // Source mode copies the frame's pixels as they are instead of blending them over the label's
    // background. A null pixmap leaves the label unpainted.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(rect(), shown);
}

// ---- Browser ------------------------------------------------------------------------------------

QSize HDRAlgorithmBrowser::viewSizeForScreen(int screenWidth, int screenHeight)
{
    // Both sides come from the screen width. The view starts at 90 % of it with a 2:1 aspect and
    // shrinks in 5 % steps while the height would reach the screen height, stopping near 10 %. On
    // 1920 x 1080 the first try fits: 1728 x 864.
    double g = 0.9;
    int width = int(screenWidth * g);
    int height = int(screenWidth * g * 0.5);
    while (height >= screenHeight && g - 0.05 > 0.05) {
        g -= 0.05;
        width = int(screenWidth * g);
        height = int(screenWidth * g * 0.5);
    }
    return QSize(width, height);
}

QSize HDRAlgorithmBrowser::gridFor(int visible, bool landscape)
{
    // With no visible variant the grid is still 1 x 1, so calcView never divides by zero columns
    // or rows.
    if (visible <= 0)
        return QSize(1, 1);
    const SGridRow *begin = landscape ? std::begin(kLandscapeGrid) : std::begin(kPortraitGrid);
    const SGridRow *end = landscape ? std::end(kLandscapeGrid) : std::end(kPortraitGrid);
    for (const SGridRow *row = begin; row != end; ++row)
        if (row->limit >= visible)
            return QSize(row->columns, row->rows);
    // More variants than the last limit reuse the largest grid.
    return QSize((end - 1)->columns, (end - 1)->rows);
}

std::unique_ptr<std::uint8_t[]> HDRAlgorithmBrowser::currentResultPicture(IShellServices *shell, int *width,
                                                                           int *height)
{
    *width = *height = 0;
    int w = 0, h = 0;
    // No shell, no current image or an empty one gives null with 0 x 0 sizes.
    const std::uint16_t *src = shell ? shell->getCurrentImage(&w, &h) : nullptr;
    if (!src || w < 1 || h < 1)
        return nullptr;
    const std::size_t n = std::size_t(w) * std::size_t(h) * 3;
    // An allocation failure also gives null instead of throwing.
    std::unique_ptr<std::uint8_t[]> picture(new (std::nothrow) std::uint8_t[n]);
    if (!picture)
        return nullptr;
    // Keeps the high byte of each 16-bit sample, so 65535 becomes 255 and 256 becomes 1. The
    // caller owns the returned array.
    for (std::size_t i = 0; i < n; ++i)
        picture[i] = std::uint8_t(src[i] >> 8);
    *width = w;
    *height = h;
    return picture;
}

HDRAlgorithmBrowser::HDRAlgorithmBrowser(QWidget *parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Varianten-Browser"));
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen the view is sized for 1920 x 1080.
    const QSize screenSize = screen ? screen->size() : QSize(1920, 1080);
    const QSize view = viewSizeForScreen(screenSize.width(), screenSize.height());
    m_iViewWidth = view.width();
    m_iViewHeight = view.height();

    auto *column = new QVBoxLayout();
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->addLayout(column);

    m_pViewArea = new algorithmviewQScrollArea(this);
    m_pViewArea->setFixedSize(view);
    m_pViewArea->setAlignment(Qt::AlignCenter);
    m_pViewArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pViewArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pViewArea->setCursor(g_CursorOpenHand);
    m_pViewArea->setMouseTracking(true);
    m_pViewArea->viewport()->setMouseTracking(true);
    m_pViewArea->setFrameShape(QFrame::NoFrame);
    // Created without a parent; setWidget below hands it to the scroll area, which has the same
    // fixed size.
    m_pViewLabel = new algorithmviewQLabel();
    m_pViewLabel->setFixedSize(view);
    m_pViewLabel->setScaledContents(true);
    m_pViewLabel->setMouseTracking(true);
    m_pViewArea->setWidget(m_pViewLabel);
    column->addWidget(m_pViewArea);

    auto *row = new QHBoxLayout();
    row->addWidget(new QLabel(tr("Taste [Entf] zum Entfernen einer Variante"), this), 1, Qt::AlignLeft);
    const QSize buttonSize = GUI::LargeScreen() ? QSize(156, 42) : QSize(106, 34);
    auto button = [&](const QString &text, const QString &tip) {
        auto *b = new QPushButton(text, this);
        b->setFixedSize(buttonSize);
        b->setToolTip(GUI::TooltipHtml(tip));
        row->addWidget(b);
        return b;
    };
    m_pCompressButton = button(tr("Komprimieren"), tr("tooltip VariantenBrowser komprimieren"));
    m_pResetButton = button(tr("Zurücksetzen"), tr("tooltip VariantenBrowser zurücksetzen"));
    m_pExitButton = button(tr("Browser schließen"), tr("tooltip VariantenBrowser schließen"));
    // Stays disabled until calcView finds a variant marked for deletion.
    m_pCompressButton->setEnabled(false);
    column->addLayout(row);
    connect(m_pCompressButton, &QPushButton::clicked, this, &HDRAlgorithmBrowser::compressClicked);
    connect(m_pResetButton, &QPushButton::clicked, this, &HDRAlgorithmBrowser::resetClicked);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRAlgorithmBrowser::exitClicked);

    connect(m_pViewArea, &algorithmviewQScrollArea::doubleClick, this, &HDRAlgorithmBrowser::doubleClick);
    connect(m_pViewArea, &algorithmviewQScrollArea::wheelZoom, this, &HDRAlgorithmBrowser::wheelZoom);
    connect(m_pViewArea, &algorithmviewQScrollArea::cursorDrag, this, &HDRAlgorithmBrowser::cursorDrag);
    connect(m_pViewArea, &algorithmviewQScrollArea::mousePressed, this, &HDRAlgorithmBrowser::mousePressed);
    connect(m_pViewArea, &algorithmviewQScrollArea::mouseReferenceReleased, this,
            &HDRAlgorithmBrowser::mouseReferenceReleased);
}

HDRAlgorithmBrowser::~HDRAlgorithmBrowser() = default;

void HDRAlgorithmBrowser::createShortcuts(CShortcutManager *table)
{
    // Without a table no shortcuts are made. The group is set before the first CreateShortcut so
    // the actions are looked up under it.
    if (!table)
        return;
    using Slot = void (HDRAlgorithmBrowser::*)();
    static const struct {
        const char *action;
        Slot slot;
    } kActions[] = {{"zoomIn", &HDRAlgorithmBrowser::shortcutZoomIn},
                    {"zoomOut", &HDRAlgorithmBrowser::shortcutZoomOut},
                    {"moveLeft", &HDRAlgorithmBrowser::shortcutMoveLeft},
                    {"moveRight", &HDRAlgorithmBrowser::shortcutMoveRight},
                    {"moveUp", &HDRAlgorithmBrowser::shortcutMoveUp},
                    {"moveDown", &HDRAlgorithmBrowser::shortcutMoveDown},
                    {"toStart", &HDRAlgorithmBrowser::shortcutToStart},
                    {"toCenter", &HDRAlgorithmBrowser::shortcutToCenter},
                    {"select", &HDRAlgorithmBrowser::shortcutSelect},
                    {"delete", &HDRAlgorithmBrowser::shortcutDelete},
                    {"compress", &HDRAlgorithmBrowser::compressClicked},
                    {"reset", &HDRAlgorithmBrowser::resetClicked}};
    table->SetGroup(QStringLiteral("HDRAlgorithmBrowser"));
    for (const auto &a : kActions) {
        // Actions for which the table returns no shortcut are skipped; the others are kept in
        // m_Shortcuts.
        if (QShortcut *shortcut = table->CreateShortcut(this, QLatin1String(a.action))) {
            connect(shortcut, &QShortcut::activated, this, a.slot);
            m_Shortcuts << shortcut;
        }
    }
}

void HDRAlgorithmBrowser::setVariantImage(const std::uint8_t *picture, int index, int width, int height)
{
    // An out-of-range index, a null picture or an empty size leaves the slot unchanged.
    if (!picture || index < 0 || index >= MP_MAX_VARIANTS || width < 1 || height < 1)
        return;
    // Only the pointer is kept, so the picture must stay valid until done clears the slots.
    m_pVariantImages[index] = picture;
    m_iWidths[index] = width;
    m_iHeights[index] = height;
    // Each newly set picture starts at 5 % of its size and grows in over the next frames.
    m_fGrowScale[index] = 0.05f;
}

void HDRAlgorithmBrowser::setVariantCount(int count)
{
    // Counted variants start fully shown. The rest get 0.5, which every test treats as absent
    // because drawn means above 0.5. Calling this again clears all deletion marks.
    m_iVariantCount = std::clamp(count, 0, MP_MAX_VARIANTS);
    for (int i = 0; i < MP_MAX_VARIANTS; ++i)
        m_fOpacity[i] = i < m_iVariantCount ? 100.0f : 0.5f;
}

void HDRAlgorithmBrowser::setVariantNames(const QStringList &names) { m_lstNames = names; }

const std::uint8_t *HDRAlgorithmBrowser::variantImage(int index) const
{
    return index >= 0 && index < MP_MAX_VARIANTS ? m_pVariantImages[index] : nullptr;
}

QSize HDRAlgorithmBrowser::variantSize(int index) const
{
    if (index < 0 || index >= MP_MAX_VARIANTS)
        return QSize();
    return QSize(m_iWidths[index], m_iHeights[index]);
}

int HDRAlgorithmBrowser::countVisibleVariants() const
{
    // Marked and still-fading compressed variants count too, so the grid keeps their cells until a
    // compressed variant's opacity has dropped to 0.5.
    int visible = 0;
    for (int i = 0; i < m_iVariantCount; ++i)
        if (m_fOpacity[i] > 0.5f)
            ++visible;
    return visible;
}

int HDRAlgorithmBrowser::exec()
{
    // ExecModal without a handler calls exec() again: that call is the real modal loop.
    if (m_bInExec)
        return HDRInfoDialog::exec();
    // Set before ExecModal so that the nested exec call takes the branch above instead of entering
    // ExecModal again.
    m_bInExec = true;
    const int result = GUI::ExecModal(*this);
    m_bInExec = false;
    return result;
}

void HDRAlgorithmBrowser::invalidateSelection()
{
    // -2 lets callers tell this apart from -1, which showEvent sets and a plain close leaves.
    m_iSelection = -2;
    reject();
}

void HDRAlgorithmBrowser::showEvent(QShowEvent *event)
{
    // Each showing starts unzoomed and centred, with nothing hovered or selected and the right
    // button treated as released.
    m_iHoveredVariant = -1;
    m_iSelection = -1;
    m_pViewArea->m_bRightButton = false;
    m_fMaxZoom = 2.2f;
    m_fZoom = m_fShownZoom = 1.0f;
    m_fCenterX = m_fCenterY = m_fShownCenterX = m_fShownCenterY = 0.5f;
    calcView();
    double total = 0.0;
    for (int k = 0; k < 5; ++k) {
        const double start = MP_GetTime();
        calcView();
        total += MP_GetTimeSince(start);
    }
    // The first calcView above warms up, and the mean of the five timed calls times 1.5 picks the
    // interval. A mean of 12 gives 18, which is below 32 and selects 33.33, a 33 ms timer. The
    // interval also scales every easing and growth step in calcView.
    const double t = total / 5.0 * 1.5;
    m_fFrameInterval = t < 16.0 ? 16.66f : t < 32.0 ? 33.33f : t < 49.0 ? 50.0f : t < 65.0 ? 66.66f : 100.0f;
    if (MP_UI_GetVerbose())
        GUI::Log(QStringLiteral("Synctime ") + QString::number(t) + QStringLiteral(" to ") +
                 QString::number(double(m_fFrameInterval)));
    // A new timer for each showing; done deletes it, so no frame is drawn after the window has
    // closed.
    delete m_pViewTimer;
    m_pViewTimer = new QTimer(this);
    connect(m_pViewTimer, &QTimer::timeout, this, &HDRAlgorithmBrowser::calcView);
    m_pViewTimer->start(int(m_fFrameInterval));
    HDRInfoDialog::showEvent(event);
}

void HDRAlgorithmBrowser::done(int result)
{
    // Stops the timer first, then drops the picture pointers, so a later frame could only draw
    // placeholders and never pictures the callers have freed.
    delete m_pViewTimer;
    m_pViewTimer = nullptr;
    // The callers free the pictures once the browser has closed.
    std::fill(std::begin(m_pVariantImages), std::end(m_pVariantImages), nullptr);
    HDRInfoDialog::done(result);
}

void HDRAlgorithmBrowser::calcView()
{
    const float interval = m_fFrameInterval;
    // Eases the shown values towards their targets by a share of the gap that grows with the
    // interval. At 16.66 the zoom closes about 8 % and the centre about 13 % of the gap per frame.
    m_fShownZoom += (m_fZoom - m_fShownZoom) * interval * 0.005f;
    m_fShownCenterX += (m_fCenterX - m_fShownCenterX) * interval * 0.008f;
    m_fShownCenterY += (m_fCenterY - m_fShownCenterY) * interval * 0.008f;

    const int W = m_iViewWidth, H = m_iViewHeight;
    const int n = m_iVariantCount;
    // The frame is painted straight into an engine buffer of W x H x 4 bytes wrapped by QImage.
    // Without a buffer this frame paints nothing, though the compress button below is still
    // updated.
    unsigned char *block = W > 0 && H > 0 ? MP_GetBuffer(std::size_t(W) * std::size_t(H) * 4) : nullptr;
    if (block) {
        QImage frame(block, W, H, W * 4, QImage::Format_RGB32);
        frame.fill(themeColour("STYLE_BACKGROUND+1"));
        const QColor border = themeColour("STYLE_BORDERCOLOR");

        const int visible = countVisibleVariants();
        // Orientation comes from the first variant with a picture; with none, the landscape table
        // is used.
        bool landscape = true;
        for (int i = 0; i < n; ++i)
            if (m_pVariantImages[i]) {
                landscape = m_iWidths[i] >= m_iHeights[i];
                break;
            }
        const QSize grid = gridFor(visible, landscape);
        m_iColumns = grid.width();
        m_iRows = grid.height();
        // Half a cell in centre units, which bounds the centre targets. With 4 columns the centre
        // stays within 0.125 to 0.875.
        m_fMarginX = 0.5f / float(m_iColumns);
        m_fMarginY = 0.5f / float(m_iRows);

        const float zd = m_fShownZoom;
        const int cellW = W / m_iColumns, cellH = H / m_iRows;
        const QPoint mouse = m_pViewArea->m_LastPos;
        const bool rightHeld = m_pViewArea->m_bRightButton;
        const int previousHover = m_iHoveredVariant;
        int hover = -1;
        // Placeholder size for a missing picture: the size of the last real picture, or 95 % of a
        // cell at the shown zoom before any was drawn.
        int lastW = int(float(cellW) * 0.95f * zd), lastH = int(float(cellH) * 0.95f * zd);

        QPainter painter(&frame);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        int s = 0;
        for (int i = 0; i < n; ++i) {
            float &opacity = m_fOpacity[i];
            // Opacity 0.5 or less means the variant is not drawn and takes no cell.
            if (opacity <= 0.5f)
                continue;
            // A marked variant fades towards 25 by a tenth of the remaining gap each frame, for
            // example from 99.999 to about 92.5, so it stays marked.
            if (opacity >= 25.0f && opacity < 100.0f)
                opacity -= (opacity - 25.0f) * 0.1f;
            // A compressing variant loses 10 % per frame. From 24.999 it drops to 0.5 or less
            // after 38 frames and then frees its cell.
            if (opacity < 25.0f)
                opacity *= 0.9f;
            // Cells follow drawn order, not index, so cells fill without gaps while fading
            // variants keep their place as long as they count.
            const int column = s % m_iColumns, row = s / m_iColumns;
            ++s;
            // Cell centre in view pixels. At zoom 1 and centre 0.5 with 4 columns, column 0 lands
            // at W x 0.125, the middle of the first cell. A larger centre value shifts the whole
            // grid right or down.
            const float cx = float(W) * (0.5f + zd * ((float(column) + 0.5f) / float(m_iColumns) - (1.0f - m_fShownCenterX)));
            const float cy = float(H) * (0.5f + zd * ((float(row) + 0.5f) / float(m_iRows) - (1.0f - m_fShownCenterY)));

            const std::uint8_t *picture = m_pVariantImages[i];
            // A variant without a picture gets a faint black box with a border, in the size last
            // used.
            if (!picture) {
                painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
                const QRect box(int(cx - float(lastW) / 2.0f), int(cy - float(lastH) / 2.0f), lastW, lastH);
                painter.setOpacity(0.1);
                painter.fillRect(box, Qt::black);
                painter.setOpacity(1.0);
                painter.setPen(border);
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(box);
                continue;
            }
            const int pw = m_iWidths[i], ph = m_iHeights[i];
            // fit scales the picture into its cell. Because base is capped at 1, m_fMaxZoom is the
            // zoom at which a picture reaches its own pixel size; each drawn picture overwrites
            // it. A 1728 x 1152 picture in a 432 x 432 cell gives fit 0.25, a maximum zoom of
            // about 4.21 and, fully grown at zoom 1, 410 x 273 pixels.
            const float fit = std::min(float(cellW) / float(pw), float(cellH) / float(ph));
            m_fMaxZoom = 1.0f / fit / 0.95f;
            const float base = clampf(fit * 0.95f * zd, 0.0f, 1.0f);
            // Growth per frame falls with the index, so earlier variants appear first. Variant 0
            // gains about 0.033 per frame at interval 16.66 and reaches full size from 0.05 in
            // about 29 frames.
            m_fGrowScale[i] = clampf(m_fGrowScale[i] + std::pow(float(n - i) / float(n), 0.2f) * interval * 0.002f,
                                     0.05f, 1.0f);
            const int w = int(float(pw) * base * m_fGrowScale[i]);
            const int h = int(float(ph) * base * m_fGrowScale[i]);
            const int left = int(cx - float(w) / 2.0f), top = int(cy - float(h) / 2.0f);
            const int right = int(cx + float(w) / 2.0f), bottom = int(cy + float(h) / 2.0f);
            lastW = w;
            lastH = h;

            // Hover is tested before the off-screen skip; the last drawn variant under the mouse
            // wins.
            const bool hovered = mouse.x() >= left && mouse.x() < right && mouse.y() >= top && mouse.y() < bottom;
            if (hovered)
                hover = i;
            // Pictures entirely outside the view are not drawn but still take their cell.
            if (right < 0 || left > W || bottom < 0 || top > H)
                continue;

            const QRect target(left, top, w, h);
            const double alpha = double(opacity) / 100.0;
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.setOpacity(alpha);
            painter.drawImage(target, QImage(picture, pw, ph, pw * 3, QImage::Format_RGB888));
            const int current = m_iCurrentVariant;
            // While the right button is held over the variant hovered in the previous frame, the
            // current variant is painted over it in the same rectangle. The caption then names the
            // current variant in green.
            const bool compare = rightHeld && previousHover == i && current >= 0 && current < MP_MAX_VARIANTS &&
                                 current != i && m_pVariantImages[current];
            if (compare)
                painter.drawImage(target, QImage(m_pVariantImages[current], m_iWidths[current], m_iHeights[current],
                                                 m_iWidths[current] * 3, QImage::Format_RGB888));
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            // The current variant gets a dashed green frame 4 pixels outside its picture.
            if (i == current) {
                QPen dashed(QColor(128, 255, 128), 2, Qt::DashLine);
                painter.setPen(dashed);
                painter.setBrush(Qt::NoBrush);
                painter.setOpacity(0.5);
                painter.drawRect(left - 4, top - 4, w + 8, h + 8);
            }
            // Hovered pictures get a white frame, a brighter caption and a larger font step. The
            // step grows with the picture width, up to 14 when hovered and 12 otherwise.
            int step = 0, grey = 176;
            if (hovered) {
                painter.setPen(QPen(Qt::white, 2));
                painter.setBrush(Qt::NoBrush);
                painter.setOpacity(0.75);
                painter.drawRect(target);
                step = std::min(14, w / 70);
                grey = 255;
            } else {
                step = std::min(12, w / 70);
            }
            const int captionIndex = compare ? current : i;
            // Captions are drawn only for indices the names list covers.
            if (captionIndex < m_lstNames.size()) {
                QFont font(QStringLiteral("Arial"));
                // For example, a 1728-pixel view and a 700-pixel unhovered picture give 1728/240 +
                // 10 = 17 points.
                font.setPointSize(std::max(1, W / 240 + step));
                painter.setFont(font);
                painter.setOpacity(alpha);
                const int boxW = int(0.8f * float(W)), boxH = int(0.1f * float(H));
                // A box 80 % of the view wide, centred near the picture's top edge.
                QRect box(int(cx) - boxW / 2, int(cy - 0.45f * float(h)) - boxH / 2, boxW, boxH);
                const QString &caption = m_lstNames[captionIndex];
                painter.setPen(QColor(16, 16, 16));
                // A dark copy 2 pixels down and right serves as the caption's shadow.
                painter.drawText(box.translated(2, 2), Qt::AlignCenter, caption);
                painter.setPen(compare ? QColor(128, 255, 128) : QColor(grey, grey, grey));
                painter.drawText(box, Qt::AlignCenter, caption);
            }
        }
        painter.end();
        // Kept for the next frame, the double-click and the delete shortcut; the compare check
        // above used the previous frame's value.
        m_iHoveredVariant = hover;
        SThreadSafePixmap pixmap(&frame);
        if (!pixmap.m_Pixmap.isNull())
            m_pViewLabel->setPixmap(pixmap.m_Pixmap);
    }

    // Enabled while any counted variant is marked, that is, between 25 and 100.
    bool deleted = false;
    for (int i = 0; i < n; ++i)
        if (m_fOpacity[i] >= 25.0f && m_fOpacity[i] < 100.0f)
            deleted = true;
    m_pCompressButton->setEnabled(deleted);
}

// Targets stay between 1 and the maximum zoom calcView last derived. When pictures are smaller
// than their cells, the zoom is held at 1.
void HDRAlgorithmBrowser::setZoomTarget(float zoom) { m_fZoom = clampf(zoom, 1.0f, std::max(1.0f, m_fMaxZoom)); }

void HDRAlgorithmBrowser::shortcutZoomIn()
{
    // Steps half the zoom range per press, or a quarter above 150 variants. With a maximum of
    // 4.21, one press adds about 1.6.
    setZoomTarget(m_fZoom + (m_fMaxZoom - 1.0f) * (m_iVariantCount <= 150 ? 0.5f : 0.25f));
}

void HDRAlgorithmBrowser::shortcutZoomOut()
{
    setZoomTarget(m_fZoom - (m_fMaxZoom - 1.0f) * (m_iVariantCount <= 150 ? 0.5f : 0.25f));
}

// One wheel notch of 120 at interval 16.66 adds 0.2 to the zoom target.
void HDRAlgorithmBrowser::wheelZoom(qint32 iDelta) { setZoomTarget(m_fZoom + float(iDelta) * m_fFrameInterval * 0.0001f); }

void HDRAlgorithmBrowser::shortcutMoveLeft()
{
    // One cell per press. A larger centre shifts the grid right, bringing left columns into view.
    // With one column the margin is 0.5, so the centre stays at 0.5.
    m_fCenterX = clampf(m_fCenterX + 1.0f / float(std::max(1, m_iColumns)), m_fMarginX, 1.0f - m_fMarginX);
}

void HDRAlgorithmBrowser::shortcutMoveRight()
{
    m_fCenterX = clampf(m_fCenterX - 1.0f / float(std::max(1, m_iColumns)), m_fMarginX, 1.0f - m_fMarginX);
}

void HDRAlgorithmBrowser::shortcutMoveUp()
{
    // Rows work here as columns do in the horizontal moves.
    m_fCenterY = clampf(m_fCenterY + 1.0f / float(std::max(1, m_iRows)), m_fMarginY, 1.0f - m_fMarginY);
}

void HDRAlgorithmBrowser::shortcutMoveDown()
{
    m_fCenterY = clampf(m_fCenterY - 1.0f / float(std::max(1, m_iRows)), m_fMarginY, 1.0f - m_fMarginY);
}

void HDRAlgorithmBrowser::cursorDrag(qint32 iDeltaX, qint32 iDeltaY)
{
    // Guards the divisions below against an empty view or a zero zoom.
    if (m_iViewWidth < 1 || m_iViewHeight < 1 || m_fShownZoom <= 0.0f)
        return;
    // Converts the pixel drag into centre units at the shown zoom. A 17.28-pixel drag to the right
    // in a 1728-pixel view at zoom 1 raises the centre by 0.01.
    m_fCenterX = clampf(m_fCenterX - float(iDeltaX) / float(m_iViewWidth) / m_fShownZoom, m_fMarginX, 1.0f - m_fMarginX);
    m_fCenterY = clampf(m_fCenterY - float(iDeltaY) / float(m_iViewHeight) / m_fShownZoom, m_fMarginY, 1.0f - m_fMarginY);
}

void HDRAlgorithmBrowser::shortcutToStart()
{
    // Only the targets reset; calcView eases the shown zoom and centre back.
    m_fZoom = 1.0f;
    m_fCenterX = m_fCenterY = 0.5f;
}

void HDRAlgorithmBrowser::shortcutToCenter() { m_fCenterX = m_fCenterY = 0.5f; }

void HDRAlgorithmBrowser::doubleClick()
{
    // Without a hovered variant the selection becomes -1 and the window stays open.
    m_iSelection = m_iHoveredVariant;
    if (m_iSelection >= 0)
        accept();
}

void HDRAlgorithmBrowser::shortcutSelect() { doubleClick(); }

// Presses need no action here; clicks are handled on release.
void HDRAlgorithmBrowser::mousePressed(qint32, qint32) {}

void HDRAlgorithmBrowser::mouseReferenceReleased(qint32, qint32)
{
    // A click on empty space keeps the current variant.
    if (m_iHoveredVariant >= 0)
        m_iCurrentVariant = m_iHoveredVariant;
}

void HDRAlgorithmBrowser::shortcutDelete()
{
    const int i = m_iHoveredVariant;
    if (i < 0 || i >= m_iVariantCount)
        return;
    // Fully shown means opacity of at least 100, so marked and compressing variants do not count.
    int shown = 0;
    for (int k = 0; k < m_iVariantCount; ++k)
        if (m_fOpacity[k] >= 100.0f)
            ++shown;
    // The last shown variant stays.
    if (shown <= 1 && m_fOpacity[i] >= 100.0f)
        return;
    // Toggles the mark. A shown variant drops just below 100 and starts fading; any other state,
    // marked or compressing, goes back to 100.
    m_fOpacity[i] = m_fOpacity[i] == 100.0f ? 99.999f : 100.0f;
}

void HDRAlgorithmBrowser::compressClicked()
{
    // Also reached through the compress shortcut, so the button's state is the guard.
    if (!m_pCompressButton->isEnabled())
        return;
    bool currentGone = false;
    for (int i = 0; i < m_iVariantCount; ++i)
        if (m_fOpacity[i] >= 25.0f && m_fOpacity[i] < 100.0f) {
            // Just below 25 moves a marked variant into the compressing state, where it shrinks
            // away within about 38 frames.
            m_fOpacity[i] = 24.999f;
            if (i == m_iCurrentVariant)
                currentGone = true;
        }
    // A compressed current variant passes to the first fully shown one.
    if (currentGone)
        for (int i = 0; i < m_iVariantCount; ++i)
            if (m_fOpacity[i] >= 100.0f) {
                m_iCurrentVariant = i;
                break;
            }
}

void HDRAlgorithmBrowser::resetClicked()
{
    // Restores every counted variant, including compressed ones already hidden, and returns the
    // view to the start.
    for (int i = 0; i < m_iVariantCount; ++i)
        m_fOpacity[i] = 100.0f;
    m_fZoom = 1.0f;
    m_fCenterX = m_fCenterY = 0.5f;
}

// Closing the dialog rejects it, so the selection keeps whatever value it had.
void HDRAlgorithmBrowser::exitClicked() { close(); }

#pragma once
// The variants browser: up to 512 result pictures of one image side by side in an animated,
// zoomable grid. Variants are deleted and compressed away, compared with the current one while the
// right button is held, and one is chosen by double click. One browser serves every caller.

#include "gui/HDRInfoDialog.h"
#include <QtCore/QPoint>
#include <QtCore/QStringList>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>

#include <cstdint>
#include <memory>

class CShortcutManager;
class IShellServices;
class QPushButton;
class QShortcut;
class QTimer;

constexpr int MP_MAX_VARIANTS = 512;

// The grid's view: turns mouse input into the browser's commands; it never scrolls.
class algorithmviewQScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit algorithmviewQScrollArea(QWidget *parent = nullptr);

    QPoint m_LastPos;
    QPoint m_PreviousPos;
    QPoint m_PressPos;
    bool m_bLeftDrag = false;
    bool m_bRightButton = false;

signals:
    void doubleClick();
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);
    void mousePressed(qint32 iPosX, qint32 iPosY);
    void mouseReferenceReleased(qint32 iPosX, qint32 iPosY);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
};

// Shows the frame picture over its whole rectangle, replacing what was there.
class algorithmviewQLabel : public QLabel {
    Q_OBJECT
public:
    explicit algorithmviewQLabel(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

class HDRAlgorithmBrowser : public HDRInfoDialog {
    Q_OBJECT
public:
    explicit HDRAlgorithmBrowser(QWidget *parent = nullptr);
    ~HDRAlgorithmBrowser() override;

    // The view for a screen of the given size: 90 % of its width, half as high, smaller while
    // that is not below the screen's height.
    static QSize viewSizeForScreen(int screenWidth, int screenHeight);
    // Columns x rows for o counted variants; 1 x 1 for none.
    static QSize gridFor(int visible, bool landscape);
    // The shell's current result as a variant picture: the high byte of every channel. Null (and
    // 0 x 0) without a result or without memory.
    static std::unique_ptr<std::uint8_t[]> currentResultPicture(IShellServices *shell, int *width, int *height);

    // Group "HDRAlgorithmBrowser": the browser's twelve keys.
    void createShortcuts(CShortcutManager *table);
    QList<QShortcut *> m_Shortcuts;

    // Borrowed 8-bit RGB pictures; a null picture or an index outside 0..511 is ignored. They must
    // stay valid until the browser has closed, which drops them.
    void setVariantImage(const std::uint8_t *picture, int index, int width, int height);
    void setVariantCount(int count);
    void setVariantNames(const QStringList &names);
    // The pictures and sizes handed over for this showing.
    const std::uint8_t *variantImage(int index) const;
    QSize variantSize(int index) const;
    int variantCount() const { return m_iVariantCount; }
    const QStringList &variantNames() const { return m_lstNames; }
    // Variants among 0..n-1 still in the grid (opacity above 0.5).
    int countVisibleVariants() const;

    // Modal through GUI::ExecModal, so tests can choose in place of a person.
    int exec() override;
    // A project reset while the browser is open: the choice is void.
    void invalidateSelection();

    algorithmviewQScrollArea *m_pViewArea = nullptr;
    algorithmviewQLabel *m_pViewLabel = nullptr;
    QPushButton *m_pCompressButton = nullptr;
    QPushButton *m_pResetButton = nullptr;
    QPushButton *m_pExitButton = nullptr;
    QTimer *m_pViewTimer = nullptr;
    int m_iViewWidth = 0;
    int m_iViewHeight = 0;
    int m_iColumns = 1;
    int m_iRows = 1;
    float m_fFrameInterval = 1.0f;
    int m_iVariantCount = 0;
    const std::uint8_t *m_pVariantImages[MP_MAX_VARIANTS] = {};
    float m_fOpacity[MP_MAX_VARIANTS] = {};
    int m_iWidths[MP_MAX_VARIANTS] = {};
    int m_iHeights[MP_MAX_VARIANTS] = {};
    float m_fGrowScale[MP_MAX_VARIANTS] = {};
    int m_iHoveredVariant = -1;
    int m_iSelection = -1;      // chosen variant, -1 closed without a choice, -2 invalidated
    int m_iCurrentVariant = 0;  // the marked variant, the reference of compare mode
    QStringList m_lstNames;
    float m_fZoom = 1.0f;
    float m_fCenterX = 0.5f;
    float m_fCenterY = 0.5f;
    float m_fShownZoom = 1.0f;
    float m_fShownCenterX = 0.5f;
    float m_fShownCenterY = 0.5f;
    float m_fMaxZoom = 2.2f;
    float m_fMarginX = 0.1f;
    float m_fMarginY = 0.1f;

public slots:
    void calcView();
    void compressClicked();
    void resetClicked();
    void exitClicked();
    void doubleClick();
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);
    void mousePressed(qint32 iPosX, qint32 iPosY);
    void mouseReferenceReleased(qint32 iPosX, qint32 iPosY);
    void shortcutZoomIn();
    void shortcutZoomOut();
    void shortcutMoveLeft();
    void shortcutMoveRight();
    void shortcutMoveUp();
    void shortcutMoveDown();
    void shortcutToStart();
    void shortcutToCenter();
    void shortcutSelect();
    void shortcutDelete();
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setZoomTarget(float zoom);
    bool m_bInExec = false;
};

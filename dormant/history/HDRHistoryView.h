#pragma once
// The history browser: an animated strip of thumbnails of earlier work, in a list of single
// images and a list of projects, filtered by age and a search text.

#include "gui/HDRInfoDialog.h"
#include "gui/HistoryEntry.h"

#include <QtCore/QDate>
#include <QtCore/QHash>
#include <QtCore/QPoint>
#include <QtCore/QStringList>
#include <QtGui/QImage>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>

#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTimer;

// The picture area: turns the mouse into the browser's four signals and keeps the last mouse
// position in picture coordinates.
class historyviewQScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit historyviewQScrollArea(QWidget *parent = nullptr);

    // Far outside any picture while the mouse is elsewhere.
    static constexpr int kNoPosition = -1000000;
    QPoint m_LastMousePos{kNoPosition, kNoPosition};

signals:
    void doubleClick();
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);
    void mousePressed(qint32 iPosX, qint32 iPosY);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QPoint picturePosition(const QPoint &viewportPos) const;
    QPoint m_DragPos;
};

// Shows the rendered picture and keeps how long its last rendering took.
class historyviewQLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    float m_fLastDuration = 0.0f; // milliseconds
};

class HDRHistoryView : public HDRInfoDialog {
    Q_OBJECT
public:
    explicit HDRHistoryView(QWidget *parent = nullptr);
    ~HDRHistoryView() override;

    // Today's Julian day; tests replace the calendar so no result depends on midnight.
    static std::function<QDate()> s_Today;

    // The entry chosen by a double click; empty when none was.
    QString chosenEntry() const { return m_strChosenEntry; }

    // Thumbnail cache.
    static constexpr int kCacheSlots = 500;
    // Thumbnails larger than this on either side count as unreadable.
    static constexpr int kMaxThumbnailSide = 1024;
    int findCachedImage(const QString &path) const;
    int getCachedImage(const QString &path);
    void clearImageCache();
    const QImage &cachedImage(int slot) const { return m_CacheImages[slot]; }
    // The thumbnail of an entry file: "hist" and ".ini" of its name become "image" and ".png".
    static QString thumbnailPath(const QString &entryFile);
    // A title longer than width / 14 characters keeps its first and last max(3, width / 28 - 2).
    static QString shortenTitle(const QString &title, int width);
    // The entry as read once in this window's life.
    const SHistoryEntry &entry(const QString &file);

    // ---- Widgets ----
    QLineEdit *m_pSearchLineEdit = nullptr;
    QPushButton *m_pImageButton = nullptr;
    QPushButton *m_pProjectButton = nullptr;
    QComboBox *m_pDaysBackComboBox = nullptr;
    QPushButton *m_pAutoplayButton = nullptr;
    historyviewQScrollArea *m_pScrollArea = nullptr;
    historyviewQLabel *m_pPictureLabel = nullptr;
    QPushButton *m_pClearButton = nullptr;
    QPushButton *m_pExitButton = nullptr;
    QTimer *m_pTimer = nullptr;

    // ---- Lists: 0 the image entries, 1 the project entries ----
    QStringList m_AllEntries[2];
    QStringList m_ShownEntries[2];
    QString m_strHoveredEntry;
    QString m_strChosenEntry;
    QString m_strLastTitle;
    float m_fTitleOpacity = 0.0f;
    float m_fAutoplayPhase = 0.0f;
    int m_iPictureWidth = 1200;
    int m_iPictureHeight = 500;
    float m_fDisplayPosition[2] = {-1.0f, -1.0f};
    float m_fLastIndex[2] = {-1.0f, -1.0f};
    float m_fTargetPosition[2] = {0.0f, 0.0f};
    int m_iBarLeft = 0, m_iBarTop = 0, m_iBarRight = 0, m_iBarBottom = 0;
    float m_fRefreshInterval = 30.0f;
    // The texts the last rendering drew, top to bottom.
    QStringList m_LastDrawnTexts;
    // The rendered picture, made once per size.
    QImage m_Picture;

public slots:
    void calcView();
    void imageButtonClicked();
    void projectButtonClicked();
    void daysBackIndexChanged();
    void clearClicked();
    void exitClicked();
    void previousPage();
    void nextPage();
    void toStart();
    void toEnd();
    void toPrev();
    void toNext();
    void doubleClick();
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);
    void mousePressed(qint32 iPosX, qint32 iPosY);
    void done(int r) override;

private slots:
    void filterEntryLists();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void loadEntryLists();
    int mode() const;
    // Both targets into their own lists; an empty list keeps 0.
    void clampTargets();
    void drawDetails(QPainter &painter, const QString &file, int index, int count);

    QHash<QString, SHistoryEntry> m_Entries;
    QImage m_CacheImages[kCacheSlots];
    QString m_CachePaths[kCacheSlots];
    int m_iNextCacheSlot = 0;
};

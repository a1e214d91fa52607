#pragma once
// The undo-history dock: one entry per undo point "temp<i>" of the per-user folder, oldest on the
// left, with its thumbnail, caption (date and time or the user's note) and load, note and delete
// buttons. Entry i always belongs to folder "temp" + i. What it needs of the main window goes
// through IShellServices (g_pShellServices).

#include <QtCore/QString>
#include <QtWidgets/QDockWidget>

#include <cstdint>
#include <functional>
#include <vector>

class HDRExposureLabel;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QScrollArea;

class HDRTimelineDockWidget : public QDockWidget {
    Q_OBJECT
public:
    // Thumbnail size of an undo point ("undo.dat": RGB16 rows without header).
    static constexpr int kThumbWidth = 160;
    static constexpr int kThumbHeight = 120;
    static constexpr int kThumbBytes = kThumbWidth * kThumbHeight * 3 * 2;

    explicit HDRTimelineDockWidget(const QString &title = QString(), QWidget *parent = nullptr);
    ~HDRTimelineDockWidget() override;

    // thumbnail: 160 x 120 RGB16 pixels, may be null (the entry then shows no picture).
    void addEntry(const std::uint16_t *thumbnail, int index, const QString &caption, bool updateTitle);
    // Deletes point index: its folder and entry; later folders move down by one.
    void deleteUndoPoint(int index);
    // Removes every entry unless the keep-entries flag is set; folders are not touched.
    void clearEntries();
    void updateStorageInfo();
    int entryCount() const { return int(m_Labels.size()); }
    void clearHighlights();
    int countPointsToRemove(int maxCount, double minFree);
    void removePointsForStorage(int maxCount, double minFree, int expected);
    void adjustSizeIfFloating(bool adjust);
    // Rebuilds the entries from the contiguous folders "temp0", "temp1", ... present and sets the
    // undo level to match; used after a folder operation failed half-way.
    void rebuildFromFolders();

    // Undo storage of temp0 .. last index in GB (negative when empty); free space of the per-user
    // folder's drive in GB (-1 when unknown).
    double undoStorageSize() const;
    double freeSpace() const;

    QString caption(int index) const { return index >= 0 && index < int(m_Captions.size()) ? m_Captions[index] : QString(); }
    QString toolTipOf(int index) const { return index >= 0 && index < int(m_ToolTips.size()) ? m_ToolTips[index] : QString(); }
    QString groupTitle(int index) const;
    bool isHighlighted(int index) const;
    HDRExposureLabel *thumbnailLabel(int index) const;
    QPushButton *loadButton(int index) const;
    QPushButton *noteButton(int index) const;
    QPushButton *deleteButton(int index) const;
    const QString &baseTitle() const { return m_strBaseTitle; }

    // The group box title of a caption: 22 characters and "..." when longer than 25.
    static QString shortCaption(const QString &caption);
    // Reads "undo.dat" of a point folder (115,200 bytes) into buffer; false when it cannot be read
    // whole (the buffer is then cleared).
    static bool readThumbnail(const QString &folder, std::vector<std::uint16_t> &buffer);
    // The note "datetime" of the point folder's "datetime.ini"; empty when missing.
    static QString readNote(const QString &folder);
    // The per-user folder this dock works in.
    static QString userFolder();

    // Free-space query in GB of a path, for tests; null uses the drive's real free space.
    static std::function<double(const QString &)> s_FreeSpaceHook;

    int m_iLastIndex = -1;
    bool m_bKeepEntries = false;
    int m_iClearHighlightsCalls = 0;

signals:
    void SigClosed();

public slots:
    void loadButtonClicked();
    void noteButtonClicked();
    void deleteButtonClicked();
    void labelEntered();
    void labelLeft();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void updateToolTips();
    QString makeToolTip(int index, const QString &caption) const;
    void removeEntryWidgets(int index);
    void removeAllEntryWidgets();

    QString m_strBaseTitle;
    QHBoxLayout *m_pRowLayout = nullptr;
    QScrollArea *m_pScrollArea = nullptr;
    QWidget *m_pContainer = nullptr;
    std::vector<HDRExposureLabel *> m_Labels;
    std::vector<QString> m_Captions;
    std::vector<QPushButton *> m_LoadButtons, m_NoteButtons, m_DeleteButtons;
    std::vector<QGroupBox *> m_GroupBoxes;
    std::vector<QString> m_ToolTips;
};

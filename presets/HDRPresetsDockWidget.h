#pragma once
// The presets dock: one titled picture per post-processing preset (the program's own, those of
// active add-ons and the user's), filtered by category and search text; a click applies the
// preset. Pictures are rendered on the GUI thread by a 20 ms timer, two at most per tick.

#include "document/Project.h"
#include "gui/HDRDockWidget.h"
#include "gui/ShellServices.h"

#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtCore/QVector>
#include <QtWidgets/QPushButton>

#include <vector>

class CPostProcessing;
class HDRPresetGroupBox;
class QGridLayout;
class QScrollArea;
namespace GUI {
class CComboBox;
class CLineEdit;
}

// A category button: its key (a preset's category) and its shown label.
class _QPushButton : public QPushButton {
    Q_OBJECT
public:
    _QPushButton(const QString &label, QWidget *parent, const QString &key)
        : QPushButton(label, parent), m_strKey(key), m_strLabel(label)
    {
    }
    QString m_strKey;
    QString m_strLabel;
};

class HDRPresetsDockWidget : public HDRDockWidget, public IPresetsDockSurface, public IProject {
    Q_OBJECT
public:
    explicit HDRPresetsDockWidget(QWidget *parent = nullptr);
    HDRPresetsDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRPresetsDockWidget() override;

    QString getInfoText() override;
    void SaveProject(QSettings *settings, const QString &folder) override;
    void LoadProject(QSettings *settings, const QString &folder) override;

    // True when start-up may go on: at least one system preset was listed.
    static bool hasSystemPresets(const QStringList &systemPresetFiles);
    // Files only, sorted by name, the pattern matched case-sensitively.
    static QStringList listPresetFiles(const QString &folder, const QString &pattern);

    // The first box whose picture is highlighted; null when none is.
    HDRPresetGroupBox *currentPresetGroupBox() const;
    HDRPresetGroupBox *presetGroupBoxAt(int index) const { return m_vecPresetGroupBoxes[std::size_t(index)]; }
    QString checkedCategoryLabel() const;
    void scrollToEnd();
    void clearSearchFilter();
    void setGreyScale(float color, float saturation) override;
    void setFilmType(int id) override;
    void setStructureDetection(int type, float smoothing, float strength1, float strength2, float strength3,
                               float strength4, bool display, int color1, int color2, int color3, int color4) override;
    void ClearAllPreviews();
    void ResetAllPresets();
    void stopPreviewCreation() override;
    void updatePreviews() override;

    HDRPresetGroupBox *createPresetGroupBox(const QString &path, bool bEditable);
    void FillFilterTagComboBoxFromPresets();
    void EnableFilterButtons();
    void updateFilterButtonTexts();
    void layoutPresetGroupBoxes();
    void activateFirstShownPreset();
    void ensureSelectedPresetVisible();

    // What an import makes of a chosen preset file: 0 importable, 1-3 a key missing ("TimeStamp",
    // "DisplayName", "Category"), 4 incompatible version, 5 already installed, 6 an add-on's preset.
    // Reads the file and the installed presets, changes nothing.
    static int checkImportPresetFile(const QString &path);
    // Start folder of the import and export dialogs.
    QString presetDialogStartFolder() const;

    QWidget *m_pFilterArea = nullptr;
    QVector<_QPushButton *> m_vecFilterButtons;
    QStringList m_lstFilterLabels;
    GUI::CComboBox *m_pSearchTagComboBox = nullptr;
    GUI::CLineEdit *m_pSearchLineEdit = nullptr;
    QStringList m_lstSearchTags;
    QPushButton *m_pBrowserButton = nullptr;
    // The presets' own scroll area (the dock base's outer one is HDRDockWidget::m_pScrollArea).
    QScrollArea *m_pScrollArea = nullptr;
    QGridLayout *m_pGridLayout = nullptr;
    std::vector<HDRPresetGroupBox *> m_vecPresetGroupBoxes;
    int m_iRestoreScrollVer = -1;
    int m_iRestoreScrollHor = -1;
    QString m_strInfoText;
    bool m_bActivateOnFilter = true;
    QTimer m_timerPreview;
    int m_iPreviewBusy = 0;

    static bool s_bFirstVisibleStatesCall;

    // The calls the main window makes (stopping, remaking and resetting), in order, for its tests.
    QStringList m_RecordedCalls;

public slots:
    void labelClicked(HDRPresetGroupBox *pPresetGroupBox);
    void resetLabelHighlights();
    void resetCalculatedStates();
    void filterButtonClicked();
    void setAllVisibleStates();
    void updateSearchFilterList();
    void filterTagComboBoxIndexChanged(int index);
    void favouritePresetClicked(HDRPresetGroupBox *pPresetGroupBox);
    void combineButtonClicked();
    void presetBrowserButtonClicked();
    void galleryButtonClicked();
    void importButtonClicked();
    void exportButtonClicked();
    // The next free user preset file: one above the highest numbered one, past any that exists.
    QString createNewPresetFilePath();
    void createNewPresetFromFilePath(const QString &path);
    void copyPresetClicked(HDRPresetGroupBox *pPresetGroupBox, const QString &DisplayName);
    void deletePresetClicked(HDRPresetGroupBox *pPresetGroupBox);
    void movePresetUpClicked(HDRPresetGroupBox *pPresetGroupBox);
    void movePresetDownClicked(HDRPresetGroupBox *pPresetGroupBox);

private slots:
    void createOnePreview();

signals:
    void updatePostProcessing(CPostProcessing *pp, HDRPresetGroupBox *pPresetGroupBox);
    void updatePostProcessing(CPostProcessing *pp, HDRPresetGroupBox *pPresetGroupBox, bool thumbnail);
    void combineClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void createFilterArea();
    _QPushButton *addFilterButton(const QString &label, const QString &key, int height);
    void addPresetsFromFolder(const QString &folder, const QString &pattern, bool bEditable, QStringList *taken);
    // Stops the timer and waits for a running tick, at most 2000 ms.
    void waitForPreviewTick();
    void logStep(double *start, const char *text);
    // Commands not built yet report that they were called.
    void logCall(const QString &call);
    // Adds an editable box for a preset file and applies it; returns the box.
    HDRPresetGroupBox *addPresetFromFile(const QString &path);
    // Exchanges the box with the nearest one in the direction (-1 up, +1 down) that shares its
    // category and folder and may be written; nothing when there is none.
    void movePreset(HDRPresetGroupBox *pPresetGroupBox, int direction);
};

// The program's presets dock; null until it is built.
extern HDRPresetsDockWidget *g_pPresetsDockWidget;

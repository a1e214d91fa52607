#pragma once
// The crop window: a letterboxed preview of the current picture with a crop frame the user drags,
// handing the choice back as an SCropResult. In the series mode the main window crops every
// exposure with it; in the image mode it also edits the subtitle that written pictures carry.

#include "document/Project.h"
#include "gui/Dialog.h"
#include "gui/HelperBuffers.h"
#include "tools/SCropData.h"

class CShortcutManager;
class QLabel;
class QPainter;
class CCropLabel;
class CCropSubtitleControls;
class CCropBottomControls;

enum ECropWindowMode : int { eCROPMODE_IMAGE = 0, eCROPMODE_EXPOSURE_SERIES = 1 };

class CCropWindow : public GUI::CDialog, public IProject {
    Q_OBJECT
public:
    explicit CCropWindow(QWidget *parent = nullptr);
    ~CCropWindow() override;
    // The crop state is never stored in a project.
    void SaveProject(QSettings *settings, const QString &folder) override;
    void LoadProject(QSettings *settings, const QString &folder) override;

    // Runs the window modally; cancelled unless the user accepted.
    SCropResult Show(ECropWindowMode mode);
    // resetData: the crop settings and the frame start afresh; creation: stop before asking the
    // main window for the picture.
    void Reset(bool resetData, bool creation);
    void SetAspect(int preset);
    void UpdatePreview(quint32 flags);
    void UpdateStatus();
    SCropData GetCropDataForMode() const;
    // The move keys of the crop frame, group "CropWindow": plain 1 pixel, Shift 5, Ctrl 10.
    void CreateShortcuts(CShortcutManager *table);
    // The subtitle over the painter's whole device, without the grey box. Touches no widget: the
    // image writer calls it on its worker threads.
    static void PaintSubtitle(QPainter *painter, const SCropData *data);

    ECropWindowMode Mode() const { return m_eMode; }
    int HandleUnit() const { return m_iHandleUnit; }
    SCropData &CropData() { return m_CropData; }
    const SCropData &CropData() const { return m_CropData; }
    CCropLabel *CropLabel() const { return m_pCropLabel; }
    QLabel *StatusLabel() const { return m_pStatusLabel; }
    QWidget *Separator() const { return m_pSeparator; }
    CCropSubtitleControls *SubtitleControls() const { return m_pSubtitleControls; }
    CCropBottomControls *BottomControls() const { return m_pBottomControls; }

    // The window's crop data; public for the main window's series crop and its tests.
    SCropData m_CropData;

public slots:
    void OnUpdate(quint32 flags);
    void OnResetClicked();
    void OnAccept();
    void OnReject();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateCropLabel(class QVBoxLayout *layout);
    void CreateStatusRow(class QVBoxLayout *layout);
    void CreateSeparator(class QVBoxLayout *layout);
    void UpdateWindowTitle();
    void StyleSeparator();
    QString StatusStyleSheet() const;
    void LogReset(bool resetData, bool creation) const;

    int m_iWidth = 0;
    int m_iHeight = 0;
    int m_iHandleUnit = 3;
    ECropWindowMode m_eMode = eCROPMODE_EXPOSURE_SERIES;
    Helper::CGrowingBuffer<unsigned int> m_PreviewBuffer;
    CCropLabel *m_pCropLabel = nullptr;
    QLabel *m_pStatusLabel = nullptr;
    CCropSubtitleControls *m_pSubtitleControls = nullptr;
    QWidget *m_pSeparator = nullptr;
    CCropBottomControls *m_pBottomControls = nullptr;
};

#pragma once
// The two strips under the crop window's picture: the subtitle row of the image mode (text, grey
// box, size, position) and the button bar with Reset and the mode's confirm and cancel buttons.

#include "gui/PushButtons.h"

#include <QtWidgets/QWidget>

class CCropWindow;
class QButtonGroup;
class QPushButton;
struct SCropData;
namespace GUI {
class CLineEdit;
}

class CCropSubtitleControls : public QWidget {
    Q_OBJECT
public:
    explicit CCropSubtitleControls(CCropWindow *window);
    // Shows the data without running any slot.
    void SetFromCropData(const SCropData &data);
    // After the window's data was reset: the background button's uncheck runs its slot.
    void ResetControls();

    GUI::CLineEdit *TextField() const { return m_pTextField; }
    GUI::CPushButton *BackgroundButton() const { return m_pBackgroundButton; }
    QPushButton *PositionButton(int id) const { return id == 0 ? m_pBottomButton : m_pTopButton; }
    QPushButton *SizeButton(int id) const;

signals:
    void SigUpdate(quint32 flags);

private slots:
    void OnSubTitleChanged(const QString &text);
    void OnBackgroundChanged(bool checked);
    void OnSizeChanged(int id);
    void OnPositionChanged(int id);

private:
    void CreateControls();
    QPushButton *IconButton(const QString &icon, const QString &tooltip, int size);

    CCropWindow *m_pWindow;
    GUI::CLineEdit *m_pTextField = nullptr;
    GUI::CPushButton *m_pBackgroundButton = nullptr;
    QPushButton *m_pBottomButton = nullptr;
    QPushButton *m_pTopButton = nullptr;
    QPushButton *m_pSmallButton = nullptr;
    QPushButton *m_pMediumButton = nullptr;
    QPushButton *m_pLargeButton = nullptr;
    QButtonGroup *m_pSizeGroup = nullptr;
    QButtonGroup *m_pPositionGroup = nullptr;
};

class CCropBottomControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    explicit CCropBottomControls(CCropWindow *window);
    // Image mode: "Speichern" always enabled; series mode: "Übernehmen" only for a changed frame.
    void UpdateConfirmButton();
    // The capsules' entry for a window mode: image first, series second.
    int CapsuleIndexFor(int mode) const;

    QPushButton *ResetButton() const { return m_pResetButton; }
    GUI::CPushButtonHideCapsule *ConfirmCapsule() const { return m_pConfirmCapsule; }
    GUI::CPushButtonHideCapsule *CancelCapsule() const { return m_pCancelCapsule; }
    QPushButton *SaveButton() const;
    QPushButton *ApplyButton() const;

private:
    void CreateButtons();
    QPushButton *BarButton(const QString &text, const QString &tooltip);

    int m_iSaveIndex = 0;
    int m_iApplyIndex = 0;
    int m_iImageCancelIndex = 0;
    int m_iSeriesCancelIndex = 0;
    GUI::CPushButtonHideCapsule *m_pConfirmCapsule = nullptr;
    GUI::CPushButtonHideCapsule *m_pCancelCapsule = nullptr;
    CCropWindow *m_pWindow;
    QPushButton *m_pResetButton = nullptr;
};

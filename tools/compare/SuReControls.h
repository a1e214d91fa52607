#pragma once
// The compare window's rows around the picture: the view buttons above it (they hold the view
// state the picture area reads), the two captions and the closing buttons below it.

#include "gui/PushButtons.h"

#include <QtWidgets/QWidget>

class CSRCompareWindow;
class QAbstractButton;
class QButtonGroup;
class QLabel;
class QPushButton;

class CSuRe_TopControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    explicit CSuRe_TopControls(CSRCompareWindow *window);

    // Display mode 1, sampling 0, loupe mode 0, radar on, loupe off.
    void ResetState();
    void UpdateControls();

    // 0 split, processed left; 1 split, original left; 2 side by side, processed left; 3 side by
    // side, original left.
    int m_iDisplayMode = 1;
    int m_iSampling = 0;
    int m_iLoupeMode = 0;  // 0 centred on the mouse, 1 beside it
    bool m_bRadar = true;
    bool m_bLoupe = false;

    QButtonGroup *m_pDisplayGroup = nullptr;
    QButtonGroup *m_pLoupeModeGroup = nullptr;
    QPushButton *m_pRadarButton = nullptr;
    QPushButton *m_pLoupeButton = nullptr;

signals:
    void SigUpdate(quint32 flags);
    void SigDisplayModeChanged();

private slots:
    void OnDisplayModeChanged(int mode);
    void OnRadarEnabled(bool enabled);
    void OnZoomEnabled(bool enabled);
    void OnZoomModeChanged(int mode);

private:
    QPushButton *AddButton(class QHBoxLayout *row, const char *icon, const char *tooltip, int width, int height);

    CSRCompareWindow *m_pWindow;
};

class CSuRe_InfoAera : public QWidget {
    Q_OBJECT
public:
    explicit CSuRe_InfoAera(CSRCompareWindow *window);

    QLabel *m_pLeft = nullptr;
    QLabel *m_pRight = nullptr;

public slots:
    void OnSetInfo();

protected:
    void showEvent(QShowEvent *event) override;

private:
    CSRCompareWindow *m_pWindow;
};

class CSuRe_PageControls : public QWidget {
    Q_OBJECT
public:
    explicit CSuRe_PageControls(QWidget *parent = nullptr);

    QPushButton *m_pDiscard = nullptr;
    QPushButton *m_pAccept = nullptr;
};

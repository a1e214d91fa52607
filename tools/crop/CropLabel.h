#pragma once
// The picture area of the crop window: shows the preview, takes the mouse and the move keys for
// the crop frame and paints frame, handles, guides and, in the image mode, the subtitle preview.

#include "gui/BaseLabel.h"
#include "gui/ValueHelpers.h"

#include <QtCore/QList>
#include <memory>

class CCropWindow;
class CCropFrame;
class QShortcut;
class QSignalMapper;

class CCropLabel : public GUI::CBaseLabel {
    Q_OBJECT
public:
    explicit CCropLabel(CCropWindow *window);
    ~CCropLabel() override;

    // relative: where the letterboxed picture lies in the preview, as fractions.
    void SetImagePlacement(const Helper::CClampedRect<float> &relative);
    void ResetImagePlacement();
    const Helper::CClampedRect<int> &ImagePlacement() const { return m_Placement; }
    CCropFrame *Frame() const { return m_pFrame.get(); }
    // Creates the shortcuts mapped to OnMoveSelection; the manager's group is set by the caller.
    void CreateMoveShortcuts(class CShortcutManager *table);

    QSignalMapper *m_pMoveMapper = nullptr;
    QList<QShortcut *> m_Shortcuts;

signals:
    void SigUpdate(quint32 flags);

public slots:
    // 0..11: left, right, up, down by 1, then by 5, then by 10 pixels.
    void OnMoveSelection(int index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool HasPicture() const;

    CCropWindow *m_pWindow;
    std::unique_ptr<CCropFrame> m_pFrame;
    Helper::CClampedRect<int> m_Placement;
};

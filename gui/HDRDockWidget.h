#pragma once
// Base of the main window's docks: left or right edge only, movable and floatable but never
// closed, one fixed width by screen class, the content in a vertically scrolling area, and a
// context-help text that goes to the information dock when the dock becomes the active one.

#include <QtWidgets/QDockWidget>

class QScrollArea;
class QVBoxLayout;

class HDRDockWidget : public QDockWidget {
    Q_OBJECT
public:
    HDRDockWidget(const QString &title, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRDockWidget() override;

    // The dock's context help as HTML.
    virtual QString getInfoText() = 0;

    // Marks the title as the active dock's and shows its help in the information dock.
    void setHighlighted(bool on);

    // 332, 382 or 432 pixels by screen class; the content is 10 pixels narrower.
    static int DockWidth();

protected:
    QString m_strTitle;
    QWidget *m_pContentWidget = nullptr;
    QScrollArea *m_pScrollArea = nullptr;
    QVBoxLayout *m_pContentLayout = nullptr;
    // Not installed anywhere: subclasses that need a second level install or insert it.
    QVBoxLayout *m_pInnerLayout = nullptr;
};

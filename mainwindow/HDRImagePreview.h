#pragma once
// The central image view as far as the post-processing chain reaches it: marking the result
// changed and a run cancelled.

#include "gui/ShellServices.h"

#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

class QToolBar;

class HDRImagePreview : public QWidget, public IImagePreviewSurface {
    Q_OBJECT
public:
    explicit HDRImagePreview(QWidget *parent = nullptr, QToolBar *imageToolBar = nullptr);
    ~HDRImagePreview() override;

    // Marks the document changed in the main window; with true also clears the cancelled flag.
    void setResultChanged(bool changed) override;
    void setRunCancelled(bool cancelled) override;
    bool isRunCancelled() const { return m_bRunCancelled; }

    QToolBar *m_pImageToolBar = nullptr;
    QStringList m_RecordedCalls;

public slots:
    // Zoom controls; record their calls until the view is built.
    void zoomInClicked();
    void zoomOutClicked();
    void fitToScreenClicked();
    void actualSizeClicked();

signals:
    void showLimitsClicked();

private:
    bool m_bRunCancelled = false;
};

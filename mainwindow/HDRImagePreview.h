#pragma once
// The central image view as far as the post-processing chain reaches it: marking the result
// changed and a run cancelled.

#include "gui/ShellServices.h"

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

signals:
    void showLimitsClicked();

private:
    bool m_bRunCancelled = false;
};

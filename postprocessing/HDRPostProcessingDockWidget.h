#pragma once
// The post-processing dock. Its areas, catalogue and stack are built on top of this frame; the
// preset reader already asks it which kernels the catalogue knows.

#include "gui/HDRDockWidget.h"

#include <QtCore/QStringList>

class HDRPostProcessingDockWidget : public HDRDockWidget {
    Q_OBJECT
public:
    explicit HDRPostProcessingDockWidget(QWidget *parent = nullptr);
    ~HDRPostProcessingDockWidget() override;

    QString getInfoText() override;

    // Whether the catalogue holds the kernel key, compared without regard to case.
    bool isKnownKernel(const QString &kernel) const;

    // Kernel keys of the catalogue's built operators, in catalogue order.
    QStringList m_lstKnownKernels;
};

// The one post-processing dock; null until it is built.
extern HDRPostProcessingDockWidget *g_pPostProcessingDock;

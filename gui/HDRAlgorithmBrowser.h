#pragma once
// The variant browser of the post-processing operators and the presets. Stands in until the window is built; records the calls it gets.

#include "gui/Dialog.h"
#include <QtCore/QStringList>

class HDRAlgorithmBrowser : public GUI::CDialog {
    Q_OBJECT
public:
    explicit HDRAlgorithmBrowser(QWidget *parent = nullptr);
    ~HDRAlgorithmBrowser() override;

    QStringList m_RecordedCalls;
};

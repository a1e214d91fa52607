#pragma once
// The panorama viewer of the result picture. Stands in until the window is built; records the calls it gets.

#include "gui/Dialog.h"
#include <QtCore/QStringList>

class HDRPanoramaView : public GUI::CDialog {
    Q_OBJECT
public:
    explicit HDRPanoramaView(QWidget *parent = nullptr);
    ~HDRPanoramaView() override;

    QStringList m_RecordedCalls;
};

#pragma once
// The geometry shapes painted onto the result picture. Stands in until the window is built; records the calls it gets.

#include "gui/Dialog.h"
#include <QtCore/QStringList>

class CGeometryPainter : public GUI::CDialog {
    Q_OBJECT
public:
    explicit CGeometryPainter(QWidget *parent = nullptr);
    ~CGeometryPainter() override;

    QStringList m_RecordedCalls;
};

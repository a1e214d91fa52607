#pragma once
// The stencil painter of the result picture. Stands in until the window is built; records the calls it gets.

#include "gui/Dialog.h"
#include <QtCore/QStringList>

class CStencilPainter : public GUI::CDialog {
    Q_OBJECT
public:
    explicit CStencilPainter(QWidget *parent = nullptr);
    ~CStencilPainter() override;

    QStringList m_RecordedCalls;
};

#pragma once
// The stencil painter of the result picture. Stands in until the window is built; records the calls it gets.

#include "gui/Dialog.h"
#include <QtCore/QStringList>

#include <cstdint>

class CStencilPainter : public GUI::CDialog {
    Q_OBJECT
public:
    explicit CStencilPainter(QWidget *parent = nullptr);
    ~CStencilPainter() override;

    // Runs the painter modally on a 16-bit RGB picture; 1 when the user accepted. Until the window
    // is built it records "Show <width>x<height>" and gives the scripted answer.
    int Show(uint16_t *image, int width, int height);
    int m_iScriptedResult = 0;

    QStringList m_RecordedCalls;
};

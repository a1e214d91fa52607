#pragma once
// Shared by the tests of the RAW module's views and areas: the screen width the layouts read, a
// shell that holds a series and can spoil its style values, and rendering a widget into an image.

#include "document/ExposureSeries.h"
#include "engine/core/MP_Settings.h"
#include "gui/ShellServices.h"

#include <QtGui/QImage>
#include <QtWidgets/QWidget>

namespace rawtest {

// Sets the screen width the windows read while it lives.
class CScreenWidth {
public:
    explicit CScreenWidth(int width) : m_iWidth(MP_UI_GetScreenWidth()), m_iHeight(MP_UI_GetScreenHeight())
    {
        MP_SettingsSetWorkersAndScreen(MP_UI_GetThreadCount(), width, width * 9 / 16);
    }
    ~CScreenWidth() { MP_SettingsSetWorkersAndScreen(MP_UI_GetThreadCount(), m_iWidth, m_iHeight); }
    CScreenWidth(const CScreenWidth &) = delete;
    CScreenWidth &operator=(const CScreenWidth &) = delete;

private:
    int m_iWidth, m_iHeight;
};

class CViewShell : public IShellServices {
public:
    CExposureSeries *series = nullptr;
    // Every style value expands to text that is no colour.
    bool spoilStyles = false;

    CExposureSeries *getExposureSeries() const override { return series; }
    using IShellServices::expandStyleSheet;
    QString expandStyleSheet(const QString &styleSheet, int mask) const override
    {
        return spoilStyles ? QStringLiteral("not a colour") : IShellServices::expandStyleSheet(styleSheet, mask);
    }
};

// The widget painted over a grey ground (its own background is not drawn).
inline QImage Render(QWidget &widget, QRgb ground = 0xFF808080)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(ground);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace rawtest

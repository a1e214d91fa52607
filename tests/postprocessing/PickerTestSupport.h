#pragma once
// What the position picker tests share: relative mouse events on a label, the value block of a
// picker, and a scripted shell whose curve dialogs answer from a queue.

#include "postprocessing/HDRPositionPicker.h"

#include "gui/ShellServices.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QLabel>

#include <array>

namespace PickerTest {

using Values = std::array<f32, HDRPositionPicker::kValues>;

inline Values values(const HDRPositionPicker &picker)
{
    Values v{};
    picker.getValues(v.data());
    return v;
}

// A mouse event at the relative position (fx, fy) of the widget, delivered like the real one.
inline void mouse(QWidget *widget, QEvent::Type type, float fx, float fy, Qt::MouseButton button,
                  Qt::MouseButtons buttons)
{
    const QPointF local(fx * widget->width(), fy * widget->height());
    QMouseEvent event(type, local, widget->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

inline void hover(QWidget *w, float fx, float fy) { mouse(w, QEvent::MouseMove, fx, fy, Qt::NoButton, Qt::NoButton); }
inline void drag(QWidget *w, float fx, float fy) { mouse(w, QEvent::MouseMove, fx, fy, Qt::NoButton, Qt::LeftButton); }
inline void press(QWidget *w, float fx, float fy)
{
    mouse(w, QEvent::MouseButtonPress, fx, fy, Qt::LeftButton, Qt::LeftButton);
}
inline void release(QWidget *w, float fx, float fy)
{
    mouse(w, QEvent::MouseButtonRelease, fx, fy, Qt::LeftButton, Qt::NoButton);
}

// The curve dialogs answer with the queued paths in turn, empty (cancelled) when none is left.
class CScriptedShell : public IShellServices {
public:
    QString getCurveFileNameToLoad() override { return next(); }
    QString getCurveFileNameToSave() override { return next(); }
    QStringList m_Answers;
    int m_iDialogs = 0;

private:
    QString next()
    {
        ++m_iDialogs;
        return m_Answers.isEmpty() ? QString() : m_Answers.takeFirst();
    }
};

} // namespace PickerTest

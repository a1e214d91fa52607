/*
 * Declares a mixin that gives any widget class a public float m_fOpacity, starting at 1.0f, while
 * keeping that class's constructors. A label, a group box and a push button are built on it, and
 * each overrides paintEvent. The label also overrides showEvent and stores a string through
 * SetDeferredStyleSheet; CLine is a separate QFrame with its own showEvent.
 */
#pragma once
// Widgets that paint themselves through a QPainter with an opacity, and the themed separator line.

#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace GUI {

// Through using T::T, each subclass takes the same constructor arguments as its Qt base.
template <typename T>
class COpacityBase : public T {
public:
    using T::T;
    float m_fOpacity = 1.0f;
};

class COpacityLabel : public COpacityBase<QLabel> {
    Q_OBJECT
public:
    explicit COpacityLabel(const QString &text, QWidget *parent = nullptr);
    void SetDeferredStyleSheet(const QString &styleSheet);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QString m_strDeferredStyleSheet;
};

class COpacityGroupBox : public COpacityBase<QGroupBox> {
    Q_OBJECT
public:
    explicit COpacityGroupBox(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

class COpacityPushButton : public COpacityBase<QPushButton> {
    Q_OBJECT
public:
    explicit COpacityPushButton(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

class CLine : public QFrame {
    Q_OBJECT
public:
    explicit CLine(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
};

} // namespace GUI

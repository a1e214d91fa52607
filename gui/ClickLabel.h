#pragma once
// A label that reports a mouse press as clicked(), after the label's own handling.

#include <QtWidgets/QLabel>

class _QLabel : public QLabel {
    Q_OBJECT
public:
    explicit _QLabel(QWidget *parent = nullptr) : QLabel(parent) {}

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

#pragma once
// Single-line text field with an optional icon on the left and an optional clear button on the
// right. It reports the end of an edit once, on Return, Enter or Tab, but not when the field
// merely loses the focus.

#include <QtWidgets/QLineEdit>

class QLabel;
class QToolButton;

namespace GUI {

class CLineEdit : public QLineEdit {
    Q_OBJECT
public:
    enum EMode : int { eMODE_PLAIN = 0, eMODE_CLEAR_BUTTON = 1 };

    // iconName names a theme icon shown on the left; empty for none.
    CLineEdit(int mode, const QString &iconName, QWidget *parent = nullptr);

    QToolButton *ClearButton() const { return m_pClearButton; }
    QLabel *IconLabel() const { return m_pIconLabel; }

signals:
    void SigEditingFinished();

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void OnEditingFinished();
    void OnClearBtn();
    void OnUpdateClearBtn(const QString &text);

private:
    void UpdatePadding();

    bool m_bFocusLost = false;
    int m_iMode;
    QString m_strIconName;
    QToolButton *m_pClearButton = nullptr;
    QLabel *m_pIconLabel = nullptr;
};

} // namespace GUI

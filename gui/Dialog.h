#pragma once
// Base of the modal tool windows and the program's standard questions and notices.

#include <QtWidgets/QDialog>
#include <exception>

namespace GUI {

class CDialog : public QDialog {
    Q_OBJECT
public:
    enum EDialogResult { eACCEPTED = 0, eREJECTED = 1, eCONTROLLED_CLOSED = 2 };

    explicit CDialog(QWidget *parent = nullptr);

    EDialogResult Show();
    // Closes a visible window from program code; a pending Show then reports eCONTROLLED_CLOSED.
    void CloseControlled();

private:
    bool m_bControlledClose = false;
};

const char *DialogResultName(CDialog::EDialogResult result);

// The button style sheets depend on the screen width the engine was started with.
QString SecurityQueryStyleSheet();
QString InformationStyleSheet();
QString InputTextStyleSheet();

bool SecurityQuery(QWidget *parent, const QString &title, const QString &text, const QString &yesText,
                   const QString &noText, bool ask, bool suppressible);
void Information(QWidget *parent, const QString &title, const QString &text, const QString &buttonText, bool show,
                 bool suppressible);
void ShowMessageBox(QWidget *parent, const QString &title, const QString &text, const QString &buttonText, bool show);
void ShowSystemError(const std::exception &exception);
QString InputText(QWidget *parent, const QString &title, const QString &label, const QString &text,
                  const QString &okText, const QString &cancelText);

} // namespace GUI

/*
 * Runs the program's dialogs through ExecModal and builds the standard question, notice, error and
 * text-input boxes on top of it. CDialog::Show turns the exec code and a flag set by
 * CloseControlled into one of three results and logs it. The question and notice helpers first
 * check their show flags and, when suppressible, the options window's tick boxes. They then size
 * their buttons with a style sheet chosen by screen size.
 */
#include "gui/Dialog.h"

#include "engine/core/MP_Settings.h"
#include "gui/HDRInfoDialog.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"

#include <QtWidgets/QCheckBox>
#include "gui/ScreenStep.h"

namespace GUI {

CDialog::CDialog(QWidget *parent) : QDialog(parent) {}

const char *DialogResultName(CDialog::EDialogResult result)
{
    switch (result) {
    case CDialog::eACCEPTED: return "eACCEPTED";
    case CDialog::eREJECTED: return "eREJECTED";
    case CDialog::eCONTROLLED_CLOSED: return "eCONTROLLED_CLOSED";
    }
    // Values outside the enum give an empty name.
    return "";
}

CDialog::EDialogResult CDialog::Show()
{
    // Cleared before each run so that a controlled close from an earlier showing does not carry
    // over.
    m_bControlledClose = false;
    const int code = ExecModal(*this);
    EDialogResult result;
    // The flag wins over the code because CloseControlled ends the loop through reject, which
    // would otherwise read as eREJECTED. Any exec code other than accepted or rejected also counts
    // as a controlled close.
    if (m_bControlledClose)
        result = eCONTROLLED_CLOSED;
    else if (code == QDialog::Rejected)
        result = eREJECTED;
    else if (code == QDialog::Accepted)
        result = eACCEPTED;
    else
        result = eCONTROLLED_CLOSED;
    Log(QStringLiteral("GUI::CDialog::Show() -> Return value: %1").arg(QLatin1String(DialogResultName(result))));
    return result;
}

void CDialog::CloseControlled()
{
    // A hidden window is left alone, and the flag stays unset.
    if (!isVisible())
        return;
    // Set before reject, which ends the modal loop that Show is waiting in, so Show sees it when
    // the loop returns.
    m_bControlledClose = true;
    reject();
    Log(QStringLiteral("GUI::CDialog::CloseControlled() -> Window closed."));
}

QString SecurityQueryStyleSheet()
{
    return GUI::LargeScreen() ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px}")
                         : QStringLiteral("QPushButton{min-width:80px; min-height: 20px}");
}

QString InformationStyleSheet()
{
    return GUI::LargeScreen() ? QStringLiteral("QPushButton{min-width:80px; min-height: 30px}")
                         : QStringLiteral("QPushButton{min-width:50px; min-height: 20px}");
}

QString InputTextStyleSheet()
{
    return GUI::LargeScreen() ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px} QLineEdit{min-height: 30px};")
                         : QStringLiteral("QPushButton{min-width:80px; min-height: 25px} QLineEdit{min-height: 22px};");
}

// An option box that is missing (no options window yet) counts as ticked: ask the user.
static bool optionTicked(QCheckBox *box)
{
    return !box || box->isChecked();
}

bool SecurityQuery(QWidget *parent, const QString &title, const QString &text, const QString &yesText,
                   const QString &noText, bool ask, bool suppressible)
{
    // With ask false the answer is yes and no box appears.
    if (!ask)
        return true;
    // A suppressible question whose auto box is unticked also answers yes without a box. Before
    // the options window exists, the question is asked.
    if (suppressible && !optionTicked(g_pOptionsWindow ? g_pOptionsWindow->m_pAutoSafeBoxCheckBox : nullptr)) {
        Log(QStringLiteral("GUI::SecurityQuery() -> Security query suppressed."));
        return true;
    }
    HDRMessageBox box(parent, QMessageBox::Question, title, text, yesText, noText);
    box.setStyleSheet(SecurityQueryStyleSheet());
    ExecModal(box);
    return box.isYesClicked();
}

static void showNotice(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                       const QString &buttonText)
{
    HDRMessageBox box(parent, icon, title, text, QString(), buttonText);
    box.setStyleSheet(InformationStyleSheet());
    ExecModal(box);
}

void Information(QWidget *parent, const QString &title, const QString &text, const QString &buttonText, bool show,
                 bool suppressible)
{
    if (!show)
        return;
    // Suppressed notices are only logged.
    if (suppressible && !optionTicked(g_pOptionsWindow ? g_pOptionsWindow->m_pAutoInfoBoxCheckBox : nullptr)) {
        Log(QStringLiteral("GUI::Information() -> Information suppressed."));
        return;
    }
    showNotice(parent, QMessageBox::Information, title, text, buttonText);
}

void ShowMessageBox(QWidget *parent, const QString &title, const QString &text, const QString &buttonText, bool show)
{
    if (!show)
        return;
    // Errors ignore the option boxes; only show false keeps them away.
    showNotice(parent, QMessageBox::Critical, title, text, buttonText);
}

void ShowSystemError(const std::exception &exception)
{
    // The exception text is read as UTF-8.
    const QString text = QStringLiteral("A system error has occurred: %1").arg(QString::fromUtf8(exception.what()));
    ShowMessageBox(nullptr, QStringLiteral("Critical Error"), text, QStringLiteral("Ok"), true);
}

QString InputText(QWidget *parent, const QString &title, const QString &label, const QString &text,
                  const QString &okText, const QString &cancelText)
{
    HDRInputDialog dialog(parent, title, label, text, okText, cancelText);
    dialog.setStyleSheet(InputTextStyleSheet());
    // Cancel and an accepted empty entry both return an empty string, so callers cannot tell them
    // apart.
    if (ExecModal(dialog) == QDialog::Accepted)
        return dialog.textValue();
    return QString();
}

} // namespace GUI

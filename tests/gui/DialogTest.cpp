/*
 * Tests the modal helpers, message boxes, CDialog's result codes, the info dialog's help panel,
 * style-sheet expansion and the options window's luminance weights. Every dialog goes to the
 * handler that ModalRecorder installs through GUI::SetModalHandler. The handler records the title,
 * style sheet, text and button count, then its answer function accepts, rejects, closes or clicks.
 * Standard output is captured to check the log lines the helpers print when they suppress a box or
 * report a result. ShellFixture keeps an options window alive, because the helpers read its
 * auto-box checkboxes.
 */
#include "gui/Dialog.h"
#include "gui/HDRInfoDialog.h"
#include "gui/HDRSlider.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"

#include "engine/core/MP_Settings.h"

#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <thread>

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

// Answers every modal box and remembers what it saw.
struct ModalRecorder {
    int calls = 0;
    QString styleSheet;
    QString title;
    QString text;
    int buttons = 0;
    // Rejects by default, so a box the test did not plan for still returns.
    std::function<void(QDialog &)> answer = [](QDialog &d) { d.reject(); };

    ModalRecorder()
    {
        // The handler captures this, so the recorder must outlive every modal call; its destructor
        // removes the handler.
        GUI::SetModalHandler([this](QDialog &d) {
            ++calls;
            styleSheet = d.styleSheet();
            title = d.windowTitle();
            if (auto *box = qobject_cast<QMessageBox *>(&d)) {
                text = box->text();
                buttons = int(box->buttons().size());
            }
            answer(d);
        });
    }
    ~ModalRecorder() { GUI::SetModalHandler(nullptr); }
};

struct ShellFixture : testing::Test {
    // Created when the fixture is constructed, before SetUp runs.
    std::unique_ptr<HDROptionsWindow> options = std::make_unique<HDROptionsWindow>();
    void SetUp() override { MP_SettingsSetWorkersAndScreen(1, 1920, 1080); }
};

} // namespace

TEST(MessageBox, NoButtonIsDefaultAndOnlyYesCountsAsYes)
{
    ModalRecorder rec;
    // With an empty yes text, only the no button is made: it carries the Ok label and is the
    // default.
    HDRMessageBox single(nullptr, QMessageBox::Information, "t", "x", QString(), "Ok");
    EXPECT_EQ(single.m_pYesButton, nullptr);
    EXPECT_EQ(single.buttons().size(), 1);
    EXPECT_EQ(single.defaultButton(), single.m_pNoButton);
    rec.answer = [&](QDialog &) { single.m_pNoButton->click(); };
    GUI::ExecModal(single);
    EXPECT_FALSE(single.isYesClicked());

    // Only a click on yes counts; a no click and closing the window both answer no.
    struct { const char *how; bool yes; } cases[] = {{"yes", true}, {"no", false}, {"close", false}};
    for (auto c : cases) {
        HDRMessageBox box(nullptr, QMessageBox::Question, "t", "x", "Ja", "Nein");
        // With two buttons, the no button is still the default.
        EXPECT_EQ(box.defaultButton(), box.m_pNoButton);
        rec.answer = [&](QDialog &d) {
            if (QString(c.how) == "yes")
                box.m_pYesButton->click();
            else if (QString(c.how) == "no")
                box.m_pNoButton->click();
            else
                d.close();
        };
        GUI::ExecModal(box);
        EXPECT_EQ(box.isYesClicked(), c.yes) << c.how;
    }
}

TEST_F(ShellFixture, SecurityQuerySkipsOnlyWhenAllowedAndAnswersYesThen)
{
    ModalRecorder rec;
    // ask false: yes, nothing shown, nothing logged, whatever the options say.
    options->m_pAutoSafeBoxCheckBox->setChecked(false);
    CaptureStdout();
    // A sixth argument of false means no query is wanted: the answer is yes, with no output at
    // all.
    EXPECT_TRUE(GUI::SecurityQuery(nullptr, "t", "q", "Ja", "Nein", false, true));
    EXPECT_EQ(GetCapturedStdout(), "");
    EXPECT_EQ(rec.calls, 0);

    CaptureStdout();
    EXPECT_TRUE(GUI::SecurityQuery(nullptr, "t", "q", "Ja", "Nein", true, true));
    EXPECT_EQ(GetCapturedStdout(), "GUI::SecurityQuery() -> Security query suppressed.\n");
    EXPECT_EQ(rec.calls, 0);

    // Not suppressible: the box is shown even with the option off; closing it answers no.
    EXPECT_FALSE(GUI::SecurityQuery(nullptr, "Titel", "Wirklich?", "Ja", "Nein", true, false));
    EXPECT_EQ(rec.calls, 1);
    EXPECT_EQ(rec.title, "Titel");
    EXPECT_EQ(rec.buttons, 2);
    // Button sizes follow the screen: 80 × 20 px at 1920 width and 110 × 30 px at 3840.
    EXPECT_EQ(rec.styleSheet, "QPushButton{min-width:80px; min-height: 20px}");

    // Once the option is checked, the suppressible query shows its box, and the yes click answers
    // yes.
    options->m_pAutoSafeBoxCheckBox->setChecked(true);
    MP_SettingsSetWorkersAndScreen(1, 3840, 2160);
    rec.answer = [](QDialog &d) {
        auto &box = static_cast<HDRMessageBox &>(d);
        box.m_pYesButton->click();
    };
    EXPECT_TRUE(GUI::SecurityQuery(nullptr, "t", "q", "Ja", "Nein", true, true));
    EXPECT_EQ(rec.styleSheet, "QPushButton{min-width:110px; min-height: 30px}");
}

TEST_F(ShellFixture, NoticesAndSystemError)
{
    ModalRecorder rec;
    options->m_pAutoInfoBoxCheckBox->setChecked(false);
    CaptureStdout();
    // The first call is suppressed and logged. The second, not wanted, shows and logs nothing, and
    // ShowMessageBox with false shows nothing either.
    GUI::Information(nullptr, "t", "x", "Ok", true, true);
    GUI::Information(nullptr, "t", "x", "Ok", false, false);
    GUI::ShowMessageBox(nullptr, "t", "x", "Ok", false);
    EXPECT_EQ(GetCapturedStdout(), "GUI::Information() -> Information suppressed.\n");
    EXPECT_EQ(rec.calls, 0);

    // Wanted and not suppressible: one box with a single button.
    GUI::Information(nullptr, "t", "x", "Ok", true, false);
    EXPECT_EQ(rec.calls, 1);
    EXPECT_EQ(rec.buttons, 1);
    EXPECT_EQ(rec.styleSheet, "QPushButton{min-width:50px; min-height: 20px}");

    // The exception's what() text is appended to a fixed sentence under a fixed title.
    GUI::ShowSystemError(std::runtime_error("disk full"));
    EXPECT_EQ(rec.calls, 2);
    EXPECT_EQ(rec.title, "Critical Error");
    EXPECT_EQ(rec.text, "A system error has occurred: disk full");
}

TEST_F(ShellFixture, InputTextReturnsEmptyWhenCancelled)
{
    ModalRecorder rec;
    QString label;
    rec.answer = [&](QDialog &d) {
        auto &in = static_cast<QInputDialog &>(d);
        label = in.labelText();
        in.reject();
    };
    EXPECT_EQ(GUI::InputText(nullptr, "t", "Name", "initial", "OK", "Abbrechen"), "");
    // The label is padded with 50 spaces.
    EXPECT_EQ(label, "Name" + QString(50, ' '));
    // Cancelling returns an empty string, not the initial text.
    EXPECT_EQ(rec.styleSheet, "QPushButton{min-width:80px; min-height: 25px} QLineEdit{min-height: 22px};");

    rec.answer = [](QDialog &d) {
        auto &in = static_cast<QInputDialog &>(d);
        in.setTextValue("Preset 2");
        in.accept();
    };
    // Accepting returns the text the dialog holds at that moment.
    EXPECT_EQ(GUI::InputText(nullptr, "t", "Name", "initial", "OK", "Abbrechen"), "Preset 2");
}

TEST(CDialog, ShowReportsHowTheWindowEnded)
{
    ModalRecorder rec;
    GUI::CDialog dialog;
    // done with a code other than accept or reject counts as a controlled close. The controlled
    // state does not carry over into the next Show.
    struct { const char *name; std::function<void(QDialog &)> how; GUI::CDialog::EDialogResult want; } cases[] = {
        {"close button", [](QDialog &d) { d.close(); }, GUI::CDialog::eREJECTED},
        {"accept", [](QDialog &d) { d.accept(); }, GUI::CDialog::eACCEPTED},
        {"controlled", [&](QDialog &) { dialog.CloseControlled(); }, GUI::CDialog::eCONTROLLED_CLOSED},
        {"other code", [](QDialog &d) { d.done(7); }, GUI::CDialog::eCONTROLLED_CLOSED},
        {"after controlled, plain reject", [](QDialog &d) { d.reject(); }, GUI::CDialog::eREJECTED},
    };
    for (auto &c : cases) {
        rec.answer = c.how;
        CaptureStdout();
        EXPECT_EQ(dialog.Show(), c.want) << c.name;
        const std::string log = GetCapturedStdout();
        // Each Show prints its result under the name that DialogResultName gives it.
        EXPECT_NE(log.find(std::string("GUI::CDialog::Show() -> Return value: ") + GUI::DialogResultName(c.want)),
                  std::string::npos)
            << c.name;
    }
    CaptureStdout();
    dialog.CloseControlled();  // hidden: nothing
    EXPECT_EQ(GetCapturedStdout(), "");
}

TEST(InfoDialog, PanelFollowsTheShowInformationActionAndTheDock)
{
    ModalRecorder rec;
    IShellServices main;
    HDRInfoDockWidget dock(&main);
    // The dialog finds the dock through this global, which the test clears at the end.
    g_pInfoDockWidget = &dock;
    dock.setHtml("<p>Context help</p>");
    dock.show();

    HDRInfoDialog dialog(&main);
    EXPECT_TRUE(dialog.windowModality() == Qt::WindowModal);
    // SetFixedSize makes the dialog take its layout's size hint.
    EXPECT_EQ(dialog.m_pMainLayout->sizeConstraint(), QLayout::SetFixedSize);
    dialog.m_pMainLayout->addWidget(new QLabel("content", &dialog));
    dialog.createInfoPanel();

    // With the show-information action unchecked, the panel stays hidden, and the dock is hidden
    // while the dialog is open.
    main.showInfoAct->setChecked(false);
    bool browserVisible = true;
    rec.answer = [&](QDialog &d) {
        browserVisible = dialog.m_pInfoBrowser->isVisible();
        EXPECT_TRUE(dock.isHidden());
        d.reject();
    };
    GUI::ExecModal(dialog);
    EXPECT_FALSE(browserVisible);
    EXPECT_TRUE(dock.isHidden());

    // With the action checked, the panel shows the dock's HTML as text, and the dock is visible
    // again afterwards.
    main.showInfoAct->setChecked(true);
    QString shown;
    rec.answer = [&](QDialog &d) {
        browserVisible = dialog.m_pInfoBrowser->isVisible();
        shown = dialog.m_pInfoBrowser->toPlainText();
        d.reject();
    };
    GUI::ExecModal(dialog);
    EXPECT_TRUE(browserVisible);
    EXPECT_EQ(shown, "Context help");
    EXPECT_FALSE(dock.isHidden());

    // The panel's button hands its state back to the main window.
    rec.answer = [&](QDialog &d) {
        dialog.m_pInfoButton->click();
        d.reject();
    };
    GUI::ExecModal(dialog);
    // The info button's click unchecks the action, and the dock stays hidden.
    EXPECT_FALSE(main.showInfoAct->isChecked());
    EXPECT_TRUE(dock.isHidden());
    g_pInfoDockWidget = nullptr;
}

TEST(ShellServices, ExpandStyleSheetReplacesPlaceholdersWithAndWithoutSteps)
{
    IShellServices main;
    // Placeholders with and without a −1 step suffix are both replaced, leaving neither a STYLE_
    // prefix nor the suffix.
    const QString out = main.expandStyleSheet("#CLine { background-color:#STYLE_BOXCOLOR; color:#STYLE_TEXTCOLOR-1; }");
    EXPECT_FALSE(out.contains("STYLE_"));
    EXPECT_FALSE(out.contains("-1"));
    EXPECT_TRUE(out.startsWith("#CLine { background-color:#"));
}

// The luminance weights are taken from the sliders on the GUI thread when they change; applying
// them reads no widget, so the RAW preview thread may apply them too.
TEST_F(ShellFixture, LuminanceWeightsFollowTheSlidersAndApplyFromAnyThread)
{
    options->m_pLuminanceRSlider->setValueSilent(50);
    options->m_pLuminanceGSlider->setValueSilent(25);
    options->m_pLuminanceBSlider->setValueSilent(25);
    // Slider values 50, 25 and 25 are divided by their sum of 100, giving 0.5, 0.25 and 0.25.
    options->takeLuminanceWeights();
    // Overwrites the weights, so the checks below show that apply wrote them.
    MP_UI_SetLuminanceWeights(0.1f, 0.1f, 0.8f);
    // apply runs on a plain std::thread and uses only the values taken above.
    std::thread([&] { options->applyLuminanceWeights(); }).join();
    float r = 0, g = 0, b = 0;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    EXPECT_FLOAT_EQ(r, 0.5f);
    EXPECT_FLOAT_EQ(g, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.25f);
    for (HDRSlider *s : {options->m_pLuminanceRSlider, options->m_pLuminanceGSlider, options->m_pLuminanceBSlider})
        s->setValueSilent(0);
    options->takeLuminanceWeights();
    options->applyLuminanceWeights();
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    EXPECT_NEAR(r + g + b, 1.0f, 1e-6f) << "all at zero: equal parts";
}

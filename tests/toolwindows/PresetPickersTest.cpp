// The gradient and grain-default pickers: their buttons, the index a preset button returns, and
// the -1 every other way of closing leaves.
#include "gui/Modal.h"
#include "tests/dialogs/DialogsTestSupport.h"
#include "tools/HDRGradientWindow.h"
#include "tools/HDRGrainDefaultWindow.h"

#include <QtCore/QFile>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs the window as the program would and lets act play the user.
int runWith(QDialog &window, const std::function<void(QDialog &)> &act)
{
    // act becomes the modal handler for this one run and is cleared straight after, so a later
    // modal call never replays a lambda that captures this test's locals. The code returned is
    // ExecModal's; the tests below ignore it and read m_iChosenIndex instead.
    GUI::SetModalHandler(act);
    const int code = GUI::ExecModal(window);
    GUI::SetModalHandler(nullptr);
    return code;
}

void pressEscape(QDialog &dialog)
{
    // QDialog treats an Escape key press as a reject, so sending the event straight to the dialog
    // stands in for the user's key without needing focus.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &press);
}

// The horizontal row of the window's column that holds the widget; -1 when none does.
int rowOf(const HDRInfoDialog &window, QWidget *widget)
{
    // Only the first item of the main layout is searched, and it must be a vertical layout. Rows
    // count only the nested layouts in that column, so a label, spacer or bare widget between them
    // does not advance the count.
    auto *column = qobject_cast<QVBoxLayout *>(window.m_pMainLayout->itemAt(0)->layout());
    if (!column)
        return -1;
    int row = 0;
    for (int i = 0; i < column->count(); ++i) {
        QLayout *layout = column->itemAt(i)->layout();
        if (!layout)
            continue;
        if (layout->indexOf(widget) >= 0)
            return row;
        ++row;
    }
    return -1;
}

// Tooltips are expected as rich text: the key in an H4 paragraph followed by an empty paragraph.
QString tip(const char *key) { return QStringLiteral("<H4><p>%1</p></H4><p></p>").arg(QString::fromUtf8(key)); }

} // namespace

TEST(GradientPicker, FiftySixPresetsInSevenRowsOfEight)
{
    CTestShell shell; // the program's icon theme
    HDRGradientWindow window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Select a Gradient Preset"));
    EXPECT_EQ(window.m_iChosenIndex, -1);
    for (int i = 0; i < HDRGradientWindow::kPresetCount; ++i) {
        SCOPED_TRACE(i);
        QPushButton *button = window.m_pGradientButtons[i];
        ASSERT_NE(button, nullptr);
        // Eight buttons to a row: indices 0 to 7 are row 0, index 8 is row 1 and index 55, the
        // last, is row 6.
        EXPECT_EQ(rowOf(window, button), i / 8);
        EXPECT_EQ(button->size(), QSize(72, 72));
        EXPECT_EQ(button->iconSize(), QSize(64, 64));
        // Names are one-based and padded to two digits, so index 0 carries Gradient01 and index 55
        // carries Gradient56.
        EXPECT_EQ(button->icon().name(), QStringLiteral("Gradient%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        EXPECT_EQ(button->toolTip(), tip("Tooltip GradientButtonPreset auswählen"));
    }
    // The previews are compiled in, each at the size its button shows.
    for (int i = 1; i <= HDRGradientWindow::kPresetCount; ++i)
        EXPECT_EQ(QImage(QStringLiteral(":/icons/silk/64x64/Gradient%1.png").arg(i, 2, 10, QLatin1Char('0'))).size(),
                  QSize(64, 64))
            << i;
    EXPECT_EQ(rowOf(window, window.m_pConfirmButton), 7);
    EXPECT_EQ(window.m_pConfirmButton->text(), QStringLiteral("Schließen"));
    EXPECT_EQ(window.m_pConfirmButton->size(), QSize(106, 34));
    EXPECT_EQ(window.m_pConfirmButton->toolTip(), tip("Fenster schließen"));
}

TEST(GradientPicker, APresetButtonReturnsItsIndexEveryOtherCloseMinusOne)
{
    CTestShell shell; // the program's icon theme
    HDRGradientWindow window;
    runWith(window, [&](QDialog &) { window.m_pGradientButtons[8]->click(); });
    EXPECT_EQ(window.m_iChosenIndex, 8);
    // Index 8 is the ninth preset, Gradient09: the returned index is zero-based while the icon
    // names start at 1.
    EXPECT_EQ(window.m_pGradientButtons[8]->icon().name(), QStringLiteral("Gradient09"));
    EXPECT_FALSE(window.isVisible());

    // Each way of closing without a preset is tried in turn on the same window.
    const struct {
        const char *name;
        std::function<void(QDialog &)> close;
    } closings[] = {{"Schließen", [&](QDialog &) { window.m_pConfirmButton->click(); }},
                    {"close button", [](QDialog &d) { d.close(); }},
                    {"Escape", [](QDialog &d) { pressEscape(d); }}};
    for (const auto &c : closings) {
        SCOPED_TRACE(c.name);
        bool visible = false;
        int whileOpen = 0;
        // Both values are read inside the handler, while the dialog is running and before the
        // closing action.
        runWith(window, [&](QDialog &d) {
            visible = d.isVisible();
            whileOpen = window.m_iChosenIndex;
            c.close(d);
        });
        EXPECT_TRUE(visible);
        EXPECT_EQ(whileOpen, -1); // a new opening forgets the last choice
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(window.m_iChosenIndex, -1);
        // A choice made now is what the next closing without a preset forgets again.
        runWith(window, [&](QDialog &) { window.m_pGradientButtons[55]->click(); });
        // Choosing 55 here means the next closing starts from a real earlier choice, so its -1
        // shows a reset rather than an untouched starting value.
        EXPECT_EQ(window.m_iChosenIndex, 55);
    }
}

TEST(GrainDefaultPicker, TextsFollowTheScreenAndButtonsCarryThePreviews)
{
    CTestShell shell; // the program's icon theme
    const struct {
        int screenWidth;
        const char *question, *name;
    } cases[] = {{2560, "QLabel { font: bold 18px; }", "QLabel { font: bold 15px; }"},
                 {3840, "QLabel { font: bold 24px; }", "QLabel { font: bold 20px; }"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.screenWidth);
        CScreenWidth screen(c.screenWidth);
        // The window is built while the width object lives, so the styles checked are the ones
        // chosen for that width when it was constructed.
        HDRGrainDefaultWindow window;
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Select a GrainDefault Preset"));
        EXPECT_EQ(window.m_pQuestionLabel->text(), QStringLiteral("Welchen GrainDefault-Stil bevorzugen Sie?"));
        EXPECT_EQ(window.m_pQuestionLabel->styleSheet(), QLatin1String(c.question));
        const char *names[] = {"GrainDefault 1 Name", "GrainDefault 2 Name"};
        const char *tips[] = {"Tooltip GrainDefaultButton inaktiv auswählen",
                              "Tooltip GrainDefaultButton aktiv auswählen"};
        for (int k = 0; k < 2; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(window.m_pNameLabels[k]->text(), QLatin1String(names[k]));
            EXPECT_EQ(window.m_pNameLabels[k]->styleSheet(), QLatin1String(c.name));
            QPushButton *button = window.m_pGrainButtons[k];
            // The button matches the 504 x 384 preview, while the icon area is 8 pixels smaller
            // each way, leaving a 4-pixel margin on every side.
            EXPECT_EQ(button->size(), QSize(504, 384));
            EXPECT_EQ(button->iconSize(), QSize(496, 376));
            EXPECT_EQ(button->icon().name(), QStringLiteral("graindefault_0%1").arg(k + 1));
            EXPECT_EQ(button->toolTip(), tip(tips[k]));
            EXPECT_EQ(QImage(QStringLiteral(":/icons/silk/504x384/graindefault_0%1.png").arg(k + 1)).size(),
                      QSize(504, 384));
        }
    }
}

TEST(GrainDefaultPicker, AStyleButtonReturnsItsIndexEscapeMinusOne)
{
    HDRGrainDefaultWindow window;
    // Choosing 1 and then 0 shows that each run starts from -1, even after an earlier run left a
    // different choice.
    for (const int k : {1, 0}) {
        SCOPED_TRACE(k);
        int whileOpen = 0;
        runWith(window, [&](QDialog &) {
            whileOpen = window.m_iChosenIndex;
            window.m_pGrainButtons[k]->click();
        });
        EXPECT_EQ(whileOpen, -1);
        EXPECT_EQ(window.m_iChosenIndex, k);
        EXPECT_FALSE(window.isVisible());
    }
    // After the last choice of 0, Escape and then the close button each leave -1.
    runWith(window, [](QDialog &d) { pressEscape(d); });
    EXPECT_EQ(window.m_iChosenIndex, -1);
    runWith(window, [](QDialog &d) { d.close(); });
    EXPECT_EQ(window.m_iChosenIndex, -1);
}

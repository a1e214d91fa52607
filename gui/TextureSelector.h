#pragma once
// Modal picture chooser of the texture operators: one thumbnail button per picture slot of a
// slider's range, in the largest grid that fits into 70 % of the screen; the current slot is
// framed, and the clicked slot is returned.

#include "gui/HelperBuffers.h"

#include <QtCore/QRect>
#include <QtWidgets/QDialog>

class QAbstractSlider;
class QButtonGroup;
class QGridLayout;
class QPushButton;
class QVBoxLayout;

// One candidate grid; all zero when it does not fit.
struct STextureLayout {
    int m_iColumns = 0;
    int m_iRows = 0;
    int m_iThumbSize = 0;
    int m_iMargin = 0;
};

class CTextureSelector : public QDialog {
    Q_OBJECT
public:
    static constexpr int kLayouts = 17;
    static constexpr int kRows = 5;
    static constexpr int kColumns = 10;

    explicit CTextureSelector(QWidget *parent = nullptr);
    ~CTextureSelector() override;

    // Shows the slots of the slider's range and returns the clicked one, or the slider's value
    // when the dialog is closed without a click or the range or value is not valid.
    int SelectTexture(const QAbstractSlider *slider);

    // The screen that sizes and centres the dialog; an empty rectangle means the primary screen.
    static void SetScreenGeometryOverride(const QRect &geometry);

    int LayoutIndex() const { return m_iLayout; }
    const STextureLayout &Layout(int index) const { return m_Layouts[index]; }
    int AvailableWidth() const { return m_iAvailWidth; }
    int AvailableHeight() const { return m_iAvailHeight; }
    QPushButton *Button(int row, int column) const { return m_pButtons[row][column]; }

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void OnTextureSelected(int id);

private:
    void BuildGrid();
    void ResetButtons();
    void RenderThumbnails();
    bool RangeIsValid() const;
    static QRect ScreenGeometry();

    int m_iLayout = 0;
    int m_iAvailWidth = 0;
    int m_iAvailHeight = 0;
    int m_iSelected = -1;
    int m_iFirst = -1;
    int m_iLast = -1;
    int m_iCount = 0;
    Helper::CARGB32Buffer m_ThumbBuffer;
    STextureLayout m_Layouts[kLayouts];
    QPushButton *m_pButtons[kRows][kColumns] = {};
    QButtonGroup *m_pButtonGroup = nullptr;
    QVBoxLayout *m_pLayout = nullptr;
};

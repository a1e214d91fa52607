#pragma once
// One post-processing preset as a widget: a titled group box that owns the preset, shows its
// picture on the current image and carries the preset commands. The command buttons stay hidden:
// their enabled state is the preset's changed mark and their slots are the box's commands, which
// the picture's context menu offers.

#include <QtWidgets/QGroupBox>

class CExposureSeries;
class CPostProcessing;
class HDRExposureLabel;
class QMenu;
class QPushButton;

class HDRPresetGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit HDRPresetGroupBox(QWidget *parent = nullptr, bool bEditable = true);
    ~HDRPresetGroupBox() override;

    // Binds the box to a preset file and reads it; the changed mark is cleared.
    void setPresetFile(const QString &path);
    void setHighlighted(bool highlighted);
    bool isHighlighted() const;
    void clearPreview();
    // The preset's picture on the current series; false (nothing rendered) without a series.
    bool calculatePreview();
    // The one body of a preset picture: the series' preview-size image fitted into the box's label
    // (the standard label size without a box), run through the preset on the thumbnail result and
    // shown in the box. False when there is no picture to start from.
    static bool renderPreview(CPostProcessing *pp, CExposureSeries *series, HDRPresetGroupBox *box);
    // Takes the thumbnail result just computed as the picture.
    void updatePreviewFromResult();
    // Hides every button; the label shows its normal border, its state is kept.
    void hideButtons();
    void setResetEnabled(bool enabled);
    // The commands of the hidden buttons that exist, each enabled as its button is.
    QMenu *createCommandMenu(QWidget *parent);

    // The label's fixed size for a screen width: 284 x 207, 334 x 245 or 384 x 282.
    static QSize labelSize(int screenWidth);

    HDRExposureLabel *m_pPreviewLabel = nullptr;
    QPushButton *m_pRenameButton = nullptr;
    QPushButton *m_pResetButton = nullptr;
    QPushButton *m_pSaveButton = nullptr;
    QPushButton *m_pCopyButton = nullptr;
    QPushButton *m_pDeleteButton = nullptr;
    CPostProcessing *m_pPostProcessing = nullptr;
    bool m_bUserPreset = false;
    bool m_bCalculated = false;
    bool m_bPreviewCalculated = false;
    bool m_bVisibleState = true;
    bool m_bEditable = true;
    bool m_bLoadFailed = false;

public slots:
    void labelClicked();
    void renameClicked();
    void reloadButtonClicked();
    void reloadClicked(bool bForceUpdate, bool askforreload);
    void saveClicked();
    void copyClicked();
    void deleteClicked();
    void moveUpClicked();
    void moveDownClicked();

signals:
    void labelClicked(HDRPresetGroupBox *pPresetGroupBox);
    void copyPresetClicked(HDRPresetGroupBox *pPresetGroupBox, const QString &DisplayName);
    void deletePresetClicked(HDRPresetGroupBox *pPresetGroupBox);
    void movePresetUpClicked(HDRPresetGroupBox *pPresetGroupBox);
    void movePresetDownClicked(HDRPresetGroupBox *pPresetGroupBox);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPushButton *addButton(const QString &icon, const QString &tooltip);
    bool askYesNo(const QString &title, const QString &text);
    // The entered text; false when cancelled.
    bool askName(const QString &title, const QString &label, const QString &proposal, QString *name);
    void countAndReport(const char *counter, const char *event);
};

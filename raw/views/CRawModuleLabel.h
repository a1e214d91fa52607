#pragma once
// Base of the RAW module's picture labels (the large view and the strip's thumbnails): the
// unprocessed and the developed picture, the calculating state, and the waiting spinner with its
// progress ring painted while the worker develops the picture.

#include "gui/BaseLabel.h"
#include "gui/HelperBuffers.h"

#include <QtCore/QtGlobal>

class QPainter;
class QTimer;
struct SRawModuleCalcJob;
struct SRawModuleData;

class CRawModuleLabel : public GUI::CBaseLabel {
    Q_OBJECT
public:
    // Update flags of the module: develop the preview, develop the thumbnails, refresh the controls;
    // 0 repaints and reports the pointer colour only.
    enum EUpdateFlags : quint32 { eUpdate_Preview = 1, eUpdate_Thumbnails = 2, eUpdate_Controls = 4 };

    CRawModuleLabel(QWidget *parent, bool exposureLabel);
    // A development this label started is waited for: its thread is a child of the label.
    ~CRawModuleLabel() override;

    // The buffer that holds the label's source and result pixels; the label does not own it.
    virtual Helper::CGrowingBuffer<unsigned short> &GetBuffer() = 0;
    // Called after a picture has been put on screen as the pixmap.
    virtual void OnImageShown(const Helper::SImageRef &picture) = 0;

    // Empties the label: no pixmap, no calculation, no exposure, no pictures.
    void Reset();

    // Wants a new development: pending, the spinner hidden and its delay started.
    void SetPending();
    // Starts developing the series' exposure at index with values, unless a development runs or
    // the exposure does not exist; the label stays pending until it has finished.
    void StartCalculation(int exposureIndex, const SRawModuleData &values);
    // False when a development runs or the module cannot capture the input.
    bool StartCalcThread(const SRawModuleCalcJob &job);
    // The 16-bit picture as the label's pixmap; nothing for an empty picture.
    void ShowPicture(const Helper::SImageRef &picture);
    // The ARGB32 memory all labels convert into.
    static Helper::CGrowingBuffer<uint32_t> &GetDisplayBuffer();
    // Grows buffer to count elements; null, with a log line, when the memory cannot be had.
    template <typename T> static T *GrowBuffer(Helper::CGrowingBuffer<T> &buffer, quint64 count);

    // Ring and dot radius of the spinner: 40 and 5 for the large view, 24 and 3 for a thumbnail.
    int GetSpinnerRadius() const;
    int GetSpinnerDotRadius() const;

    bool m_bExposureLabel;
    bool m_bCalculating = false;
    bool m_bProgressRing = false;
    bool m_bSpinnerVisible = false;
    int m_iSpinnerIndex = 0;
    int m_iExposureIndex = -1;
    // 0 nothing, 1 the source picture is on screen, 2 the result picture.
    int m_iShownPicture = 0;
    Helper::SImageRef m_SourcePicture;
    Helper::SImageRef m_ResultPicture;
    QTimer *m_pDelayTimer = nullptr;
    QTimer *m_pSpinnerTimer = nullptr;

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnProgressTimeout();
    void OnCalcFinished();

protected:
    // Paints the spinner and the ring over what the subclass painted; subclasses call it last.
    void paintEvent(QPaintEvent *event) override;
    void DrawProgress(QPainter &painter, int radius);
};

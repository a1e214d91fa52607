#pragma once
// A thumbnail of the RAW module's exposure strip: the exposure developed with the current values,
// framed while its entry is selected.

#include "raw/views/CRawModuleLabel.h"

class CRawModuleExposure;
struct SRawModuleData;

class CRawModuleExposureLabel : public CRawModuleLabel {
    Q_OBJECT
public:
    explicit CRawModuleExposureLabel(CRawModuleExposure *owner);

    // Shared by all thumbnails: they are developed one at a time.
    Helper::CGrowingBuffer<unsigned short> &GetBuffer() override;
    void OnImageShown(const Helper::SImageRef &picture) override;
    // The update pass: with recalculate the thumbnail becomes pending; a pending one on screen
    // starts developing its entry's exposure.
    void Update(bool recalculate, const SRawModuleData &values);

    // (s + 160) x ((3 s + 480) / 4): a 4:3 frame growing with the screen.
    static QSize GetThumbnailSize();

    CRawModuleExposure *m_pOwner = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override;
    void DrawSelection(QPainter &painter);
};

#pragma once
// The dock of an opened video: which video is open, the output settings of the next video job, a
// time position on the frame timeline or by the position buttons, the frame there as the
// document, playing the source or the last result, and the request to write the video.

#include "document/Project.h"
#include "video/CMovieHandling.h"

#include <QtCore/QMetaType>
#include <QtCore/QSize>
#include <QtCore/QStringList>
#include <QtWidgets/QDockWidget>

class QLabel;
class CTimelineLabel;
namespace GUI {
class CComboBox;
class CPushButton;
} // namespace GUI

Q_DECLARE_METATYPE(CMovieHandling::SDstDesc::ECodec)
Q_DECLARE_METATYPE(CMovieHandling::SDstDesc::EQuality)
Q_DECLARE_METATYPE(CMovieHandling::SDstDesc::EArtefact)

class CVideoDockWidget : public QDockWidget, public IProject {
    Q_OBJECT
public:
    CVideoDockWidget(const QString &title, QWidget *parent, CMovieHandling *movieHandling,
                     Qt::WindowFlags flags = Qt::WindowFlags());
    ~CVideoDockWidget() override;
    void SaveProject(QSettings *settings, const QString &folder) override;
    void LoadProject(QSettings *settings, const QString &folder) override;

    void Reset();
    void Update();
    void UpdateMainImage();
    void ReleaseSaveButton();

    // The display names in their source language; translated when the boxes are filled.
    static const QStringList &CodecNames();
    static const QStringList &QualityNames();
    static const QStringList &ArtefactNames();
    static const CMovieHandling::SDstDesc::ECodec kCodecTable[2];
    static const CMovieHandling::SDstDesc::EQuality kQualityTable[5];
    static const CMovieHandling::SDstDesc::EArtefact kArtefactTable[5];
    static void RegisterMetaTypes();
    // The artefact level handed to the frame loader: 1..4, anything else 0.
    static int ArtefactLevel(CMovieHandling::SDstDesc::EArtefact artefact);

    // ---- The output settings as the video road reads them ----
    CMovieHandling::SDstDesc::ECodec GetCodec() const { return m_DstDesc.m_eCodec; }
    CMovieHandling::SDstDesc::EQuality GetQuality() const { return m_DstDesc.m_eQuality; }
    CMovieHandling::SDstDesc::EArtefact GetArtefact() const { return m_DstDesc.m_eArtefact; }
    int GetArtefactLevel() const { return ArtefactLevel(m_DstDesc.m_eArtefact); }
    bool GetFlipX() const { return m_DstDesc.m_bFlipX; }
    bool GetFlipY() const { return m_DstDesc.m_bFlipY; }
    bool GetCopyAudio() const { return m_DstDesc.m_bCopyAudio; }
    bool GetCopyMetadata() const { return m_DstDesc.m_bCopyMetadata; }
    QString GetSrcPath() const { return m_SrcDesc.m_strPath; }
    QString GetDstPath() const { return m_DstDesc.GetPath(); }
    float GetPosRel() const;

    QWidget *m_pParentWindow = nullptr;
    QString m_strTitle;
    QSize m_VideoSize{-2, -2};
    CMovieHandling::SSrcDesc m_SrcDesc;
    CMovieHandling::SDstDesc m_DstDesc;
    CMovieHandling *m_pMovieHandling = nullptr;
    GUI::CComboBox *m_pCodecBox = nullptr;
    GUI::CComboBox *m_pQualityBox = nullptr;
    GUI::CComboBox *m_pArtefactBox = nullptr;
    GUI::CPushButton *m_pFlipXButton = nullptr;
    GUI::CPushButton *m_pFlipYButton = nullptr;
    GUI::CPushButton *m_pCopyMetadataButton = nullptr;
    GUI::CPushButton *m_pCopyAudioButton = nullptr;
    GUI::CPushButton *m_pSrcPlayButton = nullptr;
    GUI::CPushButton *m_pDstPlayButton = nullptr;
    GUI::CPushButton *m_pExpandButton = nullptr;
    GUI::CPushButton *m_pSaveButton = nullptr;
    GUI::CPushButton *m_pPosStartButton = nullptr;
    GUI::CPushButton *m_pPosLeftButton = nullptr;
    GUI::CPushButton *m_pPosStepLeftButton = nullptr;
    GUI::CPushButton *m_pPosCenterButton = nullptr;
    GUI::CPushButton *m_pPosStepRightButton = nullptr;
    GUI::CPushButton *m_pPosRightButton = nullptr;
    GUI::CPushButton *m_pPosEndButton = nullptr;
    QLabel *m_pResolutionLabel = nullptr;
    QLabel *m_pLengthLabel = nullptr;
    CTimelineLabel *m_pTimeline = nullptr;
    int m_iDurationMs = 0;
    int m_iFrameRate = 0;

signals:
    void SigSave();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void OnCodecSelected(int index);
    void OnQualitySelected(int index);
    void OnArtefactSelected(int index);
    void OnFlipX(bool state);
    void OnFlipY(bool state);
    void OnCopyMetadata(bool state);
    void OnCopyAudio(bool state);
    void OnSrcPlay();
    void OnDstPlay();
    void OnExpandTimeline();
    void OnSave();
    void OnPosStart();
    void OnPosLeft();
    void OnPosStepLeft();
    void OnPosCenter();
    void OnPosStepRight();
    void OnPosRight();
    void OnPosEnd();

private:
    void CreateWidgets();
    void MoveTo(float pos);
    float StepFrameRate() const;
};

#pragma once
// The texture selector page of the selective painter: the user textures as a grid of thumbnails,
// each with buttons to create, save and delete it, and the buttons that load, save and reset the
// whole set as a texture database. All file work is the main window's, reached through the shell.

#include "gui/PushButtons.h"

#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <vector>

class CSelectivePainter;
class CSePa_Selector;
class CSePa_TextureThumbnail;
class IShellServices;
class QTimer;

class CSePa_TextureDatabaseControls : public QWidget {
    Q_OBJECT
public:
    explicit CSePa_TextureDatabaseControls(CSePa_Selector *selector, QWidget *parent = nullptr);

    void UpdateControls();

    bool IsShown() const { return m_bShown; }
    QWidget *GetSetButton() const { return m_pSetButton; }
    QPushButton *GetLoadButton() const { return m_pLoadCapsule->GetObject(0); }
    QPushButton *GetSaveButton() const { return m_pSaveCapsule->GetObject(0); }
    QPushButton *GetResetButton() const { return m_pResetCapsule->GetObject(0); }

public slots:
    void OnShowSetControls();
    void OnHideSetControls();

private:
    CSePa_Selector *m_pSelector;
    bool m_bShown = false;
    QWidget *m_pSetButton;
    GUI::CPushButtonHideCapsule *m_pLoadCapsule;
    GUI::CPushButtonHideCapsule *m_pSaveCapsule;
    GUI::CPushButtonHideCapsule *m_pResetCapsule;
};

class CSePa_Selector : public QWidget {
    Q_OBJECT
public:
    // The user texture slots and the grid: G1 x G2 = 8 x 8 shows all 64 user textures at once.
    static constexpr int kFirstSlot = 800;
    static constexpr int kLastSlot = 863;
    // Empty slots fade to this opacity while the page is shown, in steps of this interval.
    static constexpr float kDimTarget = 0.3f;
    static constexpr int kDimIntervalMs = 40;

    explicit CSePa_Selector(CSelectivePainter *window, QWidget *parent = nullptr);

    int GetSelectedTexture() const { return m_iSelectedTexture; }
    void SetSelectedTexture(int slot) { m_iSelectedTexture = slot; }
    bool HasAnyTexture() const { return m_bAnyTexture; }
    int GetThumbnailCount() const { return m_iThumbnailCount; }
    CSePa_TextureThumbnail *GetThumbnail(int position) const;
    CSePa_TextureDatabaseControls *GetDatabaseControls() const { return m_pDatabaseControls; }
    QTimer *GetDimTimer() const { return m_pDimTimer; }
    float GetDimLevel() const { return m_fDimLevel; }
    float GetDimTarget() const { return m_fDimTarget; }
    QString GetBorderStyle() const;

    void UpdateThumbnails();
    void HideThumbnailButtons();
    void UpdateDimming();
    // Runs the fade from one level to another (the page starts it from opaque on every show).
    void StartDimming(float from, float to);

signals:
    void SigTextureSelect(int slot);
    void SigClose();

public slots:
    void OnTextureSelect(int iIdx);
    void OnTextureLoad(int iIdx);
    void OnTextureSave(int iIdx);
    void OnTextureDelete(int iIdx);
    void OnLoadSet();
    void OnSaveSet();
    void OnResetSet();
    void OnDimTimeot();
    void OnClose();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    IShellServices *Shell() const;
    bool IsValidPosition(int iIdx) const { return iIdx >= 0 && iIdx < m_iThumbnailCount; }
    bool IsCorner(int position) const;
    // One notice for a file that could not be read or written (result -3); other results are
    // reported by the operations themselves.
    void NotifyFileFailure(int result, const QString &title, const QString &text);

    CSelectivePainter *m_pWindow;
    int m_iGrid1 = 8;
    int m_iGrid2 = 8;
    int m_iSelectedTexture = -1;
    bool m_bAnyTexture = false;
    int m_iThumbnailCount = 0;
    std::vector<CSePa_TextureThumbnail *> m_Thumbnails;
    CSePa_TextureDatabaseControls *m_pDatabaseControls = nullptr;
    QTimer *m_pDimTimer = nullptr;
    float m_fDimLevel = 1.0f;
    float m_fDimTarget = 1.0f;
};

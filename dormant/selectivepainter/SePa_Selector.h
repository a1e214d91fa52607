#pragma once
// The texture selector page of the selective painter: picks one of the user textures.

#include <QtWidgets/QWidget>

class CSelectivePainter;

class CSePa_Selector : public QWidget {
    Q_OBJECT
public:
    explicit CSePa_Selector(CSelectivePainter *window, QWidget *parent = nullptr);

    int GetSelectedTexture() const { return m_iSelectedTexture; }
    void SetSelectedTexture(int slot) { m_iSelectedTexture = slot; }
    void UpdateThumbnails() {}
    void HideThumbnailButtons() {}

signals:
    void SigTextureSelect(int slot);
    void SigClose();

private:
    CSelectivePainter *m_pWindow;
    int m_iSelectedTexture = -1;
};

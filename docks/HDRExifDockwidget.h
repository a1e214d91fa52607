#pragma once
// The metadata of the exposure on show, one folding section per metadata group.

#include "gui/HDRDockWidget.h"
#include <QtCore/QMap>
#include <QtCore/QPair>
#include <QtCore/QString>

class CExposure;
class HDRCollapsible;
class QLabel;
class QTextBrowser;

class HDRExifDockwidget : public HDRDockWidget {
    Q_OBJECT
public:
    static constexpr int kSectionCount = 8;

    HDRExifDockwidget(const QString &title, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRExifDockwidget() override;
    QString getInfoText() override;
    // First two sections open, the rest folded; emits nothing.
    void resetSections();
    // Shows the exposure's metadata; null clears the dock.
    void setExposure(CExposure *exposure);

    HDRCollapsible *m_pSections[kSectionCount] = {};
    QTextBrowser *m_pBrowsers[kSectionCount] = {};
    QLabel *m_pSpacerLabel = nullptr;

signals:
    void closeClicked();

public slots:
    void resizeContent();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void applyWidthRule();

    // Copies of the exposure's caption and table maps: the exposure may be deleted while its data
    // is still on show, and the maps are implicitly shared, so a copy costs nothing.
    QPair<QMap<unsigned int, QString>, QMap<unsigned int, QString>> m_ExifInfo;
    bool m_bHasExifInfo = false;
};

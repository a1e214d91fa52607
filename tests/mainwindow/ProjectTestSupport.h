#pragma once
// A main window with a small document for the project and undo tests, snapshots of folders and a
// recorder of the boxes the window shows.

#include "document/ExposureSeries.h"
#include "engine/core/MP_Settings.h"
#include "gui/HDRInfoDialog.h"
#include "gui/HelperServices.h"
#include "gui/Modal.h"
#include "mainwindow/HDRMainWindow.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <cstdlib>
#include <gtest/gtest.h>

namespace projecttest {

inline std::uint16_t *Plane(int w, int h, int seed)
{
    auto *p = static_cast<std::uint16_t *>(std::malloc(std::size_t(w) * std::size_t(h) * 6));
    for (int i = 0; i < w * h * 3; ++i)
        p[i] = std::uint16_t(i * 97 + seed * 4099);
    return p;
}

// Gives the window a series of one 64 x 48 exposure and the state of an open, modified document.
inline CExposureSeries *OpenDocument(HDRMainWindow &window, int seed = 1)
{
    auto *series = new CExposureSeries;
    auto *e = new CExposure;
    const int w = 64, h = 48;
    e->m_strFileName = QStringLiteral("Belichtung %1.tif").arg(seed);
    e->m_strFilePath = QStringLiteral("/nicht/vorhanden/") + e->m_strFileName;
    e->m_iWidth = w;
    e->m_iHeight = h;
    e->m_iPreviewWidth = w / 2;
    e->m_iPreviewHeight = h / 2;
    e->m_pImage = Plane(w, h, seed);
    e->m_pPreviewImage = Plane(w / 2, h / 2, seed + 1000);
    e->m_pGhostMap = static_cast<std::int16_t *>(std::calloc(std::size_t(w) * h, 2));
    e->m_pPreviewGhostMap = static_cast<std::int16_t *>(std::calloc(std::size_t(w / 2) * (h / 2), 2));
    e->m_fAvgLuminance = 0.5f;
    e->m_bExifRead = true;
    e->m_bMaster = true;
    series->m_Exposures.push_back(e);
    series->m_iWidth = w;
    series->m_iHeight = h;
    series->m_iPreviewWidth = w / 2;
    series->m_iPreviewHeight = h / 2;
    window.m_pExposureSeries = series;
    window.saveProjectAsAct->setEnabled(true);
    window.saveProjectAct->setEnabled(true);
    window.setUndoAct->setEnabled(true);
    window.timelineWindowAct->setEnabled(true);
    return series;
}

// Every file below a folder with its bytes, by relative path.
inline QMap<QString, QByteArray> Snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            files.insert(QDir(folder).relativeFilePath(path), file.readAll());
    }
    return files;
}

// Answers every box: message boxes by button text, input dialogs by text; records what was shown.
struct BoxScript {
    explicit BoxScript(QStringList answers = {}) : answers(std::move(answers))
    {
        GUI::SetModalHandler([this](QDialog &dialog) {
            auto *box = qobject_cast<QMessageBox *>(&dialog);
            const QString answer = this->answers.isEmpty() ? QString() : this->answers.takeFirst();
            if (box) {
                shown << box->text() + QLatin1Char('|') + box->informativeText();
                for (QAbstractButton *button : box->buttons())
                    if (button->text() == answer) {
                        button->click();
                        return;
                    }
                dialog.reject();
                return;
            }
            if (auto *input = qobject_cast<QInputDialog *>(&dialog)) {
                shown << input->labelText();
                input->setTextValue(answer);
                input->accept();
                return;
            }
            shown << dialog.windowTitle();
            dialog.reject();
        });
    }
    ~BoxScript() { GUI::SetModalHandler(nullptr); }
    QStringList answers;
    QStringList shown;
};

inline QString UserFolder()
{
    const QString folder = Helper::PerUserFolder();
    QDir().mkpath(folder);
    return folder;
}

// Removes the undo folders of the per-user folder so each case starts without history.
inline void ClearUndoFolders()
{
    for (const QFileInfo &info : QDir(UserFolder()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (info.fileName().startsWith(QLatin1String("temp")))
            QDir(info.filePath()).removeRecursively();
}

inline void WriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// Undo saving on, uncompressed data, a fixed free disk space and no undo folders left behind.
class UndoFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClearUndoFolders();
        MP_UI_SetSaveUndo(1);
        MP_UI_SetUnsavedChanges(1);
        MP_UI_SetCompressData(0);
        // Storage checks must not depend on the disk the tests run on.
        HDRTimelineDockWidget::s_FreeSpaceHook = [](const QString &) { return 100.0; };
    }
    void TearDown() override
    {
        HDRTimelineDockWidget::s_FreeSpaceHook = nullptr;
        ClearUndoFolders();
    }
};

} // namespace projecttest

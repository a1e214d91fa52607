// The crash handler with a document open: the recovery project is written and the box says so.
#include "app/shell/HDRApplication.h"

#include "document/ExposureSeries.h"
#include "engine/core/MP_Settings.h"
#include "gui/HelperServices.h"
#include "gui/Modal.h"
#include "mainwindow/HDRMainWindow.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

namespace {

// Only a User event throws; every other event takes the normal QObject path.
struct BrokenSlot : QObject {
    bool event(QEvent *e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        throw std::runtime_error("broken slot");
    }
};

std::uint16_t *plane(int w, int h)
{
    // Allocates w * h zeroed pixels of 6 bytes each (three 16-bit channels). For example, 16 x 12
    // gives 1152 bytes.
    return static_cast<std::uint16_t *>(std::calloc(std::size_t(w) * std::size_t(h), 6));
}

TEST(CrashRecovery, ExceptionWithADocumentWritesTheRecoveryProject)
{
    const QString project = Helper::PerUserFolder() + QStringLiteral("Recover.tavrelProject");
    const QString data = Helper::PerUserFolder() + QStringLiteral("Recover.tavreldata");
    // Leftovers of an earlier run are removed, so the existence checks at the end prove that this
    // run wrote the files.
    QFile::remove(project);
    QDir(data).removeRecursively();
    MP_UI_SetCompressData(0);

    HDRMainWindow window{QString(), QString()};
    auto *series = new CExposureSeries;
    auto *e = new CExposure;
    e->m_strFileName = QStringLiteral("a.tif");
    e->m_iWidth = 16;
    e->m_iHeight = 12;
    e->m_iPreviewWidth = 8;
    e->m_iPreviewHeight = 6;
    e->m_pImage = plane(16, 12);
    e->m_pPreviewImage = plane(8, 6);
    e->m_pGhostMap = static_cast<std::int16_t *>(std::calloc(16 * 12, 2));
    e->m_pPreviewGhostMap = static_cast<std::int16_t *>(std::calloc(8 * 6, 2));
    e->m_bExifRead = true;
    series->m_Exposures.push_back(e);
    series->m_iWidth = 16;
    series->m_iHeight = 12;
    series->m_iPreviewWidth = 8;
    series->m_iPreviewHeight = 6;
    window.m_pExposureSeries = series;
    // A one-exposure series of 16 x 12, with an 8 x 6 preview and zeroed pixel and ghost-map
    // planes, gives the window a document to recover.
    window.saveProjectAsAct->setEnabled(true);

    QStringList texts;
    // Dialogs are not shown: each message box's text is recorded and every dialog is accepted at
    // once, so nothing waits for a user.
    GUI::SetModalHandler([&](QDialog &d) {
        if (auto *box = qobject_cast<QMessageBox *>(&d))
            texts << box->text();
        d.accept();
    });
    BrokenSlot thrower;
    // The zero-delay timer fires after exec has started, so the exception is thrown inside the
    // running event loop.
    QTimer::singleShot(0, &thrower, [&thrower] {
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(&thrower, &event);
    });
    // A twenty-second guard ends the loop with 7, so a hang fails the check on exec's result
    // instead of blocking the run.
    QTimer::singleShot(20000, [] { QCoreApplication::exit(7); });
    EXPECT_EQ(QApplication::exec(), 0);
    GUI::SetModalHandler(nullptr);

    // There must be exactly one box, and it must say that the project file was saved.
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts.first().contains(QStringLiteral("Eine Projektdatei wurde gespeichert")));
    EXPECT_TRUE(QFile::exists(project));
    EXPECT_TRUE(QFileInfo(data).isDir());
    QFile::remove(project);
    QDir(data).removeRecursively();
}

} // namespace

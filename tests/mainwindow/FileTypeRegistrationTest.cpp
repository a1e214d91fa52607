/*
 * Checks the project-file type registration. The icon bytes must decode as a 48 by 48 PNG and be
 * identical on every call. registerProjectFileType must write a desktop entry, an icon and a MIME
 * package under XDG_DATA_HOME. A modal handler takes the place of the user: it records each
 * message box's title and text and presses OK, so a failed write shows up as recorded text rather
 * than as a blocking dialog.
 */
#include "mainwindow/FileTypeRegistration.h"

#include "gui/Modal.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

TEST(FileTypeRegistration, IconIsA48PixelPng)
{
    const QImage icon = QImage::fromData(projectFileIconPng(), "PNG");
    EXPECT_EQ(icon.size(), QSize(48, 48));
    EXPECT_EQ(projectFileIconPng(), projectFileIconPng());  // same bytes, so a restart writes nothing
}

TEST(FileTypeRegistration, WritesTheThreeFilesSilentlyOrWarnsAndGoesOn)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    QStringList shown;
    GUI::SetModalHandler([&shown](QDialog &dialog) {
        auto *box = qobject_cast<QMessageBox *>(&dialog);
        ASSERT_NE(box, nullptr);
        shown << box->windowTitle() << box->text();
        box->button(QMessageBox::Ok)->click();
    });

    const QString share = tmp.path() + QStringLiteral("/share");
    // XDG_DATA_HOME points into the temporary folder so the writes never reach the user's data
    // folder. Registering twice shows that a repeat run neither fails nor shows a box.
    qputenv("XDG_DATA_HOME", share.toUtf8());
    registerProjectFileType();
    registerProjectFileType();
    EXPECT_TRUE(shown.isEmpty());
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    EXPECT_TRUE(QFileInfo::exists(share + "/applications/" + program + ".desktop"));
    EXPECT_TRUE(QFileInfo::exists(share + "/icons/hicolor/48x48/mimetypes/application-x-tavrel-project.png"));
    EXPECT_TRUE(QFileInfo::exists(share + "/mime/packages/application-x-tavrel-project.xml"));

    // A plain file named "file" means no folder can be created below it. Registration must then
    // report exactly one box, and that box names the icon path.
    QFile blocker(tmp.path() + QStringLiteral("/file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString blocked = tmp.path() + QStringLiteral("/file/share");
    qputenv("XDG_DATA_HOME", blocked.toUtf8());
    registerProjectFileType();
    // Both are reset so later tests see neither the temporary folder nor this handler.
    qunsetenv("XDG_DATA_HOME");
    GUI::SetModalHandler(nullptr);
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Error in setting Registry values"),
                                  QStringLiteral("registration database update failed for key '%1'.")
                                      .arg(blocked + "/icons/hicolor/48x48/mimetypes/application-x-tavrel-project.png")}));
}

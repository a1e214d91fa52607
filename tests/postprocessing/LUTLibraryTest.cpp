// The LUT library under a temporary home: listing by real file names, loading, adding with
// name checks, removing, and the new empty LUT.

#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/PostProcessing.h"

#include "engine/operators/colour/MP_LUT3D.h"
#include "gui/ComboBox.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QMessageBox>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

namespace {

// The presets surface does nothing; the dock only needs one to be there.
struct SPresetsDock : IPresetsDockSurface {
    void stopPreviewCreation() override {}
    void updatePreviews() override {}
};

// Looks texts up in the dock's translation context, so comparisons hold under whatever translation
// is loaded.
QString tr(const char *key) { return QCoreApplication::translate("HDRPostProcessingDockWidget", key); }

class LUTLibrary : public ::testing::Test {
protected:
    void SetUp() override
    {
        // HOME is moved into a temporary folder so the library files live only there, and the old
        // value is put back in TearDown.
        oldHome_ = qgetenv("HOME");
        qputenv("HOME", home_.path().toUtf8());
        QDir().mkpath(home_.filePath(QStringLiteral("KestrovaData")));
        shell_ = std::make_unique<IShellServices>();
        shell_->m_pPresetsDock = &presets_;
        makeDock();
        // Input dialogs receive typed_ and are accepted. Message boxes are recorded, then the "Ja"
        // button is clicked, or the only button if there is just one; with several buttons and no
        // "Ja", none is clicked.
        GUI::SetModalHandler([this](QDialog &dialog) {
            if (auto *input = qobject_cast<QInputDialog *>(&dialog)) {
                input->setTextValue(typed_);
                input->accept();
                return;
            }
            auto *box = qobject_cast<QMessageBox *>(&dialog);
            ASSERT_NE(box, nullptr);
            boxes_ << box->text();
            for (QAbstractButton *b : box->buttons())
                if (b->text() == tr("Ja") || box->buttons().size() == 1) {
                    b->click();
                    return;
                }
        });
    }
    void TearDown() override
    {
        GUI::SetModalHandler(nullptr);
        dock_.reset();
        shell_->m_pPresetsDock = nullptr;
        shell_.reset();
        qputenv("HOME", oldHome_);
    }
    void makeDock()
    {
        dock_.reset();
        testing::internal::CaptureStdout();
        dock_ = std::make_unique<HDRPostProcessingDockWidget>();
        testing::internal::GetCapturedStdout();
    }
    QString lib(const QString &name = QString()) const { return home_.filePath(QStringLiteral("KestrovaData/Lut/")) + name; }
    // Writes a size-2 LUT, 2^3 = 8 lines, whose red is v and green and blue 0, so a load can be
    // recognised by m_fSourceLUT[0]. The file name is used as the title.
    void putCube(const QString &file, float v)
    {
        QDir().mkpath(lib());
        QFile f(lib(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("TITLE \"" + file.toUtf8() + "\"\nLUT_3D_SIZE 2\n");
        for (int i = 0; i < 8; ++i)
            f.write(QByteArray::number(v, 'f', 6) + " 0 0\n");
    }
    QStringList captions() const
    {
        QStringList list;
        // Skips the first two fixed entries; index 0 is "LUT einstellbar".
        for (int i = 2; i < dock_->m_pLUTComboBox->count(); ++i)
            list << dock_->m_pLUTComboBox->itemText(i);
        return list;
    }
    // Choosing an entry is what loads or keeps a LUT; the dock's console output is swallowed.
    void choose(int index)
    {
        testing::internal::CaptureStdout();
        dock_->m_pLUTComboBox->setCurrentIndex(index);
        testing::internal::GetCapturedStdout();
    }

    QByteArray oldHome_;
    QTemporaryDir home_;
    SPresetsDock presets_;
    std::unique_ptr<IShellServices> shell_;
    std::unique_ptr<HDRPostProcessingDockWidget> dock_;
    QString typed_;
    QStringList boxes_;
};

TEST_F(LUTLibrary, ListsRealFilesAndLoadsAndDeletesTheirOwnFile)
{
    // An empty library shows only the two fixed entries.
    EXPECT_EQ(dock_->m_pLUTComboBox->count(), 2);
    EXPECT_EQ(dock_->m_pLUTComboBox->itemText(0), tr("LUT einstellbar"));

    putCube(QStringLiteral("x.CUBE"), 0.25f);
    putCube(QStringLiteral("Warm.cube"), 0.5f);
    putCube(QStringLiteral("Warm.cube.cube"), 0.75f);
    putCube(QStringLiteral("a.cube"), 0.1f);
    QFile(lib(QStringLiteral("notes.txt"))).open(QIODevice::WriteOnly);
    dock_->fillLUTComboBox();
    // notes.txt is not listed, "x.CUBE" shows as "x", and "Warm.cube.cube" loses only one
    // extension. That gives indexes 2 Warm, 3 Warm(.cube.cube), 4 a and 5 x.
    EXPECT_EQ(captions(), QStringList({QStringLiteral("Warm"), QStringLiteral("Warm"), QStringLiteral("a"),
                                       QStringLiteral("x")}));

    // Capitals in the extension load on a case-sensitive file system.
    choose(5);
    EXPECT_EQ(dock_->m_iLUTSize, 2);
    EXPECT_FLOAT_EQ(dock_->m_fSourceLUT[0], 0.25f);
    // The second "Warm" is its own file.
    choose(3);
    EXPECT_FLOAT_EQ(dock_->m_fSourceLUT[0], 0.75f);
    EXPECT_EQ(dock_->lutLibraryFilePath(3), lib(QStringLiteral("Warm.cube.cube")));

    // Choosing "LUT einstellbar" keeps the LUT; removing keeps it applied and deletes only its file.
    choose(0);
    EXPECT_EQ(dock_->m_iLUTSize, 2);
    choose(3);
    // Deleting asks once (answered "Ja"). Only the chosen file goes, the selection moves to index
    // 0, and the loaded LUT stays applied.
    dock_->lutDelDatabaseButtonClicked();
    EXPECT_EQ(boxes_.size(), 1);
    EXPECT_TRUE(QFile::exists(lib(QStringLiteral("Warm.cube"))));
    EXPECT_FALSE(QFile::exists(lib(QStringLiteral("Warm.cube.cube"))));
    EXPECT_EQ(dock_->m_pLUTComboBox->currentIndex(), 0);
    EXPECT_EQ(dock_->m_iLUTSize, 2);
    EXPECT_FLOAT_EQ(dock_->m_fSourceLUT[0], 0.75f);
    EXPECT_EQ(captions(), QStringList({QStringLiteral("Warm"), QStringLiteral("a"), QStringLiteral("x")}));

    // A rejected library file leaves no LUT.
    QFile bad(lib(QStringLiteral("a.cube")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("LUT_3D_SIZE 99\n");
    bad.close();
    // After the deletion, index 3 is "a", now with the rejected size 99. Loading it clears the
    // LUT, and the recorded message count stays at 1.
    choose(3);
    EXPECT_EQ(dock_->m_iLUTSize, 0);
    EXPECT_EQ(boxes_.size(), 1);
}

TEST_F(LUTLibrary, AddReplacesSelectsAndRefusesUnsafeNames)
{
    // A new LUT has 32 nodes per axis and the translated default title.
    dock_->lutCreateNewButtonClicked();
    ASSERT_EQ(dock_->m_iLUTSize, 32);
    EXPECT_EQ(dock_->m_sLUTTitle, tr("LUT Name create new"));
    typed_ = QStringLiteral("Mine");
    dock_->lutAddDatabaseButtonClicked();
    ASSERT_TRUE(QFile::exists(lib(QStringLiteral("Mine.cube"))));
    const qint64 first = QFile(lib(QStringLiteral("Mine.cube"))).size();
    dock_->m_sLUTTitle = QStringLiteral("Other title");
    // Adding again with the same typed name replaces Mine.cube without asking; the size differs
    // because the title line changed, and the list still has one entry, selected at index 2.
    dock_->lutAddDatabaseButtonClicked();
    EXPECT_NE(QFile(lib(QStringLiteral("Mine.cube"))).size(), first);
    EXPECT_EQ(captions(), QStringList{QStringLiteral("Mine")});
    EXPECT_EQ(dock_->m_pLUTComboBox->currentIndex(), 2);
    EXPECT_TRUE(boxes_.isEmpty());

    const QStringList before = QDir(home_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // Each name has a path separator, is empty, starts with a dot, holds a backslash or holds a
    // tab. Each must bring exactly one message and add no file.
    for (const char *name : {"../x", "", "a/b", ".hidden", "a\\b", "tab\there"}) {
        SCOPED_TRACE(name);
        boxes_.clear();
        typed_ = QString::fromUtf8(name);
        dock_->lutAddDatabaseButtonClicked();
        EXPECT_EQ(boxes_.size(), 1);
        EXPECT_EQ(QDir(lib()).entryList(QDir::Files), QStringList{QStringLiteral("Mine.cube")});
    }
    EXPECT_EQ(QDir(home_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    // "../x" must not have written x.cube into the folder above the library.
    EXPECT_FALSE(QFile::exists(home_.filePath(QStringLiteral("KestrovaData/x.cube"))));
}

TEST_F(LUTLibrary, NewEmptyLUTLeavesThePictureUnchanged)
{
    dock_->lutCreateNewButtonClicked();
    ASSERT_EQ(dock_->m_iLUTSize, 32);
    // A new LUT is the identity grid, value = index/(N-1): node (31, 5, 9) has green 5/31, at
    // float 3*(31 + 5*32 + 9*1024) + 1.
    EXPECT_FLOAT_EQ(dock_->m_fSourceLUT[3 * (31 + 5 * 32 + 9 * 1024) + 1], 5.0f / 31.0f);
    dock_->deriveAdjustedLUT();
    std::vector<unsigned short> picture(64 * 48 * 3);
    std::mt19937 rng(1);
    for (unsigned short &v : picture)
        v = static_cast<unsigned short>(rng() & 0xFFFF);
    std::vector<unsigned short> out = picture;
    // Applying the identity LUT to a random 64 x 48 picture may move a 16-bit sample by at most 2.
    MP_calcLUTtoImage(64, 48, 32, dock_->m_fAdjustedLUT, dock_->getLUTLayerMethod(), out.data());
    int largest = 0;
    for (size_t i = 0; i < out.size(); ++i)
        largest = std::max(largest, std::abs(int(out[i]) - int(picture[i])));
    EXPECT_LE(largest, 2);

    // Reset leaves no LUT and shows "LUT einstellbar".
    dock_->lutResetButtonClicked();
    EXPECT_EQ(dock_->m_iLUTSize, 0);
    EXPECT_EQ(dock_->m_pLUTComboBox->currentIndex(), 0);
}

TEST_F(LUTLibrary, LUTFromPictureRunsClosingStepsWhenNothingIsLoaded)
{
    dock_->lutCreateNewButtonClicked();
    ASSERT_EQ(dock_->m_iLUTSize, 32);
    // No window: the open dialog gives nothing; with clearing no LUT is left.
    dock_->lutLoadFromImageButtonClicked();
    EXPECT_EQ(dock_->m_iLUTSize, 0);
    dock_->lutCreateNewButtonClicked();
    // A picture that cannot be loaded, with the second argument true, also leaves no LUT.
    dock_->makeLUTFromImage(home_.filePath(QStringLiteral("missing.jpg")), true);
    EXPECT_EQ(dock_->m_iLUTSize, 0);
    // The image browser's remake keeps the LUT when the picture cannot be loaded.
    dock_->lutCreateNewButtonClicked();
    // With false, the existing 32-node LUT is kept.
    dock_->makeLUTFromImage(home_.filePath(QStringLiteral("missing.jpg")), false);
    EXPECT_EQ(dock_->m_iLUTSize, 32);
}

} // namespace

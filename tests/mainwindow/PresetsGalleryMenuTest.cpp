// Edit > presets > "HTML-Galerie erstellen..." runs the presets dock's gallery, which first asks
// for its folder.

#include "tests/mainwindow/SharedWindowTest.h"

#include "gui/Modal.h"

#include <QtWidgets/QDialog>
#include <QtWidgets/QMenu>

namespace {

using PresetsGalleryMenu = SharedWindowTest;

TEST_F(PresetsGalleryMenu, EntryReachesTheGallery)
{
    ASSERT_NE(window->presetsMenu, nullptr);
    QAction *gallery = nullptr;
    for (QAction *action : window->presetsMenu->actions())
        if (action->text() == QStringLiteral("HTML-Galerie erstellen..."))
            gallery = action;
    ASSERT_NE(gallery, nullptr);
    QStringList titles;
    GUI::SetModalHandler([&](QDialog &dialog) {
        titles << dialog.windowTitle();
        dialog.reject();
    });
    gallery->trigger();
    GUI::SetModalHandler(nullptr);
    // A question about the preview size may come first, then the folder; cancelled, nothing is made.
    EXPECT_TRUE(titles.contains(QStringLiteral("Speicherpfad auswählen"))) << titles.join(", ").toStdString();
}

} // namespace

// The text the central view shows over its picture, set through the surface the lower libraries see.

#include "mainwindow/HDRImagePreview.h"
#include "mainwindow/HDRPreviewLabel.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <gtest/gtest.h>

TEST(ImagePreviewInfoText, ShownOverThePictureWhileNotEmpty)
{
    HDRImagePreview view;
    view.resize(400, 300);
    view.show();
    IImagePreviewSurface *surface = &view;
    surface->setInfoText(QStringLiteral("Radius 12px"));
    QApplication::processEvents();
    ASSERT_NE(view.m_pInfoTextLabel, nullptr);
    EXPECT_EQ(view.m_pInfoTextLabel->parentWidget(), static_cast<QWidget *>(view.m_pLabel));
    EXPECT_TRUE(view.m_pInfoTextLabel->isVisible());
    EXPECT_EQ(view.infoText(), QStringLiteral("Radius 12px"));
    surface->setInfoText(QString());
    EXPECT_FALSE(view.m_pInfoTextLabel->isVisible());
}

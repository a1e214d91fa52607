/*
 * Paints a 48 x 48 project-document icon into an ARGB image and encodes it as PNG bytes in memory.
 * It then registers the project MIME type, file glob, program path and that icon in the user's XDG
 * data directory through Platform::RegisterDesktopFileType. When registration fails, a modal
 * warning names the path reported as failed, and the function returns normally.
 */
#include "mainwindow/FileTypeRegistration.h"

#include "gui/Modal.h"
#include "platform/DesktopFileType.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QMessageBox>

QByteArray projectFileIconPng()
{
    // A sheet with a folded corner and three coloured bands standing for an exposure series.
    QImage image(48, 48, QImage::Format_ARGB32);
    // QImage leaves new pixel data uninitialised, so the fill makes everything outside the sheet
    // see-through.
    image.fill(Qt::transparent);
    {
        // The painter lives in its own block so that it ends before the image is encoded below.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath sheet;
        // Half-pixel coordinates put the 1-pixel outline on pixel centres, so antialiased edges
        // stay sharp.
        sheet.moveTo(8.5, 2.5);
        sheet.lineTo(30.5, 2.5);
        sheet.lineTo(40.5, 12.5);
        sheet.lineTo(40.5, 45.5);
        sheet.lineTo(8.5, 45.5);
        sheet.closeSubpath();
        painter.setPen(QPen(QColor(0x50, 0x50, 0x58), 1.0));
        painter.setBrush(QColor(0xF4, 0xF4, 0xF0));
        painter.drawPath(sheet);
        QPainterPath fold;
        fold.moveTo(30.5, 2.5);
        fold.lineTo(30.5, 12.5);
        fold.lineTo(40.5, 12.5);
        fold.closeSubpath();
        painter.setBrush(QColor(0xC8, 0xC8, 0xC4));
        painter.drawPath(fold);
        painter.setPen(Qt::NoPen);
        const QColor bands[] = {QColor(0x2B, 0x3F, 0x73), QColor(0xD9, 0x7A, 0x2B), QColor(0xF2, 0xD0, 0x5C)};
        // Three bands, each 6 pixels tall, start at y = 18 and repeat every 8 pixels, leaving a
        // 2-pixel gap between them.
        for (int i = 0; i < 3; ++i)
            painter.fillRect(QRect(13, 18 + i * 8, 23, 6), bands[i]);
    }
    QByteArray png;
    // The buffer writes straight into png, so the encoded bytes end up in the returned array.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

void registerProjectFileType()
{
    Platform::DesktopFileType type;
    type.mimeType = QStringLiteral("application/x-tavrel-project");
    type.comment = QCoreApplication::translate("WindowsRegistryHelper", "Tavrel Kestrova Projektdatei");
    type.glob = QStringLiteral("*.tavrelProject");
    type.programPath = QCoreApplication::applicationFilePath();
    type.iconPng = projectFileIconPng();

    // Only a failed result goes on to the warning; the failed path comes from the result.
    const Platform::DesktopFileTypeResult result = Platform::RegisterDesktopFileType(type, Platform::XdgDataHome());
    if (result.ok)
        return;
    // A failed registration is reported and the start goes on.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Error in setting Registry values"),
                    QStringLiteral("registration database update failed for key '%1'.").arg(result.failedPath),
                    QMessageBox::Ok);
    GUI::ExecModal(box);
}

#pragma once
// One entry file of the history folder, as its readers see it. Missing keys keep the defaults below.

#include <QtCore/QString>
#include <QtCore/QStringList>

struct SHistoryEntry {
    // The day number an entry without "NumberOfDay" has: it passes every age filter.
    static constexpr int kNoDay = 134217727;
    // "ImagePath_%05d" names five digits: more paths than this cannot be named.
    static constexpr int kMaxImages = 99999;
    // Larger entry files are read as files without keys.
    static constexpr qint64 kMaxFileSize = 64 * 1024;

    QString date;              // "Date", shown as is
    QString time;              // "Time"
    int imageCount = 1;        // "Images" as the title counts it
    QStringList imagePaths;    // "ImagePath_%05d" for 0 .. Images - 1 (0..99,999 of them)
    QString projectPath;       // "ProjectPath"
    int dayNumber = kNoDay;    // "NumberOfDay": the Julian day the entry was added
    QString cameraData;        // "CameraData"
    int width = -1;            // "Width"
    int height = -1;           // "Height"
};

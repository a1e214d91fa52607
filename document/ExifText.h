#pragma once
// Text rules of the EXIF reading: shutter times, capture dates and GPS positions.

#include <QtCore/QString>
#include <cstdint>

// Snaps a shutter denominator to the nearest usual value (1/250 rather than 1/248).
int SnapShutterValue(int n);
// FreeImage's "ExposureTime" text ("10/2503 sec", "30 sec") as shown in the table ("1/250 sec");
// writes the time in seconds. A text without a usable fraction comes back unchanged.
QString ExposureTimeTableText(const QString &text, float *seconds);
// EXIF "DateTime" ("2010:01:01 00:00:00") as seconds since 1980-01-01 00:00:00; -1 when the text
// is not six integer fields of a date from 1980 to 2054 with a valid month, day and time.
int64_t ExifDateTimeToCaptureTime(const QString &text);
// GPS text "48:8:29.60" (degrees, minutes, seconds and hundredths, taken by position) as decimal
// degrees "48.14155960"; empty for an empty text.
QString GPSTextToDecimal(const QString &text);

#pragma once
// The check a settings file from outside passes before QSettings reads it. QSettings turns a value
// written as "@Variant(...)" or "@DateTime(...)" into an object of whatever registered type the
// bytes name (pictures through the image plugins included) while it reads the file. Our writers
// never produce such values: Qt 6 writes numbers, truths and texts as plain text.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <initializer_list>

namespace SettingsFileCheck {

constexpr qint64 kMaxSize = qint64(1) << 20;

// True when the file is a regular file of at most kMaxSize bytes without a serialized value;
// otherwise false with the reason.
bool IsSafe(const QString &path, QString *reason = nullptr);
// The same for text already read.
bool IsSafeText(const QByteArray &text, QString *reason = nullptr);

// The same, except that a "@Variant(" value of one of the given stream type ids (below 256) is let
// through when it stands in the plain form QSettings writes: "=@Variant(", three escaped zero bytes
// and the type's byte. Every other serialized value still refuses the whole file.
bool IsSafe(const QString &path, std::initializer_list<int> allowedVariantTypes, QString *reason = nullptr);
bool IsSafeText(const QByteArray &text, std::initializer_list<int> allowedVariantTypes, QString *reason = nullptr);

} // namespace SettingsFileCheck

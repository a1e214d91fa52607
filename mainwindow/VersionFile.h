#pragma once
// The version file the start-up download stores: which version the server offers, where to get
// it and which news to show. It comes from the network, so the reader takes any bytes.

#include <QtCore/QByteArray>
#include <QtCore/QString>

struct SVersionOffer {
    int major = 0, minor = 0, build = 0;
    QString downloadUrl;
    QString news;
    // (major x 1000 + minor) x 100000 + build, in 64 bits; -1 when a part is negative (no offer).
    qint64 number() const;
};

// The keys are key + "_major", "_minor", "_build", "_win_url" and the news of the locale
// ("_de_DE", "_fr_FR", else "_en_GB"), at the file's top level. Numbers that are no int read 0.
SVersionOffer ReadVersionFile(const QByteArray &bytes, const QString &key, const QString &locale);

// This program's own version number.
constexpr qint64 kOwnVersionNumber = 101403607;

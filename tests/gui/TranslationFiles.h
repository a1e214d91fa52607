/*
 * InstallTestTranslation writes a Qt Linguist .ts source into the folder and compiles it with
 * lrelease into the folder's translations subfolder. A test can then choose at runtime which
 * compiled file the program finds. The gtest ASSERTs inside it return only from this helper, so
 * callers must check for fatal failures themselves.
 */
#pragma once
// Compiled translation files for tests: a usable one names the product, a broken one does not.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QString>
#include <gtest/gtest.h>

// Writes and compiles translation_<locale>.qm into folder/translations (the current folder's
// "translations" is where the program looks).
inline void InstallTestTranslation(const QString &folder, const QString &locale,
                                   const QString &productName = QStringLiteral("Tavrel Pro"))
{
    QDir(folder).mkpath(QStringLiteral("translations"));
    const QString ts = folder + QStringLiteral("/t_") + locale + QStringLiteral(".ts");
    QFile file(ts);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // An empty product name gives both product messages empty translations marked unfinished. The
    // third message always translates to Next-<locale>, which tells loaded locales apart.
    const QString type = productName.isEmpty() ? QStringLiteral(" type=\"unfinished\"") : QString();
    file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><!DOCTYPE TS><TS version=\"2.1\" "
                              "language=\"%1\"><context><name>Program</name>"
                              "<message><source>VERSION_NAME_NEUTRAL TAVREL</source><translation%3>%2</translation></message>"
                              "<message><source>TAVREL VERSION_PRO</source><translation%3>%2</translation></message>"
                              "<message><source>Weiter</source><translation>Next-%1</translation></message>"
                              "</context></TS>")
                   .arg(locale, productName, type)
                   .toUtf8());
    file.close();
    const QString qm = folder + QStringLiteral("/translations/translation_") + locale + QStringLiteral(".qm");
    // lrelease is found at MP_LRELEASE_PATH and runs with -silent; any nonzero exit code fails the
    // helper.
    ASSERT_EQ(QProcess::execute(QStringLiteral(MP_LRELEASE_PATH), {QStringLiteral("-silent"), ts, QStringLiteral("-qm"), qm}), 0);
}

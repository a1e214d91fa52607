/*
 * Tests the single-instance lock. The first object created with a key listens and is the primary;
 * later objects with the same key report it as running and send it messages over a local socket at
 * socketPath(key). Messages reach the primary in send order and are drained with takeMessage. Raw
 * socket writes check that bad input is dropped without stopping the server. Every test uses the
 * same key, so each relies on the objects of earlier tests being destroyed when they go out of
 * scope.
 */
#include "platform/SingleInstance.h"
#include "tests/common/RunBeside.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtNetwork/QLocalSocket>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

namespace {

using Platform::SingleInstance;

// The same key in every test; each test's objects are destroyed at its end, which frees the key
// for the next test.
const QString kKey = QStringLiteral("TAVREL_TEST_5A5A5A5A");

// Reads messages in arrival order until takeMessage reports none left.
QStringList takeAll(SingleInstance &primary)
{
    QStringList messages;
    QString text;
    while (primary.takeMessage(&text))
        messages << text;
    return messages;
}

TEST(SingleInstance, SecondInstanceDeliversMessagesUnchangedAndInOrder)
{
    SingleInstance primary(kKey);
    ASSERT_FALSE(primary.isRunning());
    ASSERT_TRUE(primary.isListening());
    SingleInstance secondary(kKey);
    ASSERT_TRUE(secondary.isRunning());
    EXPECT_FALSE(secondary.isListening());

    // The list includes an empty string and non-ASCII text with spaces and a trailing option. The
    // comparison shows each one arrives unchanged and that the empty message is kept.
    const QStringList sent = {QString(), QStringLiteral("/home/jö/Bilder/Straße 日本.tif -x"),
                              QStringLiteral("a.tif"), QStringLiteral("b.tif")};
    for (const QString &text : sent)
        EXPECT_TRUE(RunBeside([&] { return secondary.sendMessage(text); })) << text.toStdString();
    EXPECT_EQ(takeAll(primary), sent);
    EXPECT_FALSE(primary.sendMessage(QStringLiteral("x")));  // the primary sends nowhere
}

TEST(SingleInstance, BadlyFramedOrOversizedMessagesAreDropped)
{
    SingleInstance primary(kKey);
    ASSERT_TRUE(primary.isListening());
    const QString path = SingleInstance::socketPath(kKey);
    // "1" followed by kMaxMessageBytes + 10 bytes, more than the allowed message size.
    const QByteArray tooLong = "1" + QByteArray(SingleInstance::kMaxMessageBytes + 10, 'a');
    // Each write goes straight onto the socket, bypassing sendMessage. None of them may be
    // answered with "0" or queued.
    const QByteArray writes[] = {QByteArrayLiteral("2abc"), QByteArray("x\0", 2), tooLong};
    for (const QByteArray &bytes : writes) {
        const bool answered = RunBeside([&] {
            QLocalSocket socket;
            socket.connectToServer(path);
            // If no connection can be made, true is returned so the expectation below fails.
            if (!socket.waitForConnected(5000))
                return true;
            socket.write(bytes);
            socket.waitForBytesWritten(5000);
            socket.waitForReadyRead(3000);
            return socket.read(1) == "0";
        });
        EXPECT_FALSE(answered) << bytes.left(8).toStdString();
    }
    EXPECT_EQ(primary.pendingMessages(), 0);

    // After the dropped writes, a proper sender still gets through, so the primary kept serving.
    SingleInstance secondary(kKey);
    EXPECT_TRUE(RunBeside([&] { return secondary.sendMessage(QStringLiteral("still open")); }));
    EXPECT_EQ(takeAll(primary), QStringList{QStringLiteral("still open")});
}

TEST(SingleInstance, LeftoverSocketFileDoesNotBlockTheNextStart)
{
    const QString path = SingleInstance::socketPath(kKey);
    {
        // A plain file left at the socket path. The new primary must still start listening there.
        QFile leftover(path);
        ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    }
    SingleInstance primary(kKey);
    EXPECT_FALSE(primary.isRunning());
    EXPECT_TRUE(primary.isListening());
}

TEST(SingleInstance, EndedPrimaryFreesTheKey)
{
    { SingleInstance first(kKey); ASSERT_FALSE(first.isRunning()); }
    SingleInstance next(kKey);
    EXPECT_FALSE(next.isRunning());
    EXPECT_TRUE(next.isListening());
    SingleInstance secondary(kKey);
    // A message of kMaxMessageBytes characters is not delivered.
    EXPECT_FALSE(RunBeside([&] { return secondary.sendMessage(QString(SingleInstance::kMaxMessageBytes, QChar('a'))); }));
}

TEST(SingleInstance, NamesFollowTheHomeFolderAndFitTheSocketLimit)
{
    const QString path = SingleInstance::socketPath(kKey);
    // The encoded path must stay under 107 bytes so it fits the Unix socket address field.
    EXPECT_LT(QFile::encodeName(path).size(), 107);
    EXPECT_TRUE(path.startsWith(qEnvironmentVariable("XDG_RUNTIME_DIR")));
    const QByteArray home = qgetenv("HOME");
    // HOME is put back before the comparison. A different home folder must give a different socket
    // path.
    qputenv("HOME", home + "/other");
    const QString other = SingleInstance::socketPath(kKey);
    qputenv("HOME", home);
    EXPECT_NE(path, other);
}

} // namespace

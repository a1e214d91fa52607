#pragma once
// The program's application object: one instance per user, the input filter while previews are
// computed, and the crash box for exceptions that escape an event handler.

#include <QtCore/QString>
#include <QtWidgets/QApplication>

#include <memory>

namespace Platform {
class SingleInstance;
}

class HDRApplication : public QApplication {
    Q_OBJECT
public:
    HDRApplication(int &argc, char **argv, const QString &key);
    ~HDRApplication() override;

    // Another instance of the program held the key at construction.
    bool isRunning() const { return m_bRunning; }
    // Hands the text to the running instance; true when it was delivered.
    bool sendMessage(const QString &message);

    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool notify(QObject *receiver, QEvent *event) override;

    // The crash box's platform line.
    const QString &operatingSystemLine() const { return m_strOperatingSystem; }
    // Whether user input is held back because the engine computes previews.
    static bool isInputFilterActive();

signals:
    void messageAvailable(QString message);

public slots:
    // Emits the oldest queued message, unless a modal window or a delivery is running.
    void checkForMessage();

private:
    void handleException(bool outOfMemory, const char *what, QObject *receiver, QEvent *event) noexcept;

    std::unique_ptr<Platform::SingleInstance> m_pInstance;
    bool m_bRunning = false;
    QString m_strOperatingSystem;
    bool m_bDelivering = false;
    bool m_bInCrashPath = false;
};

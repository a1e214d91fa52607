#pragma once
// Base of the tool windows (fixed size, window-modal, content in one horizontal layout, optional
// information panel), and the program's question box and text-input box.

#include <QtWidgets/QDialog>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QTextBrowser>

class QHBoxLayout;
class QVBoxLayout;
class QPushButton;

// A text browser without a context menu.
class _QTextBrowser : public QTextBrowser {
    Q_OBJECT
public:
    using QTextBrowser::QTextBrowser;

protected:
    void contextMenuEvent(QContextMenuEvent *) override {}
};

class HDRInfoDialog : public QDialog {
    Q_OBJECT
public:
    explicit HDRInfoDialog(QWidget *parent = nullptr);

    void initFrame(Qt::WindowFlags flags, bool windowModal);
    void createInfoPanel();
    // Fits the widget to its content and, when centre is set, centres its frame on the main window.
    static void centreOnMainWindow(QWidget *widget, bool centre);

    QHBoxLayout *m_pMainLayout = nullptr;
    QVBoxLayout *m_pInfoLayout = nullptr;
    QPushButton *m_pInfoButton = nullptr;
    _QTextBrowser *m_pInfoBrowser = nullptr;

signals:
    void showInfo(bool show);

public slots:
    void done(int r) override;

protected slots:
    void infoButtonClicked();

protected:
    void showEvent(QShowEvent *event) override;
};

class HDRMessageBox : public QMessageBox {
    Q_OBJECT
public:
    HDRMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                  const QString &yesText, const QString &noText);

    void setYesDefault();
    bool isYesClicked() const;

    QPushButton *m_pYesButton = nullptr;
    QPushButton *m_pNoButton = nullptr;
};

class HDRInputDialog : public QInputDialog {
    Q_OBJECT
public:
    HDRInputDialog(QWidget *parent, const QString &title, const QString &label, const QString &text,
                   const QString &okText, const QString &cancelText);
};

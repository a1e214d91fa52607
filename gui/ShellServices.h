#pragma once
// What the widget library needs of the main window, the information dock and the options dialog.
// These classes are the owners' own: the main window, the dock and the options dialog grow from
// them when the application shell is built. Until then they hold just what the widgets call.

#include "engine/ui/MainWindowServices.h"
#include "gui/HDRDockWidget.h"

#include <QtWidgets/QDialog>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QMainWindow>

class QAction;
class QCheckBox;
class QTextBrowser;

class HDRMainWindow : public QMainWindow, public IMainWindowServices {
    Q_OBJECT
public:
    explicit HDRMainWindow(QWidget *parent = nullptr);
    ~HDRMainWindow() override;

    // Replaces the "STYLE_" placeholders for the current theme. The second argument has no effect.
    QString expandStyleSheet(const QString &styleSheet, int unused) const;
    QString expandStyleSheet(const QString &styleSheet) const override;
    QRect mainWindowGeometry() const override;
    // Sets the show-information action without its signals; the information dock is visible
    // exactly when the action is enabled and checked.
    void setInfoState(bool show);

    // Button styles of the current theme; a null widget is ignored.
    void greenButtonStyleSheet(QWidget *button) const;
    // Colours as red, green, blue each: checked, hover, hover and checked, normal.
    void colorButtonStyleSheet(QWidget *button, int r1, int g1, int b1, int r2, int g2, int b2, int r3, int g3,
                               int b3, int r4, int g4, int b4) const;
    // Green checkable button whose unchecked colours mix in the preview background colour.
    void checkableButtonStyleSheet(QWidget *button) const;

    // Folded state of collapsible sections, kept in "collapsibles.ini" of the per-user folder.
    void setCollapsibleState(const QString &key, bool expanded);
    bool getCollapsibleState(const QString &key) const;
    bool hasCollapsibleState(const QString &key) const;

    QAction *showInfoAct = nullptr;

public slots:
    void showInfoClickedExternal(bool checked);
};

class HDRInfoDockWidget : public HDRDockWidget {
    Q_OBJECT
public:
    explicit HDRInfoDockWidget(QWidget *parent = nullptr);
    QString getInfoText() override;
    QString getHtml() const;
    void setHtml(const QString &html);

private:
    QTextBrowser *m_pBrowser = nullptr;
};

class HDROptionsWindow : public QDialog {
    Q_OBJECT
public:
    explicit HDROptionsWindow(QWidget *parent = nullptr);
    ~HDROptionsWindow() override;

    QCheckBox *m_pAutoSafeBoxCheckBox = nullptr;  // "Sicherheitsabfragen immer anzeigen"
    QCheckBox *m_pAutoInfoBoxCheckBox = nullptr;  // "Informationsdialoge immer anzeigen"
};

extern HDRMainWindow *g_pMainWindow;
extern HDRInfoDockWidget *g_pInfoDockWidget;
extern HDROptionsWindow *g_pOptionsWindow;

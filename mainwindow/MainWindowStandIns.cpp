// The window's operations whose own parts come later: each records its call, so the
// construction order can be followed, and does no more than the construction needs.
#include "mainwindow/HDRMainWindow.h"

#include "mainwindow/HDRImagePreview.h"

#include "document/ExposureSeries.h"

#include <QtCore/QSettings>
#include <QtCore/QFileInfo>
#include <QtGui/QAction>
#include <QtWidgets/QToolBar>

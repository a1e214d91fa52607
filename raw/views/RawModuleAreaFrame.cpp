/*
 * Builds the frame shared by the RAW module's side sections, and finds the module's large view.
 * BuildFrame fixes the section's width, style and title, adds a translucent content widget, and
 * returns that widget's layout for the caller to fill.
 */
#include "raw/views/RawModuleAreaFrame.h"

#include "gui/HDRCollapsible.h"
#include "gui/ScreenStep.h"
#include "gui/ValueHelpers.h"
#include "raw/CRawModule.h"
#include "raw/views/CRawModuleImage.h"

#include <QtWidgets/QVBoxLayout>

namespace RawArea {

QVBoxLayout *BuildFrame(HDRCollapsible *area, const QString &title)
{
    area->setFixedWidth(GUI::ScreenStep() + 370);
    area->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    area->setStyleSheet(QStringLiteral("QGroupBox { padding-top: 0px; }"));
    area->setTitle(title);

    auto *content = new QWidget(area);
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    content->setAttribute(Qt::WA_TranslucentBackground, true);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacing(GUI::ScaleToScreen(26, 1.0f) / 4);
    area->addWidget(content);
    return layout;
}

CRawModuleImage *ModuleImage(CRawModule *module)
{
    // A null module gives null, and so does a view that is not a CRawModuleImage.
    return module ? qobject_cast<CRawModuleImage *>(module->m_pImage) : nullptr;
}

} // namespace RawArea

#include "gui/HDRAlgorithmBrowser.h"
#include "gui/Modal.h"
#include "gui/ShortcutManager.h"
#include <QtGui/QShortcut>

#include <algorithm>
#include <iterator>

HDRAlgorithmBrowser::HDRAlgorithmBrowser(QWidget *parent)
    : GUI::CDialog(parent)
{
}

HDRAlgorithmBrowser::~HDRAlgorithmBrowser() = default;

void HDRAlgorithmBrowser::createShortcuts(CShortcutManager *table)
{
    m_RecordedCalls << QStringLiteral("createShortcuts");
    if (!table)
        return;
    table->SetGroup(QStringLiteral("HDRAlgorithmBrowser"));
    for (const char *name : {"zoomIn", "zoomOut", "reset", "compress", "delete", "select", "toCenter", "toStart",
                             "moveDown", "moveUp", "moveRight", "moveLeft"}) {
        if (QShortcut *shortcut = table->CreateShortcut(this, QLatin1String(name))) {
            const QString call = QLatin1String(name);
            connect(shortcut, &QShortcut::activated, this, [this, call] { m_RecordedCalls << call; });
            m_Shortcuts << shortcut;
        }
    }
}

void HDRAlgorithmBrowser::setVariantImage(const std::uint8_t *picture, int index, int width, int height)
{
    if (!picture || index < 0 || index >= MP_MAX_VARIANTS)
        return;
    m_pPictures[index] = picture;
    m_iWidths[index] = width;
    m_iHeights[index] = height;
}

void HDRAlgorithmBrowser::setVariantCount(int count)
{
    m_iVariantCount = count < 0 ? 0 : (count > MP_MAX_VARIANTS ? MP_MAX_VARIANTS : count);
}

void HDRAlgorithmBrowser::setVariantNames(const QStringList &names)
{
    m_lstNames = names;
}

const std::uint8_t *HDRAlgorithmBrowser::variantImage(int index) const
{
    return index >= 0 && index < MP_MAX_VARIANTS ? m_pPictures[index] : nullptr;
}

QSize HDRAlgorithmBrowser::variantSize(int index) const
{
    if (index < 0 || index >= MP_MAX_VARIANTS)
        return QSize();
    return QSize(m_iWidths[index], m_iHeights[index]);
}

int HDRAlgorithmBrowser::exec()
{
    // ExecModal without a handler calls exec() again: that call is the real modal loop.
    if (m_bInExec)
        return GUI::CDialog::exec();
    m_bInExec = true;
    const int result = GUI::ExecModal(*this);
    m_bInExec = false;
    return result;
}

void HDRAlgorithmBrowser::invalidateSelection()
{
    m_iSelection = -2;
    reject();
}

void HDRAlgorithmBrowser::showEvent(QShowEvent *event)
{
    m_iSelection = -1;
    GUI::CDialog::showEvent(event);
}

void HDRAlgorithmBrowser::done(int result)
{
    // The callers free the pictures once the browser has closed.
    std::fill(std::begin(m_pPictures), std::end(m_pPictures), nullptr);
    GUI::CDialog::done(result);
}

/*
 * Keeps checkable buttons exclusive. AddButton registers each button with an id and routes its
 * clicks to OnButtonClicked, which works out the id from the clicked button's new state. When
 * unchecking is not allowed it re-checks that button; otherwise it checks only that entry through
 * CheckExclusive and emits SigButtonPressed. SetPressed takes the same path from program code, and
 * a destroyed button drops out of the list.
 */
#include "gui/ButtonGroup.h"

#include "gui/Modal.h"
#include "gui/PushButtons.h"

#include <QtWidgets/QAbstractButton>
#include <algorithm>

namespace GUI {

CButtonGroup::CButtonGroup(QObject *parent, bool noneAllowed) : QObject(parent), m_bNoneAllowed(noneAllowed) {}

void CButtonGroup::AddButton(QAbstractButton *button, int id)
{
    if (!button)
        return;
    button->setCheckable(true);
    m_Entries.push_back({button, id});
    connect(button, &QAbstractButton::clicked, this, &CButtonGroup::OnButtonClicked);
    // A destroyed button leaves the group.
    connect(button, &QObject::destroyed, this, [this, button] {
        // Removing by pointer keeps the stored entries valid for the loops below; later entries
        // move down one index.
        std::erase_if(m_Entries, [button](const SEntry &e) { return e.button == button; });
    });
}

void CButtonGroup::CheckExclusive(int index)
{
    for (const SEntry &e : m_Entries)
        SetCheckedSilently(e.button, false, true);
    // An index of -1, as IndexOfId gives for an unknown id, leaves every button unchecked.
    if (index >= 0 && index < int(m_Entries.size()))
        SetCheckedSilently(m_Entries[size_t(index)].button, true, true);
}

int CButtonGroup::IndexOfId(int id) const
{
    for (size_t i = 0; i < m_Entries.size(); ++i)
        if (m_Entries[i].id == id)
            return int(i);
    return -1;
}

void CButtonGroup::SetPressed(int id, bool silent)
{
    // An unknown id unchecks all buttons but is still emitted as given.
    CheckExclusive(IndexOfId(id));
    if (!silent)
        emit SigButtonPressed(id);
}

void CButtonGroup::SetAllEnabled(bool enabled)
{
    for (const SEntry &e : m_Entries)
        e.button->setEnabled(enabled);
}

void CButtonGroup::OnButtonClicked()
{
    const auto it = std::find_if(m_Entries.begin(), m_Entries.end(),
                                 [this](const SEntry &e) { return e.button == sender(); });
    if (it == m_Entries.end())
        return;
    // Qt flips a checkable button before emitting clicked, so an unchecked button here means the
    // user clicked the checked one, which reports -1.
    const int id = it->button->isChecked() ? it->id : -1;
    Log(QStringLiteral("CButtonGroup::OnButtonClicked(): ") + QString::number(id));
    if (!m_bNoneAllowed && id == -1) {
        Log(QStringLiteral("CButtonGroup::OnButtonClicked(): -> Button cannot be disabled."));
        SetCheckedSilently(it->button, true, true);
        return;
    }
    // With duplicate ids IndexOfId finds the first entry, so that entry is checked rather than the
    // one clicked.
    CheckExclusive(IndexOfId(id));
    emit SigButtonPressed(id);
}

} // namespace GUI

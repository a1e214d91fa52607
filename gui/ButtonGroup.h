#pragma once
// Keeps a row of checkable buttons mutually exclusive and reports the id of the pressed one.

#include <QtCore/QObject>
#include <vector>

class QAbstractButton;

namespace GUI {

class CButtonGroup : public QObject {
    Q_OBJECT
public:
    // Without "none allowed" the checked button cannot be unchecked by clicking it.
    explicit CButtonGroup(QObject *parent = nullptr, bool noneAllowed = false);

    // The button is not owned; it is made checkable.
    void AddButton(QAbstractButton *button, int id);
    // Unchecks every button, then checks the one at index when the index is valid; no signals.
    void CheckExclusive(int index);
    int IndexOfId(int id) const;
    // Selects by id from program code; emits SigButtonPressed unless silent.
    void SetPressed(int id, bool silent = false);
    void SetAllEnabled(bool enabled);

signals:
    void SigButtonPressed(int id);

private slots:
    void OnButtonClicked();

private:
    struct SEntry {
        QAbstractButton *button;
        int id;
    };
    bool m_bNoneAllowed;
    std::vector<SEntry> m_Entries;
};

} // namespace GUI

/*
 * Turns INI values into key sequences and keeps a record of each sequence it hands out. A caller
 * picks a window group with SetGroup. GetKeySequence then reads the "group/action" entry from the
 * settings file, parses it in one of three forms and stores any non-empty result through
 * RegisterKey under that group and action. CreateShortcut builds on the same lookup, while
 * CountKeys and GetKey read the record back by group and action. Clear empties the record without
 * touching the file.
 */
#include "gui/ShortcutManager.h"

#include <QtCore/QMetaEnum>
#include <QtCore/QSettings>
#include <QtGui/QShortcut>
#include <QtWidgets/QWidget>

namespace {

// Maps the text after "QKeySequence::" to a standard key by its enum name, such as "Copy"; an
// unknown name gives UnknownKey.
QKeySequence::StandardKey standardKey(const QString &name)
{
    const QMetaEnum meta = QMetaEnum::fromType<QKeySequence::StandardKey>();
    bool ok = false;
    const int value = meta.keyToValue(name.toLatin1().constData(), &ok);
    // Only the keys from HelpContents to Quit are accepted.
    if (!ok || value < QKeySequence::HelpContents || value > QKeySequence::Quit)
        return QKeySequence::UnknownKey;
    return QKeySequence::StandardKey(value);
}

// Maps the text after "Qt::" to one of the eight listed keys by exact name, or to 0 for any other
// name, which the caller treats as no key.
int singleKey(const QString &name)
{
    struct SKey {
        const char *name;
        int key;
    };
    static const SKey keys[] = {
        {"Key_Left", Qt::Key_Left},   {"Key_Right", Qt::Key_Right}, {"Key_Up", Qt::Key_Up},
        {"Key_Down", Qt::Key_Down},   {"Key_Plus", Qt::Key_Plus},   {"Key_Minus", Qt::Key_Minus},
        {"Key_Space", Qt::Key_Space}, {"Key_Enter", Qt::Key_Enter},
    };
    for (const SKey &k : keys)
        if (name == QLatin1String(k.name))
            return k.key;
    return 0;
}

} // namespace

CShortcutManager::CShortcutManager(const QString &path) : m_pSettings(new QSettings(path, QSettings::IniFormat)) {}

CShortcutManager::~CShortcutManager()
{
    Clear();
    delete m_pSettings;
}

// Values take three forms. "QKeySequence::Name" gives a platform standard key and ignores
// modifier. "Qt::Key_Name" gives that single key with Shift or Ctrl added. Anything else is parsed
// as portable text with the modifier put in front, so "F5" with modifier 2 becomes "Ctrl+F5", and
// "A, B" becomes "Ctrl+A, B", where only the first chord gains the modifier.
QKeySequence CShortcutManager::GetKeySequence(const QString &action, int modifier)
{
    QKeySequence result;
    // Without a group there is no INI section to read from.
    if (m_strGroup.isEmpty() || !m_pSettings)
        return result;
    const QString key = QStringLiteral("%1/%2").arg(m_strGroup, action);
    if (!m_pSettings->contains(key))
        return result;
    // An unquoted value with commas (a sequence of several chords) comes back as a list.
    const QVariant stored = m_pSettings->value(key);
    const QString value = stored.typeId() == QMetaType::QStringList
                              ? stored.toStringList().join(QStringLiteral(", "))
                              : stored.toString();
    if (value.isEmpty())
        return result;

    static const QString standardPrefix = QStringLiteral("QKeySequence::");
    static const QString keyPrefix = QStringLiteral("Qt::");
    if (value.startsWith(standardPrefix)) {
        const QKeySequence::StandardKey standard = standardKey(value.mid(standardPrefix.size()));
        if (standard != QKeySequence::UnknownKey)
            result = QKeySequence(standard);
    } else if (value.startsWith(keyPrefix)) {
        const int code = singleKey(value.mid(keyPrefix.size()));
        if (code != 0) {
            Qt::KeyboardModifiers modifiers;
            if (modifier == 1)
                modifiers = Qt::ShiftModifier;
            else if (modifier == 2)
                modifiers = Qt::ControlModifier;
            result = QKeySequence(QKeyCombination(modifiers, Qt::Key(code)));
        }
    } else {
        QString text = value;
        if (modifier == 1)
            text.prepend(QKeySequence(Qt::SHIFT).toString(QKeySequence::PortableText));
        else if (modifier == 2)
            text.prepend(QKeySequence(Qt::CTRL).toString(QKeySequence::PortableText));
        result = QKeySequence(text, QKeySequence::PortableText);
        // Text that names no key would make a shortcut nobody can press.
        for (int i = 0; i < result.count(); ++i)
            if (result[i].key() == Qt::Key_unknown) {
                result = QKeySequence();
                break;
            }
    }
    // Only non-empty results end up recorded, because RegisterKey drops empty sequences.
    RegisterKey(action, result);
    return result;
}

QShortcut *CShortcutManager::CreateShortcut(QWidget *parent, const QString &action, int modifier)
{
    if (!parent)
        return nullptr;
    const QKeySequence sequence = GetKeySequence(action, modifier);
    if (sequence.isEmpty())
        return nullptr;
    auto *shortcut = new QShortcut(sequence, parent);
    // The shortcut fires while the parent's window is active, not only while the parent itself has
    // focus.
    shortcut->setContext(Qt::WindowShortcut);
    return shortcut;
}

const SShortcutAction *CShortcutManager::FindAction(const QString &group, const QString &action) const
{
    // Stops at the first group of that name. RegisterKey never adds a second group with the same
    // name, so an action missing there is missing everywhere.
    for (const auto &g : m_Groups) {
        if (g->m_strName != group)
            continue;
        for (const auto &a : g->m_Actions)
            if (a->m_strName == action)
                return a.get();
        return nullptr;
    }
    return nullptr;
}

int CShortcutManager::CountKeys(const QString &group, const QString &action) const
{
    const SShortcutAction *a = FindAction(group, action);
    return a ? int(a->m_Keys.size()) : 0;
}

QKeySequence CShortcutManager::GetKey(const QString &group, const QString &action, int index) const
{
    const SShortcutAction *a = FindAction(group, action);
    if (!a || index < 0 || index >= int(a->m_Keys.size()))
        return QKeySequence();
    // Index order is the order in which each distinct key was first registered for the action.
    return a->m_Keys[size_t(index)];
}

void CShortcutManager::RegisterKey(const QString &action, const QKeySequence &sequence)
{
    // Records under the current group, creating the group and action entries on first use. A
    // sequence already listed for the action is not added again, so repeated lookups of one key
    // count once.
    if (m_strGroup.isEmpty() || action.isEmpty() || sequence.isEmpty())
        return;
    SShortcutGroup *group = nullptr;
    for (const auto &g : m_Groups)
        if (g->m_strName == m_strGroup) {
            group = g.get();
            break;
        }
    if (!group) {
        m_Groups.push_back(std::make_unique<SShortcutGroup>());
        group = m_Groups.back().get();
        group->m_strName = m_strGroup;
    }
    SShortcutAction *entry = nullptr;
    for (const auto &a : group->m_Actions)
        if (a->m_strName == action) {
            entry = a.get();
            break;
        }
    if (!entry) {
        group->m_Actions.push_back(std::make_unique<SShortcutAction>());
        entry = group->m_Actions.back().get();
        entry->m_strName = action;
    }
    for (const QKeySequence &k : entry->m_Keys)
        if (k == sequence)
            return;
    entry->m_Keys.push_back(sequence);
}

void CShortcutManager::Clear()
{
    m_Groups.clear();
}

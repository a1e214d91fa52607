#pragma once
// Which RAW values the module's controls edit and which of them are in use for the open picture.
// The module fills the available lists while it builds its controls and refills the active lists
// whenever it works out which controls the picture allows; a profile carries exactly the values
// of the active lists. Each list holds distinct numbers in the order they were added.

#include <QtCore/QList>

extern QList<int> g_RawAvailableItems;       // item keys of every built control
extern QList<int> g_RawActiveItems;          // item keys of the active controls
extern QList<int> g_RawAvailableFloatValues; // SRawModuleData::EValueFloat some control edits
extern QList<int> g_RawActiveFloatValues;    // the float values in use
extern QList<int> g_RawAvailableBoolValues;  // SRawModuleData::EValueBool some control edits
extern QList<int> g_RawActiveBoolValues;     // the truth values in use
extern QList<int> g_RawAvailableGroups;      // groups 0..10 that hold controls
extern QList<int> g_RawActiveGroups;         // groups with active controls

// Constructing one writes the report of the eight lists, one line each.
class CRawModuleContentManagement {
public:
    CRawModuleContentManagement();

    // Appends value when the list does not hold it yet.
    static void AddDistinct(QList<int> &list, int value);
    static void AddActiveFloatValue(int value) { AddDistinct(g_RawActiveFloatValues, value); }
    static void AddActiveBoolValue(int value) { AddDistinct(g_RawActiveBoolValues, value); }
    static void AddAvailableItem(int key) { AddDistinct(g_RawAvailableItems, key); }
    static void AddActiveItem(int key) { AddDistinct(g_RawActiveItems, key); }
    static void AddAvailableFloatValue(int value) { AddDistinct(g_RawAvailableFloatValues, value); }
    static void AddAvailableBoolValue(int value) { AddDistinct(g_RawAvailableBoolValues, value); }
    // Groups are added in ascending order, so a group already there sits near the end.
    static void AddAvailableGroup(int group) { AddDistinctFromEnd(g_RawAvailableGroups, group); }
    static void AddActiveGroup(int group) { AddDistinctFromEnd(g_RawActiveGroups, group); }

private:
    static void AddDistinctFromEnd(QList<int> &list, int value)
    {
        if (list.lastIndexOf(value) < 0)
            list.append(value);
    }
};

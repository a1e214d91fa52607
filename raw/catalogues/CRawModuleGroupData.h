#pragma once
// What the eleven pages of the RAW module hold, and their names.

#include <QtCore/QObject>
#include <QtCore/QString>

class CRawModuleGroupData : public QObject {
    Q_OBJECT
public:
    static constexpr int kGroupCount = 11;

    explicit CRawModuleGroupData(QObject *parent = nullptr);

    // The translated name of group 0..10; "___UNKNOWN___" for any other index.
    static QString GetGroupName(int index);
    // The two fixed entries that begin every group's preset list.
    static QString GetDefaultsPresetName();
    static QString GetUserPresetName();
};

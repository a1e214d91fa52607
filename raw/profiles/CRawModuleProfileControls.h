#pragma once
// The profile bar of the RAW module: the list of camera and user profiles, the automatic profile
// of the open picture's camera, and the hash that ties a profile to its file name.

#include "gui/PushButtons.h"

#include <QtCore/QString>
#include <QtCore/QtGlobal>

namespace GUI {
class CComboBox;
}

class CRawModuleProfileControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    explicit CRawModuleProfileControls(QWidget *parent = nullptr);

    // MD5 of the file name (".prf" included) followed by a fixed salt, as 32 lowercase hex digits.
    static QString GetProfileHash(const QString &fileName);

    // Combo index of the open camera's system profile; -1 when there is none.
    int m_iAutoIndex = -1;
    GUI::CComboBox *m_pProfileComboBox = nullptr;

public slots:
    // Selects the automatic profile when its index is one of the combo box.
    void OnSetAutoProfile();
    // Asks first; on yes the stored profile's values replace the working values.
    void OnResetToProfile();

signals:
    void SigUpdate(quint32 uiUpdateFlags);
    void SigProfileDataSet(bool bOpenModifiedGroups, bool bUpdateImages);
};

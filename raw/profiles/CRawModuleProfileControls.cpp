#include "raw/profiles/CRawModuleProfileControls.h"
#include "gui/ComboBox.h"
#include "gui/Dialog.h"
#include "gui/ValueHelpers.h"

#include <QtCore/QCryptographicHash>

CRawModuleProfileControls::CRawModuleProfileControls(QWidget *parent) : GUI::CGlobalSectionFrame(parent) {}

QString CRawModuleProfileControls::GetProfileHash(const QString &fileName)
{
    const QByteArray text = (fileName + QStringLiteral("f1d3a2c7")).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex());
}

void CRawModuleProfileControls::OnSetAutoProfile()
{
    if (m_pProfileComboBox && Helper::IsValidIndex(m_iAutoIndex, m_pProfileComboBox->count()))
        m_pProfileComboBox->setCurrentIndex(m_iAutoIndex);
}

void CRawModuleProfileControls::OnResetToProfile()
{
    if (GUI::SecurityQuery(this, tr("Einstellungen zurücksetzen"),
                           tr("Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?"), tr("Ja"),
                           tr("Nein"), true, true))
        emit SigProfileDataSet(true, true);
}

#include "raw/profiles/CRawModuleProfileControls.h"
#include "gui/ComboBox.h"

#include <QtCore/QCryptographicHash>

CRawModuleProfileControls::CRawModuleProfileControls(QWidget *parent) : GUI::CGlobalSectionFrame(parent) {}

QString CRawModuleProfileControls::GetProfileHash(const QString &fileName)
{
    const QByteArray text = (fileName + QStringLiteral("f1d3a2c7")).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex());
}

void CRawModuleProfileControls::OnSetAutoProfile()
{
    if (m_pProfileComboBox && m_iAutoIndex >= 0 && m_iAutoIndex < m_pProfileComboBox->count())
        m_pProfileComboBox->setCurrentIndex(m_iAutoIndex);
}

#include "video/CSequencePlayer.h"

CSequencePlayer::CSequencePlayer(QWidget *parent)
    : GUI::CDialog(parent)
{
}

CSequencePlayer::~CSequencePlayer() = default;

void CSequencePlayer::Reset()
{
    m_RecordedCalls << QStringLiteral("Reset");
}

#include "video/CSequencePlayer.h"

CSequencePlayer::CSequencePlayer(QWidget *parent)
    : GUI::CDialog(parent)
{
}

CSequencePlayer::~CSequencePlayer() = default;

void CSequencePlayer::resetPlayback()
{
    m_RecordedCalls << QStringLiteral("resetPlayback");
}

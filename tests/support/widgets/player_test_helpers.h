#pragma once

// Shared by the tests of the dialogs that play files.

#include "player/mpv_player_widget.h"

#include <QWidget>

// A player without sound output and hardware decoding:
// PlayerPanel::setPlayerFactory(&quiet_player).
inline MpvPlayerWidget *quiet_player(QWidget *parent)
{
    auto *player = new MpvPlayerWidget(parent);
    player->setOption(QStringLiteral("ao"), QStringLiteral("null"));
    player->setOption(QStringLiteral("hwdec"), QStringLiteral("no"));
    return player;
}

#include "player/player_panel.h"

#include <QDebug>
#include <QEvent>
#include <exception>
#include <limits>

#include "common/utils_format.h"
#include "media/ffprobe.h"
#include "player/mpv_player_widget.h"
#include "ui_player_panel.h"

namespace {
PlayerPanel::PlayerFactory &player_factory()
{
    static PlayerPanel::PlayerFactory factory;
    return factory;
}

int to_slider(qint64 ms)
{
    return int(qBound<qint64>(0, ms, std::numeric_limits<int>::max()));
}
} // namespace

PlayerPanel::PlayerPanel(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::PlayerPanel)
{
    ui->setupUi(this);
    ui->videoArea->setAttribute(Qt::WA_StyledBackground);
    ui->lblPlayerMessage->hide();
    ui->sliderPosition->setRange(0, 0);

    createPlayer();

    connect(ui->btnPlay, &QPushButton::clicked, this, &PlayerPanel::onPlayClicked);
    connect(ui->sliderPosition, &VideoSlider::sig_valueChanged, this, &PlayerPanel::onSeek);
    connect(ui->sliderPosition, &VideoSlider::sliderPressed, this, [this] { m_seeking = true; });
    connect(ui->sliderPosition, &VideoSlider::sliderReleased, this, [this] { m_seeking = false; });
    connect(ui->btnMute, &QPushButton::toggled, this, [this](bool muted) {
        if (m_player)
            m_player->setMuted(muted);
        applyTexts();
    });
    connect(ui->sliderVolume, &QSlider::valueChanged, this, [this](int volume) {
        if (m_player)
            m_player->setVolume(volume);
    });
    applyTexts();
}

PlayerPanel::~PlayerPanel() { }

void PlayerPanel::setPlayerFactory(const PlayerFactory &factory)
{
    player_factory() = factory;
}

PlayerPanel::Media PlayerPanel::probe(const QString &path)
{
    Media media;
    FFProbe probe;
    media.probed = probe.run(path, 3000);
    if (!media.probed) {
        qDebug() << "[player] probe failed:" << path;
        return media;
    }
    if (probe.hasVideo())
        media.pictureSize = QSize(probe.videoWidth(), probe.videoHeight());
    media.durationMs = qMax<qint64>(0, qint64(probe.mediaDuration() * 1000.0 + 0.5));
    return media;
}

void PlayerPanel::createPlayer()
{
    try {
        const PlayerFactory &factory = player_factory();
        m_player = factory ? factory(ui->videoArea) : new MpvPlayerWidget(ui->videoArea);
    } catch (const std::exception &e) {
        qDebug() << "[player] cannot create the player:" << e.what();
        m_player = nullptr;
    } catch (...) {
        qDebug() << "[player] cannot create the player";
        m_player = nullptr;
    }
    if (!m_player) {
        ui->btnPlay->setEnabled(false);
        ui->sliderPosition->setEnabled(false);
        ui->btnMute->setEnabled(false);
        ui->sliderVolume->setEnabled(false);
        showMessage(Message::NoPlayer);
        return;
    }
    ui->videoLayout->addWidget(m_player, 0, 0);
    ui->lblPlayerMessage->raise();

    connect(m_player, &MpvPlayerWidget::sPauseChanged, this, &PlayerPanel::applyTexts);
    connect(m_player, &MpvPlayerWidget::sPositionChanged, this, &PlayerPanel::onPositionChanged);
    connect(m_player, &MpvPlayerWidget::sDurationChanged, this, &PlayerPanel::onDurationChanged);
    connect(m_player, &MpvPlayerWidget::sLoadFailed, this, &PlayerPanel::onLoadFailed);
}

QWidget *PlayerPanel::videoArea() const
{
    return ui->videoArea;
}

VideoSlider *PlayerPanel::positionSlider() const
{
    return ui->sliderPosition;
}

QString PlayerPanel::message() const
{
    return m_message == Message::None ? QString() : ui->lblPlayerMessage->text();
}

void PlayerPanel::open(const QString &path, qint64 durationMs)
{
    m_durationMs = qMax<qint64>(0, durationMs);
    m_probedDuration = m_durationMs > 0;
    ui->sliderPosition->setRange(0, to_slider(m_durationMs));
    ui->sliderPosition->setValue(0);
    updateTime(0);
    if (!m_player)
        return;
    showMessage(Message::None);
    m_player->load(path);
}

void PlayerPanel::unload()
{
    if (m_player)
        m_player->stop();
    if (m_message == Message::CannotPlay)
        showMessage(Message::None);
    m_durationMs = 0;
    m_probedDuration = false;
    ui->sliderPosition->setRange(0, 0);
    updateTime(0);
    applyTexts();
}

void PlayerPanel::seek(qint64 ms)
{
    if (!m_player)
        return;
    m_player->seek(ms);
    ui->sliderPosition->setValue(to_slider(ms));
    updateTime(ms);
}

void PlayerPanel::setVideoVisible(bool visible)
{
    ui->videoArea->setVisible(visible || m_message != Message::None);
}

void PlayerPanel::setVolumeControlsVisible(bool visible)
{
    ui->btnMute->setVisible(visible);
    ui->sliderVolume->setVisible(visible);
}

void PlayerPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        showMessage(m_message);
        applyTexts();
    }
    QWidget::changeEvent(event);
}

void PlayerPanel::showMessage(Message message)
{
    m_message = message;
    switch (message) {
    case Message::None:
        ui->lblPlayerMessage->clear();
        ui->lblPlayerMessage->hide();
        return;
    case Message::NoPlayer:
        ui->lblPlayerMessage->setText(tr("The player could not be started."));
        break;
    case Message::CannotPlay:
        ui->lblPlayerMessage->setText(tr("This file cannot be played."));
        break;
    }
    ui->lblPlayerMessage->show();
    // The message is shown even for a file without a picture.
    ui->videoArea->show();
}

void PlayerPanel::applyTexts()
{
    const bool paused = !m_player || m_player->isPaused();
    ui->btnPlay->setIcon(QIcon(paused ? QStringLiteral(":/image/player_play@2x.png")
                                      : QStringLiteral(":/image/player_pause@2x.png")));
    ui->btnPlay->setToolTip(paused ? tr("Play") : tr("Pause"));
    const bool muted = ui->btnMute->isChecked();
    ui->btnMute->setIcon(QIcon(muted ? QStringLiteral(":/image/player_mute@2x.png")
                                     : QStringLiteral(":/image/player_volume@2x.png")));
    ui->btnMute->setToolTip(muted ? tr("Unmute") : tr("Mute"));
}

void PlayerPanel::onPlayClicked()
{
    if (!m_player)
        return;
    if (m_player->isPaused())
        m_player->play();
    else
        m_player->pause();
}

void PlayerPanel::onSeek(int ms)
{
    if (m_player)
        m_player->seek(ms);
    updateTime(ms);
}

void PlayerPanel::onPositionChanged(qint64 ms)
{
    if (m_seeking)
        return;
    ui->sliderPosition->setValue(to_slider(ms));
    updateTime(ms);
}

void PlayerPanel::onDurationChanged(qint64 ms)
{
    if (m_probedDuration || ms <= 0)
        return;
    m_durationMs = ms;
    ui->sliderPosition->setRange(0, to_slider(ms));
    updateTime(ui->sliderPosition->value());
}

void PlayerPanel::onLoadFailed()
{
    showMessage(Message::CannotPlay);
}

void PlayerPanel::updateTime(qint64 ms)
{
    ui->lblTime->setText(QStringLiteral("%1 / %2").arg(seconds_to_hhmmss(ms / 1000),
                                                       seconds_to_hhmmss(m_durationMs / 1000)));
}

#pragma once

#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class MpvPlayerWidget;
class VideoSlider;

namespace Ui {
class PlayerPanel;
}

// The picture area of the preview player with its controls beneath: play and pause, a seek
// slider with the position and length, mute and volume. The player is made when the panel is;
// when that fails the picture area says so and the controls stay disabled.
class PlayerPanel : public QWidget
{
    Q_OBJECT

public:
    using PlayerFactory = std::function<MpvPlayerWidget *(QWidget *parent)>;

    // What a probe of the file tells the panel's owner.
    struct Media
    {
        bool probed = false;
        QSize pictureSize {0, 0}; // 0x0 without a picture
        qint64 durationMs = 0;
        bool hasPicture() const { return pictureSize.width() > 0 && pictureSize.height() > 0; }
    };

    explicit PlayerPanel(QWidget *parent = nullptr);
    ~PlayerPanel() override;

    // How panels made from now on create their player; an empty function restores the default.
    static void setPlayerFactory(const PlayerFactory &factory);

    // Probes the file with ffprobe, waiting at most 3000 ms.
    static Media probe(const QString &path);

    // Null when the player could not be made.
    MpvPlayerWidget *player() const { return m_player; }
    QWidget *videoArea() const;
    VideoSlider *positionSlider() const;
    // The text shown in the picture area; empty while none is shown.
    QString message() const;

    // Hands the file to the player, paused; `durationMs` (from a probe) scales the seek slider
    // until the player reports the length itself.
    void open(const QString &path, qint64 durationMs);
    // Stops and unloads the file, so that it is no longer held open.
    void unload();
    void seek(qint64 ms);
    void setVideoVisible(bool visible);
    void setVolumeControlsVisible(bool visible);

protected:
    void changeEvent(QEvent *event) override;

private:
    enum class Message { None, NoPlayer, CannotPlay };

    void createPlayer();
    void showMessage(Message message);
    void applyTexts();
    void onPlayClicked();
    void onSeek(int ms);
    void onPositionChanged(qint64 ms);
    void onDurationChanged(qint64 ms);
    void onLoadFailed();
    void updateTime(qint64 ms);

    const std::unique_ptr<Ui::PlayerPanel> ui;
    MpvPlayerWidget *m_player = nullptr;
    Message m_message = Message::None;
    qint64 m_durationMs = 0;
    bool m_probedDuration = false; // the length came from a probe and stays
    bool m_seeking = false;        // the seek slider is held
};

#pragma once

#include <QOpenGLWidget>
#include <QSize>
#include <QString>
#include <atomic>

struct mpv_handle;
struct mpv_render_context;
struct mpv_event;

// A video player over libmpv, painting through mpv's OpenGL render API.
//
// mpv calls back on its own threads; those callbacks only post a queued call to this widget,
// which reads mpv's events and renders frames on the GUI thread. The constructor throws
// std::runtime_error when libmpv cannot be created; every later failure (render context, file)
// is reported by sLoadFailed and a "[player]" log line.
//
// A file may be loaded before the widget is shown: it opens at once and its sound can play; its
// picture joins once the widget has been shown (mpv paints with the widget's OpenGL context),
// and a file with nothing but a picture opens only then. A seek given before the file is open
// applies once it is.
class MpvPlayerWidget : public QOpenGLWidget
{
    Q_OBJECT

public:
    explicit MpvPlayerWidget(QWidget *parent = nullptr);
    ~MpvPlayerWidget() override;

    // An mpv option ("ao" "null", "hwdec" "no", …), set before the first load; false when mpv
    // refuses it.
    bool setOption(const QString &name, const QString &value);

    // Opens a local file, paused. The outcome arrives later: sDurationChanged (sent once for
    // every file that opened, and whenever the duration changes), or sLoadFailed.
    void load(const QString &path);
    void play();
    void pause();
    bool isPaused() const;
    void seek(qint64 ms);
    // Unloads the file, so that it is no longer held open.
    void stop();

    // The player's values now, in ms; 0 without an open file.
    qint64 position() const;
    qint64 duration() const;
    // The size of the picture last reported; 0x0 without a picture.
    QSize videoSize() const { return m_videoSize; }

    void setVolume(int volume); // 0..100
    void setMuted(bool muted);

signals:
    void sPositionChanged(qint64 ms);
    void sDurationChanged(qint64 ms);
    void sPauseChanged(bool paused);
    void sVideoSizeChanged(QSize size);
    void sEndReached();
    void sLoadFailed(QString reason);

protected:
    void initializeGL() override;
    void paintGL() override;

private:
    static void onMpvWakeup(void *ctx);
    static void onMpvRenderUpdate(void *ctx);

    void drainEvents();
    void handleEvent(const mpv_event *event);
    void freeRenderContext();
    void openFile(const QString &path);
    void showVideo();
    QString takePendingPath();
    void failLater(const QString &reason);
    bool command(const QStringList &args);
    double doubleProperty(const char *name) const;
    bool flagProperty(const char *name) const;
    void setFlagProperty(const char *name, bool value);
    void setStringProperty(const char *name, const char *value);

    mpv_handle *m_mpv = nullptr;
    mpv_render_context *m_render = nullptr;
    std::atomic<bool> m_eventsQueued {false}; // a call to drainEvents is posted

    QString m_renderError; // why the render context could not be made
    QString m_pendingPath; // a file with nothing but a picture, waiting for the render context
    QString m_path;        // the file handed to mpv last
    qint64 m_pendingSeek = -1;
    bool m_fileLoaded = false;
    bool m_videoDeferred = false; // the open file's picture waits for the render context

    qint64 m_position = 0;
    qint64 m_duration = 0;
    bool m_paused = true;
    QSize m_videoSize {0, 0};
};

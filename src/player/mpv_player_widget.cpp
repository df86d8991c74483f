#include "player/mpv_player_widget.h"

#include <QByteArray>
#include <QDebug>
#include <QFileInfo>
#include <QMetaObject>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPointer>
#include <QStringList>
#include <QVector>
#include <clocale>
#include <cmath>
#include <stdexcept>

#include <mpv/client.h>
#include <mpv/render_gl.h>

namespace {
enum ObservedProperty : uint64_t { TimePos = 1, Duration, Pause, EofReached, VideoParams };

qint64 seconds_to_ms(double seconds)
{
    return std::isfinite(seconds) && seconds > 0 ? qint64(std::llround(seconds * 1000.0)) : 0;
}

void *get_proc_address(void *, const char *name)
{
    QOpenGLContext *context = QOpenGLContext::currentContext();
    return context ? reinterpret_cast<void *>(context->getProcAddress(QByteArray(name))) : nullptr;
}

qint64 node_int(const mpv_node_list *map, const char *key)
{
    for (int i = 0; i < map->num; ++i) {
        if (qstrcmp(map->keys[i], key) == 0 && map->values[i].format == MPV_FORMAT_INT64)
            return map->values[i].u.int64;
    }
    return 0;
}

// The picture size in "video-params"; 0x0 when there is no picture.
QSize video_size(const mpv_event_property *property)
{
    if (property->format != MPV_FORMAT_NODE)
        return QSize(0, 0);
    const auto *node = static_cast<const mpv_node *>(property->data);
    if (node->format != MPV_FORMAT_NODE_MAP)
        return QSize(0, 0);
    return QSize(int(node_int(node->u.list, "w")), int(node_int(node->u.list, "h")));
}

bool event_flag(const mpv_event_property *property)
{
    return property->format == MPV_FORMAT_FLAG && *static_cast<const int *>(property->data) != 0;
}

qint64 event_ms(const mpv_event_property *property)
{
    return property->format == MPV_FORMAT_DOUBLE
               ? seconds_to_ms(*static_cast<const double *>(property->data))
               : 0;
}

void set_option(mpv_handle *mpv, const char *name, const char *value)
{
    if (mpv_set_option_string(mpv, name, value) < 0)
        qDebug() << "[player] option refused:" << name << value;
}
} // namespace

MpvPlayerWidget::MpvPlayerWidget(QWidget *parent)
    : QOpenGLWidget(parent)
{
    // libmpv refuses to start unless numbers are written the C way, and Qt has set the
    // user's locale; Qt's own number formatting does not depend on it.
    std::setlocale(LC_NUMERIC, "C");

    m_mpv = mpv_create();
    if (!m_mpv) {
        qDebug() << "[player] mpv_create failed";
        throw std::runtime_error("mpv_create failed");
    }

    set_option(m_mpv, "vo", "libmpv");
    set_option(m_mpv, "idle", "yes");
    set_option(m_mpv, "pause", "yes");
    // Stay on the last frame at the end, so that the user can seek back.
    set_option(m_mpv, "keep-open", "yes");
    set_option(m_mpv, "audio-display", "no");
    set_option(m_mpv, "ytdl", "no");
    set_option(m_mpv, "input-default-bindings", "no");
    set_option(m_mpv, "input-vo-keyboard", "no");
    set_option(m_mpv, "osc", "no");

    const int rc = mpv_initialize(m_mpv);
    if (rc < 0) {
        qDebug() << "[player] mpv_initialize failed:" << mpv_error_string(rc);
        mpv_terminate_destroy(m_mpv);
        m_mpv = nullptr;
        throw std::runtime_error("mpv_initialize failed");
    }

    mpv_request_log_messages(m_mpv, "error");
    mpv_observe_property(m_mpv, TimePos, "time-pos", MPV_FORMAT_DOUBLE);
    mpv_observe_property(m_mpv, Duration, "duration", MPV_FORMAT_DOUBLE);
    mpv_observe_property(m_mpv, Pause, "pause", MPV_FORMAT_FLAG);
    mpv_observe_property(m_mpv, EofReached, "eof-reached", MPV_FORMAT_FLAG);
    mpv_observe_property(m_mpv, VideoParams, "video-params", MPV_FORMAT_NODE);
    mpv_set_wakeup_callback(m_mpv, &MpvPlayerWidget::onMpvWakeup, this);
}

MpvPlayerWidget::~MpvPlayerWidget()
{
    if (context())
        disconnect(context(), nullptr, this, nullptr);
    freeRenderContext();
    mpv_set_wakeup_callback(m_mpv, nullptr, nullptr);
    mpv_terminate_destroy(m_mpv);
    // Calls that mpv posted before this point are dropped with the object's posted events.
}

bool MpvPlayerWidget::setOption(const QString &name, const QString &value)
{
    const int rc =
        mpv_set_option_string(m_mpv, name.toUtf8().constData(), value.toUtf8().constData());
    if (rc < 0) {
        qDebug() << "[player] option refused:" << name << value << mpv_error_string(rc);
        return false;
    }
    return true;
}

void MpvPlayerWidget::load(const QString &path)
{
    m_pendingPath.clear();
    m_pendingSeek = -1;
    setFlagProperty("pause", true);

    const QFileInfo info(path);
    QString failure;
    if (path.isEmpty() || !info.isFile() || !info.isReadable())
        failure = QStringLiteral("not a readable file");
    else if (!m_renderError.isEmpty())
        failure = m_renderError;
    if (!failure.isEmpty()) {
        qDebug() << "[player] cannot play" << path << failure;
        stop();
        failLater(failure);
        return;
    }
    // An absolute path, so that mpv never takes the name for a URL or one of its protocols.
    openFile(info.absoluteFilePath());
}

void MpvPlayerWidget::openFile(const QString &path)
{
    m_path = path;
    m_fileLoaded = false;
    // Without a render context mpv cannot show a picture yet: the sound starts now and the
    // picture joins once the widget has been shown.
    m_videoDeferred = !m_render;
    setStringProperty("vid", m_render ? "auto" : "no");
    if (!command({QStringLiteral("loadfile"), path, QStringLiteral("replace")}))
        failLater(QStringLiteral("loadfile refused"));
}

void MpvPlayerWidget::showVideo()
{
    setStringProperty("vid", "auto");
    // Before the file is open the selection is made again once it is.
    m_videoDeferred = !m_fileLoaded;
}

void MpvPlayerWidget::play()
{
    // At the end a new start plays the file again.
    if (m_fileLoaded && flagProperty("eof-reached"))
        command({QStringLiteral("seek"), QStringLiteral("0"), QStringLiteral("absolute+exact")});
    setFlagProperty("pause", false);
}

void MpvPlayerWidget::pause()
{
    setFlagProperty("pause", true);
}

bool MpvPlayerWidget::isPaused() const
{
    return flagProperty("pause");
}

void MpvPlayerWidget::seek(qint64 ms)
{
    ms = qMax<qint64>(0, ms);
    // mpv takes seeks only once the file is open.
    if (!m_fileLoaded) {
        if (!m_pendingPath.isEmpty() || !m_path.isEmpty())
            m_pendingSeek = ms;
        return;
    }
    command({QStringLiteral("seek"), QString::number(ms / 1000.0, 'f', 3),
             QStringLiteral("absolute+exact")});
}

void MpvPlayerWidget::stop()
{
    m_pendingPath.clear();
    m_pendingSeek = -1;
    m_fileLoaded = false;
    m_videoDeferred = false;
    m_path.clear();
    command({QStringLiteral("stop")});
}

qint64 MpvPlayerWidget::position() const
{
    return seconds_to_ms(doubleProperty("time-pos"));
}

qint64 MpvPlayerWidget::duration() const
{
    return seconds_to_ms(doubleProperty("duration"));
}

void MpvPlayerWidget::setVolume(int volume)
{
    double value = qBound(0, volume, 100);
    mpv_set_property(m_mpv, "volume", MPV_FORMAT_DOUBLE, &value);
}

void MpvPlayerWidget::setMuted(bool muted)
{
    setFlagProperty("mute", muted);
}

void MpvPlayerWidget::initializeGL()
{
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this,
            &MpvPlayerWidget::freeRenderContext, Qt::DirectConnection);

    mpv_opengl_init_params glParams {&get_proc_address, nullptr};
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_API_TYPE, const_cast<char *>(MPV_RENDER_API_TYPE_OPENGL)},
        {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &glParams},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    const int rc = mpv_render_context_create(&m_render, m_mpv, params);
    if (rc < 0) {
        m_render = nullptr;
        m_renderError =
            QStringLiteral("no video output: %1").arg(QString::fromUtf8(mpv_error_string(rc)));
        qDebug() << "[player] render context failed:" << mpv_error_string(rc);
        stop();
        failLater(m_renderError);
        return;
    }
    mpv_render_context_set_update_callback(m_render, &MpvPlayerWidget::onMpvRenderUpdate, this);

    if (!m_pendingPath.isEmpty())
        openFile(takePendingPath());
    else if (m_videoDeferred)
        showVideo();
}

void MpvPlayerWidget::paintGL()
{
    QOpenGLFunctions *gl = context()->functions();
    gl->glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    gl->glClear(GL_COLOR_BUFFER_BIT);
    if (!m_render)
        return;

    const qreal ratio = devicePixelRatioF();
    mpv_opengl_fbo fbo {int(defaultFramebufferObject()), int(width() * ratio),
                        int(height() * ratio), 0};
    int flipY = 1;
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_OPENGL_FBO, &fbo},
        {MPV_RENDER_PARAM_FLIP_Y, &flipY},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    mpv_render_context_render(m_render, params);
}

void MpvPlayerWidget::onMpvWakeup(void *ctx)
{
    auto *self = static_cast<MpvPlayerWidget *>(ctx);
    if (!self->m_eventsQueued.exchange(true))
        QMetaObject::invokeMethod(self, &MpvPlayerWidget::drainEvents, Qt::QueuedConnection);
}

void MpvPlayerWidget::onMpvRenderUpdate(void *ctx)
{
    auto *self = static_cast<MpvPlayerWidget *>(ctx);
    QMetaObject::invokeMethod(
        self, [self] { self->update(); }, Qt::QueuedConnection);
}

void MpvPlayerWidget::freeRenderContext()
{
    if (!m_render)
        return;
    // mpv drops the picture of the open file; it comes back with the next render context.
    m_videoDeferred = !m_path.isEmpty();
    makeCurrent();
    mpv_render_context_free(m_render);
    m_render = nullptr;
    doneCurrent();
}

void MpvPlayerWidget::drainEvents()
{
    m_eventsQueued = false;
    // A receiver of a signal may delete the widget.
    const QPointer<MpvPlayerWidget> alive(this);
    while (alive) {
        const mpv_event *event = mpv_wait_event(m_mpv, 0);
        if (event->event_id == MPV_EVENT_NONE)
            break;
        handleEvent(event);
    }
}

// Every branch sends its signal last: the widget may be gone once it returns.
void MpvPlayerWidget::handleEvent(const mpv_event *event)
{
    switch (event->event_id) {
    case MPV_EVENT_PROPERTY_CHANGE: {
        const auto *property = static_cast<const mpv_event_property *>(event->data);
        switch (event->reply_userdata) {
        case TimePos: {
            const qint64 ms = event_ms(property);
            if (ms != m_position) {
                m_position = ms;
                emit sPositionChanged(ms);
            }
            break;
        }
        case Duration: {
            const qint64 ms = event_ms(property);
            if (ms != m_duration) {
                m_duration = ms;
                emit sDurationChanged(ms);
            }
            break;
        }
        case Pause: {
            const bool paused = event_flag(property);
            if (paused != m_paused) {
                m_paused = paused;
                emit sPauseChanged(paused);
            }
            break;
        }
        case EofReached:
            if (event_flag(property))
                emit sEndReached();
            break;
        case VideoParams: {
            const QSize size = video_size(property);
            if (size != m_videoSize) {
                m_videoSize = size;
                emit sVideoSizeChanged(size);
            }
            break;
        }
        }
        break;
    }
    case MPV_EVENT_FILE_LOADED:
        m_fileLoaded = true;
        if (m_videoDeferred && m_render)
            showVideo();
        if (m_pendingSeek >= 0) {
            const qint64 ms = m_pendingSeek;
            m_pendingSeek = -1;
            seek(ms);
        }
        // Once per file, even when it lasts as long as the one before.
        m_duration = duration();
        emit sDurationChanged(m_duration);
        break;
    case MPV_EVENT_END_FILE: {
        const auto *end = static_cast<const mpv_event_end_file *>(event->data);
        if (end->reason != MPV_END_FILE_REASON_ERROR)
            break;
        m_fileLoaded = false;
        if (m_videoDeferred
            && (end->error == MPV_ERROR_NOTHING_TO_PLAY
                || end->error == MPV_ERROR_VO_INIT_FAILED)) {
            // A file with nothing but a picture: opened again once the widget can show it.
            m_pendingPath = m_path;
            if (m_pendingSeek < 0)
                m_pendingSeek = m_position;
            if (m_render)
                openFile(takePendingPath());
            break;
        }
        const QString reason = QString::fromUtf8(mpv_error_string(end->error));
        qDebug() << "[player] cannot play" << m_path << reason;
        emit sLoadFailed(reason);
        break;
    }
    case MPV_EVENT_LOG_MESSAGE: {
        const auto *message = static_cast<const mpv_event_log_message *>(event->data);
        qDebug().noquote() << "[player]" << message->prefix
                           << QString::fromUtf8(message->text).trimmed();
        break;
    }
    default:
        break;
    }
}

void MpvPlayerWidget::failLater(const QString &reason)
{
    QMetaObject::invokeMethod(
        this, [this, reason] { emit sLoadFailed(reason); }, Qt::QueuedConnection);
}

bool MpvPlayerWidget::command(const QStringList &args)
{
    QVector<QByteArray> utf8;
    utf8.reserve(args.size());
    for (const QString &arg : args)
        utf8.append(arg.toUtf8());
    QVector<const char *> argv;
    for (const QByteArray &arg : utf8)
        argv.append(arg.constData());
    argv.append(nullptr);
    const int rc = mpv_command(m_mpv, argv.data());
    if (rc < 0) {
        qDebug() << "[player] command failed:" << args << mpv_error_string(rc);
        return false;
    }
    return true;
}

double MpvPlayerWidget::doubleProperty(const char *name) const
{
    double value = 0.0;
    return mpv_get_property(m_mpv, name, MPV_FORMAT_DOUBLE, &value) < 0 ? 0.0 : value;
}

bool MpvPlayerWidget::flagProperty(const char *name) const
{
    int value = 0;
    return mpv_get_property(m_mpv, name, MPV_FORMAT_FLAG, &value) >= 0 && value != 0;
}

QString MpvPlayerWidget::takePendingPath()
{
    QString path;
    path.swap(m_pendingPath);
    return path;
}

void MpvPlayerWidget::setStringProperty(const char *name, const char *value)
{
    const int rc = mpv_set_property_string(m_mpv, name, value);
    if (rc < 0)
        qDebug() << "[player] cannot set" << name << value << mpv_error_string(rc);
}

void MpvPlayerWidget::setFlagProperty(const char *name, bool value)
{
    int flag = value ? 1 : 0;
    const int rc = mpv_set_property(m_mpv, name, MPV_FORMAT_FLAG, &flag);
    if (rc < 0)
        qDebug() << "[player] cannot set" << name << mpv_error_string(rc);
}

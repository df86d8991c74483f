#include "media/abstract_job.h"

#include "media/post_job_action.h"

#include <QAtomicInt>
#include <QDebug>
#include <QFile>
#include <QStandardPaths>
#include <QTime>

namespace {

QAtomicInt g_nextJobId {0};

int register_job_state_type()
{
    qRegisterMetaType<AbstractJob::JobState>();
    qRegisterMetaType<FilingOutcome>();
    return qRegisterMetaType<AbstractJob::JobState>("AbstractJob::JobState");
}

void replace_action(PostJobAction *&held, PostJobAction *action)
{
    if (held == action)
        return;
    delete held;
    held = action;
}

} // namespace

AbstractJob::AbstractJob(const QString &name)
    : m_jobId(g_nextJobId.fetchAndAddOrdered(1))
{
    static const int stateType = register_job_state_type();
    Q_UNUSED(stateType)
    setObjectName(name);
    connect(this, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            &AbstractJob::onFinished);
    connect(this, &QProcess::readyRead, this, &AbstractJob::onReadyRead);
    connect(this, &QProcess::started, this, &AbstractJob::onStarted);
    connect(this, &QProcess::errorOccurred, this, &AbstractJob::onErrorOccurred);
}

AbstractJob::~AbstractJob()
{
    // Nothing of a process that QProcess still ends below reaches a half-destroyed job.
    disconnect();
    endProcess();
    delete m_postJobAction;
    delete m_postJobFailedAction;
}

QString AbstractJob::niceProgram()
{
    static const QString path = QStandardPaths::findExecutable("nice");
    return path;
}

void AbstractJob::waitToStart()
{
    setJobState(Waiting);
}

void AbstractJob::setJobState(JobState state)
{
    const int previous = m_state.fetchAndStoreOrdered(state);
    if (previous != state)
        emit jobStateChanged(m_jobId, state);
}

AbstractJob::JobState AbstractJob::getJobState() const
{
    return JobState(m_state.loadAcquire());
}

void AbstractJob::appendToLog(const QString &text)
{
    if (m_log.size() < MaxLogLength)
        m_log.append(text);
}

void AbstractJob::setPostJobAction(PostJobAction *action)
{
    // A started action that goes away never reports: only stop() ends the run then.
    if (action != m_postJobAction)
        m_inPostJobAction = false;
    replace_action(m_postJobAction, action);
    // The action goes with the job, and so does what it may still tell.
    if (m_postJobAction)
        m_postJobAction->setOutcomeListener(
            [this](const FilingOutcome &outcome) { reportFiling(outcome); });
}

void AbstractJob::setPostJobFailedAction(PostJobAction *action)
{
    replace_action(m_postJobFailedAction, action);
}

void AbstractJob::start()
{
    m_failure = NoFailure;
    // A new run: what became of an earlier output is no longer news.
    if (m_filingOutcome.state != FilingOutcome::None)
        reportFiling(FilingOutcome());
    setJobState(Running);
    m_timer.restart();
    emit progressUpdated(0.0);
}

void AbstractJob::stop()
{
    closeWriteChannel();
    terminate();
    kill();
    if (m_inPostJobAction && m_postJobAction)
        m_postJobAction->cancelAction();
    setJobState(Stopped);
}

QString AbstractJob::elapsedText() const
{
    const qint64 ms = m_timer.isValid() ? m_timer.elapsed() : 0;
    if (ms >= 24LL * 3600 * 1000)
        return QString();
    return QTime::fromMSecsSinceStartOfDay(int(ms)).toString("hh:mm:ss");
}

void AbstractJob::stepFakeProgress(double &progress)
{
    if (progress < 99.0) {
        progress += 1.0;
        emit progressUpdated(progress);
    }
}

void AbstractJob::onFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    const QString elapsed = elapsedText();
    if (isOpen())
        m_log.append(QString::fromUtf8(readAll()));

    if (exitStatus == QProcess::NormalExit && exitCode == 0 && getJobState() != Stopped) {
        if (!m_postJobAction) {
            endSucceededRun(true, QString(), elapsed);
            return;
        }
        // The run ends when the action has: filing a large output may take a while.
        m_inPostJobAction = true;
        m_postJobAction->startAction([this, elapsed](bool ok, const QString &logLine) {
            endSucceededRun(ok, logLine, elapsed);
        });
    } else if (getJobState() == Stopped) {
        endStoppedRun(elapsed);
    } else {
        if (m_postJobFailedAction)
            m_postJobFailedAction->doAction();
        qDebug() << "job failed with" << exitCode;
        appendToLog(QString("Failed with exit code %1\n").arg(exitCode));
        m_failure = ToolFailure;
        setJobState(Failed);
    }
}

void AbstractJob::reportFiling(const FilingOutcome &outcome)
{
    m_filingOutcome = outcome;
    emit sFilingReported(m_jobId, outcome);
}

void AbstractJob::endSucceededRun(bool filed, const QString &logLine, const QString &elapsed)
{
    m_inPostJobAction = false;
    // Before the end state, so that the row's record holds where the output went when the row
    // hears of the end.
    if (m_postJobAction)
        reportFiling(m_postJobAction->outcome());
    if (!logLine.isEmpty())
        appendToLog(logLine + QLatin1Char('\n'));
    if (getJobState() == Stopped) {
        // Stopped while the action worked.
        endStoppedRun(elapsed);
        return;
    }
    if (!filed) {
        // The run worked but its output could not be filed: that is no success.
        qWarning().noquote() << "[job] post-job action failed, job" << m_jobId;
        appendToLog(QString("Post-job action failed in %1\n").arg(elapsed));
        if (m_postJobAction && m_postJobAction->outputLeftInPlace()) {
            // The result could not be put anywhere else: no clean-up of the job may delete it.
            setObjectName(QString());
        } else if (m_postJobFailedAction) {
            m_postJobFailedAction->doAction();
        }
        m_failure = FilingFailure;
        setJobState(Failed);
        return;
    }
    const QString line = QString("Completed successfully in %1\n").arg(elapsed);
    appendToLog(line);
    qDebug().noquote() << line.trimmed();
    emit progressUpdated(100.0);
    setJobState(Finished);
}

void AbstractJob::endStoppedRun(const QString &elapsed)
{
    if (m_postJobFailedAction)
        m_postJobFailedAction->doAction();
    qDebug() << "job stopped";
    appendToLog(QString("Stopped by user at %1\n").arg(elapsed));
    setJobState(Stopped);
}

void AbstractJob::onReadyRead()
{
    for (;;) {
        const QByteArray line = readLine();
        if (line.isEmpty())
            break;
        appendToLog(QString::fromUtf8(line));
    }
}

void AbstractJob::onStarted() { }

void AbstractJob::onErrorOccurred(QProcess::ProcessError error)
{
    if (error == QProcess::FailedToStart)
        failToStart(QString("%1 (%2)").arg(program(), errorString()));
}

void AbstractJob::startNiced(const QString &program, const QStringList &arguments,
                             const QString &name)
{
    ++m_run;
    if (program.isEmpty()) {
        failToStart(name + " not found");
        return;
    }
    const QString nice = niceProgram();
    if (nice.isEmpty()) {
        qWarning() << "[job] nice not found, running without it";
        QProcess::start(program, arguments, QIODevice::ReadWrite);
        return;
    }
    QProcess::start(nice, QStringList {"-n", "3", program} + arguments, QIODevice::ReadWrite);
}

void AbstractJob::failToStart(const QString &reason)
{
    // QProcess may report this inside start(), before a subclass has set the state Running:
    // the run ends from the event loop instead, and only if no newer run began meanwhile.
    const int run = m_run;
    QMetaObject::invokeMethod(
        this, [this, run, reason] { endFailedStart(run, reason); }, Qt::QueuedConnection);
}

void AbstractJob::endFailedStart(int run, const QString &reason)
{
    if (run != m_run || (getJobState() != Running && getJobState() != Stopped))
        return;
    qWarning().noquote() << "[job] Failed to start:" << reason;
    appendToLog(QString("Failed to start: %1\n").arg(reason));
    if (m_postJobFailedAction)
        m_postJobFailedAction->doAction();
    if (getJobState() != Stopped) {
        m_failure = StartFailure;
        setJobState(Failed);
    }
}

void AbstractJob::endProcess()
{
    if (state() != QProcess::NotRunning) {
        kill();
        waitForFinished(5000);
    }
}

void AbstractJob::removePendingOutput()
{
    const QString path = objectName();
    if (path.contains(".pending") && QFile::exists(path)) {
        QFile::remove(path);
        qDebug().noquote() << "Remove temp file:" << path;
    }
}

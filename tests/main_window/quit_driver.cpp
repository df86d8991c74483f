// A robot inside the program: linked with the program's own main() into tonvexa_quit_driven, it
// brings enhancer rows into one stage of their work with their settings dialogs open, says
// "[driver] ready" on standard output and then, unless the test sends a signal, quits by the road
// it was given. Without TONVEXA_QUIT_DRIVER in the environment the program runs untouched.
//
// TONVEXA_QUIT_DRIVER        "<stage> <road>": idle, decoding, denoising, loudness, waiting,
//                            exporting, finished or failed; signal, tray, close or update.
// TONVEXA_QUIT_DRIVER_FILES  the files to add, one a line (the waiting stage takes five, the others
//                            two).
// TONVEXA_QUIT_DRIVER_TOOLS  the folder of the programs the program runs (an ffmpeg that records
//                            its calls and holds the step the test chose).
#include "base/config.h"
#include "common/external_program.h"
#include "enhancer/enhance_run.h"
#include "main_window/main_window.h"
#include "media/job_manager.h"
#include "pages/av_enhancer/audio_enhancer_setting.h"
#include "pages/av_enhancer/av_enhancer_list_item_widget.h"
#include "pages/av_enhancer/av_enhancer_list_widget.h"
#include "pages/av_enhancer/av_enhancer_page.h"
#include "platform/dock_click_listener.h"

#include "main_window_test_helpers.h"

#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {

constexpr int kStepMs = 120000;

void say(const QString &line)
{
    printf("[driver] %s\n", qPrintable(line));
    fflush(stdout);
}

// Steps run one after another from a timer, so they go on inside the dialogs' event loops: each
// acts once, then waits until its condition holds.
class QuitDriver : public QObject
{
public:
    explicit QuitDriver(QObject *parent)
        : QObject(parent)
    {
        const QStringList plan = qEnvironmentVariable("TONVEXA_QUIT_DRIVER").split(' ');
        m_stage = plan.value(0);
        m_road = plan.value(1);
        m_files = qEnvironmentVariable("TONVEXA_QUIT_DRIVER_FILES").split('\n', Qt::SkipEmptyParts);
        m_recorderDir = qEnvironmentVariable("TONVEXA_QUIT_DRIVER_TOOLS");
        plan_steps();
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, &QuitDriver::tick);
        m_timer.start();
    }

private:
    struct Step
    {
        QString name;
        std::function<void()> action;
        std::function<bool()> done;
    };

    AVEnhancerPage *page() const
    {
        if (!MainWindow::hasInstance())
            return nullptr;
        return MainWindow::instance()->findChild<AVEnhancerPage *>("audioEnhancerPage");
    }
    AVEnhancerListItemWidget *row(int i) const { return page()->listWidget()->rowAt(i); }
    // The recorded ffmpeg calls with `mark` among their arguments.
    int calls(const QString &mark) const
    {
        int count = 0;
        const QDir dir(m_recorderDir + QStringLiteral("/calls"));
        for (const QString &name : dir.entryList(QDir::Files)) {
            QFile file(dir.filePath(name));
            if (file.open(QIODevice::ReadOnly)
                && QString::fromUtf8(file.readAll()).split('\n').contains(mark))
                ++count;
        }
        return count;
    }
    int jobsIn(AbstractJob::JobState state) const
    {
        int count = 0;
        for (AbstractJob *job : JobManager::instance()->jobs())
            count += job->getJobState() == state ? 1 : 0;
        return count;
    }
    bool stageIs(int i, EnhanceRun::Stage stage) const
    {
        return row(i)->enhanceRun()->stage() == stage;
    }

    void step(const QString &name, std::function<void()> action, std::function<bool()> done)
    {
        m_steps.append({name, std::move(action), std::move(done)});
    }
    void startRow(int i)
    {
        step(
            QStringLiteral("enhance row %1").arg(i), [this, i] { row(i)->onBtnConvertClicked(); },
            [this, i] { return row(i)->enhanceRun()->isWorking(); });
    }
    // The row's settings dialog, opened as its button opens it (modal, over the window).
    void openDialog(int i)
    {
        step(
            QStringLiteral("open the dialog of row %1").arg(i),
            [this, i] { row(i)->onBtnOutputFormatClicked(); },
            [this, i] {
                AudioEnhancerSetting *dialog = row(i)->enhancerSetting();
                return dialog && dialog->isVisible();
            });
    }
    void waitFor(const QString &name, std::function<bool()> done)
    {
        step(
            name, [] {}, std::move(done));
    }

    void plan_steps()
    {
        const int rows = m_stage == QLatin1String("waiting") ? 5 : 2;
        waitFor(QStringLiteral("the enhancer page"), [this] {
            return page() && page()->isVisible() && MainWindow::instance()->isVisible();
        });
        step(
            QStringLiteral("add %1 files").arg(m_files.size()),
            [this] {
                set_external_program_dir(m_recorderDir);
                Config::instance()->enableUltrafastConversion(false);
                Config::instance()->setEnhancerSetting(false, m_stage == QLatin1String("loudness"));
                page()->listWidget()->updateAllSetting();
                page()->doAddFileAsync(m_files);
            },
            [this, rows] { return page()->listWidget()->count() == rows; });

        if (m_stage == QLatin1String("idle")) {
            // Each dialog shows the result of its own run.
            for (int i = 0; i < 2; ++i) {
                openDialog(i);
                waitFor(QStringLiteral("the result of row %1").arg(i), [this, i] {
                    EnhanceRun *run = row(i)->enhanceRun();
                    return run->runsUnderWay() == 0 && run->hasResult(run->stem(run->mode()));
                });
            }
        } else if (m_stage == QLatin1String("finished")) {
            // Exports that end while the dialog is open: the row stays until it is closed.
            for (int i = 0; i < 2; ++i) {
                openDialog(i);
                startRow(i);
                waitFor(QStringLiteral("row %1 finished").arg(i),
                        [this, i] { return row(i)->getJobState() == AbstractJob::Finished; });
            }
        } else if (m_stage == QLatin1String("waiting")) {
            // Three exports hold the queue's places: the rows' jobs wait behind them.
            for (int i = 2; i < 5; ++i)
                startRow(i);
            waitFor(QStringLiteral("three exports running"), [this] {
                return calls("-hide_banner") >= 3 && jobsIn(AbstractJob::Running) == 3;
            });
            for (int i = 0; i < 2; ++i) {
                startRow(i);
                openDialog(i);
            }
            waitFor(QStringLiteral("the rows' jobs waiting"),
                    [this] { return jobsIn(AbstractJob::Waiting) >= 4; });
        } else {
            // Both rows at work, then their dialogs over them (with runs of their own).
            for (int i = 0; i < 2; ++i)
                startRow(i);
            const auto reached = [this](EnhanceRun::Stage stage, const QString &mark, int count) {
                return stageIs(0, stage) && stageIs(1, stage)
                       && (mark.isEmpty() || calls(mark) >= count);
            };
            if (m_stage == QLatin1String("decoding"))
                waitFor("decoding",
                        [=] { return reached(EnhanceRun::Stage::Denoising, "s16le", 2); });
            else if (m_stage == QLatin1String("denoising"))
                waitFor("denoising",
                        [=] { return reached(EnhanceRun::Stage::Denoising, "-filter:a", 2); });
            else if (m_stage == QLatin1String("loudness"))
                waitFor("loudness", [=] {
                    return reached(EnhanceRun::Stage::Levelling, "loudnorm=I=-16:TP=-1.5:LRA=11",
                                   2);
                });
            else if (m_stage == QLatin1String("exporting"))
                waitFor("exporting",
                        [=] { return reached(EnhanceRun::Stage::Exporting, "-hide_banner", 2); });
            else if (m_stage == QLatin1String("failed"))
                waitFor("failed", [=] { return reached(EnhanceRun::Stage::Failed, QString(), 0); });
            for (int i = 0; i < 2; ++i)
                openDialog(i);
        }
        // Said by the step itself.
        step(
            QStringLiteral("ready"), [] {}, [] { return true; });
        if (m_road != QLatin1String("signal"))
            step(
                QStringLiteral("quit by the ") + m_road, [this] { quit(); }, [] { return false; });
    }

    void quit()
    {
        // Yes to the quit question, wherever it shows.
        m_answerer = std::make_unique<QuestionAnswerer>(true);
        MainWindow *window = MainWindow::instance();
        if (m_road == QLatin1String("tray")) {
            const QList<QAction *> actions =
                DockReopenListener::instance()->trayIcon()->contextMenu()->actions();
            actions.last()->trigger();
        } else if (m_road == QLatin1String("close")) {
            window->hide();
            window->close();
        } else if (m_road == QLatin1String("update")) {
            // What the update's quit handler does once the installer is shown.
            window->requestQuit();
        }
    }

    // Runs again inside the event loop of a dialog that a step opened (or of the quit question),
    // so the steps go on from there.
    void tick()
    {
        if (m_next >= m_steps.size())
            return;
        const Step &current = m_steps[m_next];
        if (!m_acting) {
            m_acting = true;
            m_deadline = QDeadlineTimer(kStepMs);
            say(current.name);
            current.action();
            return;
        }
        if (current.done()) {
            m_acting = false;
            ++m_next;
        } else if (m_deadline.hasExpired()) {
            // A step that waits so long is stuck: the test hears so at once.
            say(QStringLiteral("stuck at ") + current.name);
            ::_exit(3);
        }
    }

    QString m_stage;
    QString m_road;
    QStringList m_files;
    QString m_recorderDir;
    QList<Step> m_steps;
    int m_next = 0;
    bool m_acting = false;
    QDeadlineTimer m_deadline;
    QTimer m_timer;
    std::unique_ptr<QuestionAnswerer> m_answerer;
};

void start_driver()
{
    if (qEnvironmentVariableIsSet("TONVEXA_QUIT_DRIVER"))
        new QuitDriver(QCoreApplication::instance());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(start_driver)

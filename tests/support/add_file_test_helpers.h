#pragma once

// Shared by the tests of the add-file workers: one run of a worker on the test's own thread.

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTest>
#include <functional>

struct ParseProgress
{
    QString text;
    int current;
    int total;
};

// What one run of a worker reported; `Info` is the worker's record of an accepted file.
template<class Info> struct ParseRun
{
    QList<ParseProgress> progress;
    QList<Info> added;
    int finishedCount = 0;
    QStringList unsupported;
    QStringList cantParse;
    QStringList cantParseReasons;
};

// Runs worker.process() here and gathers its signals; `onProgress` sees each progress report as
// it comes (to cancel at a chosen point).
//   const auto run = run_parse_worker<AVFileParseWorker::AVFileInfo>(worker);
template<class Info, class Worker>
ParseRun<Info> run_parse_worker(Worker &worker,
                                const std::function<void(const ParseProgress &)> &onProgress = {})
{
    ParseRun<Info> run;
    QObject context;
    QObject::connect(&worker, &Worker::sProgressUpdated, &context,
                     [&](const QString &text, int current, int total) {
                         run.progress << ParseProgress {text, current, total};
                         if (onProgress)
                             onProgress(run.progress.last());
                     });
    QObject::connect(&worker, &Worker::sFileAdded, &context,
                     [&](const Info &info) { run.added << info; });
    QObject::connect(&worker, &Worker::sFinishedWithReasons, &context,
                     [&](const QStringList &, const QStringList &, const QStringList &reasons) {
                         run.cantParseReasons = reasons;
                     });
    QObject::connect(&worker, &Worker::sFinished, &context,
                     [&](const QStringList &unsupported, const QStringList &cantParse) {
                         ++run.finishedCount;
                         run.unsupported = unsupported;
                         run.cantParse = cantParse;
                     });
    worker.process();
    return run;
}

// Runs the worker on the one file `name`, given relative to the folder `folder` (the working folder
// for the run), the way a page may meet it.
template<class Info, class Worker>
ParseRun<Info> run_on_relative_name(Worker &worker, const QString &folder, const QString &name)
{
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder);
    worker.setFolderOrFileList({name});
    const ParseRun<Info> run = run_parse_worker<Info>(worker);
    QDir::setCurrent(previous);
    return run;
}

// Checks a run over the one file `folder`/`name`: one progress report with the name as given,
// sFinished once, and the file added or listed by its absolute path, as `outcome` says ("added",
// "unsupported" or "cantParse"). Callers return when QTest::currentTestFailed().
template<class Info>
void verify_one_file_run(const ParseRun<Info> &run, const QString &folder, const QString &name,
                         const QString &outcome)
{
    const QString absolute = QDir(folder).absoluteFilePath(name);
    QCOMPARE(run.progress.size(), 1);
    QCOMPARE(run.progress[0].text, name);
    QCOMPARE(run.progress[0].current, 1);
    QCOMPARE(run.progress[0].total, 1);
    QCOMPARE(run.finishedCount, 1);
    QCOMPARE(run.unsupported, outcome == "unsupported" ? QStringList {absolute} : QStringList());
    QCOMPARE(run.cantParse, outcome == "cantParse" ? QStringList {absolute} : QStringList());
    QCOMPARE(run.added.size(), outcome == "added" ? 1 : 0);
}

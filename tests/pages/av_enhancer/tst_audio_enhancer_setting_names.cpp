#include "pages/av_enhancer/audio_enhancer_setting.h"

#include "base/config.h"
#include "enhancer/enhance_run.h"
#include "media/job_manager.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The enhancer settings dialog's slots and signals as callers reach them by name; the run
// reports reach the dialog's run.
class TestAudioEnhancerSettingNames : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void init() { Config::instance()->setEnhancerSetting(false, false); }

    // The decoding job of a run whose report was given by name is stopped with it.
    void cleanup()
    {
        QVERIFY(QTest::qWaitFor([] { return JobManager::instance()->jobs().isEmpty(); }, 20000));
    }

    void methods_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("type");
        const int slot = QMetaMethod::Slot;
        for (const char *name :
             {"onModeChanged(int)", "onChangedFile(bool)", "onLoudnorChange(int)", "onSave()",
              "onSpeedxpState(int)", "onDisplayOrSaveFile()", "openEnhancer(bool)",
              "enableUse(bool)", "audioLoudnorm(bool)", "loadView()", "loadAudio(QString)",
              "clickPlayBtn()", "resetPlayBtn()", "onWebCall(QString,int,int)"})
            QTest::newRow(name) << name << slot;
        const int signal = QMetaMethod::Signal;
        for (const char *name :
             {"sCommitConverter(QString)", "sUpdateAllSetting()", "sEnhancerFinish(bool)"})
            QTest::newRow(name) << name << signal;
    }

    void methods()
    {
        QFETCH(QString, method);
        QFETCH(int, type);
        const QMetaObject &meta = AudioEnhancerSetting::staticMetaObject;
        const int index = meta.indexOfMethod(QMetaObject::normalizedSignature(qPrintable(method)));
        QVERIFY2(index >= 0, qPrintable(method));
        QCOMPARE(int(meta.method(index).methodType()), type);
    }

    // The latest run's report, given by name, ends it as its worker's would: a failure says so,
    // a ready export run commits its WAV; given again, it finds the run ended and does nothing.
    void runReportsByName_data()
    {
        QTest::addColumn<bool>("interactive");
        QTest::addColumn<QString>("slot");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("failed display run") << true << "onSpeedxpState" << 0 << "finish 0";
        QTest::newRow("failed export run") << false << "onSpeedxpState" << 2 << "finish 0";
        QTest::newRow("ready export run") << false << "onSpeedxpState" << 1 << "commit";
        QTest::newRow("ready display run") << true << "onSpeedxpState" << 1 << "";
        QTest::newRow("export shown and saved") << false << "onDisplayOrSaveFile" << -1 << "commit";
    }

    void runReportsByName()
    {
        QFETCH(bool, interactive);
        QFETCH(QString, slot);
        QFETCH(int, state);
        QFETCH(QString, outcome);
        AudioEnhancerSetting dialog(m_dir.filePath("absent.wav"));
        QStringList events;
        connect(&dialog, &AudioEnhancerSetting::sCommitConverter, &dialog,
                [&](const QString &path) { events << "commit " + path; });
        connect(&dialog, &AudioEnhancerSetting::sEnhancerFinish, &dialog,
                [&](bool ok) { events << QString("finish %1").arg(ok); });

        dialog.startEnhancer(interactive);
        const QString stem = dialog.stem(AudioEnhancerSetting::Voice);
        QVERIFY(!stem.isEmpty());
        for (int i = 0; i < 2; ++i) {
            if (state < 0)
                QVERIFY(QMetaObject::invokeMethod(&dialog, qPrintable(slot)));
            else
                QVERIFY(QMetaObject::invokeMethod(&dialog, qPrintable(slot), Q_ARG(int, state)));
        }
        QStringList expected;
        if (outcome == "commit")
            expected << "commit " + stem + ".out.wav";
        else if (!outcome.isEmpty())
            expected << outcome;
        QCOMPARE(events, expected);
        QCOMPARE(dialog.runsUnderWay(), 0);
    }
};

QTEST_MAIN(TestAudioEnhancerSettingNames)
#include "tst_audio_enhancer_setting_names.moc"

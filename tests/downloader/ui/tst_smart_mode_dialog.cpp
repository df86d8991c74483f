// The one-click download settings over the downloader database of the test's own home: what
// each way of closing stores and what the next opening shows.
#include "downloader/downloader_config.h"
#include "downloader/downloader_database.h"
#include "downloader/ui/smart_mode_dialog.h"
#include "widget_test_helpers.h"
#include "widgets/std_icon_dropdown.h"

#include <QCheckBox>
#include <QPushButton>
#include <QtTest>

using namespace widget_test;

namespace {

struct Form
{
    explicit Form(SmartModeDialog *d)
        : enable(child<QCheckBox>(d, "checkBox_enableSmartMode"))
        , options(child<QWidget>(d, "widget_options"))
        , format(child<StdIconDropdown>(d, "combobox_mediaFormat"))
        , video(child<StdIconDropdown>(d, "combobox_videoQuality"))
        , audio(child<StdIconDropdown>(d, "combobox_audioQuality"))
        , subtitles(child<QCheckBox>(d, "checkbox_downloadSubtitles"))
        , language(child<StdIconDropdown>(d, "combobox_subtitles"))
        , yes(child<QPushButton>(d, "btnYes"))
        , cancel(child<QPushButton>(d, "btnCancel"))
        , dialog(d)
    {
    }
    void select(QComboBox *box, const QVariant &value) const
    {
        box->setCurrentIndex(box->findData(value));
    }
    bool shown(QWidget *w) const { return w->isVisibleTo(dialog); }
    // A click as the user makes it (the subtitles box stores only those).
    static void click(QCheckBox *box)
    {
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
    }

    QCheckBox *enable;
    QWidget *options;
    StdIconDropdown *format;
    StdIconDropdown *video;
    StdIconDropdown *audio;
    QCheckBox *subtitles;
    StdIconDropdown *language;
    QPushButton *yes;
    QPushButton *cancel;
    SmartModeDialog *dialog;
};

} // namespace

class TestSmartModeDialog : public QObject
{
    Q_OBJECT

private:
    DownloaderConfig *config() { return DownloaderConfig::Instance(); }

    void store(bool on, const QString &format, int video, int audio, bool subtitles,
               const QString &language)
    {
        config()->enableSmartMode(on);
        config()->setSmartModeMediaFormat(format);
        config()->setSmartModeVideoQuality(video);
        config()->setSmarModeAudioQuality(audio);
        config()->setSmartModeDownloadSubtitle(subtitles);
        config()->setSmartModeSubtitleLanguage(language);
    }

private slots:
    void init() { store(false, QString(), 0, 0, false, QString()); }

    void nothingStoredIsOffWithTheDefaults()
    {
        SmartModeDialog dialog(nullptr);
        const Form f(&dialog);
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(!f.enable->isChecked());
        QVERIFY(!f.options->isEnabled());
        QVERIFY(!f.subtitles->isEnabled());
        QVERIFY(f.subtitles->styleSheet().contains("#C5C5C5"));
        QCOMPARE(f.format->currentData().toString(), QString("mp4"));
        QVERIFY(f.shown(f.video) && !f.shown(f.audio));
        QCOMPARE(f.video->currentData().toInt(), 8640);
        QCOMPARE(f.audio->currentData().toInt(), 512);
        QCOMPARE(f.language->count(), 184);
        QCOMPARE(f.language->currentData().toString(), QString("en"));
        QVERIFY(!f.subtitles->isChecked());
        QVERIFY(!f.language->isEnabled());

        // Switching one-click on enables the panel at once; the language follows its own box.
        f.enable->click();
        QVERIFY(f.options->isEnabled());
        QVERIFY(f.subtitles->isEnabled());
        QVERIFY(f.subtitles->styleSheet().contains("#5C5C5C"));
        QVERIFY(!f.language->isEnabled());
        Form::click(f.subtitles);
        QVERIFY(f.language->isEnabled());
        f.select(f.format, "mp3");
        QVERIFY(f.shown(f.audio) && !f.shown(f.video));
    }

    void storedChoicesAreShown()
    {
        store(true, "mp3", 720, 128, true, "fr");
        SmartModeDialog dialog(nullptr);
        const Form f(&dialog);
        QVERIFY(f.enable->isChecked());
        QVERIFY(f.options->isEnabled());
        QCOMPARE(f.format->currentData().toString(), QString("mp3"));
        QVERIFY(f.shown(f.audio) && !f.shown(f.video));
        QCOMPARE(f.video->currentData().toInt(), 720);
        QCOMPARE(f.audio->currentData().toInt(), 128);
        QVERIFY(f.subtitles->isChecked());
        QVERIFY(f.language->isEnabled());
        QCOMPARE(f.language->currentData().toString(), QString("fr"));
    }

    // OK with one-click on stores the four choices; unchecked subtitles store an empty language,
    // which the next opening shows as English.
    void okWhileOnStoresTheChoices_data()
    {
        QTest::addColumn<bool>("subtitles");
        QTest::addColumn<QString>("storedLanguage");
        QTest::addColumn<QString>("shownNext");
        QTest::newRow("subtitles") << true << "ja"
                                   << "ja";
        QTest::newRow("no subtitles") << false << ""
                                      << "en";
    }
    void okWhileOnStoresTheChoices()
    {
        QFETCH(bool, subtitles);
        QFETCH(QString, storedLanguage);
        QFETCH(QString, shownNext);
        {
            SmartModeDialog dialog(nullptr);
            const Form f(&dialog);
            f.enable->click();
            f.select(f.format, "mp3");
            f.select(f.video, 1080);
            f.select(f.audio, 192);
            if (subtitles)
                Form::click(f.subtitles);
            f.select(f.language, "ja");
            QCOMPARE(exec_with(&dialog, [&] { f.yes->click(); }), int(QDialog::Accepted));
        }
        QVERIFY(config()->isSmartModeEnabled());
        QCOMPARE(config()->getSmartModeMediaFormat(), QString("mp3"));
        QCOMPARE(config()->getSmartModeVideoQuality(), 1080);
        QCOMPARE(config()->getSmartModeAudioQuality(), 192);
        QCOMPARE(config()->isSmartModeDownloadSubtitle(), subtitles);
        QCOMPARE(DownloaderDatabase::Instance()->configValue("smart_mode_subtitle_language"),
                 storedLanguage);
        SmartModeDialog next(nullptr);
        QCOMPARE(Form(&next).language->currentData().toString(), shownNext);
    }

    // OK with one-click off stores the off state only: the next opening shows the earlier choices.
    void okWhileOffStoresOnlyTheOffState()
    {
        store(true, "mp3", 720, 128, false, "de");
        {
            SmartModeDialog dialog(nullptr);
            const Form f(&dialog);
            f.select(f.format, "mp4");
            f.select(f.video, 240);
            f.select(f.language, "it");
            f.enable->click();
            QVERIFY(!f.options->isEnabled());
            QCOMPARE(exec_with(&dialog, [&] { f.yes->click(); }), int(QDialog::Accepted));
        }
        QVERIFY(!config()->isSmartModeEnabled());
        QCOMPARE(config()->getSmartModeMediaFormat(), QString("mp3"));
        QCOMPARE(config()->getSmartModeVideoQuality(), 720);
        QCOMPARE(config()->getSmartModeSubtitleLanguage(), QString("de"));
        SmartModeDialog next(nullptr);
        const Form f(&next);
        QCOMPARE(f.format->currentData().toString(), QString("mp3"));
        QVERIFY(f.shown(f.audio));
        QCOMPARE(f.video->currentData().toInt(), 720);
    }

    // A click on the subtitles box is stored at once, so Cancel keeps it; nothing else is stored.
    // The box set by the program (at opening) stores nothing.
    void subtitlesClickIsStoredEvenOnCancel_data()
    {
        QTest::addColumn<QString>("closeWith");
        QTest::newRow("Cancel") << "btnCancel";
        QTest::newRow("close button") << "btnClose";
        QTest::newRow("Esc") << "";
    }
    void subtitlesClickIsStoredEvenOnCancel()
    {
        QFETCH(QString, closeWith);
        store(true, QString(), 0, 0, false, QString());
        SmartModeDialog dialog(nullptr);
        const Form f(&dialog);
        QVERIFY(!config()->isSmartModeDownloadSubtitle());
        Form::click(f.subtitles);
        QVERIFY(config()->isSmartModeDownloadSubtitle());
        f.enable->click();
        f.select(f.format, "mp3");
        const int result = exec_with(&dialog, [&] {
            if (closeWith.isEmpty())
                key_click(&dialog, Qt::Key_Escape);
            else
                child<QPushButton>(&dialog, qPrintable(closeWith))->click();
        });
        QCOMPARE(result, int(QDialog::Rejected));
        QVERIFY(config()->isSmartModeDownloadSubtitle());
        QVERIFY(config()->isSmartModeEnabled());
        QCOMPARE(config()->getSmartModeMediaFormat(), QString());
    }
};

QTEST_MAIN(TestSmartModeDialog)
#include "tst_smart_mode_dialog.moc"

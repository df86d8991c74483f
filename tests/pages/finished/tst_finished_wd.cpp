#include <QtTest>

#include "history_test_helpers.h"
#include "widget_test_helpers.h"

#include "base/database.h"
#include "pages/add_files/add_file_wd.h"
#include "pages/finished/finished_list_item_widget.h"
#include "pages/finished/finished_list_widget.h"
#include "pages/finished/finished_wd.h"
#include "widgets/std_search_input.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStackedWidget>

using namespace widget_test;

Q_DECLARE_METATYPE(Database::ConvertType)

// The Finished tab over a real history file in the test's own data folder.
class TestFinishedWd : public QObject
{
    Q_OBJECT

    QTemporaryDir m_files;

    static FinishedListWidget *list(FinishedWd *tab)
    {
        return child<FinishedListWidget>(tab, "finishedListWidget");
    }
    static QString count(FinishedWd *tab) { return child<QLabel>(tab, "label_itemCount")->text(); }
    static StdSearchInput *search(FinishedWd *tab)
    {
        return child<StdSearchInput>(tab, "finishedSearchEdit");
    }
    static bool guideShown(FinishedWd *tab)
    {
        return !child<QWidget>(tab, "finished_guide_widget")->isHidden()
               && child<QWidget>(tab, "finished_widget")->isHidden();
    }
    static bool noMatchPageShown(FinishedWd *tab)
    {
        auto *stack = child<QStackedWidget>(tab, "stackedWidget");
        return stack->currentWidget() == child<QWidget>(tab, "nofilesPage");
    }
    // Base names of the entries not hidden, top first.
    static QStringList shownNames(FinishedWd *tab)
    {
        QStringList names;
        for (int i = 0; i < list(tab)->count(); ++i)
            if (!list(tab)->item(i)->isHidden())
                names << list(tab)->rowAt(i)->getFileBaseName();
        return names;
    }
    // The text inside the accent span of the no-match sentence.
    static QString noMatchSpan(FinishedWd *tab)
    {
        const QString text = child<QLabel>(tab, "could_not_find_label")->text();
        const QRegularExpression span(
            QStringLiteral("<span style=\"color: #7419E3\">(.*)</span>\"$"));
        const QRegularExpressionMatch match = span.match(text);
        return match.hasMatch() ? match.captured(1) : QStringLiteral("<no span in: %1>").arg(text);
    }
    Database::ConvertHistoryItem add(const QString &name, Database::ConvertType type)
    {
        return add_history_record(m_files.path(), name, type);
    }

private slots:
    void initTestCase() { QVERIFY(m_files.isValid()); }
    void init() { clear_history(); }

    void initialLoadPerKind_data()
    {
        QTest::addColumn<Database::ConvertType>("type");
        QTest::addColumn<bool>("addColumn"); // the add-to-another-list column
        QTest::addColumn<bool>("addButton"); // its button
        QTest::addColumn<bool>("duration");
        QTest::newRow("converter") << Database::Convert << true << true << true;
        QTest::newRow("trimmer") << Database::Trim << true << true << true;
        QTest::newRow("merger") << Database::Merge << true << true << true;
        QTest::newRow("gif") << Database::ToGif << true << false << false;
        QTest::newRow("image") << Database::ImageConverter << false << true << false;
        QTest::newRow("compressor") << Database::Compressor << true << true << true;
        QTest::newRow("enhancer") << Database::Enhancer << false << true << true;
    }

    // One read of the tool's own records, newest first; the row variants follow the tool.
    void initialLoadPerKind()
    {
        QFETCH(Database::ConvertType, type);
        const Database::ConvertType other =
            type == Database::Convert ? Database::Enhancer : Database::Convert;
        QVERIFY(add("older.mp4", type).id);
        QVERIFY(add("someone else's.mp4", other).id);
        QVERIFY(add("newer.mp4", type).id);

        FinishedWd tab;
        QVERIFY(guideShown(&tab));
        QCOMPARE(count(&tab), QString("0"));
        tab.initData(type);
        // Read when first shown, not before.
        QVERIFY(!tab.isLoaded());
        QCOMPARE(list(&tab)->count(), 0);
        tab.show();
        QVERIFY(tab.isLoaded());
        QCOMPARE(tab.getConvertType(), type);
        QCOMPARE(shownNames(&tab), QStringList({"newer", "older"}));
        QCOMPARE(count(&tab), QString("2"));
        QVERIFY(!guideShown(&tab));
        QVERIFY(!noMatchPageShown(&tab));

        FinishedListItemWidget *row = list(&tab)->rowAt(0);
        QCOMPARE(list(&tab)->item(0)->sizeHint(), QSize(600, 116));
        QTEST(!child<QWidget>(row, "widget_4")->isHidden(), "addColumn");
        QTEST(!child<QWidget>(row, "btnShowAddToOtherMneu")->isHidden(), "addButton");
        QTEST(!child<QLabel>(row, "videoDuration")->isHidden(), "duration");

        // Read once: a second call, even for another tool, changes nothing.
        tab.initData(other);
        QCOMPARE(tab.getConvertType(), type);
        QCOMPARE(shownNames(&tab), QStringList({"newer", "older"}));
    }

    void historySignals()
    {
        const Database::ConvertHistoryItem gif = add("anim.gif", Database::ToGif);
        FinishedWd tab;
        tab.initData(Database::Enhancer);
        tab.show();
        QVERIFY(tab.isListEmpty());
        QVERIFY(guideShown(&tab));
        QCOMPARE(count(&tab), QString("0"));

        // Other tools' records never show; the first own one replaces the guide.
        QVERIFY(add("converted.mp4", Database::Convert).id);
        QVERIFY(guideShown(&tab));
        const Database::ConvertHistoryItem first = add("first.wav", Database::Enhancer);
        QCOMPARE(shownNames(&tab), QStringList {"first"});
        QCOMPARE(count(&tab), QString("1"));
        QVERIFY(!guideShown(&tab));
        const Database::ConvertHistoryItem second = add("second.mp3", Database::Enhancer);
        QCOMPARE(shownNames(&tab), QStringList({"second", "first"}));
        QCOMPARE(count(&tab), QString("2"));

        // A deleted id of another tool, and an unknown one, leave the list alone.
        Database::instance()->deleteConvertHistoryItem(gif.id);
        Database::instance()->deleteConvertHistoryItem(987654);
        QCOMPARE(shownNames(&tab), QStringList({"second", "first"}));

        Database::instance()->deleteConvertHistoryItem(second.id);
        QCOMPARE(shownNames(&tab), QStringList {"first"});
        QCOMPARE(count(&tab), QString("1"));
        Database::instance()->deleteConvertHistoryItem(first.id);
        QVERIFY(tab.isListEmpty());
        QVERIFY(guideShown(&tab));
        QCOMPARE(count(&tab), QString("0"));

        // Clearing another tool leaves the list; clearing this one empties it.
        QVERIFY(add("third.flac", Database::Enhancer).id);
        QVERIFY(add("fourth.flac", Database::Enhancer).id);
        Database::instance()->clearConvertHistoryItems(Database::Convert);
        QCOMPARE(shownNames(&tab), QStringList({"fourth", "third"}));
        QPointer<FinishedListItemWidget> row = list(&tab)->rowAt(0);
        Database::instance()->clearConvertHistoryItems(Database::Enhancer);
        QVERIFY(tab.isListEmpty());
        QVERIFY(guideShown(&tab));
        QCOMPARE(count(&tab), QString("0"));
        // The removed rows go through the event loop.
        QTRY_VERIFY_WITH_TIMEOUT(row.isNull(), 2000);
    }

    void guideForwardsAddFiles()
    {
        FinishedWd tab;
        tab.initData(Database::Convert);
        tab.show();
        QSignalSpy clicked(&tab, &FinishedWd::sAddFileClicked);
        tab.setAddFileTitle("Add your files");
        auto *guide = child<AddFileWd>(&tab, "addFileWd");
        QCOMPARE(child<QLabel>(guide, "lblAddFilesTitle")->text(), QString("Add your files"));
        QTest::mouseClick(child<QPushButton>(guide, "btnAddFile"), Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
    }

    void search_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>(
            "span"); // the no-match sentence's search text, when nothing matches
        const QStringList all {"Podcast", "clip-two", "Holiday CLIP"};
        QTest::newRow("blanks around")
            << "  clip  " << QStringList({"clip-two", "Holiday CLIP"}) << "";
        QTest::newRow("mixed case") << "cLiP" << QStringList({"clip-two", "Holiday CLIP"}) << "";
        QTest::newRow("inside the name") << "day cl" << QStringList {"Holiday CLIP"} << "";
        QTest::newRow("blanks only") << "   " << all << "";
        QTest::newRow("suffix is no part") << "mp4" << QStringList() << "mp4";
        QTest::newRow("no match, trimmed") << "  zzz " << QStringList() << "zzz";
        QTest::newRow("markup shown as text")
            << "<b>x</b> & co" << QStringList() << "&lt;b&gt;x&lt;/b&gt; &amp; co";
    }

    void search()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        QFETCH(QString, span);
        QVERIFY(add("Holiday CLIP.mp4", Database::Convert).id);
        QVERIFY(add("clip-two.mkv", Database::Convert).id);
        QVERIFY(add("Podcast.mp4", Database::Convert).id);
        FinishedWd tab;
        tab.initData(Database::Convert);
        tab.show();

        QTest::keyClicks(search(&tab), typed);
        QCOMPARE(shownNames(&tab), shown);
        QCOMPARE(count(&tab), QString::number(shown.size()));
        QCOMPARE(noMatchPageShown(&tab), shown.isEmpty());
        QVERIFY(!tab.isListEmpty());
        if (shown.isEmpty()) {
            QCOMPARE(noMatchSpan(&tab), span);
            QVERIFY(child<QLabel>(&tab, "could_not_find_label")
                        ->text()
                        .startsWith("We couldn't find a match for \""));
        }
        // The clear button shows with text, the search button without.
        QVERIFY(!search(&tab)->cleanButton()->isHidden());
        QVERIFY(search(&tab)->enterButton()->isHidden());

        // Clearing, by the button or by the page, shows everything again.
        QTest::mouseClick(search(&tab)->cleanButton(), Qt::LeftButton);
        QCOMPARE(shownNames(&tab).size(), 3);
        QCOMPARE(count(&tab), QString("3"));
        QVERIFY(!noMatchPageShown(&tab));
        QVERIFY(search(&tab)->cleanButton()->isHidden());
        QVERIFY(!search(&tab)->enterButton()->isHidden());
        search(&tab)->setText(typed);
        tab.clearSearch();
        QCOMPARE(search(&tab)->text(), QString());
        QCOMPARE(count(&tab), QString("3"));
    }

    void longSearchTextIsElided()
    {
        QVERIFY(add("short.mp4", Database::Convert).id);
        FinishedWd tab;
        tab.initData(Database::Convert);
        tab.show();
        const QString typed(80, QChar('W'));
        search(&tab)->setText(typed);
        const QString span = noMatchSpan(&tab);
        QVERIFY2(span.endsWith(QChar(0x2026)), qPrintable(span));
        QVERIFY(span.size() < typed.size());
        QVERIFY(QFontMetrics(child<QLabel>(&tab, "could_not_find_label")->font())
                    .horizontalAdvance(span)
                <= 330);
    }

    // Return in the field and the search button search again; an entry added meanwhile shows
    // until then.
    void addedEntryShowsUntilSearchedAgain()
    {
        QVERIFY(add("match me.mp4", Database::Convert).id);
        FinishedWd tab;
        tab.initData(Database::Convert);
        tab.show();
        search(&tab)->setText("match");
        QVERIFY(add("other.mp4", Database::Convert).id);
        QCOMPARE(shownNames(&tab), QStringList({"other", "match me"}));
        QCOMPARE(count(&tab), QString("2"));

        QTest::keyClick(search(&tab), Qt::Key_Return);
        QCOMPARE(shownNames(&tab), QStringList {"match me"});
        QCOMPARE(count(&tab), QString("1"));

        search(&tab)->setText("nothing");
        QVERIFY(noMatchPageShown(&tab));
        QVERIFY(add("nothing here.mp4", Database::Convert).id);
        QVERIFY(!noMatchPageShown(&tab));
        QCOMPARE(count(&tab), QString("1"));
        emit search(&tab)->sEnterIconClicked(search(&tab)->text());
        QCOMPARE(shownNames(&tab), QStringList {"nothing here"});
    }

    void languageChange()
    {
        QVERIFY(add("clip.mp4", Database::Convert).id);
        FinishedWd tab;
        tab.initData(Database::Convert);
        tab.show();
        search(&tab)->setText("  none ");
        TableTranslator translator;
        translator.add("FinishedWd", "We couldn't find a match for \"", "Kein Treffer für \"");
        translator.add("FinishedWd", "Items:", "Einträge:");
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // The change reaches the widgets through the event loop.
        QTRY_COMPARE_WITH_TIMEOUT(
            child<QLabel>(child<QWidget>(&tab, "finished_bottom_widget"), "label_2")->text(),
            QString("Einträge:"), 2000);
        QCOMPARE(child<QLabel>(&tab, "could_not_find_label")->text(),
                 QString("Kein Treffer für \"<span style=\"color: #7419E3\">none</span>\""));
        QCOMPARE(count(&tab), QString("0"));
        QCoreApplication::removeTranslator(&translator);
    }

    // A long history: every entry counts and is searched, rows are made only around the view.
    void rowsAreMadeAsTheyComeIntoView()
    {
        constexpr int kRecords = 300;
        Database *history = Database::instance();
        history->transaction();
        QList<int> ids;
        for (int i = 0; i < kRecords; ++i)
            ids << add(QString("take %1.mp4").arg(i, 3, 10, QChar('0')), Database::Convert).id;
        history->commit();
        FinishedWd tab;
        tab.initData(Database::Convert);
        tab.resize(762, 551);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        FinishedListWidget *entries = list(&tab);
        QCOMPARE(entries->count(), kRecords);
        QCOMPARE(count(&tab), QString::number(kRecords));
        const int made = entries->madeRowCount();
        QVERIFY2(made > 0 && made < 20, qPrintable(QString::number(made)));
        // The rows in view show their records, thumbnails included.
        FinishedListItemWidget *top =
            qobject_cast<FinishedListItemWidget *>(entries->itemWidget(entries->item(0)));
        QVERIFY(top);
        QCOMPARE(top->getFileBaseName(), QString("take 299"));
        const QImage thumbnail =
            child<QLabel>(top, "thumbnail")->pixmap(Qt::ReturnByValue).toImage();
        QCOMPARE(thumbnail.pixelColor(thumbnail.rect().center()), QColor(Qt::darkCyan));

        // Scrolled to the end: the last rows are there, the middle ones still not.
        entries->verticalScrollBar()->setValue(entries->verticalScrollBar()->maximum());
        QVERIFY(entries->itemWidget(entries->item(kRecords - 1)));
        QVERIFY(!entries->itemWidget(entries->item(kRecords / 2)));
        QVERIFY(entries->madeRowCount() < 40);

        // A search looks at every record, and an unmade entry is deleted like a made one.
        search(&tab)->setText("take 15");
        QCOMPARE(shownNames(&tab),
                 QStringList({"take 159", "take 158", "take 157", "take 156", "take 155",
                              "take 154", "take 153", "take 152", "take 151", "take 150"}));
        history->deleteConvertHistoryItem(ids.at(155));
        QCOMPARE(count(&tab), QString("9"));
        tab.clearSearch();
        QCOMPARE(count(&tab), QString::number(kRecords - 1));
    }

    void wheelScrollsEightPixelsPerNotch()
    {
        for (int i = 0; i < 12; ++i)
            QVERIFY(add(QString("clip %1.mp4").arg(i), Database::Convert).id);
        FinishedWd tab;
        tab.initData(Database::Convert);
        tab.resize(762, 551);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        QScrollBar *bar = list(&tab)->verticalScrollBar();
        QVERIFY(bar->maximum() > 100);
        bar->setValue(50);

        QWidget *viewport = list(&tab)->viewport();
        const auto wheel = [&](int delta) {
            QWheelEvent event(QPointF(20, 20), QPointF(viewport->mapToGlobal(QPoint(20, 20))),
                              QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(viewport, &event);
            return event.isAccepted();
        };
        QVERIFY(wheel(-120));
        QCOMPARE(bar->value(), 58);
        // Truncated towards zero: 240 / 14 is 17, -20 / 14 is -1.
        QVERIFY(wheel(240));
        QCOMPARE(bar->value(), 41);
        QVERIFY(wheel(-20));
        QCOMPARE(bar->value(), 42);
    }
};

QTEST_MAIN(TestFinishedWd)
#include "tst_finished_wd.moc"

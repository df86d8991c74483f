// The downloader's tips: the two timed cards (their 5000 ms time-out is waited for, as the user
// sees it) and the paste hint that closes when it loses the focus.
#include "downloader/ui/download_tip.h"
#include "downloader/ui/download_tip_with_check.h"
#include "downloader/ui/paste_tips.h"
#include "widget_test_helpers.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace widget_test;

namespace {

const int kHideMs = 5000;
// The hide timer is a coarse one: it may fire up to 5 % early.
const int kEarliestHideMs = kHideMs * 95 / 100 - 10;

std::unique_ptr<TipCard> make_card(bool withCheck)
{
    if (withCheck)
        return std::make_unique<DownloadTipWithCheck>(nullptr);
    return std::make_unique<DownloadTip>(nullptr);
}

QLabel *tip_text(QWidget *card)
{
    return child<QLabel>(card, "label_tipText");
}

} // namespace

class TestDownloadTips : public QObject
{
    Q_OBJECT

private:
    static void cardRows()
    {
        QTest::addColumn<bool>("withCheck");
        QTest::newRow("queue card") << false;
        QTest::newRow("completion card") << true;
    }

private slots:
    void cardsSitAtTheTopRightOfTheAvailableArea_data() { cardRows(); }
    void cardsSitAtTheTopRightOfTheAvailableArea()
    {
        QFETCH(bool, withCheck);
        const auto card = make_card(withCheck);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(card->size(), QSize(292, 94));
        QCOMPARE(card->pos(), QPoint(area.right() - 292, area.top()));
        const Qt::WindowFlags flags = card->windowFlags();
        QVERIFY(flags & Qt::FramelessWindowHint);
        QVERIFY(flags & Qt::WindowStaysOnTopHint);
        QVERIFY(card->testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(tip_text(card.get())->text(), QString("File download completed."));
        // The default logo until one is set; a set logo is kept for later shows.
        QLabel *icon = child<QLabel>(card.get(), "icon");
        QVERIFY(!icon->pixmap(Qt::ReturnByValue).isNull());
        card->setAppLogo(solid_pixmap(Qt::red));
        card->show();
        QCOMPARE(icon->pixmap(Qt::ReturnByValue).toImage().pixelColor(0, 0), QColor(Qt::red));
        card->hide();
    }

    // A second show while visible takes the new text and keeps the first time-out.
    void secondShowKeepsTheRunningTimeout_data() { cardRows(); }
    void secondShowKeepsTheRunningTimeout()
    {
        QFETCH(bool, withCheck);
        const auto card = make_card(withCheck);
        QElapsedTimer clock;
        card->setTipText("first");
        card->show();
        clock.start();
        QTimer::singleShot(2500, card.get(), [&] {
            card->setTipText("second");
            card->show();
        });
        QTRY_VERIFY_WITH_TIMEOUT(!card->isVisible(), 3 * kHideMs);
        const qint64 elapsed = clock.elapsed();
        QVERIFY2(elapsed >= kEarliestHideMs && elapsed < kHideMs + 2000,
                 qPrintable(QString::number(elapsed)));
        QCOMPARE(tip_text(card.get())->text(), QString("second"));
    }

    // The close button hides at once; shown again, the card gets a fresh time-out.
    void closedCardShownAgainGetsAFreshTimeout()
    {
        DownloadTip card(nullptr);
        QElapsedTimer clock;
        card.show();
        QTest::mouseClick(child<QPushButton>(&card, "closeBtn"), Qt::LeftButton);
        QVERIFY(!card.isVisible());
        QTimer::singleShot(2500, &card, [&] {
            card.show();
            clock.start();
        });
        QTRY_VERIFY_WITH_TIMEOUT(clock.isValid(), kHideMs);
        QTRY_VERIFY_WITH_TIMEOUT(!card.isVisible(), 3 * kHideMs);
        QVERIFY2(clock.elapsed() >= kEarliestHideMs, qPrintable(QString::number(clock.elapsed())));
    }

    void checkButtonEmitsOnceAndHides()
    {
        DownloadTipWithCheck card(nullptr);
        QSignalSpy open(&card, &DownloadTipWithCheck::sOpenDownloaded);
        auto *check = child<QPushButton>(&card, "downloadtips_checkBtn");
        QCOMPARE(check->text(), QString("Click to check >"));
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        QTest::mouseClick(check, Qt::LeftButton);
        QCOMPARE(open.count(), 1);
        QVERIFY(!card.isVisible());
        card.show();
        QVERIFY(card.isVisible());
        QCOMPARE(open.count(), 1);
        card.hide();
    }

    void completionCardTextsAreTranslated()
    {
        TableTranslator translator;
        translator.add("DownloadTipWithCheck", "File download completed.", "Fertig.");
        translator.add("DownloadTipWithCheck", "Click to check >", "Ansehen >");
        QCoreApplication::installTranslator(&translator);
        DownloadTipWithCheck card(nullptr);
        DownloadTip plain(nullptr);
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(tip_text(&card)->text(), QString("Fertig."));
        QCOMPARE(child<QPushButton>(&card, "downloadtips_checkBtn")->text(), QString("Ansehen >"));
        QCOMPARE(tip_text(&plain)->text(), QString("File download completed."));
    }

    // The hint is the card inside the dialog base's 20 px margin, holds the focus when shown and
    // closes when another window takes it.
    void pasteHintClosesWhenItLosesTheFocus()
    {
        QWidget owner;
        owner.resize(400, 300);
        QVERIFY(show_at(&owner, QPoint(100, 100)));
        PasteTips hint(&owner);
        QCOMPARE(hint.size(), QSize(341 + 40, 162 + 40));
        QCOMPARE(hint.contentFrame()->objectName(), QString("baseMainFrame"));
        QCOMPARE(child<QLabel>(&hint, "label")->text(), QString("No valid URL detected. "));
        hint.move(120, 140);
        hint.show();
        QVERIFY(QTest::qWaitForWindowActive(&hint));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(&hint), 2000);
        QApplication::setActiveWindow(&owner);
        owner.activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(!hint.isVisible(), 2000);

        // Shown again, it closes once more.
        hint.show();
        QVERIFY(QTest::qWaitForWindowActive(&hint));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(&hint), 2000);
        owner.activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(!hint.isVisible(), 2000);
    }

    void pasteHintTranslatesOnLanguageChange()
    {
        QWidget owner;
        PasteTips hint(&owner);
        TableTranslator translator;
        translator.add("PasteTips", "No valid URL detected. ", "Keine Adresse. ");
        translator.add("PasteTips",
                       "Copy a music or video link, and click \"Paste Link\" to paste.",
                       "Kopieren.");
        QCoreApplication::installTranslator(&translator);
        QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>(&hint, "label")->text(), QString("Keine Adresse. "),
                                  2000);
        QCOMPARE(child<QLabel>(&hint, "label_2")->text(), QString("Kopieren."));
        QCoreApplication::removeTranslator(&translator);
        QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>(&hint, "label")->text(),
                                  QString("No valid URL detected. "), 2000);
    }
};

QTEST_MAIN(TestDownloadTips)
#include "tst_download_tips.moc"

// The analytics buckets that a job row sends when its job ends: bounds of the run time and of the
// source's size.

#include "pages/rows/job_row_parts.h"

#include <QtTest>

class TestJobRowParts : public QObject
{
    Q_OBJECT

private slots:
    void durationBuckets_data()
    {
        QTest::addColumn<qint64>("elapsedMs");
        QTest::addColumn<QString>("event");

        QTest::newRow("4.9 s") << qint64(4900) << "Converter_count_1_5";
        QTest::newRow("5 s") << qint64(5000) << "Converter_count_5_10";
        QTest::newRow("9.99 s") << qint64(9990) << "Converter_count_5_10";
        QTest::newRow("10 s") << qint64(10000) << "Converter_count_10_50";
        QTest::newRow("50 s") << qint64(50000) << "Converter_count_50_100";
        QTest::newRow("99.9 s") << qint64(99900) << "Converter_count_50_100";
        QTest::newRow("100 s") << qint64(100000) << "Converter_count_100_more";
    }

    void durationBuckets()
    {
        QFETCH(qint64, elapsedMs);
        QFETCH(QString, event);
        QCOMPARE(job_duration_bucket_event("Converter_count", elapsedMs), event);
    }

    void sizeBuckets_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("event");

        const qint64 mib = 1024 * 1024;
        QTest::newRow("empty") << qint64(0) << "converter_file_duration_1_60";
        QTest::newRow("59.9 MiB") << qint64(59.9 * mib) << "converter_file_duration_1_60";
        QTest::newRow("60 MiB") << 60 * mib << "converter_file_duration_60_600";
        QTest::newRow("600 MiB") << 600 * mib << "converter_file_duration_600_1800";
        QTest::newRow("1800 MiB") << 1800 * mib << "converter_file_duration_1800_more";
    }

    void sizeBuckets()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, event);
        QCOMPARE(file_size_bucket_event("converter_file_duration", bytes), event);
    }
};

QTEST_MAIN(TestJobRowParts)
#include "tst_job_row_parts.moc"

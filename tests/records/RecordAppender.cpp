// Appends records to a local records database as fast as it can and prints a
// line for every record the book reported as stored, so that a test can kill
// it in the middle of a burst and check that each printed record survived.
//
//   record-appender DATABASE COUNT
//   written SEQUENCE UID HASH
#include "RecordSamples.h"
#include "records/RecordBook.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3)
        return 2;
    RecordBook book;
    QString error;
    RecordBook::Options options;
    options.station = QStringLiteral("crash-desk");
    if (!book.lOpen(RecordSettings(), arguments[1], &error, options)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const int count = arguments[2].toInt();
    for (int i = 0; i < count; ++i) {
        const RecordBook::Appended appended = book.lAppend(RecordSamples::write(QStringLiteral("NV-%1").arg(i % 7), i));
        if (appended.status != RecordBook::Appended::Status::Stored) {
            std::fprintf(stderr, "%s\n", qPrintable(appended.error));
            return 1;
        }
        std::printf("written %lld %s %s\n", appended.record.sequence, qPrintable(appended.record.uid),
            qPrintable(appended.record.hash));
        std::fflush(stdout);
    }
    return 0;
}

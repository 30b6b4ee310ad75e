#pragma once

#include "records/ConfigurationRecord.h"
#include "records/RecordFilter.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

class QIODevice;
class RecordBook;
class RecordRow;

// The configuration records as comma-separated values, for a spreadsheet or
// another program. One header line of fixed column names (the record's keys,
// never translated), then one line per record, as RFC 4180 has it: UTF-8,
// CRLF line ends, a cell quoted when it holds a comma, a quote or a line break,
// quotes doubled. Times are UTC as the record holds them, numbers plain,
// the configurations and checks their canonical JSON.
//
// Texts come from loggers and users. One that begins with = + - @, a tab or a
// carriage return would run as a formula in a spreadsheet, so it gets a
// leading apostrophe and is shown as the text it is.
class RecordCsv
{
    Q_DECLARE_TR_FUNCTIONS(RecordCsv)

public:
    static QByteArray lHeader();
    // A record's line, from the values its row holds (or would hold), so
    // that the export shows what is stored and hashed, byte for byte.
    static QByteArray lLine(const RecordRow& row);
    static QByteArray lLine(const ConfigurationRecord& record);
    // One text cell: guarded against formulas, quoted where needed.
    static QByteArray lTextCell(const QString& text);

    // Every record the filter selects, oldest first unless it says otherwise,
    // at most its limit, read one at a time so that a history of any length
    // never sits in memory whole; *written counts them. False with the reason
    // when the book cannot be read or the device takes no more.
    static bool lWrite(
        RecordBook& book, const RecordFilter& filter, QIODevice* device, QString* error, int* written = nullptr);
    // The same into a file that is replaced only once everything is in it,
    // with a byte order mark so that spreadsheets read it as UTF-8.
    static bool lSave(
        RecordBook& book, const RecordFilter& filter, const QString& fileName, QString* error, int* written = nullptr);
};

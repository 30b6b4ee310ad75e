#pragma once

#include "records/ConfigurationRecord.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVector>

class QSqlQuery;

// A configuration record as its database row holds it. The canonical form is
// computed from these column values and nothing else, when the record is added
// and whenever its chain is checked, so what is shown, what is stored and what
// is hashed cannot drift apart. The configurations and the checks are kept as
// their canonical JSON text and enter the canonical form byte for byte.
class RecordRow
{
public:
    enum class Type
    {
        Text,
        Integer,
        OptionalInteger,
        Boolean,
        Json, // canonical JSON text, or null
    };
    struct Column
    {
        const char* name; // in the database
        const char* key; // in the canonical form
        Type type;
    };

    static const QVector<Column>& lColumns();
    // The place in lColumns() of the column with this canonical key.
    static int lIndexOf(const char* key);
    // "id, hash, " and the columns' names, in the order lFromQuery() reads them.
    static QString lSelectList();
    static QString lInsertStatement(const QString& table);

    // The record's content as the database will hold it: texts cleaned of what
    // a database could not keep as it is (NUL, a lone surrogate: U+FFFD).
    static RecordRow lFromRecord(const ConfigurationRecord& record);
    // A row selected with lSelectList(), from its first column.
    static RecordRow lFromQuery(const QSqlQuery& query);

    void lSetChain(qint64 sequence, const QString& previousHash);
    // The record as stored; false (and what could be read) when a value is not
    // one a record can hold, which only a change behind the tool's back makes.
    bool lToRecord(ConfigurationRecord* record) const;
    // Only what a listing shows: the id, the time, the logger, the action and
    // its outcome, the station, the user and the message. The configurations
    // and the checks, most of the reading of a row, stay as they are.
    void lToListing(ConfigurationRecord* record) const;

    QByteArray lCanonicalForm() const;
    QString lComputedHash() const;
    // Binds the column values and then the hash, for lInsertStatement().
    void lBind(QSqlQuery* query) const;

    qint64 id = 0;
    QString hash;
    QVector<QVariant> values; // in the order of lColumns()

    qint64 lSequence() const;
    QString lPreviousHash() const;
    QString lUid() const;
    QString lStation() const;
};

#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>

// What the check of one station's chain found: the first record that does not
// fit. Removing a station's newest records leaves a shorter chain that is
// intact; the hash of a record printed elsewhere (a certificate) shows it.
struct ChainReport
{
    Q_DECLARE_TR_FUNCTIONS(ChainReport)

public:
    enum class Finding
    {
        Intact,
        Changed, // the record's content no longer gives its hash, or its successor holds another hash for it
        Removed, // records are missing before the record named
        Inserted, // the record named is not part of the chain
        Unlinked, // the record named does not follow the one before it: one of them was changed or inserted
        Unreadable, // the records could not be read; see error
    };

    QString station;
    qint64 recordCount = 0;
    Finding finding = Finding::Intact;
    qint64 recordId = 0; // the record named (for Removed: the first one after the gap)
    qint64 sequence = 0; // its place in the chain
    qint64 previousRecordId = 0; // Unlinked: the record before it
    qint64 missingFirst = 0; // Removed: the places missing
    qint64 missingLast = 0;
    QString headHash; // the newest record's hash, when intact
    QString error;

    bool lIsIntact() const { return finding == Finding::Intact; }
    // One sentence for the user.
    QString lDescription() const;
};

// The whole check: the database itself, then every station's chain.
struct RecordVerification
{
    QStringList databaseProblems; // damage, or the protection against changes removed
    QVector<ChainReport> chains;
    QString error; // the check itself could not run

    bool lIsIntact() const;
    QStringList lDescriptions() const;
};

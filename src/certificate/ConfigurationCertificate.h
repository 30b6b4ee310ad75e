#pragma once

#include "records/ConfigurationRecord.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>

// A configuration record as a one-page PDF certificate: the logger, the
// configuration written in words with what the read-back found, the time and
// its source, the station and user, the outcome, and the record's hash, by
// which the record can be found and checked in the history. The words come
// from the installed translation, dates and numbers from the locale; the page
// is Letter where the locale measures in inches, A4 elsewhere.
//
// Needs a QGuiApplication (for the fonts); a command-line program can run one
// on the offscreen platform, which needs no display.
class ConfigurationCertificate
{
    Q_DECLARE_TR_FUNCTIONS(ConfigurationCertificate)

public:
    // Writes the certificate to the file, which is replaced only once the
    // whole document is in it. False with the reason in *error.
    static bool lRender(
        const ConfigurationRecord& record, const QString& fileName, QString* error, const QLocale& locale = QLocale());
    // The document as HTML; every value from the record is escaped, so a
    // text that looks like markup is printed as it stands.
    static QString lHtml(const ConfigurationRecord& record, const QLocale& locale = QLocale());
};

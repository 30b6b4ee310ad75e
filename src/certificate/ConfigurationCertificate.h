#pragma once

#include "certificate/ConfigurationGroup.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>

class ToolSettings;

// A configuration of a logger as a PDF: the write, its verification and the
// start that followed (ConfigurationGroup) on one document. It tells the
// logger, what was written with what the read-back found for each setting,
// the verification in one sentence, when the logger was started and by which
// clock, who configured it and where (the operator's printed name and the
// site, as the settings give them), with a signature line, and the records'
// hashes, by which they can be found and checked in the history. Only a
// configuration that read back as written is titled a certificate; any other
// says at the top that it was not verified, and why.
//
// The words come from the installed translation, dates and numbers from the
// locale; the page is Letter where the locale measures in inches, A4
// elsewhere. A long document goes on over more pages, each numbered "page N
// of M", in the same print size.
//
// Needs a QGuiApplication (for the fonts); a command-line program can run one
// on the offscreen platform, which needs no display.
class ConfigurationCertificate
{
    Q_DECLARE_TR_FUNCTIONS(ConfigurationCertificate)

public:
    // Who signs, as the settings name them.
    struct Signature
    {
        QString operatorName;
        QString siteName; // empty: not set

        static Signature lFrom(const ToolSettings& settings);
    };

    // Writes the document to the file, which is replaced only once the whole
    // document is in it. False with the reason in *error.
    static bool lRender(const ConfigurationGroup& group, const Signature& signature, const QString& fileName,
        QString* error, const QLocale& locale = QLocale());
    // The document as HTML; every value from a record or the settings is
    // escaped, so a text that looks like markup is printed as it stands.
    static QString lHtml(
        const ConfigurationGroup& group, const Signature& signature, const QLocale& locale = QLocale());
    // "Configuration certificate", or that the configuration was not verified.
    static QString lTitle(const ConfigurationGroup& group);
};

/*
 * Loads a PEM certificate and its EC key from the test data folder, then makes the certificate a
 * CA for the whole process.
 */
#include "LoopbackTls.h"

#include <QFile>
#include <QSslConfiguration>
#include <QSslSocket>

LoopbackTls LoopbackTls::lTrustedIdentity()
{
    LoopbackTls identity;
    if (!QSslSocket::supportsSsl())
        return identity;
    QFile certificateFile(QStringLiteral(VELMORA_TEST_SUPPORT_DATA "/LoopbackTestCertificate.pem"));
    QFile keyFile(QStringLiteral(VELMORA_TEST_SUPPORT_DATA "/LoopbackTestKey.pem"));
    if (!certificateFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly))
        return identity;
    identity.certificate = QSslCertificate(certificateFile.readAll());
    identity.key = QSslKey(keyFile.readAll(), QSsl::Ec);
    // A file that opens but does not parse gives a null object, so the default configuration stays
    // untouched unless both halves are usable.
    if (identity.lIsNull())
        return identity;
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // Appending keeps the CAs that were already trusted.
    configuration.setCaCertificates(configuration.caCertificates() << identity.certificate);
    QSslConfiguration::setDefaultConfiguration(configuration);
    return identity;
}

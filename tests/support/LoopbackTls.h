#pragma once

#include <QSslCertificate>
#include <QSslKey>

// The loopback test servers' TLS identity, a certificate for 127.0.0.1 with
// its key. lTrustedIdentity() also adds the certificate to the process's
// default trust set, like a public one, so that https is checked as in
// production. Both null when this Qt has no TLS.
struct LoopbackTls
{
    QSslCertificate certificate;
    QSslKey key;

    bool lIsNull() const { return certificate.isNull() || key.isNull(); }
    static LoopbackTls lTrustedIdentity();
};

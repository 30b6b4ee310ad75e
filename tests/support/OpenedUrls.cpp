/*
 * Registers itself as the desktop URL handler for some schemes and collects what arrives.
 */
#include "OpenedUrls.h"

#include <QDesktopServices>

OpenedUrls::OpenedUrls(const QStringList& schemes, QObject* parent)
    : QObject(parent)
    , schemes(schemes)
{
    // The slot is found by its name, so renaming it needs a change here.
    for (const QString& scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, this, "lRecord");
}

OpenedUrls::~OpenedUrls()
{
    for (const QString& scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

void OpenedUrls::lRecord(const QUrl& url)
{
    urls.append(url);
}

/*
 * Each address is the configured base with a fixed path appended, parsed strictly, so a malformed
 * base gives an invalid QUrl instead of a corrected one.
 */
#include "update/VelmoraWeb.h"

#include "update/VelmoraWebBase.h"

#include <QLatin1String>

namespace {
QUrl onServer(const char* path)
{
    return QUrl(QLatin1String(velmoraWebBase) + QLatin1String(path), QUrl::StrictMode);
}
}

namespace VelmoraWeb {
QUrl baseUrl()
{
    return onServer("");
}

QUrl versionFileUrl()
{
    return onServer("/redir/software/versions/velmoraconftool");
}

QUrl onlineGuideUrl()
{
    return onServer("/redir/guide/velmoraconftool");
}

QUrl productPageUrl()
{
    return onServer("/products");
}
}

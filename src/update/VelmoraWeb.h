#pragma once

#include <QUrl>

// The addresses on the maker's web server. Scheme and host come from the build
// setting VELMORA_WEB_BASE; the paths are the server's fixed ones.
namespace VelmoraWeb {
QUrl baseUrl();
// The list of released versions that the update check reads.
QUrl versionFileUrl();
// The online guide opened by Help > Online help.
QUrl onlineGuideUrl();
// The product page, opened by the update messages when the version file names no download.
QUrl productPageUrl();
}

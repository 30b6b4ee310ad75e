#pragma once

#include <QMap>
#include <QPair>
#include <QString>

// Language code ("it_ch") to display name ("Italiano (IT)") and the base name of
// its translation file ("velmara-config-gui_it"). Built at start-up, offered by
// the Settings dialog.
using LanguageMap = QMap<QString, QPair<QString, QString>>;

#pragma once

#include "session/PresetFormat.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class PresetStorage;

// The preset a write or a verification uses: the file, loaded through the
// store's bounded loader, with the command line's --set KEY=VALUE changes on
// top, in the preset's own text forms. What reaches a logger must be a value
// the window could have shown and written; anything else is refused before a
// logger is touched, naming the key.
class PresetInput
{
    Q_DECLARE_TR_FUNCTIONS(PresetInput)

public:
    // The keys --set takes, every preset key but the password, which never
    // goes on a command line.
    static QStringList lKeys();

    // False with the reason (the file, and why it does not load). *warning:
    // something to tell that does not stop the use.
    static bool lLoad(const QString& fileName, PresetStorage* store, QString* error, QString* warning);
    static bool lApplySetting(const QString& setting, PresetStorage* store, QString* error);
    // The setup a write would send: whole minutes from 1 to 960, temperatures
    // in hundredths within the panel's ranges and at least a degree apart.
    static bool lCheck(const PresetRecord& record, QString* error);
    // The report texts a write changes before sending (transliterated, cut),
    // in words, one a line; empty when every text goes out as it stands.
    static QStringList lTextNotices(const PresetRecord& record);

private:
    static bool valueFits(const QString& key, const QString& value, QString* expected);
};

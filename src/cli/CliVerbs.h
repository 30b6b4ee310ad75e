#pragma once

#include <QString>
#include <QVector>

class CliVerb;

// Every verb of velmora-cli, in one table, in the order --help lists them.
// The parser, --help and the program all ask it; a new verb is one more line
// in CliVerbs.cpp.
class CliVerbs
{
public:
    static const QVector<const CliVerb*>& lAll();
    // The verb with this name; null for none.
    static const CliVerb* lNamed(const QString& name);
};

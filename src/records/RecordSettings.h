#pragma once

#include <QString>

class PresetStorage;

// Where the PostgreSQL server of several stations is. Its password is never
// stored by the tool: libpq takes it from its password file (PGPASSFILE, or
// ~/.pgpass), as every PostgreSQL client does.
struct RecordServer
{
    static constexpr int DefaultPort = 5432;

    QString host;
    int port = DefaultPort;
    QString database;
    QString user;

    // "user@host:port/database", for messages.
    QString lDescription() const;
};

// Where the configuration records go, as kept in the settings file: a SQLite
// database beside that file (one station, the default), or a server shared by
// several stations, with the local database as the outbox where records wait
// while the server cannot be reached.
struct RecordSettings
{
    // The settings file's keys.
    static constexpr char UseServerKey[] = "recordserver"; // "1" or "0"
    static constexpr char HostKey[] = "recordhost";
    static constexpr char PortKey[] = "recordport";
    static constexpr char DatabaseKey[] = "recorddatabase";
    static constexpr char UserKey[] = "recorduser";
    static constexpr char LocalFileName[] = "vlrecords.db";

    bool useServer = false;
    RecordServer server;

    // Absent keys give the defaults: local records, port 5432.
    static RecordSettings lFromStore(const PresetStorage& store);
    void lToStore(PresetStorage* store) const;
    // The local database beside the settings file.
    static QString lLocalPath(const QString& settingsFile);
};

#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class QIODevice;
class QTextStream;

// An ordered map of text keys to text values kept in one file: the
// configuration file and the preset files share this format. Version 1.0
// files (plain "key=value" lines) are read; every save writes version 2.0,
// whose content and checksum are scrambled with the store cipher.
class PresetStorage : public QObject
{
    Q_OBJECT

public:
    enum class LoadStatus
    {
        Loaded,
        CannotOpen, // any other reason the system gives
        NotFound,
        PermissionDenied,
        SymlinkLoop,
        IsDirectory,
        NotRegularFile, // a FIFO, a device, a socket
        TooLarge,
        LineTooLong,
        PayloadTooLarge, // the scrambled content inflates beyond MaxPayloadSize
        UnknownVersion,
        ChecksumMismatch
    };

    // No configuration or preset comes near these; a file beyond them is
    // damage or an attempt to exhaust memory, and is refused unread.
    static constexpr qint64 MaxFileSize = 1024 * 1024;
    static constexpr int MaxLineLength = 64 * 1024;
    static constexpr int MaxPayloadSize = 1024 * 1024;

    explicit PresetStorage(QObject* parent = nullptr);

    bool lLoad(const QString& fileName);
    // As lLoad, and tells why a file was refused. A refused file leaves the
    // map as it was.
    LoadStatus lLoadWithStatus(const QString& fileName);
    // The reason in a few English words, for the log and the support tool.
    static QString lStatusText(LoadStatus status);
    // Whether the file loaded last was of version 1.0, which has no checksum:
    // damage or a change to it cannot be noticed.
    bool lLoadedWithoutChecksum() const;

    // A new file is readable by its owner only, as it may hold the logger's
    // password; a file that is replaced keeps its owner, group and mode.
    bool lSave(const QString& fileName);
    // Writes the version 2.0 content to an open device; true only when every
    // byte was taken.
    bool lSave(QIODevice* device) const;

    QString lValue(const QString& key) const;
    void lSetValue(const QString& key, const QString& value);
    bool lContains(const QString& key) const;
    QStringList lKeys() const;
    QMap<QString, QString> lEntries() const;
    void lSetEntries(const QMap<QString, QString>& replacement);

private:
    LoadStatus readVersion1(QTextStream& in);
    LoadStatus readVersion2(QTextStream& in);
    QByteArray fileContent() const;
    static bool writeAll(QIODevice* device, const QByteArray& content);
    QString payload() const;

    QMap<QString, QString> entries;
    bool withoutChecksum = false;
};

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
// whose content and checksum are enciphered with the store cipher.
class PresetStorage : public QObject
{
    Q_OBJECT

public:
    enum class LoadStatus
    {
        Loaded,
        CannotOpen,
        UnknownVersion,
        ChecksumMismatch
    };

    explicit PresetStorage(QObject* parent = nullptr);

    bool lLoad(const QString& fileName);
    // As lLoad, and tells why a file was rejected.
    LoadStatus lLoadWithStatus(const QString& fileName);
    bool lSave(const QString& fileName);
    // Writes the version 2.0 content to an open device; true only when every
    // byte was taken.
    bool lSave(QIODevice* device) const;

    QString lValue(const QString& key) const;
    void lSetValue(const QString& key, const QString& value);
    bool lContains(const QString& key) const;
    QStringList lKeys() const;

private:
    LoadStatus readVersion2(QTextStream& in);
    QByteArray fileContent() const;
    static bool writeAll(QIODevice* device, const QByteArray& content);
    QString payload() const;

    QMap<QString, QString> entries;
};

#include "PresetStorage.h"

#include "StoreCipher.h"
#include "StoreKey.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>
#include <QtDebug>

namespace {
const QString StampPrefix = QStringLiteral("_gendate_:");
const QString StampFormat = QStringLiteral("mmhhssddMMyyyy");

// Existing files can only be verified if this is reproduced exactly: the
// digest is cut before its first zero byte and decoded as UTF-8 with every
// invalid sequence becoming U+FFFD.
QString checksumText(const QString& payload)
{
    QByteArray digest = QCryptographicHash::hash(payload.toUtf8(), QCryptographicHash::Sha1);
    const int zero = digest.indexOf('\0');
    if (zero >= 0)
        digest.truncate(zero);
    return QString::fromUtf8(digest);
}

void readEntryLine(const QString& line, QMap<QString, QString>& entries)
{
    const int separator = line.indexOf(QLatin1Char('='));
    if (separator < 0) {
        qDebug().noquote().nospace() << "Ignoring line: " << line;
        return;
    }
    entries.insert(line.left(separator), line.mid(separator + 1));
}

bool parseVersion(const QString& line, int& major, int& minor)
{
    const QStringList pieces = line.split(QLatin1Char('.'));
    if (pieces.size() != 2)
        return false;
    major = pieces.at(0).toInt();
    minor = pieces.at(1).toInt();
    qDebug().noquote().nospace() << "File version " << major << "." << minor;
    return true;
}
}

PresetStorage::PresetStorage(QObject* parent)
    : QObject(parent)
{
}

bool PresetStorage::lLoad(const QString& fileName)
{
    return lLoadWithStatus(fileName) == LoadStatus::Loaded;
}

PresetStorage::LoadStatus PresetStorage::lLoadWithStatus(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return LoadStatus::CannotOpen;
    qDebug().noquote() << "READING =" << fileName;

    QTextStream in(&file);
    int major = 0;
    int minor = 0;
    if (!parseVersion(in.readLine(), major, minor))
        return LoadStatus::UnknownVersion;

    if (major == 2 && minor == 0)
        return readVersion2(in);
    if (major != 1 || minor != 0)
        return LoadStatus::UnknownVersion;

    QMap<QString, QString> read;
    while (!in.atEnd())
        readEntryLine(in.readLine(), read);
    entries = read;
    return LoadStatus::Loaded;
}

PresetStorage::LoadStatus PresetStorage::readVersion2(QTextStream& in)
{
    const QString cypherPayload = in.readLine();
    const QString cypherChecksum = in.readLine();

    const StoreCipher cipher(velmoraStoreKey);
    const QString content = cipher.lDecryptText(cypherPayload);
    if (checksumText(content) != cipher.lDecryptText(cypherChecksum)) {
        qWarning("Checksum mismatch. Skipping file.");
        return LoadStatus::ChecksumMismatch;
    }

    // The generation stamp has no "=" and is skipped like any such line.
    QMap<QString, QString> read;
    for (const QString& line : content.split(QLatin1Char('\n')))
        readEntryLine(line, read);
    entries = read;
    return LoadStatus::Loaded;
}

// The previous file is replaced only once the whole new content is on disk,
// so a full disk or a crash while saving cannot destroy the user's settings.
// Unbuffered, because a buffered QSaveFile loses the error of the flush that
// commit() does and would replace the file with a truncated one.
bool PresetStorage::lSave(const QString& fileName)
{
    const QByteArray content = fileContent();
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Unbuffered))
        return false;
    if (!writeAll(&file, content)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool PresetStorage::lSave(QIODevice* device) const
{
    return writeAll(device, fileContent());
}

QString PresetStorage::lValue(const QString& key) const
{
    return entries.value(key);
}

void PresetStorage::lSetValue(const QString& key, const QString& value)
{
    entries.insert(key, value);
}

bool PresetStorage::lContains(const QString& key) const
{
    return entries.contains(key);
}

QStringList PresetStorage::lKeys() const
{
    return entries.keys();
}

// All three lines are ASCII (a version and two Base64 texts), so the bytes
// are the same whatever encoding a text stream would have used.
QByteArray PresetStorage::fileContent() const
{
    const QString content = payload();
    const StoreCipher cipher(velmoraStoreKey);
    QByteArray file = QByteArrayLiteral("2.0\n");
    file += cipher.lEncryptText(content).toLatin1();
    file += '\n';
    file += cipher.lEncryptText(checksumText(content)).toLatin1();
    return file;
}

bool PresetStorage::writeAll(QIODevice* device, const QByteArray& content)
{
    return device->write(content) == content.size();
}

QString PresetStorage::payload() const
{
    QString text;
    for (auto entry = entries.constBegin(); entry != entries.constEnd(); ++entry)
        text += entry.key() + QLatin1Char('=') + entry.value() + QLatin1Char('\n');
    return text + StampPrefix + QDateTime::currentDateTime().toString(StampFormat);
}

#include "storage/PresetStorage.h"

#include "common/LogText.h"
#include "storage/StoreCipher.h"
#include "storage/StoreKey.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>
#include <QtDebug>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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
        qDebug().noquote().nospace() << "Ignoring line: " << LogText::escaped(line);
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

using LoadStatus = PresetStorage::LoadStatus;

#ifdef Q_OS_UNIX
LoadStatus openFailure(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return LoadStatus::NotFound;
    case EACCES:
    case EPERM:
        return LoadStatus::PermissionDenied;
    case ELOOP:
        return LoadStatus::SymlinkLoop;
    case ENXIO: // a socket, or a device without its driver
        return LoadStatus::NotRegularFile;
    default:
        return LoadStatus::CannotOpen;
    }
}

// Opened without blocking, as a FIFO would wait for a writer for ever, and
// judged by what was opened rather than by the name, so that nothing can be
// put in its place in between.
LoadStatus openRegularFile(const QString& fileName, QFile& file)
{
    const int descriptor
        = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        return openFailure(errno);
    struct stat info = {};
    LoadStatus status = LoadStatus::Loaded;
    if (::fstat(descriptor, &info) != 0)
        status = LoadStatus::CannotOpen;
    else if (S_ISDIR(info.st_mode))
        status = LoadStatus::IsDirectory;
    else if (!S_ISREG(info.st_mode))
        status = LoadStatus::NotRegularFile;
    else if (info.st_size > PresetStorage::MaxFileSize)
        status = LoadStatus::TooLarge;
    else if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        status = LoadStatus::CannotOpen;
    if (status != LoadStatus::Loaded)
        ::close(descriptor);
    return status;
}
#else
LoadStatus openRegularFile(const QString& fileName, QFile& file)
{
    const QFileInfo info(fileName);
    if (!info.exists())
        return LoadStatus::NotFound;
    if (info.isDir())
        return LoadStatus::IsDirectory;
    if (!info.isFile())
        return LoadStatus::NotRegularFile;
    if (info.size() > PresetStorage::MaxFileSize)
        return LoadStatus::TooLarge;
    file.setFileName(fileName);
    return file.open(QIODevice::ReadOnly) ? LoadStatus::Loaded : LoadStatus::CannotOpen;
}
#endif

// At most one byte beyond the bound is read, whatever the file grew to since it was opened.
LoadStatus readBounded(const QString& fileName, QByteArray& content)
{
    QFile file;
    const LoadStatus status = openRegularFile(fileName, file);
    if (status != LoadStatus::Loaded)
        return status;
    content = file.read(PresetStorage::MaxFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        return LoadStatus::CannotOpen;
    return content.size() > PresetStorage::MaxFileSize ? LoadStatus::TooLarge : LoadStatus::Loaded;
}

// A line read with one character beyond the bound is longer than the bound.
bool readBoundedLine(QTextStream& in, QString& line)
{
    line = in.readLine(PresetStorage::MaxLineLength + 1);
    return line.size() <= PresetStorage::MaxLineLength;
}

// The files may hold the logger's password. A new one is for its owner only;
// one that is replaced keeps the owner, group and mode it had, also when
// another user (root, say) saves it. Only root may give a file away, so
// others keep at least the group where they belong to it.
bool keepAccess(QSaveFile& file, const QString& fileName)
{
#ifdef Q_OS_UNIX
    const int descriptor = file.handle();
    struct stat existing = {};
    if (::stat(QFile::encodeName(fileName).constData(), &existing) != 0 || !S_ISREG(existing.st_mode))
        return ::fchmod(descriptor, S_IRUSR | S_IWUSR) == 0;
    if (::fchown(descriptor, existing.st_uid, existing.st_gid) != 0
        && ::fchown(descriptor, uid_t(-1), existing.st_gid) != 0)
        qDebug().noquote() << "Cannot keep the owner of" << LogText::escaped(fileName);
    // After the change of owner, which may clear the set-id bits.
    return ::fchmod(descriptor, existing.st_mode & 07777) == 0;
#else
    if (!QFileInfo::exists(fileName))
        return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
#endif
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
    QByteArray content;
    const LoadStatus status = readBounded(fileName, content);
    if (status != LoadStatus::Loaded)
        return status;
    qDebug().noquote() << "READING =" << LogText::escaped(fileName);

    // Text mode, as the file would be read directly: CR LF line ends read as LF.
    QBuffer buffer(&content);
    buffer.open(QIODevice::ReadOnly | QIODevice::Text);
    QTextStream in(&buffer);
    QString versionLine;
    if (!readBoundedLine(in, versionLine))
        return LoadStatus::LineTooLong;
    int major = 0;
    int minor = 0;
    if (!parseVersion(versionLine, major, minor))
        return LoadStatus::UnknownVersion;

    if (major == 2 && minor == 0)
        return readVersion2(in);
    if (major == 1 && minor == 0)
        return readVersion1(in);
    return LoadStatus::UnknownVersion;
}

QString PresetStorage::lStatusText(LoadStatus status)
{
    switch (status) {
    case LoadStatus::Loaded:
        return QStringLiteral("loaded");
    case LoadStatus::CannotOpen:
        return QStringLiteral("cannot open the file for reading");
    case LoadStatus::NotFound:
        return QStringLiteral("no such file");
    case LoadStatus::PermissionDenied:
        return QStringLiteral("permission denied: this user may not read the file");
    case LoadStatus::SymlinkLoop:
        return QStringLiteral("too many levels of symbolic links: the name leads to a loop of links");
    case LoadStatus::IsDirectory:
        return QStringLiteral("is a directory, not a file");
    case LoadStatus::NotRegularFile:
        return QStringLiteral("not a regular file (a FIFO, a device or a socket)");
    case LoadStatus::TooLarge:
        return QStringLiteral("too large: a configuration or preset file holds at most %1 bytes").arg(MaxFileSize);
    case LoadStatus::LineTooLong:
        return QStringLiteral("a line is longer than %1 characters: not a configuration or preset file")
            .arg(MaxLineLength);
    case LoadStatus::PayloadTooLarge:
        return QStringLiteral("the content unpacks to more than %1 bytes: the file is damaged or forged")
            .arg(MaxPayloadSize);
    case LoadStatus::UnknownVersion:
        return QStringLiteral("unknown version: not a configuration or preset file");
    case LoadStatus::ChecksumMismatch:
        return QStringLiteral("checksum mismatch: the file is damaged or was written with another store key");
    }
    return {};
}

bool PresetStorage::lLoadedWithoutChecksum() const
{
    return withoutChecksum;
}

PresetStorage::LoadStatus PresetStorage::readVersion1(QTextStream& in)
{
    QMap<QString, QString> read;
    QString line;
    while (!in.atEnd()) {
        if (!readBoundedLine(in, line))
            return LoadStatus::LineTooLong;
        readEntryLine(line, read);
    }
    entries = read;
    withoutChecksum = true;
    return LoadStatus::Loaded;
}

PresetStorage::LoadStatus PresetStorage::readVersion2(QTextStream& in)
{
    // The content lines hold everything the file has, so the file's own bound is theirs.
    const QString cypherPayload = in.readLine();
    const QString cypherChecksum = in.readLine();

    StoreCipher cipher(velmoraStoreKey);
    cipher.lSetMaxPlainSize(MaxPayloadSize);
    StoreCipher::DecryptStatus payloadStatus = StoreCipher::DecryptStatus::Ok;
    StoreCipher::DecryptStatus checksumStatus = StoreCipher::DecryptStatus::Ok;
    const QString content = cipher.lDecryptText(cypherPayload, &payloadStatus);
    const QString checksum = payloadStatus == StoreCipher::DecryptStatus::TooLarge
        ? QString()
        : cipher.lDecryptText(cypherChecksum, &checksumStatus);
    if (payloadStatus == StoreCipher::DecryptStatus::TooLarge
        || checksumStatus == StoreCipher::DecryptStatus::TooLarge) {
        qWarning("Content too large. Skipping file.");
        return LoadStatus::PayloadTooLarge;
    }
    if (checksumText(content) != checksum) {
        qWarning("Checksum mismatch. Skipping file.");
        return LoadStatus::ChecksumMismatch;
    }

    // The generation stamp has no "=" and is skipped like any such line.
    QMap<QString, QString> read;
    for (const QString& line : content.split(QLatin1Char('\n')))
        readEntryLine(line, read);
    entries = read;
    withoutChecksum = false;
    return LoadStatus::Loaded;
}

// The previous file is replaced only once the whole new content is on disk,
// so a full disk or a crash while saving cannot destroy the user's settings.
// Unbuffered, because a buffered QSaveFile loses the error of the flush that
// commit() does and would replace the file with a truncated one.
bool PresetStorage::lSave(const QString& fileName)
{
    const QByteArray content = fileContent();
    if (content.isEmpty())
        return false;
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Unbuffered))
        return false;
    if (!keepAccess(file, fileName) || !writeAll(&file, content)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool PresetStorage::lSave(QIODevice* device) const
{
    const QByteArray content = fileContent();
    return !content.isEmpty() && writeAll(device, content);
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

QMap<QString, QString> PresetStorage::lEntries() const
{
    return entries;
}

void PresetStorage::lSetEntries(const QMap<QString, QString>& replacement)
{
    entries = replacement;
}

QStringList PresetStorage::lKeys() const
{
    return entries.keys();
}

// All three lines are ASCII (a version and two Base64 texts), so the bytes
// are the same whatever encoding a text stream would have used. Empty when
// the file would be more than a load accepts: what is saved must load again.
QByteArray PresetStorage::fileContent() const
{
    const QString content = payload();
    const QByteArray plain = content.toUtf8();
    if (plain.size() > MaxPayloadSize) {
        qWarning("Content too large. Not saved.");
        return {};
    }
    const StoreCipher cipher(velmoraStoreKey);
    QByteArray file = QByteArrayLiteral("2.0\n");
    file += cipher.lEncryptBytes(plain).toBase64();
    file += '\n';
    file += cipher.lEncryptText(checksumText(content)).toLatin1();
    if (file.size() > MaxFileSize) {
        qWarning("Content too large. Not saved.");
        return {};
    }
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

// velmora-store: prints the entries of a configuration or preset file, or
// tells whether it loads and why not, for support staff helping a user; sets
// entries, to prepare a configuration before the tool first runs.

#include "storage/PresetStorage.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {
// These values become the process exit status, and the help text in main lists the same numbers,
// so a change here must be made there too.
enum ExitCode
{
    ExitOk = 0,
    ExitNotLoaded = 1,
    ExitUsage = 2,
    ExitNotSaved = 3,
    ExitOutputFailed = 4
};

const QString PasswordKey = QStringLiteral("password");
// The mask has a fixed length, so it does not give away how long the password is.
const QString PasswordMask = QStringLiteral("********");

// The store's diagnostics are for the program's log; this tool says the
// same in its own words.
void dropStoreMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // The handler is installed for the whole process, so Qt's own debug, info and warning messages
    // are dropped along with the store's.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        QTextStream(stderr) << message << '\n';
}

// Empty when the file loaded, else why it did not.
QString load(PresetStorage& store, const QString& fileName)
{
    const PresetStorage::LoadStatus status = store.lLoadWithStatus(fileName);
    // Callers test the result with isEmpty(), so a failing status counts as a failure only if its
    // status text is not empty.
    return status == PresetStorage::LoadStatus::Loaded ? QString() : PresetStorage::lStatusText(status);
}

// Output that did not arrive (a full disk, a closed pipe) is a failure: a
// script must not take a cut listing for the whole file.
int finish(QTextStream& out, int exitCode)
{
    // Cleared so that a value left by some earlier call is not reported as the cause of a failed
    // write.
    errno = 0;
    out.flush();
    // The order matters: the text stream is emptied into stdout's buffer first, then fflush hands
    // that to the system. ferror also catches an error stdout recorded during an earlier write. On
    // success the caller's code passes through, so a failed check still ends with 1.
    if (out.status() == QTextStream::Ok && std::fflush(stdout) == 0 && !std::ferror(stdout))
        return exitCode;
    const QString cause = errno != 0 ? QString::fromLocal8Bit(std::strerror(errno)) : QStringLiteral("write error");
    QTextStream(stderr) << "velmora-store: cannot write the output: " << cause << '\n';
    return ExitOutputFailed;
}

// Nothing goes to stdout until the file has loaded, so a failed load leaves the listing empty and
// the reason on stderr.
int show(const QString& fileName, bool reveal)
{
    PresetStorage store;
    const QString problem = load(store, fileName);
    if (!problem.isEmpty()) {
        QTextStream(stderr) << "velmora-store: " << fileName << ": " << problem << '\n';
        return ExitNotLoaded;
    }
    QTextStream out(stdout);
    for (const QString& key : store.lKeys()) {
        const QString value = store.lValue(key);
        // An empty password is printed as it is, so "password=" means none is set while
        // "password=********" means one is hidden.
        const bool masked = key == PasswordKey && !reveal && !value.isEmpty();
        out << key << '=' << (masked ? PasswordMask : value) << '\n';
    }
    return finish(out, ExitOk);
}

// The verdict is the output asked for, so unlike in show a failed load is reported on stdout; the
// exit code tells the two results apart.
int check(const QString& fileName)
{
    PresetStorage store;
    const QString problem = load(store, fileName);
    QTextStream out(stdout);
    if (!problem.isEmpty()) {
        out << fileName << ": does not load: " << problem << '\n';
        return finish(out, ExitNotLoaded);
    }
    out << fileName << ": loads, " << store.lKeys().size() << " entries\n";
    return finish(out, ExitOk);
}

// A file line holds one key=value pair: the key cannot hold "=", neither a line break.
bool parseAssignment(const QString& text, QString* key, QString* value)
{
    // The first "=" splits the pair, so "a=b=c" gives key "a" and value "b=c", and "a=" gives an
    // empty value. The test below rejects both a missing "=" (-1) and an empty key (0).
    const int separator = text.indexOf(QLatin1Char('='));
    if (separator <= 0 || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')))
        return false;
    *key = text.left(separator);
    *value = text.mid(separator + 1);
    return true;
}

// Every assignment is checked before the file is touched; a file that exists
// must load, so that entries it holds are never lost.
int set(const QString& fileName, const QStringList& assignments)
{
    PresetStorage store;
    const PresetStorage::LoadStatus status = store.lLoadWithStatus(fileName);
    // A missing file is accepted and starts from an empty store. With any other failure, saving
    // would replace the file with little more than the new entries.
    if (status != PresetStorage::LoadStatus::Loaded && status != PresetStorage::LoadStatus::NotFound) {
        QTextStream(stderr) << "velmora-store: " << fileName << ": " << PresetStorage::lStatusText(status)
                            << "; left as it was\n";
        return ExitNotLoaded;
    }
    QList<QPair<QString, QString>> entries;
    for (const QString& assignment : assignments) {
        QString key;
        QString value;
        if (!parseAssignment(assignment, &key, &value)) {
            QTextStream(stderr) << "velmora-store: not a key=value entry: " << assignment << '\n';
            return ExitUsage;
        }
        entries.append({ key, value });
    }
    // Entries are set in command-line order, so for a repeated key the last one is set last.
    // qAsConst keeps the loop from detaching the list.
    for (const auto& entry : qAsConst(entries))
        store.lSetValue(entry.first, entry.second);
    if (!store.lSave(fileName)) {
        QTextStream(stderr) << "velmora-store: " << fileName << ": cannot write the file; left as it was\n";
        return ExitNotSaved;
    }
    return ExitOk;
}

// The help goes to stderr here, so a script reading stdout does not take it for a listing.
int usage(const QCommandLineParser& parser)
{
    QTextStream(stderr) << parser.helpText();
    return ExitUsage;
}
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmora-store"));
    qInstallMessageHandler(dropStoreMessages);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Shows, checks or sets the entries of a configuration (vlconf) or preset (.vpr) file.\n"
        "\n"
        "The content of these files is scrambled, not encrypted: it keeps the entries, the logger's password\n"
        "among them, from casual reading and notices accidental damage, but the key is built into every\n"
        "copy of the program, so it protects nothing from someone who has it. Keep the files where only\n"
        "the people allowed to know the password can read them.\n"
        "\n"
        "Put -- before a file name or entry that begins with \"-\", for example:\n"
        "  velmora-store set vlconf -- -key=value\n"
        "\n"
        "Exit codes: 0 done; 1 the file does not load; 2 usage error; 3 the file cannot be written;\n"
        "4 the output cannot be written."));
    parser.addHelpOption();
    const QCommandLineOption reveal(QStringLiteral("reveal"), QStringLiteral("Show the password instead of a mask."));
    parser.addOption(reveal);
    parser.addPositionalArgument(QStringLiteral("command"),
        QStringLiteral("show: print the entries, one key=value a line; check: tell whether the file loads; set: "
                       "add or change the entries given after the file, creating it if needed."));
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("The configuration or preset file."));
    parser.addPositionalArgument(
        QStringLiteral("entries"), QStringLiteral("For set: key=value pairs."), QStringLiteral("[key=value...]"));
    // parse() is used because process() would itself exit with 1 on a bad option, a code that here
    // means the file does not load.
    if (!parser.parse(QCoreApplication::arguments())) {
        QTextStream(stderr) << "velmora-store: " << parser.errorText() << '\n';
        return usage(parser);
    }
    // Tested before the arguments are counted, so that --help works without a command or file.
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        QTextStream out(stdout);
        out << parser.helpText();
        return finish(out, ExitOk);
    }

    const QStringList arguments = parser.positionalArguments();
    if (arguments.size() < 2)
        return usage(parser);
    const QString& command = arguments.at(0);
    // Only set takes a variable number of arguments, so it is handled before the exact count
    // below. "set vlconf" without entries has two arguments, matches neither show nor check, and
    // ends in the usage text.
    if (command == QLatin1String("set") && arguments.size() > 2 && !parser.isSet(reveal))
        return set(arguments.at(1), arguments.mid(2));
    if (arguments.size() != 2)
        return usage(parser);
    if (command == QLatin1String("show"))
        return show(arguments.at(1), parser.isSet(reveal));
    // --reveal has a meaning only for show; with check or set it is a usage error rather than
    // being silently ignored.
    if (command == QLatin1String("check") && !parser.isSet(reveal))
        return check(arguments.at(1));
    return usage(parser);
}

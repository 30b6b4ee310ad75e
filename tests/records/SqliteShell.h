#pragma once

#include <QString>

// The sqlite3 command-line shell, the other program that opens a records
// database behind the tool's back in these tests.
class SqliteShell
{
public:
    static bool isAvailable();
    // Runs the statements on the file, stopping at the first error; the
    // output (or the error) in *output.
    static bool run(const QString& path, const QString& sql, QString* output = nullptr);
};

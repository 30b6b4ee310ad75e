#pragma once

#include <QString>

// A small tmpfs mounted over a test's folder, for what a full disk does;
// unmounted however the test ends. Mounting needs root: without it
// lIsMounted() is false and the test skips.
class SmallDisk
{
public:
    SmallDisk(const QString& path, const QString& size);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool lIsMounted() const { return mounted; }
    // Writes the file until the disk takes no more, to the last byte.
    static bool lFill(const QString& filePath);

private:
    const QString path;
    bool mounted = false;
};

#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

// Takes the place of the desktop's browser and other URL handlers for the
// schemes given: every URL that QDesktopServices::openUrl receives with one of
// them is recorded instead of opened. The handlers are removed again when the
// recorder is destroyed.
class OpenedUrls : public QObject
{
    Q_OBJECT

public:
    explicit OpenedUrls(const QStringList& schemes, QObject* parent = nullptr);
    ~OpenedUrls() override;

    QList<QUrl> lUrls() const { return urls; }

public slots:
    void lRecord(const QUrl& url);

private:
    const QStringList schemes;
    QList<QUrl> urls;
};

#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class PresetStorage;

namespace Ui {
class GuideDialog;
}

// The built-in quick-start guide, a window of its own beside the main window.
// The page is the one of the interface language stored in the configuration
// file when the dialog was built, loaded again at every showing; its links
// open in the system's browser, and its pictures follow the window's width.
class GuideDialog : public QDialog
{
    Q_OBJECT

public:
    explicit GuideDialog(QWidget* parent = nullptr);
    ~GuideDialog() override;

    // The resource path of the guide page for a language code of the configuration file.
    static QString lPageForLanguage(const QString& languageCode);
    // The time zone disclaimer exists in the guide's languages and is chosen as its page is.
    static QString lDisclaimerForLanguage(const QString& languageCode);
    QString lDisclaimerPage() const;

public slots:
    void lReadTextFromFile(const QString& filename);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Pictures wider than the page shrink to its width, keeping their shape;
    // none grows beyond its own size.
    void fitPictures();

    std::unique_ptr<Ui::GuideDialog> ui;
    std::unique_ptr<PresetStorage> configStore;
    QString pageText;
};

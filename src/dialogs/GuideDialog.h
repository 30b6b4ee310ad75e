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
// open in the system's browser.
class GuideDialog : public QDialog
{
    Q_OBJECT

public:
    explicit GuideDialog(QWidget* parent = nullptr);
    ~GuideDialog() override;

    // The resource path of the guide page for a language code of the configuration file.
    static QString lPageForLanguage(const QString& languageCode);

public slots:
    void lReadTextFromFile(const QString& filename);

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::GuideDialog> ui;
    std::unique_ptr<PresetStorage> configStore;
    QString pageText;
};

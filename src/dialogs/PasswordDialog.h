#pragma once

#include <QDialog>
#include <QSharedPointer>

#include <memory>

class QShowEvent;
class VelmoraInterface;

namespace Ui {
class PasswordDialog;
}

// Unlocks a password-protected logger. Each showing tells the user the
// logger's state and the texts that identify the shipment; OK hands the
// password to the logger, which alone judges it. A wrong password keeps the
// dialog open for another try.
class PasswordDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PasswordDialog(QWidget* parent = nullptr);
    ~PasswordDialog() override;

    void lSetInterface(const QSharedPointer<VelmoraInterface>& link);
    bool lIsUnlocked() const { return unlocked; }
    int lDeviceState() const { return deviceState; }
    void lShowDetails(bool show);

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showValuesAsText();
    void showDeviceInformation();

    std::unique_ptr<Ui::PasswordDialog> form;
    QSharedPointer<VelmoraInterface> deviceLink;
    int deviceState = 0;
    bool unlocked = false;
};

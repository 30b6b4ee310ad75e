#pragma once

#include "session/SessionQuestions.h"

#include <QDialog>
#include <QSharedPointer>

#include <memory>
#include <optional>

class QShowEvent;
class VelmoraInterface;

namespace Ui {
class PasswordDialog;
}

// Unlocks a password-protected logger. Each showing tells the user the
// logger's state and the texts that identify the shipment; OK hands the
// password to the logger, which alone judges it. A wrong password keeps the
// dialog open for another try.
//
// For a session (lAsk) the dialog only asks: the session has told it what the
// logger said and tries the password itself, asking again after a refusal.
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
    // The password to try on the logger the request describes; none when cancelled.
    std::optional<QString> lAsk(const SessionQuestions::UnlockRequest& request);

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showValuesAsText();
    void showDeviceInformation();
    void showInformation(int state, const QString& sender, const QString& recipient, const QString& information);

    std::unique_ptr<Ui::PasswordDialog> form;
    QSharedPointer<VelmoraInterface> deviceLink;
    int deviceState = 0;
    bool unlocked = false;
    bool asking = false; // lAsk: OK closes with the password, the session tries it
};

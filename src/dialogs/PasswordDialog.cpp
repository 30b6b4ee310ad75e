/*
 * Asks for the logger's password in one of two ways, told apart by asking. Through lAsk the caller
 * supplies the texts to show and gets the typed password back, with no exchange with the device
 * here. Shown directly, the dialog reads state and texts through deviceLink in showEvent and tries
 * the unlock in done. unlocked becomes true only when that attempt is accepted; both ways share
 * the labels and the password field.
 */
#include "dialogs/PasswordDialog.h"

#include "device/ReadSequence.h"
#include "device/VelmoraInterface.h"
#include "ui_passworddialog.h"

#include <QMessageBox>
#include <QShowEvent>

namespace {
constexpr int IdentifyingTextSlots = 3; // sender, recipient, information

QString shownText(const QString& text)
{
    // A blank text such as "   " becomes a dash, so an empty field is not mistaken for a missing
    // label; " Lab 4 " becomes "Lab 4".
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? QStringLiteral(" - ") : trimmed;
}
}

PasswordDialog::PasswordDialog(QWidget* parent)
    : QDialog(parent)
    , form(std::make_unique<Ui::PasswordDialog>())
{
    form->setupUi(this);
    showValuesAsText();
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    lShowDetails(false);
    // isHidden reports the group's own setting, whereas isVisible would also depend on the window
    // being on screen.
    connect(form->buttonToggleInfo, &QPushButton::clicked, this, [this] { lShowDetails(form->groupInfo->isHidden()); });
}

PasswordDialog::~PasswordDialog() = default;

// The report texts are whatever was last written to the logger, by anyone:
// shown as text, a sender such as <img src="/dev/zero"> stays those characters.
void PasswordDialog::showValuesAsText()
{
    for (QLabel* label : { form->labelSender, form->labelRecipient, form->labelInformation, form->labelState })
        label->setTextFormat(Qt::PlainText);
}

void PasswordDialog::lSetInterface(const QSharedPointer<VelmoraInterface>& link)
{
    deviceLink = link;
}

void PasswordDialog::lShowDetails(bool show)
{
    form->groupInfo->setVisible(show);
    form->buttonToggleInfo->setText(show ? tr("Less...") : tr("More..."));
}

void PasswordDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    unlocked = false;
    if (asking || !deviceLink)
        return;
    form->linePassw->clear();
    lShowDetails(false);
    showDeviceInformation();
}

std::optional<QString> PasswordDialog::lAsk(const SessionQuestions::UnlockRequest& request)
{
    // The warning comes before exec, while this dialog is not yet open, so the parent carries the
    // message.
    if (request.refused) {
        // No limit on attempts: the logger itself decides what a wrong password costs.
        QMessageBox::warning(parentWidget(), tr("Unlock device"), tr("Incorrect password."));
    }
    deviceState = request.deviceState;
    form->linePassw->clear();
    lShowDetails(false);
    showInformation(request.deviceState, request.sender, request.recipient, request.information);
    // Must be set before exec, because showEvent and done both read it: otherwise showing would
    // query the device and accepting would try the unlock here. Cancelling gives nullopt, while an
    // empty password comes back as an empty string.
    asking = true;
    const int result = exec();
    asking = false;
    if (result != QDialog::Accepted)
        return std::nullopt;
    return form->linePassw->text();
}

void PasswordDialog::showDeviceInformation()
{
    // A failed exchange leaves the labels as they were rather than half new.
    if (!deviceLink->lGetDeviceState(&deviceState))
        return;
    QString texts[IdentifyingTextSlots];
    for (int slot = 0; slot < IdentifyingTextSlots; ++slot) {
        if (!deviceLink->lGetTextField(slot, &texts[slot]))
            return;
    }
    showInformation(deviceState, texts[0], texts[1], texts[2]);
}

void PasswordDialog::showInformation(
    int state, const QString& sender, const QString& recipient, const QString& information)
{
    form->labelSender->setText(shownText(sender));
    form->labelRecipient->setText(shownText(recipient));
    form->labelInformation->setText(shownText(information));

    if (state == ReadSequence::StateIdle)
        form->labelState->setText(
            tr("The device is in the IDLE state.\nAfter unlocking, it will be configurable with this tool."));
    else if (state == ReadSequence::StateFinished)
        form->labelState->setText(tr(
            "The device is in the FINISHED state.\nAfter unlocking, the measurement reports will become available."));
    else
        form->labelState->setText(QStringLiteral(" - "));
}

// Accepting and cancelling both pass through here, so the unlock can run before the dialog closes
// and a wrong password can keep it open.
void PasswordDialog::done(int result)
{
    unlocked = false;
    if (asking || result != QDialog::Accepted) {
        QDialog::done(result);
        return;
    }

    bool accepted = false;
    // lUnlock returns whether the exchange worked; accepted says whether the password was right.
    // Without a link, or after a failed exchange, the dialog closes with an accepted result but
    // unlocked false, so the result alone does not prove an unlock.
    if (!deviceLink || !deviceLink->lUnlock(form->linePassw->text(), &accepted)) {
        QMessageBox::warning(this, tr("Unlock device"), tr("Failed while trying to unlock device."));
        QDialog::done(result);
        return;
    }
    if (!accepted) {
        // No limit on attempts: the logger itself decides what a wrong
        // password costs.
        QMessageBox::warning(this, tr("Unlock device"), tr("Incorrect password."));
        // Returning without QDialog::done keeps the dialog open for another try.
        form->linePassw->clear();
        return;
    }
    unlocked = true;
    QDialog::done(result);
}

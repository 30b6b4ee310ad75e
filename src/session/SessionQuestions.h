#pragma once

#include "device/DeviceState.h"
#include "device/SetupValueCheck.h"

#include <QList>
#include <QString>

#include <optional>

// What a session asks its front end while it works: the window answers with
// its dialogs, the command line from its options (SessionAnswers). Each call
// blocks the session until it returns; the session never asks anything else.
// Questions about the front end's own unwritten edits (read over them,
// disconnect with them) are the front end's, asked before it calls the session.
class SessionQuestions
{
public:
    // The logger is locked: the password to try, or none to give up.
    struct UnlockRequest
    {
        QString port;
        QString serial; // empty: the logger does not tell it while locked
        int deviceState = DeviceState::NotRead; // from "x": IDLE is to be configured, FINISHED to show its reports
        // The texts that identify the shipment (slots 0, 1 and 2, trimmed),
        // empty when the logger did not tell them.
        QString sender;
        QString recipient;
        QString information;
        int attempt = 1; // 1 for the first question
        bool refused = false; // the logger refused the password of the attempt before
    };

    // Start was asked for while the front end holds changes not yet written.
    enum class UnwrittenChanges
    {
        Cancel, // nothing is started
        StartAsIs, // start with the settings the logger holds
        WriteAndStart, // write first, start only if the write succeeded (and verified)
    };

    virtual ~SessionQuestions() = default;

    virtual std::optional<QString> lUnlockPassword(const UnlockRequest& request) = 0;
    // The write would replace values the logger holds that the front end
    // could not show exactly or could not read (SetupValueCheck). True: write.
    virtual bool lReplaceHeldValues(const QList<SetupValueCheck::Finding>& held) = 0;
    // The policies to write ask for a password and none is to be written: the
    // logger would ask for one nobody set (a password forgotten in the
    // form or the preset). True: write all the same.
    virtual bool lWriteWithoutPassword() = 0;
    // Starting cannot be undone. True: start.
    virtual bool lConfirmStart(const QString& serial) = 0;
    // The last write to this logger did not complete (the station's records
    // say so, or this session's write did not verify): it may hold part of a
    // configuration. True: start it all the same.
    virtual bool lStartHalfWritten(const QString& serial) = 0;
    virtual UnwrittenChanges lStartWithUnwrittenChanges() = 0;
};

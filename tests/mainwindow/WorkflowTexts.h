/*
 * Keeps the expected wording in one place, apart from the program's own strings, so that a changed
 * message shows up as a failed comparison. Fixed messages are constants, while those that carry
 * serials or values are functions filling in placeholders. Some texts are rich text with paragraph
 * and break tags, others plain text with newlines, and an exact comparison covers those characters
 * as well. The constants have internal linkage and the functions are inline, so several test
 * sources can include the header without clashing definitions.
 */
#pragma once

#include <QString>

// What the device workflows tell the user, as the tests expect to read it.
namespace WorkflowTexts {
const QString TitleBase = QStringLiteral("Velmora Configuration Tool");

// Neighbouring literals are joined with nothing in between, so the space before a closing quote
// belongs to the text: without it this one would read "alreadyconnected". The same holds for the
// other split texts below.
const QString NoDevice = QStringLiteral(
    "<p>No device found!<br>Make sure the device is connected and try again.<br>If your Velmora USB is already "
    "connected as a USB Thumb Drive, this software tool will be <b>unable</b> to connect to it.</p>");
// Differs from ReadFailed only in its first sentence, which tells a failed read while connecting
// from a failed Read later on.
const QString ConnectedButFailed = QStringLiteral(
    "<p>Connected to device, but failed to read it correctly.<br>Please retry the Read operation.<br>If the issue "
    "persists, select <b>Disable fast Read/Write</b> under the <b>Settings</b> menu.</p>");
// StartWithModifications opens with the same words up to "Do you really wish to", so a comparison
// of the beginning alone cannot tell the two questions apart.
const QString DisconnectQuestion
    = QStringLiteral("There are modifications that were not written to the device.\nDo you really wish to disconnect?");

const QString ReadFailed = QStringLiteral(
    "<p>Read procedure failed.<br>Please retry the Read operation.<br>If the issue persists, select <b>Disable fast "
    "Read/Write</b> under the <b>Settings</b> menu.</p>");
const QString InvalidDevice
    = QStringLiteral("This device is in an invalid state.\nNo connection can be established. Aborting.");
const QString ReadQuestion
    = QStringLiteral("Reading from the device now will erase your changes.\nDo you wish to proceed?");
const QString IncorrectPassword = QStringLiteral("Incorrect password.");
const QString UnlockFailed = QStringLiteral("Failed while trying to unlock device.");

// Verified, with no password written: whether the logger holds none cannot be read back.
const QString VerifiedWithoutPassword
    = QStringLiteral("Write successful and verified; not checkable by read-back: Password");
// Plain text, so its newlines really break the lines, unlike those in WriteFailed.
const QString WriteCancelled = QStringLiteral("Write procedure canceled by user.\nParameters on device may be in an "
                                              "undefined state.\nExecuting the procedure again is recommended.");
// Mixes break tags with newlines. Rich text shows a newline as a space, but a string comparison
// still sees it, so both kinds have to stay as they are.
const QString WriteFailed = QStringLiteral(
    "<p>Write procedure failed.<br>Parameters on device may be in an undefined state.\nExecuting the procedure again "
    "is recommended.\nIf the issue persists, select <b>Disable fast Read/Write</b> under the <b>Settings</b> "
    "menu.</p>");
const QString NoPasswordQuestion = QStringLiteral(
    "The security policies ask for a password, but no password is set.\nDo you wish to write without a password?");
const QString OutdatedDates = QStringLiteral(
    "<p>Your current settings for the automatic START and/or STOP dates are invalid (probably outdated). Please "
    "check the <b>Advanced Options</b> panel before continuing with the <b>Write</b> operation.</p>");

// The escaped quotes around Write and Start are part of the message, and the double newline sets
// the explanation apart from the question.
const QString StartWithModifications
    = QStringLiteral("There are modifications that were not written to the device.\nDo you really wish to start the "
                     "device?\n\nStarted now, the device records with the settings it holds, not with your "
                     "modifications. \"Write and Start\" writes them first and starts only if they were all written.");
const QString StartConfirmation = QStringLiteral("Do you wish to start the device?\nThis operation cannot be undone.");
const QString SoftwareStartDisabled = QStringLiteral("Software START is disabled on this logger.");
// There is no closing full stop here, nor in LoggerDisconnected, and an exact comparison depends
// on that.
const QString StartFailed = QStringLiteral("Failed to start the device");
const QString StartPolicyUnknown = QStringLiteral(
    "Unable to read the START settings of the device, so it was not started.\nPlease retry the Start operation.");
// Only the fixed beginning, ending in a space; whatever follows it has to be left out of the
// comparison, for example by using startsWith().
const QString StartedPrefix = QStringLiteral("Recording started on ");
const QString StartNotWritten = QStringLiteral("The device was not started, because the write did not complete.");
const QString HalfWrittenNotice
    = QStringLiteral("The last write to this logger did not complete: write it again before starting.");
// Must stay below HalfWrittenNotice: constants in one source are initialised from top to bottom,
// and this one copies the notice's text while being built.
const QString HalfWrittenQuestion = HalfWrittenNotice + QStringLiteral("\nDo you wish to start it all the same?");

const QString LoggerDisconnected = QStringLiteral("Logger disconnected");
// This and the next two texts differ by the workflow that was interrupted: a read can simply be
// repeated, a write keeps the settings for another attempt, and a start leaves it open whether
// recording began.
const QString DisconnectedDuringRead
    = QStringLiteral("The logger was disconnected during the read.\nPlug it in again to read it.");
const QString DisconnectedDuringWrite = QStringLiteral(
    "The logger was disconnected during the write.\nYour settings are kept: write them again once it is reconnected.");
const QString DisconnectedDuringStart = QStringLiteral("The logger was disconnected during the start.\nWhether it "
                                                       "started is unknown: plug it in again to see its state.");
// Begins like ReadFailed, but with a colon after "failed" where that one has a full stop; here the
// connection is closed as well, so the advice is to connect again.
const QString LockUnknown = QStringLiteral(
    "<p>Read procedure failed: the device did not tell whether it is password protected, so nothing was read.<br>The "
    "connection was closed. Please connect again.<br>If the issue persists, select <b>Disable fast Read/Write</b> "
    "under the <b>Settings</b> menu.</p>");

// With the serial "NV-1042" the first line becomes "The logger NV-1042 is attached again."
inline QString attachedAgain(const QString& serial)
{
    return QStringLiteral("The logger %1 is attached again.\nDo you wish to reconnect to it and keep your edits?")
        .arg(serial);
}

// The newly attached logger comes first, the one with the unwritten edits second; swapped
// arguments would still give a plausible sentence. The two-argument arg() fills both places in one
// pass, so a percent sign and digit inside the first serial would not be taken for a placeholder.
inline QString otherLoggerAttached(const QString& serial, const QString& lostSerial)
{
    return QStringLiteral("Another logger (%1) is attached.\nReading it replaces your edits, which were not written to "
                          "the logger %2.\nDo you wish to read it?")
        .arg(serial, lostSerial);
}

// A constant without a serial, because the logger's identity is not known until it is unlocked.
const QString LockedLoggerAttached = QStringLiteral("A locked logger was attached: unlock it to see whether it is the "
                                                    "one you were editing.\nDo you wish to unlock it?");

// The argument is placed between a colon and a full stop, so it comes as one finished list without
// a full stop of its own.
inline QString writeIncomplete(const QString& texts)
{
    return QStringLiteral("<p>Write incomplete: these report texts were not written to the device: %1.<br>Everything "
                          "else was written. Please retry the Write operation.</p>")
        .arg(texts);
}

// The list items are the values, already escaped as the box shows them.
inline QString heldValuesWarning(const QString& items)
{
    // The items go between the list tags unchanged, so the caller supplies the item tags too.
    return QStringLiteral("<p>The device holds values that the panels cannot show exactly or could not read:</p><ul>%1"
                          "</ul><p>They are marked in the panel. A Write replaces them with the values shown.</p>")
        .arg(items);
}

// Shares its opening and list with heldValuesWarning(); only the closing paragraph differs, asking
// for a decision where the warning just informs.
inline QString heldValuesQuestion(const QString& items)
{
    return QStringLiteral("<p>The device holds values that the panels cannot show exactly or could not read:</p><ul>%1"
                          "</ul><p>Writing replaces them with the values shown. Do you wish to write?</p>")
        .arg(items);
}
}

#pragma once

#include <QString>

// What the device workflows tell the user, as the tests expect to read it.
namespace WorkflowTexts {
const QString TitleBase = QStringLiteral("Velmora Configuration Tool");

const QString NoDevice = QStringLiteral(
    "<p>No device found!<br>Make sure the device is connected and try again.<br>If your Velmora USB is already "
    "connected as a USB Thumb Drive, this software tool will be <b>unable</b> to connect to it.</p>");
const QString ConnectedButFailed = QStringLiteral(
    "<p>Connected to device, but failed to read it correctly.<br>Please retry the Read operation.<br>If the issue "
    "persists, select <b>Disable fast Read/Write</b> under the <b>Settings</b> menu.</p>");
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

const QString WriteCancelled = QStringLiteral("Write procedure canceled by user.\nParameters on device may be in an "
                                              "undefined state.\nExecuting the procedure again is recommended.");
const QString WriteFailed = QStringLiteral(
    "<p>Write procedure failed.<br>Parameters on device may be in an undefined state.\nExecuting the procedure again "
    "is recommended.\nIf the issue persists, select <b>Disable fast Read/Write</b> under the <b>Settings</b> "
    "menu.</p>");
const QString OutdatedDates = QStringLiteral(
    "<p>Your current settings for the automatic START and/or STOP dates are invalid (probably outdated). Please "
    "check the <b>Advanced Options</b> panel before continuing with the <b>Write</b> operation.</p>");

const QString StartWithModifications
    = QStringLiteral("There are modifications that were not written to the device.\nDo you really wish to start the "
                     "device?");
const QString StartConfirmation = QStringLiteral("Do you wish to start the device?\nThis operation cannot be undone.");
const QString SoftwareStartDisabled = QStringLiteral("Software START is disabled on this logger.");
const QString StartFailed = QStringLiteral("Failed to start the device");
const QString StartPolicyUnknown = QStringLiteral(
    "Unable to read the START settings of the device, so it was not started.\nPlease retry the Start operation.");
}

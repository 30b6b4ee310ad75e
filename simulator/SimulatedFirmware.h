#pragma once

#include "SimulatedLogger.h"

#include <QByteArray>
#include <optional>

// The logger's command interpreter: carries one framed command out on the
// model and gives the text of its answer, without line ending (the
// simulator adds that, and its faults).
//
// Choices a real firmware would make and that the tool does not pin down:
//  - A command the firmware does not know stays unanswered: unknown bytes, a
//    fixed-length command cut short, and on firmware older than 1.2.0 the
//    extended commands ("#", "Go", "So", "Gz", "Sz", "Ga", "Gp", "Sa", "Sp",
//    "z", "l", "?", "!").
//  - Setters answer "ok", or "err" for a malformed or out-of-range argument
//    (then nothing changes). Numbers must be exactly the digits of their
//    field, with an optional leading "-". Accepted ranges: temperature
//    minimum below maximum; sampling time and start delay 60 to 57600 s;
//    policies 0 to 65535; clock, START and STOP 0 to 2147483647; time-zone
//    offset -50400 to 50400 s (UTC-14 to UTC+14); "r" -127 to 127; a password
//    of at most 30 characters.
//  - "u" sets the clock: the model keeps the difference to real time, so the
//    clock keeps running.
//  - Text slots are stored with their trailing blanks removed (the tool pads
//    them), so a shipment type " " reads back as an empty line.
//  - "a" starts recording ("ok", state kStateRecording) only from IDLE with
//    software START allowed (policy bit 0x0002). Otherwise it answers "err"
//    and why: "err already recording", "err not idle" (DONE, FINISHED or
//    another state) or "err software START disabled".
//  - While an extended logger is locked it answers "i", "n", "x", "#", "?" and
//    "G0".."G4" as usual and every other command with "locked". "?" with the
//    right password answers "ok" and unlocks, with a wrong one "denied". "!"
//    only changes the password (empty clears it), never the lock state.
//    Older firmware has no lock and ignores the locked flag.
class SimulatedFirmware
{
public:
    explicit SimulatedFirmware(SimulatedLogger& model);

    // Whether this firmware answers the command at all.
    bool lRecognises(const QByteArray& command) const;

    // Whether the command changes the logger: a setter, "k", "a" or "!" (not
    // "?", which only checks a password).
    bool lIsSetter(const QByteArray& command) const;

    // Carries the command out; no value for a command it does not answer.
    std::optional<QByteArray> lExecute(const QByteArray& command);

private:
    QByteArray query(const QByteArray& prefix) const;
    QByteArray set(const QByteArray& prefix, const QByteArray& argument);
    QByteArray setTempRange(const QByteArray& argument);
    QByteArray setText(int slot, const QByteArray& argument);
    QByteArray start();
    QByteArray unlock(const QByteArray& argument);
    QByteArray setPassword(const QByteArray& argument);

    SimulatedLogger& model;
};

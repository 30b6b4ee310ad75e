#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>

// The ways the simulated logger misbehaves on demand, and its timing.
//
// A fault applies to every command, or only to the commands that start with
// onlyCommand. It never makes the logger answer a command it would otherwise
// ignore (an unknown command, an extended command on older firmware).
//  - Silent: the command is lost: no answer and no effect.
//  - Late: the command takes effect; the answer comes lateByMs after the
//    command instead of replyDelayMs. Answers leave in order, so a late answer
//    also holds back the answers to the commands after it, as a busy firmware
//    would.
//  - Split: the answer leaves in two chunks, the first half of its bytes and
//    then the rest splitGapMs later.
//  - UpperCaseOk: an "ok" answer reads "OK"; other answers are unchanged.
//  - Garbage: the command takes effect but its answer is replaced by junk
//    that is no number and no acknowledgement.
//  - Fail: the command answers "err" and changes nothing.
// lfOnly, vanishAfterCommands, babbleAfterCommands and replugAfterMs are
// independent of kind and of onlyCommand.
// babbleAfterCommands = N >= 0: once the answer to the Nth command has gone out
// (for 0: from lOpen() on), the logger keeps talking: it writes babble to the line
// every babbleIntervalMs, as much of it as the line takes, for as long as it
// is plugged in, whether a command waits or not. Its answers still go out,
// in between.
// keptSetters: a setter whose command starts with one of these prefixes
// answers "ok" and changes nothing, as a firmware that takes a value and then
// forgets it: only reading it back shows. Independent of kind; queries and
// unknown commands are not affected.
// refusesEmptyUnlock: "?" alone (no password) is answered "nok" whatever the
// logger holds, as a firmware may answer a probe without a password: only a
// wrong password has a defined answer.
// rawReplies answers a command that equals a key exactly with the key's bytes
// as they stand (line endings included) and leaves the model alone: the way to
// put any reply, well formed or not, on the line.
struct SimulatorFaults
{
    enum class Kind
    {
        None,
        Silent,
        Late,
        Split,
        UpperCaseOk,
        Garbage,
        Fail
    };

    Kind kind = Kind::None;
    // Empty: the fault applies to every command; else only to commands starting with these bytes.
    QByteArray onlyCommand;
    int replyDelayMs = 2; // normal answer latency
    int lateByMs = 200; // Late: answer this long after the command
    int splitGapMs = 15; // Split: gap between the two halves of a reply
    bool lfOnly = false; // end reply lines with LF instead of CR LF
    int vanishAfterCommands = -1; // >= 0: the device vanishes after answering that many commands
    int replugAfterMs = -1; // >= 0: a vanished device is plugged in again this long after it went
    QHash<QByteArray, QByteArray> rawReplies;
    QList<QByteArray> keptSetters;
    bool refusesEmptyUnlock = false;
    int quietGapMs = 5; // a command of variable length ends after this long without a further byte
    int babbleAfterCommands = -1; // >= 0: the logger keeps talking once it has answered that many commands
    QByteArray babble = QByteArray(16 * 1024, 'z');
    int babbleIntervalMs = 0; // 0: whenever the event loop is free, as fast as the line takes it

    bool appliesTo(const QByteArray& command) const { return kind != Kind::None && command.startsWith(onlyCommand); }
    bool keepsOldValue(const QByteArray& command) const
    {
        for (const QByteArray& prefix : keptSetters) {
            if (command.startsWith(prefix))
                return true;
        }
        return false;
    }
};

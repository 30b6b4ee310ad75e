/*
 * Finds the shape of a command by comparing its first bytes with a fixed table. The result points
 * into static storage, so it stays valid while the program runs and is not the caller's to free.
 * Whether the whole command has arrived is left to the caller to check against the length.
 */
#include "CommandGrammar.h"

#include <cstring>
#include <iterator>

namespace {

// clang-format off
const CommandGrammar::Entry kEntries[] = {
    // prefix, length, extended, answers while locked
    {"i",  1,  false, true},
    {"e",  1,  false, false},
    {"m",  1,  false, false},
    {"g",  1,  false, false},
    {"n",  1,  false, true},
    {"o",  1,  false, false},
    {"x",  1,  false, true},
    {"k",  1,  false, false},
    {"a",  1,  false, false},
    {"z",  1,  true,  false},
    {"l",  1,  true,  false},
    {"#",  1,  true,  true},
    {"Gt", 2,  false, false},
    {"Gs", 2,  false, false},
    {"Gd", 2,  false, false},
    {"Gl", 2,  false, false},
    {"G0", 2,  false, true},
    {"G1", 2,  false, true},
    {"G2", 2,  false, true},
    {"G3", 2,  false, true},
    {"G4", 2,  false, true},
    {"Go", 2,  true,  false},
    {"Gz", 2,  true,  false},
    {"Ga", 2,  true,  false},
    {"Gp", 2,  true,  false},
    {"St", 18, false, false},
    {"Ss", 10, false, false},
    {"Sd", 10, false, false},
    {"Sl", 3,  false, false},
    {"S0", 0,  false, false},
    {"S1", 0,  false, false},
    {"S2", 0,  false, false},
    {"S3", 0,  false, false},
    {"S4", 0,  false, false},
    {"So", 8,  true,  false},
    {"Sa", 12, true,  false},
    {"Sp", 12, true,  false},
    {"Sz", 10, true,  false},
    {"u",  11, false, false},
    {"r",  5,  false, false},
    {"?",  0,  true,  true},
    {"!",  0,  true,  false},
};
// clang-format on

} // namespace

const CommandGrammar::Entry* CommandGrammar::find(const QByteArray& bytes)
{
    // The first match wins, which is enough while no prefix begins another; an entry "S" placed
    // ahead of "St" would hide it. Empty input matches nothing.
    for (const Entry& entry : kEntries) {
        if (bytes.startsWith(entry.prefix)) {
            return &entry;
        }
    }
    return nullptr;
}

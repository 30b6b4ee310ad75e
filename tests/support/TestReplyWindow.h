#pragma once

// The reply window of the tests whose subject is not the window's length
// (VelmoraInterface::lSetReplyWindowForTests). The simulated logger answers
// about 2 ms after a command, or 5 ms after the last byte of a text; this
// leaves room for it under the sanitizers, on half the cores, with other tests
// running. The tests of the window itself, of the fast and slow modes and of
// late replies keep the link's own windows.
namespace TestReplyWindow {
constexpr int Ms = 25;
}

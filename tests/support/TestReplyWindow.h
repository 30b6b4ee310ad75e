#pragma once

// The reply window of the tests whose subject is not the window's length
// (VelmoraInterface::lSetReplyWindowForTests). The simulated logger answers
// about 2 ms after a command, or 5 ms after the last byte of a text, but on
// the test's own event loop: a slow event in the window (a repaint, a records
// write) delays its answer too. The sanitizer build is several times slower
// and runs with other tests on half the cores, so it gets a longer window
// (set by the build). The tests of the window itself, of the fast and slow
// modes and of late replies keep the link's own windows.
namespace TestReplyWindow {
constexpr int Ms = VELMORA_TEST_REPLY_WINDOW_MS;
}

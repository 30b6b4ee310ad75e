#pragma once

#include "cli/CliTerminal.h"

// The process's own terminal: standard input for the answers, the error
// output for the questions and the progress. A question gives up when the
// interrupt descriptor becomes readable (Ctrl+C while it waits).
class SystemTerminal : public CliTerminal
{
public:
    static constexpr int DefaultWidth = 80;
    static constexpr int MaxAnswerBytes = 4096;

    bool lCanAsk() const override;
    bool lDrawsProgress() const override;
    int lWidth() const override;
    std::optional<QString> lAsk(const QString& prompt, bool secret) override;

    void lSetInterruptDescriptor(int descriptor) override { interruptDescriptor = descriptor; }

private:
    std::optional<QByteArray> readLine();

    int interruptDescriptor = -1;
};

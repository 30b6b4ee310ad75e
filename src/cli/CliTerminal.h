#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The terminal velmora-cli runs on, if any: whether a question can be asked
// (input and error output are a terminal), whether progress can be drawn in
// place (error output is a terminal), and the question itself. Tests give
// their own; without one nothing is asked and progress comes as plain lines.
class CliTerminal
{
public:
    virtual ~CliTerminal() = default;

    virtual bool lCanAsk() const = 0;
    virtual bool lDrawsProgress() const = 0;
    // Columns of the error output, for progress lines that must not wrap.
    virtual int lWidth() const = 0;
    // The line typed (without its line end), or none when the input ended or
    // an interrupt came. A secret is read without echo.
    virtual std::optional<QString> lAsk(const QString& prompt, bool secret) = 0;
    // Readable once an interrupt came: a question waiting for its answer gives up.
    virtual void lSetInterruptDescriptor(int descriptor) { Q_UNUSED(descriptor) }
};

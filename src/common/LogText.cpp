/*
 * Rewrites text so that it stays on one line and shows its control characters instead of acting on
 * them. The byte version decodes UTF-8 and goes through the same loop.
 */
#include "common/LogText.h"

namespace {
bool isUnsafe(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 || (c >= 0x202A && c <= 0x202E)
        || (c >= 0x2066 && c <= 0x2069) || c == 0x061C || c == 0x200E || c == 0x200F;
}
}

QString LogText::escaped(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c == u'\\')
            result += QStringLiteral("\\\\");
        else if (c == u'\n')
            result += QStringLiteral("\\n");
        else if (c == u'\r')
            result += QStringLiteral("\\r");
        else if (c == u'\t')
            result += QStringLiteral("\\t");
        else if (c < 0x100 && isUnsafe(c))
            result += QStringLiteral("\\x%1").arg(int(c), 2, 16, QLatin1Char('0'));
        else if (isUnsafe(c))
            result += QStringLiteral("\\u{%1}").arg(int(c), 4, 16, QLatin1Char('0'));
        else
            result += ch;
    }
    return result;
}

QString LogText::escaped(const QByteArray& bytes)
{
    // With its length: a NUL inside the bytes is shown, not taken for their end.
    return escaped(QString::fromUtf8(bytes.constData(), bytes.size()));
}

/*
 * Turns a JSON value into one fixed byte form: no whitespace, sorted object keys, whole numbers
 * and UTF-8 text with a fixed set of escapes, so the order in which an object was filled does not
 * show. The value is walked recursively, each level adding to the one buffer handed down by
 * pointer. Strings and object keys share the same quoting path, which turns to the slower
 * character loop only for texts that need it. No state is kept between calls.
 */
#include "records/CanonicalJson.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>

QByteArray CanonicalJson::lSerialised(const QJsonValue& value)
{
    QByteArray out;
    append(&out, value);
    return out;
}

QByteArray CanonicalJson::lQuoted(const QString& text)
{
    QByteArray out;
    lAppendQuoted(&out, text);
    return out;
}

QByteArray CanonicalJson::lInteger(qint64 value)
{
    return QByteArray::number(value);
}

void CanonicalJson::append(QByteArray* out, const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        out->append("null");
        break;
    case QJsonValue::Bool:
        out->append(value.toBool() ? "true" : "false");
        break;
    // Callers must keep to whole numbers: the cast drops a fraction, so 2.5 would come out as 2.
    case QJsonValue::Double:
        // Every number of a record is an integer well inside the 53 bits a
        // JSON reader keeps exactly.
        out->append(lInteger(qint64(value.toDouble())));
        break;
    case QJsonValue::String:
        lAppendQuoted(out, value.toString());
        break;
    case QJsonValue::Array: {
        out->append('[');
        const QJsonArray array = value.toArray();
        for (int i = 0; i < array.size(); ++i) {
            if (i > 0)
                out->append(',');
            append(out, array.at(i));
        }
        out->append(']');
        break;
    }
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        QStringList keys = object.keys();
        // QString compares by UTF-16 code unit, not by locale, so "B" comes before "a" on every
        // machine.
        std::sort(keys.begin(), keys.end());
        out->append('{');
        for (int i = 0; i < keys.size(); ++i) {
            if (i > 0)
                out->append(',');
            lAppendQuoted(out, keys.at(i));
            out->append(':');
            append(out, object.value(keys.at(i)));
        }
        out->append('}');
        break;
    }
    }
}

void CanonicalJson::lAppendQuoted(QByteArray* out, const QString& text)
{
    // Most texts need no escape at all and go through Qt's converter whole.
    const auto plain = [](QChar c) { return c.unicode() >= 0x20 && c != '"' && c != '\\' && !c.isSurrogate(); };
    out->append('"');
    // Both branches must give the same bytes for ordinary characters. An empty text counts as
    // plain and comes out as two quotes.
    if (std::all_of(text.cbegin(), text.cend(), plain))
        out->append(text.toUtf8());
    else
        appendEscaped(out, text);
    out->append('"');
}

void CanonicalJson::appendEscaped(QByteArray* out, const QString& text)
{
    static const char hexDigits[] = "0123456789abcdef";
    const int length = text.size();
    for (int i = 0; i < length; ++i) {
        char32_t code = text.at(i).unicode();
        // A pair is joined into one code point and its second half skipped: D83D DE00 becomes
        // 1F600, written below as F0 9F 98 80.
        if (QChar::isHighSurrogate(code) && i + 1 < length && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            code = QChar::surrogateToUcs4(char16_t(code), text.at(i + 1).unicode());
            ++i;
        } else if (QChar::isSurrogate(code)) {
            // A surrogate without its partner has no UTF-8 form, so it goes out as U+FFFD, the
            // bytes EF BF BD.
            code = QChar::ReplacementCharacter;
        }
        switch (code) {
        case '"':
            out->append("\\\"");
            break;
        case '\\':
            out->append("\\\\");
            break;
        case '\b':
            out->append("\\b");
            break;
        case '\f':
            out->append("\\f");
            break;
        case '\n':
            out->append("\\n");
            break;
        case '\r':
            out->append("\\r");
            break;
        case '\t':
            out->append("\\t");
            break;
        default:
            if (code < 0x20) {
                out->append("\\u00");
                out->append(hexDigits[code >> 4]);
                out->append(hexDigits[code & 0xF]);
            } else if (code < 0x80) {
                out->append(char(code));
            } else if (code < 0x800) {
                // For example, U+00E9 gives C3 A9.
                out->append(char(0xC0 | (code >> 6)));
                out->append(char(0x80 | (code & 0x3F)));
            } else if (code < 0x10000) {
                out->append(char(0xE0 | (code >> 12)));
                out->append(char(0x80 | ((code >> 6) & 0x3F)));
                out->append(char(0x80 | (code & 0x3F)));
            } else {
                out->append(char(0xF0 | (code >> 18)));
                out->append(char(0x80 | ((code >> 12) & 0x3F)));
                out->append(char(0x80 | ((code >> 6) & 0x3F)));
                out->append(char(0x80 | (code & 0x3F)));
            }
        }
    }
}

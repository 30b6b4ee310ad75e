#include "device/ReportText.h"

#include "device/DeviceConfiguration.h"

#include <QStringList>

namespace {
const QString TransliterationSource
    = QStringLiteral("ŠŒŽšœžŸ¥µÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝßàáâãäåæçèéêëìíîïðñòóôõöøùúûüýÿ");

// The replacement of the character at the same position of the source.
const QStringList TransliterationTarget = {
    QStringLiteral("S"), QStringLiteral("OE"), QStringLiteral("Z"), QStringLiteral("s"), QStringLiteral("oe"),
    QStringLiteral("z"), QStringLiteral("Y"), QStringLiteral("Y"), QStringLiteral("u"), // Š Œ Ž š œ ž Ÿ ¥ µ
    QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("A"),
    QStringLiteral("A"), QStringLiteral("AE"), QStringLiteral("C"), // À Á Â Ã Ä Å Æ Ç
    QStringLiteral("E"), QStringLiteral("E"), QStringLiteral("E"), QStringLiteral("E"), // È É Ê Ë
    QStringLiteral("I"), QStringLiteral("I"), QStringLiteral("I"), QStringLiteral("I"), // Ì Í Î Ï
    QStringLiteral("D"), QStringLiteral("N"), // Ð Ñ
    QStringLiteral("O"), QStringLiteral("O"), QStringLiteral("O"), QStringLiteral("O"), QStringLiteral("O"),
    QStringLiteral("O"), // Ò Ó Ô Õ Ö Ø
    QStringLiteral("U"), QStringLiteral("U"), QStringLiteral("U"), QStringLiteral("U"), // Ù Ú Û Ü
    QStringLiteral("Y"), QStringLiteral("s"), // Ý ß
    QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("a"),
    QStringLiteral("a"), QStringLiteral("ae"), QStringLiteral("c"), // à á â ã ä å æ ç
    QStringLiteral("e"), QStringLiteral("e"), QStringLiteral("e"), QStringLiteral("e"), // è é ê ë
    QStringLiteral("i"), QStringLiteral("i"), QStringLiteral("i"), QStringLiteral("i"), // ì í î ï
    QStringLiteral("o"), QStringLiteral("n"), // ð ñ
    QStringLiteral("o"), QStringLiteral("o"), QStringLiteral("o"), QStringLiteral("o"), QStringLiteral("o"),
    QStringLiteral("o"), // ò ó ô õ ö ø
    QStringLiteral("u"), QStringLiteral("u"), QStringLiteral("u"), QStringLiteral("u"), // ù ú û ü
    QStringLiteral("y"), QStringLiteral("y"), // ý ÿ
};
}

QString ReportText::lTransliterate(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        const int position = TransliterationSource.indexOf(c);
        if (position >= 0)
            result += TransliterationTarget.at(position);
        else
            result += c;
    }
    return result;
}

QString ReportText::lCleaned(const QString& text, int limit)
{
    const QString transliterated = lTransliterate(text);
    return limit < 0 ? transliterated : transliterated.left(limit);
}

bool ReportText::lIsClean(const QString& text, int limit)
{
    return (limit < 0 || text.size() <= limit) && lTransliterate(text) == text;
}

int ReportText::lLimit(int slot)
{
    switch (slot) {
    case DeviceConfiguration::SenderSlot:
    case DeviceConfiguration::RecipientSlot:
    case DeviceConfiguration::InformationSlot:
        return TextLimit;
    case DeviceConfiguration::BarcodeSlot:
        return BarcodeLimit;
    default:
        return NoLimit;
    }
}

int ReportText::lCommandWidth(int slot)
{
    switch (slot) {
    case DeviceConfiguration::SenderSlot:
    case DeviceConfiguration::RecipientSlot:
    case DeviceConfiguration::InformationSlot:
        return TextCommandWidth;
    case DeviceConfiguration::BarcodeSlot:
        return BarcodeCommandWidth;
    default:
        return NoPadding;
    }
}

QString ReportText::lAsSent(int slot, const QString& text)
{
    if (slot == DeviceConfiguration::ShipmentTypeSlot)
        return text;
    return lCleaned(text, lLimit(slot));
}

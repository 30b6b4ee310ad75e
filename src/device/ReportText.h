#pragma once

#include <QString>

// The report texts as the logger keeps them: plain Latin letters in slots of
// a fixed size. One table turns accented letters into plain ones, one rule
// cleans a text (transliterate, then cut to the slot's limit), and one list
// of widths pads the text commands. The window's fields, the write sequence
// and the read-back verification all use these, so a text is judged the same
// everywhere. Pure functions without further dependencies, so the device
// sequences below this layer use them too.
class ReportText
{
public:
    // Characters a slot holds: sender, recipient and information, and the barcode.
    static constexpr int TextLimit = 60;
    static constexpr int BarcodeLimit = 10;
    // Width a text command ("S" + slot digit + text) is padded to with blanks,
    // the two-character prefix counted. A longer command goes out as it is.
    static constexpr int TextCommandWidth = 60;
    static constexpr int BarcodeCommandWidth = 10;
    // The shipment type is one of four words and goes out without padding.
    static constexpr int NoPadding = -1;
    static constexpr int NoLimit = -1;

    // Characters outside the table, ASCII or not, stay as they are; nothing is
    // removed. Four replacements are two letters long (Œ, œ, Æ, æ).
    static QString lTransliterate(const QString& text);
    // Transliterated, then its first `limit` characters (all of it for NoLimit).
    static QString lCleaned(const QString& text, int limit);
    static bool lIsClean(const QString& text, int limit);

    // By report text slot (DeviceConfiguration::TextSlot): the limit of its
    // text, the width of its command, and its text as the write sends it. The
    // shipment type slot has no limit and is sent as it stands.
    static int lLimit(int slot);
    static int lCommandWidth(int slot);
    static QString lAsSent(int slot, const QString& text);
};

#include "mainwindow/ReportTextCleaner.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

namespace {
// The entries of the line edit's own context menu, in Qt's translation; the
// source texts are Qt's.
QString lineEditText(const char* source)
{
    return QCoreApplication::translate("QLineEdit", source);
}

// Cursor and selection positions of the raw text, moved into the cleaned one:
// before the edited part they stay, after it they shift, inside it they go to
// its end.
struct EditedPart
{
    int start = 0;
    int rawEnd = 0;
    int cleanLength = 0;

    int map(int position) const
    {
        if (position <= start)
            return position;
        if (position >= rawEnd)
            return position + cleanLength - (rawEnd - start);
        return start + cleanLength;
    }
};
}

ReportTextCleaner::ReportTextCleaner(Transliterator transliterate, QObject* parent)
    : QObject(parent)
    , transliterate(transliterate)
{
}

void ReportTextCleaner::lWatch(QLineEdit* field, int limit)
{
    limits.insert(field, limit);
    lastTexts.insert(field, field->text());
    field->installEventFilter(this);
}

bool ReportTextCleaner::isClean(const QString& text, int limit) const
{
    return text.size() <= limit && transliterate(text) == text;
}

void ReportTextCleaner::lClean(QLineEdit* field, int limit)
{
    const QString raw = field->text();
    if (stepping || isClean(raw, limit)) {
        lastTexts.insert(field, raw);
        return;
    }
    // A text the program set comes without history, so there is none to
    // keep: its first characters stand, cleaned. The new text comes back
    // through textChanged, clean.
    if (!field->isUndoAvailable()) {
        field->setText(transliterate(raw).left(limit));
        return;
    }
    replaceAsEdit(field, lastTexts.value(field), limit);
}

// The user's change is the part of the text between what it kept of the
// text before: only that part is cleaned, and what does not fit is cut from
// it, never from the text that was there.
void ReportTextCleaner::replaceAsEdit(QLineEdit* field, const QString& before, int limit)
{
    const QString raw = field->text();
    const int shorter = qMin(before.size(), raw.size());
    int prefix = 0;
    while (prefix < shorter && before.at(prefix) == raw.at(prefix))
        ++prefix;
    int suffix = 0;
    while (suffix < shorter - prefix && before.at(before.size() - 1 - suffix) == raw.at(raw.size() - 1 - suffix))
        ++suffix;
    EditedPart part { prefix, raw.size() - suffix, 0 };
    // The text before is known to be clean only while the field has not been
    // changed behind the cleaner's back; otherwise the whole text is the change.
    if (!isClean(raw.left(part.start) + raw.mid(part.rawEnd), limit))
        part = { 0, raw.size(), 0 };

    const int kept = raw.size() - (part.rawEnd - part.start);
    const QString replacement
        = transliterate(raw.mid(part.start, part.rawEnd - part.start)).left(qMax(limit - kept, 0));
    part.cleanLength = replacement.size();

    const int cursor = field->cursorPosition();
    const int anchor = !field->hasSelectedText() ? cursor
        : field->selectionStart() == cursor      ? field->selectionEnd()
                                                 : field->selectionStart();
    const bool selected = field->hasSelectedText();
    field->setSelection(part.start, part.rawEnd - part.start);
    field->insert(replacement);
    if (selected)
        field->setSelection(part.map(anchor), part.map(cursor) - part.map(anchor));
    else
        field->setCursorPosition(part.map(cursor));
}

// Each cleaning is an edit of its own in the field's history, after the raw
// text it replaced: one undo or redo goes on to the next clean text.
void ReportTextCleaner::step(QLineEdit* field, bool back)
{
    const int limit = limits.value(field);
    stepping = true;
    do {
        if (back)
            field->undo();
        else
            field->redo();
    } while (!isClean(field->text(), limit) && (back ? field->isUndoAvailable() : field->isRedoAvailable()));
    stepping = false;
    lastTexts.insert(field, field->text());
    // Nothing clean beyond a raw text: clean it as a change.
    lClean(field, limit);
}

bool ReportTextCleaner::eventFilter(QObject* watched, QEvent* event)
{
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (!field || !limits.contains(field) || field->isReadOnly())
        return false;
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) {
            step(field, key->matches(QKeySequence::Undo));
            return true;
        }
    } else if (event->type() == QEvent::ContextMenu) {
        showContextMenu(field, static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    return false;
}

// The field's own menu, with its Undo and Redo stepping as the keys do.
void ReportTextCleaner::showContextMenu(QLineEdit* field, const QPoint& position)
{
    QMenu* menu = field->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QString undoText = lineEditText("&Undo");
    const QString redoText = lineEditText("&Redo");
    for (QAction* action : menu->actions()) {
        const QString text = action->text().section(QLatin1Char('\t'), 0, 0);
        if (text != undoText && text != redoText)
            continue;
        disconnect(action, &QAction::triggered, field, nullptr);
        const bool back = text == undoText;
        connect(action, &QAction::triggered, this, [this, field, back]() { step(field, back); });
    }
    menu->popup(position);
}

#pragma once

#include "device/ReportText.h"

#include <QHash>
#include <QObject>
#include <QString>

class QLineEdit;
class QPoint;

// Keeps the report fields clean while they are typed in: every change is
// transliterated and cut to the field's limit as an edit of the field, so the
// cursor, the selection and the undo history stay. Undo and redo, from the
// keyboard and the context menu, step over the raw texts the cleaning
// replaced: the user only ever sees clean texts. What clean means is
// ReportText's rule, the one the write and its verification apply.
class ReportTextCleaner : public QObject
{
    Q_OBJECT

public:
    using Transliterator = QString (*)(const QString&);

    // The tool's own table unless another is given.
    explicit ReportTextCleaner(Transliterator transliterate = &ReportText::lTransliterate, QObject* parent = nullptr);

    void lWatch(QLineEdit* field, int limit);
    // Run after every change of the field's text.
    void lClean(QLineEdit* field, int limit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isClean(const QString& text, int limit) const;
    void replaceAsEdit(QLineEdit* field, const QString& before, int limit);
    void step(QLineEdit* field, bool back);
    void showContextMenu(QLineEdit* field, const QPoint& position);

    Transliterator transliterate;
    QHash<QLineEdit*, int> limits;
    // The clean text each field showed before its latest change.
    QHash<QLineEdit*, QString> lastTexts;
    bool stepping = false;
};

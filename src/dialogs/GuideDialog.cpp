#include "GuideDialog.h"
#include "ui_guidedialog.h"

#include "PresetStorage.h"

#include <QFile>

namespace {
const QString ConfigFileName = QStringLiteral("vlconf");
const QString LanguageKey = QStringLiteral("language");
}

GuideDialog::GuideDialog(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::GuideDialog>())
    , configStore(std::make_unique<PresetStorage>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Without a readable file the store stays empty and the English page is shown.
    configStore->lLoad(ConfigFileName);
}

GuideDialog::~GuideDialog() = default;

// French and German users read the English guide: it exists in four languages only.
QString GuideDialog::lPageForLanguage(const QString& languageCode)
{
    if (languageCode == QLatin1String("it_ch"))
        return QStringLiteral(":/pages/guide/it/guide.html");
    if (languageCode == QLatin1String("pt_br"))
        return QStringLiteral(":/pages/guide/pt_br/guide.html");
    if (languageCode == QLatin1String("es_es"))
        return QStringLiteral(":/pages/guide/es/guide.html");
    return QStringLiteral(":/pages/guide/en/guide.html");
}

void GuideDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    lReadTextFromFile(lPageForLanguage(configStore->lValue(LanguageKey)));
}

void GuideDialog::lReadTextFromFile(const QString& filename)
{
    ui->textBrowser->clear();
    pageText.clear();
    QFile file(filename);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QByteArray bytes = file.readAll();
    const int end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    pageText = QString::fromUtf8(bytes);
    ui->textBrowser->setText(pageText);
}

#include "dialogs/SettingsDialog.h"

#include "common/LogText.h"
#include "ui_settingsdialog.h"

#include "storage/PresetStorage.h"

#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontInfo>
#include <QMessageBox>
#include <QStandardPaths>

namespace {
const QString FontSizeKey = QStringLiteral("fontsize");
const QString PresetEnabledKey = QStringLiteral("preseten");
const QString PresetPathKey = QStringLiteral("presetpath");
const QString TimeServerKey = QStringLiteral("timeserver");
const QString DisableTimeKey = QStringLiteral("disabletime");
const QString UsePoolKey = QStringLiteral("useserverpool");
const QString DisableFastKey = QStringLiteral("disablefast");
const QString LanguageKey = QStringLiteral("language");
const QString WidthKey = QStringLiteral("winwidth");
const QString HeightKey = QStringLiteral("winheight");
const QString PresetFolderKey = QStringLiteral("presetfolder");
const QString EnglishCode = QStringLiteral("en_us");

const QString RecommendedServer = QStringLiteral("time.cloudflare.com");
const QStringList OtherServers = {
    QStringLiteral("ptbtime1.ptb.de"),
    QStringLiteral("ntp1.inrim.it"),
    QStringLiteral("0.pool.ntp.org"),
    QStringLiteral("1.pool.ntp.org"),
    QStringLiteral("0.cn.pool.ntp.org"),
    QStringLiteral("1.cn.pool.ntp.org"),
};

QString flagText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// The restart notice speaks the language just chosen, not the one running now,
// so it cannot go through the installed translator.
void showRestartNotice(QWidget* parent, const QString& code)
{
    QString title = QStringLiteral("Information");
    QString text = QStringLiteral("Please click OK and restart the application for these settings to take effect.");
    if (code == QLatin1String("pt_br")) {
        title = QStringLiteral("Informação");
        text = QStringLiteral("Clique em OK e reinicie a aplicação para que as configurações de idioma tenham efeito.");
    } else if (code == QLatin1String("it_ch")) {
        title = QStringLiteral("Informazione");
        text = QStringLiteral("Premere OK e fare ripartire il sistema per implementare le nuove impostazioni.");
    } else if (code == QLatin1String("de_de")) {
        text = QStringLiteral(
            "Bestätigen Sie mit OK und starten Sie die Anwendung erneut um diese Einstellungen zu aktivieren.");
    } else if (code == QLatin1String("es_es")) {
        title = QStringLiteral("Información");
        text = QStringLiteral("Haga clic en OK y reinicie la aplicación para que esta configuración surta efecto.");
    } else if (code == QLatin1String("fr_fr")) {
        text = QStringLiteral(
            "Veuillez cliquer sur OK et redémarrer l'application pour que ces paramètres prennent effet.");
    }
    QMessageBox::information(parent, title, text, QMessageBox::Ok);
}
} // namespace

SettingsDialog::SettingsDialog(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::SettingsDialog>())
    , configStore(std::make_unique<PresetStorage>())
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    prepareFontSize();
    ui->checkPreset->setChecked(false);
    fillServerList();

    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(this, &QDialog::accepted, this, &SettingsDialog::plAccept);
    connect(ui->checkDisableTime, &QCheckBox::toggled, this, &SettingsDialog::plUpdateTimeControls);
    connect(ui->checkUsePool, &QCheckBox::toggled, this, &SettingsDialog::plUpdateTimeControls);
    connect(ui->comboLanguage, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &SettingsDialog::plProcessLanguageChoice);
    connect(ui->buttonTool, &QToolButton::clicked, this, &SettingsDialog::plOpenPreset);

    lLoadSettings();
}

SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::prepareFontSize()
{
    // A font set in pixels has no point size of its own; ask what it amounts to.
    int points = font().pointSize();
    if (points <= 0)
        points = QFontInfo(font()).pointSize();
    normalFontSize = points;
    ui->spinFont->setRange(qMin(points, 4), qMax(points, 40));
    ui->spinFont->setValue(points);
}

void SettingsDialog::fillServerList()
{
    serverEntries = QStringList { RecommendedServer + QStringLiteral(" (") + tr("Recommended") + QLatin1Char(')') }
        + OtherServers;
    ui->comboServerList->addItems(serverEntries);
}

void SettingsDialog::lSetServerEntries(const QStringList& entries)
{
    serverEntries = entries;
    ui->comboServerList->clear();
    ui->comboServerList->addItems(serverEntries);
    selectStoredServer();
}

void SettingsDialog::lSetConfigFileName(const QString& fileName)
{
    configFileName = fileName;
}

bool SettingsDialog::lLoadSettings()
{
    // Before the main window names the file there is nothing to read.
    if (configFileName.isEmpty() || !configStore->lLoad(configFileName))
        return false;
    settingsLoading = true;
    // A size that is missing, zero or not a number is the normal size, not
    // the smallest the box allows; any other is kept within the box's range.
    bool sizeRead = false;
    const int fontSize = configStore->lValue(FontSizeKey).toInt(&sizeRead);
    ui->spinFont->setValue(sizeRead && fontSize > 0 ? fontSize : normalFontSize);
    ui->checkPreset->setChecked(configStore->lValue(PresetEnabledKey).toInt() != 0);
    ui->lineFilename->setText(configStore->lValue(PresetPathKey));
    selectStoredServer();
    ui->checkDisableTime->setChecked(storedFlag(DisableTimeKey, true));
    ui->checkUsePool->setChecked(storedFlag(UsePoolKey, true));
    ui->checkDisableFast->setChecked(storedFlag(DisableFastKey, false));
    if (configStore->lContains(LanguageKey)) {
        const int index = ui->comboLanguage->findData(configStore->lValue(LanguageKey));
        if (index >= 0)
            ui->comboLanguage->setCurrentIndex(index);
    }
    settingsLoading = false;
    return true;
}

bool SettingsDialog::storedFlag(const QString& key, bool absent) const
{
    return configStore->lContains(key) ? configStore->lValue(key).toInt() != 0 : absent;
}

// The first entry carries the "Recommended" remark and so never equals a
// stored host name: it is reached through the fallback.
void SettingsDialog::selectStoredServer()
{
    const int index
        = configStore->lContains(TimeServerKey) ? serverEntries.indexOf(configStore->lValue(TimeServerKey)) : -1;
    ui->comboServerList->setCurrentIndex(qMax(index, 0));
}

void SettingsDialog::lSaveSettings()
{
    configStore->lSetValue(FontSizeKey, QString::number(ui->spinFont->value()));
    configStore->lSetValue(PresetEnabledKey, flagText(ui->checkPreset->isChecked()));
    configStore->lSetValue(PresetPathKey, ui->lineFilename->text());
    configStore->lSetValue(TimeServerKey, lSelectedTimeServer());
    configStore->lSetValue(DisableTimeKey, flagText(ui->checkDisableTime->isChecked()));
    configStore->lSetValue(UsePoolKey, flagText(ui->checkUsePool->isChecked()));
    configStore->lSetValue(DisableFastKey, flagText(ui->checkDisableFast->isChecked()));
    const QSize windowSize = parentWidget() ? parentWidget()->size() : QSize(0, 0);
    configStore->lSetValue(WidthKey, QString::number(windowSize.width()));
    configStore->lSetValue(HeightKey, QString::number(windowSize.height()));
    // Nothing is shown: the settings stay in effect for this run. The log tells which file failed.
    if (!configStore->lSave(configFileName))
        qWarning().noquote() << "Unable to write configuration file:"
                             << LogText::escaped(
                                    QDir::toNativeSeparators(QFileInfo(configFileName).absoluteFilePath()));
}

void SettingsDialog::lSetLanguageMap(const LanguageMap& map)
{
    settingsLoading = true;
    languageMap = map;
    ui->comboLanguage->clear();
    for (auto row = languageMap.cbegin(); row != languageMap.cend(); ++row)
        ui->comboLanguage->addItem(row.value().first, row.key());
    selectStoredLanguage();
    settingsLoading = false;
}

// Without a stored choice, or with one the table does not know, the tool runs
// in English, so that is what the box shows.
void SettingsDialog::selectStoredLanguage()
{
    int index = ui->comboLanguage->findData(configStore->lValue(LanguageKey));
    if (!configStore->lContains(LanguageKey) || index < 0)
        index = qMax(ui->comboLanguage->findData(EnglishCode), 0);
    ui->comboLanguage->setCurrentIndex(index);
}

void SettingsDialog::plOpenPreset()
{
    const QString fileName = QFileDialog::getOpenFileName(
        this, tr("Select preset"), lPresetFolder(), QStringLiteral("Velmora preset files (*.vpr)"))
                                 .trimmed();
    if (fileName.isEmpty())
        return;
    ui->lineFilename->setText(fileName);
    ui->checkPreset->setChecked(true);
    lSetPresetFolder(QFileInfo(fileName).absolutePath());
}

QString SettingsDialog::lPresetFolder() const
{
    const QString last = configStore->lValue(PresetFolderKey);
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

void SettingsDialog::lSetPresetFolder(const QString& folder)
{
    configStore->lSetValue(PresetFolderKey, folder);
}

// The notice tells at once what the choice means; the choice itself is
// kept only if the dialog is confirmed.
void SettingsDialog::plProcessLanguageChoice(int selectedLangIndex)
{
    if (!isVisible() || settingsLoading || selectedLangIndex < 0)
        return;
    languageChosen = true;
    showRestartNotice(this, ui->comboLanguage->itemData(selectedLangIndex).toString());
}

void SettingsDialog::plAccept()
{
    if (ui->checkPreset->isChecked() && ui->lineFilename->text().isEmpty())
        ui->checkPreset->setChecked(false);
    if (languageChosen)
        configStore->lSetValue(LanguageKey, ui->comboLanguage->currentData().toString());
    languageChosen = false;
    lSaveSettings();
}

void SettingsDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    openedWith = currentControls();
    languageChosen = false;
}

void SettingsDialog::reject()
{
    restoreControls(openedWith);
    languageChosen = false;
    QDialog::reject();
}

SettingsDialog::Controls SettingsDialog::currentControls() const
{
    Controls controls;
    controls.fontSize = ui->spinFont->value();
    controls.presetEnabled = ui->checkPreset->isChecked();
    controls.presetPath = ui->lineFilename->text();
    controls.server = ui->comboServerList->currentIndex();
    controls.timeDisabled = ui->checkDisableTime->isChecked();
    controls.pool = ui->checkUsePool->isChecked();
    controls.fastDisabled = ui->checkDisableFast->isChecked();
    controls.language = ui->comboLanguage->currentIndex();
    return controls;
}

void SettingsDialog::restoreControls(const Controls& controls)
{
    // Putting the language back is no choice: no notice.
    settingsLoading = true;
    ui->spinFont->setValue(controls.fontSize);
    ui->checkPreset->setChecked(controls.presetEnabled);
    ui->lineFilename->setText(controls.presetPath);
    ui->comboServerList->setCurrentIndex(controls.server);
    ui->checkDisableTime->setChecked(controls.timeDisabled);
    ui->checkUsePool->setChecked(controls.pool);
    ui->checkDisableFast->setChecked(controls.fastDisabled);
    ui->comboLanguage->setCurrentIndex(controls.language);
    settingsLoading = false;
}

// With time configuration off nothing about the servers matters; with the
// pool on, the single-server choice does not.
void SettingsDialog::plUpdateTimeControls()
{
    const bool timeEnabled = !ui->checkDisableTime->isChecked();
    ui->checkUsePool->setEnabled(timeEnabled);
    const bool singleServer = timeEnabled && !ui->checkUsePool->isChecked();
    ui->comboServerList->setEnabled(singleServer);
    ui->labelTimeServer->setEnabled(singleServer);
}

bool SettingsDialog::lIsPresetEnabled() const
{
    return ui->checkPreset->isChecked();
}

QString SettingsDialog::lPresetPath() const
{
    return ui->lineFilename->text();
}

bool SettingsDialog::lIsTimeConfigEnabled() const
{
    return !ui->checkDisableTime->isChecked();
}

bool SettingsDialog::lUseServerPool() const
{
    return ui->checkUsePool->isChecked();
}

bool SettingsDialog::lIsFastEnabled() const
{
    return !ui->checkDisableFast->isChecked();
}

int SettingsDialog::lFontSize() const
{
    return ui->spinFont->value();
}

QString SettingsDialog::lSelectedTimeServer() const
{
    return ui->comboServerList->currentText().section(QLatin1Char(' '), 0, 0);
}

QStringList SettingsDialog::lServerList() const
{
    return serverEntries;
}

QSize SettingsDialog::lWindowSize() const
{
    return QSize(configStore->lValue(WidthKey).toInt(), configStore->lValue(HeightKey).toInt());
}

QString SettingsDialog::lConfigFileName() const
{
    return configFileName;
}

const PresetStorage& SettingsDialog::lStore() const
{
    return *configStore;
}

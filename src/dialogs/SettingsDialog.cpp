/*
 * Shows the tool's settings in a form and carries them between its controls and a ToolSettings
 * object. Loading runs from the settings to the controls through showSettings, saving runs the
 * other way through lSaveSettings, and the getters answer mostly from the controls, so the
 * controls hold the current state even while the dialog is hidden. Each showing takes a snapshot
 * of them, which Cancel puts back. The language goes its own way: it is stored only after a choice
 * in the open dialog was confirmed. The settingsLoading flag marks changes made by the code, so
 * that they do not count as such a choice.
 */
#include "dialogs/SettingsDialog.h"

#include "common/LogText.h"
#include "ui_settingsdialog.h"

#include "dialogs/ScreenFit.h"
#include "records/RecordSettings.h"
#include "session/ReferenceTime.h"
#include "session/ToolSettings.h"
#include "storage/PresetStorage.h"

#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontInfo>
#include <QMessageBox>

namespace {
const QString EnglishCode = QStringLiteral("en_us");

// The restart notice speaks the language just chosen, not the one running now,
// so it cannot go through the installed translator.
void showRestartNotice(QWidget* parent, const QString& code)
{
    // English serves every code without a branch below. German and French replace only the text,
    // since the title is the same word in both.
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
    , ownSettings(std::make_unique<ToolSettings>())
    , settings(ownSettings.get())
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Measured here, while the dialog is being built, because the main window may later set a
    // style sheet with another font size; normalFontSize has to stay the size without one.
    prepareFontSize();
    ui->checkPreset->setChecked(false);
    fillServerList();
    // The name a first start prints; an empty field means the same.
    ui->lineOperatorName->setPlaceholderText(ToolSettings::lAccountName());
    ui->lineOperatorName->setText(settings->lOperatorName());

    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // OK reaches plAccept through the accepted signal. Slots run in the order they were connected,
    // so this one has saved the settings before a listener connected from outside reads them.
    connect(this, &QDialog::accepted, this, &SettingsDialog::plAccept);
    connect(ui->checkDisableTime, &QCheckBox::toggled, this, &SettingsDialog::plUpdateTimeControls);
    connect(ui->checkUsePool, &QCheckBox::toggled, this, &SettingsDialog::plUpdateTimeControls);
    connect(ui->checkRecordServer, &QCheckBox::toggled, this, &SettingsDialog::plUpdateRecordControls);
    connect(ui->comboLanguage, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &SettingsDialog::plProcessLanguageChoice);
    connect(ui->buttonTool, &QToolButton::clicked, this, &SettingsDialog::plOpenPreset);
    // The toggled signal comes only with a change, so the address fields get their first enabled
    // state from this direct call.
    plUpdateRecordControls();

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
    // The range is widened to take in the toolkit's own size, which setValue would otherwise
    // clamp. With a smallest size of 8 and a font of 7 points, for example, the range would start
    // at 7.
    ui->spinFont->setRange(qMin(points, ToolSettings::SmallestFontSize), qMax(points, ToolSettings::LargestFontSize));
    ui->spinFont->setValue(points);
}

void SettingsDialog::fillServerList()
{
    serverEntries = ReferenceTime::DefaultHosts;
    // Changing the first entry detaches this list from DefaultHosts, which keeps the bare host
    // name. The blank before the bracket matters: lSelectedTimeServer cuts the entry there to get
    // the host back.
    serverEntries.first() += QStringLiteral(" (") + tr("Recommended") + QLatin1Char(')');
    ui->comboServerList->addItems(serverEntries);
}

void SettingsDialog::lSetServerEntries(const QStringList& entries)
{
    // The list is replaced before the stored server is selected, because selectStoredServer
    // searches serverEntries and uses the position found as the index in the box. Both must hold
    // the same entries in the same order.
    serverEntries = entries;
    ui->comboServerList->clear();
    ui->comboServerList->addItems(serverEntries);
    selectStoredServer();
}

void SettingsDialog::lUseSettings(ToolSettings* shared, const QString& fileName)
{
    // The pointer moves to the shared object before the dialog's own one is deleted, so it never
    // points at a deleted object. The dialog does not own the shared settings, which must outlive
    // it.
    settings = shared;
    ownSettings.reset();
    configFileName = fileName;
    // A file that did not load leaves the form as a first start has it.
    if (settings->lIsLoaded())
        showSettings();
}

void SettingsDialog::lSetConfigFileName(const QString& fileName)
{
    // Only the name changes here; the file is read or written with the next lLoadSettings or
    // lSaveSettings.
    configFileName = fileName;
}

// Returns true only when the file was loaded and the controls now show it. On false the controls
// stay as they were.
bool SettingsDialog::lLoadSettings()
{
    // Before the main window names the file there is nothing to read.
    if (configFileName.isEmpty() || settings->lLoad(configFileName) != PresetStorage::LoadStatus::Loaded)
        return false;
    showSettings();
    return true;
}

void SettingsDialog::showSettings()
{
    // Filling the controls fires their change signals. The flag keeps plProcessLanguageChoice from
    // taking the language set below for the user's choice.
    settingsLoading = true;
    ui->spinFont->setValue(settings->lFontSize(normalFontSize));
    ui->checkPreset->setChecked(settings->lIsPresetEnabled());
    ui->lineFilename->setText(settings->lPresetPath());
    selectStoredServer();
    // The settings say what is enabled, while this box and the one for fast say what is disabled.
    // Both are negated here and again in lSaveSettings and the getters; all these places must
    // agree.
    ui->checkDisableTime->setChecked(!settings->lIsTimeConfigEnabled());
    ui->checkUsePool->setChecked(settings->lUseServerPool());
    ui->checkDisableFast->setChecked(!settings->lIsFastEnabled());
    ui->checkVerifyWrite->setChecked(settings->lVerifiesWrites());
    showRecordSettings(RecordSettings::lFromStore(settings->lStore()));
    ui->lineOperatorName->setText(settings->lOperatorName());
    ui->lineSiteName->setText(settings->lSiteName());
    const int index = ui->comboLanguage->findData(settings->lLanguage());
    // Before lSetLanguageMap has filled the box, findData gives -1 and the selection is left
    // alone; lSetLanguageMap selects the stored language itself once the entries exist.
    if (settings->lStore().lContains(ToolSettings::LanguageKey) && index >= 0)
        ui->comboLanguage->setCurrentIndex(index);
    settingsLoading = false;
}

void SettingsDialog::showRecordSettings(const RecordSettings& records)
{
    // A change of this box enables or disables the address fields through plUpdateRecordControls,
    // so that need not be done here.
    ui->checkRecordServer->setChecked(records.useServer);
    ui->lineRecordHost->setText(records.server.host);
    ui->spinRecordPort->setValue(records.server.port);
    ui->lineRecordDatabase->setText(records.server.database);
    ui->lineRecordUser->setText(records.server.user);
}

// The first entry carries the "Recommended" remark and so never equals a
// stored host name: it is reached through the fallback.
void SettingsDialog::selectStoredServer()
{
    // An empty name and a name not in the list both give -1, which becomes 0, the first entry. The
    // next save then writes that first host in place of an unknown stored one.
    const QString stored = settings->lTimeServer();
    const int index = stored.isEmpty() ? -1 : serverEntries.indexOf(stored);
    ui->comboServerList->setCurrentIndex(qMax(index, 0));
}

// Runs after OK and also when the main window closes, so it writes whatever the controls hold even
// if the dialog was never opened. The language is left out on purpose: the box may show a fallback
// that nobody chose, and plAccept alone stores a choice.
void SettingsDialog::lSaveSettings()
{
    settings->lSetFontSize(ui->spinFont->value());
    settings->lSetPresetEnabled(ui->checkPreset->isChecked());
    settings->lSetPresetPath(ui->lineFilename->text());
    settings->lSetTimeServer(lSelectedTimeServer());
    settings->lSetTimeConfigEnabled(!ui->checkDisableTime->isChecked());
    settings->lSetUseServerPool(ui->checkUsePool->isChecked());
    settings->lSetFastEnabled(!ui->checkDisableFast->isChecked());
    settings->lSetVerifiesWrites(ui->checkVerifyWrite->isChecked());
    // lRecordSettings trims the address texts, so blanks around a pasted host or user name do not
    // reach the store.
    lRecordSettings().lToStore(&settings->lStore());
    // The text of the field is passed on, not the result of lOperatorName(), so an empty field is
    // not turned into the account name here.
    settings->lSetOperatorName(ui->lineOperatorName->text());
    settings->lSetSiteName(ui->lineSiteName->text());
    // Without a parent the size is 0 by 0, which the main window treats as no stored size when it
    // starts.
    settings->lSetWindowSize(parentWidget() ? parentWidget()->size() : QSize(0, 0));
    // Nothing is shown: the settings stay in effect for this run. The log tells which file failed.
    if (!settings->lSave(configFileName))
        qWarning().noquote() << "Unable to write configuration file:"
                             << LogText::escaped(
                                    QDir::toNativeSeparators(QFileInfo(configFileName).absoluteFilePath()));
}

void SettingsDialog::lSetLanguageMap(const LanguageMap& map)
{
    // Clearing and refilling the box moves its current index several times; none of these moves is
    // a choice by the user.
    settingsLoading = true;
    languageMap = map;
    ui->comboLanguage->clear();
    // The name is what the user sees, the language code goes along as item data. findData and
    // plAccept work with the code, so the order of the rows does not matter.
    for (auto row = languageMap.cbegin(); row != languageMap.cend(); ++row)
        ui->comboLanguage->addItem(row.value().first, row.key());
    selectStoredLanguage();
    settingsLoading = false;
}

// Without a stored choice, or with one the table does not know, the tool runs
// in English, so that is what the box shows.
void SettingsDialog::selectStoredLanguage()
{
    int index = ui->comboLanguage->findData(settings->lLanguage());
    // Two steps back: a missing or unknown language gives the row of the English code, and if the
    // table lacks that too, -1 becomes 0, the first row.
    if (!settings->lStore().lContains(ToolSettings::LanguageKey) || index < 0)
        index = qMax(ui->comboLanguage->findData(EnglishCode), 0);
    ui->comboLanguage->setCurrentIndex(index);
}

void SettingsDialog::plOpenPreset()
{
    const QString fileName = QFileDialog::getOpenFileName(
        this, tr("Select preset"), lPresetFolder(), QStringLiteral("Velmora preset files (*.vpr)"))
                                 .trimmed();
    // The file dialog returns an empty name when it is cancelled; path, tick and folder then stay
    // as they are.
    if (fileName.isEmpty())
        return;
    ui->lineFilename->setText(fileName);
    ui->checkPreset->setChecked(true);
    // The folder goes straight into the settings and is not part of the snapshot, so it is
    // remembered even if this dialog is cancelled afterwards.
    lSetPresetFolder(QFileInfo(fileName).absolutePath());
}

QString SettingsDialog::lPresetFolder() const
{
    return settings->lPresetFolderOrDefault();
}

void SettingsDialog::lSetPresetFolder(const QString& folder)
{
    settings->lSetPresetFolder(folder);
}

// The notice tells at once what the choice means; the choice itself is
// kept only if the dialog is confirmed.
void SettingsDialog::plProcessLanguageChoice(int selectedLangIndex)
{
    // Three cases are no choice: a change while the dialog is hidden, one made by the code under
    // settingsLoading, and the index -1 of a box without a selection.
    if (!isVisible() || settingsLoading || selectedLangIndex < 0)
        return;
    languageChosen = true;
    showRestartNotice(this, ui->comboLanguage->itemData(selectedLangIndex).toString());
}

void SettingsDialog::plAccept()
{
    // A preset without a file cannot be loaded, so the tick is taken back before saving. The
    // getters and the file then agree that no preset is enabled.
    if (ui->checkPreset->isChecked() && ui->lineFilename->text().isEmpty())
        ui->checkPreset->setChecked(false);
    // The language is set before lSaveSettings so that it goes into the same write of the file.
    // Without a choice the stored value stays untouched, even if the box shows English only as a
    // fallback.
    if (languageChosen)
        settings->lSetLanguage(ui->comboLanguage->currentData().toString());
    languageChosen = false;
    lSaveSettings();
}

void SettingsDialog::showEvent(QShowEvent* event)
{
    // As large as the settings need, within the screen: OK and Cancel stay in view.
    ScreenFit::lFit(this);
    QDialog::showEvent(event);
    // The snapshot is taken anew at each showing, so Cancel goes back to the values last confirmed
    // or loaded, not to those of the first showing.
    openedWith = currentControls();
    languageChosen = false;
}

// Escape and the dialog's close button end up here too. The controls must be put back, not just
// hidden: the getters read them, and closing the main window saves them, so cancelled edits would
// otherwise still take effect.
void SettingsDialog::reject()
{
    restoreControls(openedWith);
    languageChosen = false;
    QDialog::reject();
}

// Must list the same controls as restoreControls. A control missing from either one would keep its
// edited value after Cancel. Server and language are kept as positions, which hold only while the
// entries of their boxes stay the same.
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
    controls.verify = ui->checkVerifyWrite->isChecked();
    controls.language = ui->comboLanguage->currentIndex();
    controls.recordServer = ui->checkRecordServer->isChecked();
    controls.recordHost = ui->lineRecordHost->text();
    controls.recordPort = ui->spinRecordPort->value();
    controls.recordDatabase = ui->lineRecordDatabase->text();
    controls.recordUser = ui->lineRecordUser->text();
    controls.operatorName = ui->lineOperatorName->text();
    controls.siteName = ui->lineSiteName->text();
    return controls;
}

void SettingsDialog::restoreControls(const Controls& controls)
{
    // Putting the language back is no choice: no notice.
    settingsLoading = true;
    // The boxes' toggled signals still run while the values go back, so the dependent fields
    // become enabled or disabled to match.
    ui->spinFont->setValue(controls.fontSize);
    ui->checkPreset->setChecked(controls.presetEnabled);
    ui->lineFilename->setText(controls.presetPath);
    ui->comboServerList->setCurrentIndex(controls.server);
    ui->checkDisableTime->setChecked(controls.timeDisabled);
    ui->checkUsePool->setChecked(controls.pool);
    ui->checkDisableFast->setChecked(controls.fastDisabled);
    ui->checkVerifyWrite->setChecked(controls.verify);
    ui->comboLanguage->setCurrentIndex(controls.language);
    ui->checkRecordServer->setChecked(controls.recordServer);
    ui->lineRecordHost->setText(controls.recordHost);
    ui->spinRecordPort->setValue(controls.recordPort);
    ui->lineRecordDatabase->setText(controls.recordDatabase);
    ui->lineRecordUser->setText(controls.recordUser);
    ui->lineOperatorName->setText(controls.operatorName);
    ui->lineSiteName->setText(controls.siteName);
    settingsLoading = false;
}

// With time configuration off nothing about the servers matters; with the
// pool on, the single-server choice does not.
void SettingsDialog::plUpdateTimeControls()
{
    // With time configuration and pool both on, the pool box can be used and the server list
    // cannot. With time configuration off, both are disabled, but they keep their values and are
    // still saved.
    const bool timeEnabled = !ui->checkDisableTime->isChecked();
    ui->checkUsePool->setEnabled(timeEnabled);
    const bool singleServer = timeEnabled && !ui->checkUsePool->isChecked();
    ui->comboServerList->setEnabled(singleServer);
    ui->labelTimeServer->setEnabled(singleServer);
}

// The server's address matters only when the records go to one.
void SettingsDialog::plUpdateRecordControls()
{
    const bool server = ui->checkRecordServer->isChecked();
    // The casts give the list a single element type, which the loop needs because labels, line
    // edits and the spin box are different classes. Disabled fields keep their text, so switching
    // the server off and on again loses nothing.
    for (QWidget* control : { static_cast<QWidget*>(ui->labelRecordHost), static_cast<QWidget*>(ui->lineRecordHost),
             static_cast<QWidget*>(ui->labelRecordPort), static_cast<QWidget*>(ui->spinRecordPort),
             static_cast<QWidget*>(ui->labelRecordDatabase), static_cast<QWidget*>(ui->lineRecordDatabase),
             static_cast<QWidget*>(ui->labelRecordUser), static_cast<QWidget*>(ui->lineRecordUser) })
        control->setEnabled(server);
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

bool SettingsDialog::lVerifiesWrites() const
{
    return ui->checkVerifyWrite->isChecked();
}

RecordSettings SettingsDialog::lRecordSettings() const
{
    // Built from the controls at each call, so it also shows edits not yet saved. The fields are
    // filled in even when useServer is false; a caller has to look at that flag first.
    RecordSettings records;
    records.useServer = ui->checkRecordServer->isChecked();
    records.server.host = ui->lineRecordHost->text().trimmed();
    records.server.port = ui->spinRecordPort->value();
    records.server.database = ui->lineRecordDatabase->text().trimmed();
    records.server.user = ui->lineRecordUser->text().trimmed();
    return records;
}

QString SettingsDialog::lOperatorName() const
{
    // A field holding only blanks counts as empty after trimming and gives the account name as
    // well.
    const QString name = ui->lineOperatorName->text().trimmed();
    return name.isEmpty() ? ToolSettings::lAccountName() : name;
}

QString SettingsDialog::lSiteName() const
{
    return ui->lineSiteName->text().trimmed();
}

int SettingsDialog::lFontSize() const
{
    return ui->spinFont->value();
}

QString SettingsDialog::lSelectedTimeServer() const
{
    // Takes the part before the first blank: "host (Recommended)" gives "host", and an entry
    // without a blank comes back whole. Host names contain no blanks, so nothing of the name is
    // lost.
    return ui->comboServerList->currentText().section(QLatin1Char(' '), 0, 0);
}

QStringList SettingsDialog::lServerList() const
{
    // These are the entries as displayed, remark included; for a bare host name use
    // lSelectedTimeServer.
    return serverEntries;
}

QSize SettingsDialog::lWindowSize() const
{
    // Read from the settings, as no control shows the size. Text that is not a number becomes 0,
    // and the main window then fits itself to the screen instead.
    const PresetStorage& store = settings->lStore();
    return QSize(store.lValue(ToolSettings::WidthKey).toInt(), store.lValue(ToolSettings::HeightKey).toInt());
}

QString SettingsDialog::lConfigFileName() const
{
    return configFileName;
}

const PresetStorage& SettingsDialog::lStore() const
{
    // The store belongs to the settings in use at the moment. Fetch it again after lUseSettings,
    // which deletes the dialog's own settings.
    return settings->lStore();
}

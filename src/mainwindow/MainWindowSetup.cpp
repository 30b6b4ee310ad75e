// The Device Setup panel: sampling time, start delay and temperature range,
// each a combo box of common values whose last entry, "Custom", unlocks the
// spin boxes. The spin boxes always hold what is written to the logger.
#include "mainwindow/MainWindow.h"
#include "ui_mainwindow.h"

#include <QMessageBox>

void MainWindow::connectSetupPanel()
{
    connect(ui->comboTemp, qOverload<int>(&QComboBox::currentIndexChanged), this, &MainWindow::plUpdateTempRange);
    connect(
        ui->comboSampling, qOverload<int>(&QComboBox::currentIndexChanged), this, &MainWindow::plUpdateSamplingTime);
    connect(ui->comboDelay, qOverload<int>(&QComboBox::currentIndexChanged), this, &MainWindow::plUpdateStartDelay);
    connect(ui->spindTempMax, &QDoubleSpinBox::editingFinished, this, &MainWindow::plValidateTempRange);
    connect(ui->spindTempMin, &QDoubleSpinBox::editingFinished, this, &MainWindow::plValidateTempRange);
}

// "Custom" is known by its place, never by its text, so translations may word it freely.
void MainWindow::updatePeriodSpinBox(const QComboBox* combo, QSpinBox* spin) const
{
    const int index = combo->currentIndex();
    const bool custom = index == periodNames.size() - 1;
    spin->setEnabled(custom);
    // On "Custom" the spin box keeps the last fixed value as the starting point.
    if (!custom && index >= 0 && index < periodSeconds.size())
        spin->setValue(periodSeconds.at(index) / 60);
}

void MainWindow::plUpdateSamplingTime()
{
    updatePeriodSpinBox(ui->comboSampling, ui->spinSampling);
}

void MainWindow::plUpdateStartDelay()
{
    updatePeriodSpinBox(ui->comboDelay, ui->spinDelay);
}

void MainWindow::plUpdateTempRange()
{
    const int index = ui->comboTemp->currentIndex();
    const bool custom = index == tempRangeNames.size() - 1;
    ui->spindTempMin->setEnabled(custom);
    ui->spindTempMax->setEnabled(custom);
    if (custom || index < 0 || index >= tempRanges.size())
        return;
    ui->spindTempMin->setValue(tempRanges.at(index).first);
    ui->spindTempMax->setValue(tempRanges.at(index).second);
}

// Only ever raises the maximum; a maximum exactly one degree above the minimum is fine.
void MainWindow::plValidateTempRange()
{
    const float minimum = static_cast<float>(ui->spindTempMin->value());
    const float maximum = static_cast<float>(ui->spindTempMax->value());
    const float required = minimum + 1.0f;
    if (required <= maximum)
        return;
    ui->spindTempMax->setValue(required);
    QMessageBox::information(this, tr("Notice"),
        tr("Maximum temperature must be at least\none degree higher than minimum temperature."), QMessageBox::Ok);
}

// A value that is in no table selects "Custom"; the spin box shows it as it
// is, clamped only by its range (a device value of 0 s shows as 1 minute).
void MainWindow::selectPeriod(QComboBox* combo, QSpinBox* spin, int seconds)
{
    const int found = periodSeconds.indexOf(seconds);
    combo->setCurrentIndex(found >= 0 ? found : periodSeconds.size());
    spin->setValue(seconds / 60);
}

void MainWindow::lSelectSamplingTime(int seconds)
{
    selectPeriod(ui->comboSampling, ui->spinSampling, seconds);
}

void MainWindow::lSelectStartDelay(int seconds)
{
    selectPeriod(ui->comboDelay, ui->spinDelay, seconds);
}

void MainWindow::lSelectTempRange(float minimum, float maximum)
{
    int index = tempRanges.size();
    for (int i = 0; i < tempRanges.size(); ++i) {
        if (tempRanges.at(i).first == minimum && tempRanges.at(i).second == maximum) {
            index = i;
            break;
        }
    }
    ui->comboTemp->setCurrentIndex(index);
    ui->spindTempMax->setValue(maximum);
    ui->spindTempMin->setValue(minimum);
}

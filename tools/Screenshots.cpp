// Plays a short scripted game on the real windows and saves what the player
// sees at each stage as PNG files: the README's pictures, and a quick way to
// look at the layout at any scale (QT_SCALE_FACTOR).
//
//   evoduru-screenshots OUTPUT_DIR
#include "model/Module1.h"
#include "model/Random.h"
#include "player/Form1.h"
#include "toolkit/ColourBox.h"
#include "toolkit/GameLook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <utility>

namespace {

class SilentMessages final : public MessageBoxes {
public:
    void Show(const QString& prompt, const QString& title) override {
        std::printf("message: %s | %s\n", qPrintable(title), qPrintable(prompt));
    }
};

class NoEnd final : public ProgramEnd {
public:
    void EndProgram() override {}
};

class Shooter {
public:
    Shooter(Form1& form1, QString directory)
        : form1(form1)
        , directory(std::move(directory)) {}
    void Save(QWidget& window, const QString& name) const {
        QApplication::processEvents();
        const QString path = QDir(directory).filePath(name + QStringLiteral(".png"));
        window.grab().save(path);
        std::printf("%s\n", qPrintable(path));
    }
    void Move(QWidget& widget) const { QTest::mouseMove(&widget, widget.rect().center()); }
    void Click(QWidget& widget) const { QTest::mouseClick(&widget, Qt::LeftButton); }
    void Option(QAbstractButton& option) const {
        QTest::mouseClick(&option, Qt::LeftButton, {}, QPoint(6, option.height() / 2));
    }
    void Cell(int cell) const { Move(form1.PlayerCell(static_cast<CellIndex>(cell))); }
    void Place(int ship, int cell, bool across) const {
        Option(form1.ShipOption(ship));
        Option(across ? form1.HorizontalOption() : form1.VerticalOption());
        Cell(cell == 1 ? 2 : 1);
        Cell(cell);
        Click(form1.PlayerCell(static_cast<CellIndex>(cell)));
    }

private:
    Form1& form1;
    QString directory;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    look::Apply();
    const QString directory = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(directory);

    Module1 shared;
    SilentMessages messages;
    NoEnd end;
    ClockSeededRandom random;
    random.SeedFixed(2026);
    Platform platform{messages, end, random};
    Form1 form1(shared, platform);
    form1.show();
    if (!QTest::qWaitForWindowExposed(&form1)) {
        return 1;
    }
    Shooter shooter(form1, directory);

    shooter.Save(form1, QStringLiteral("01-splash"));
    shooter.Click(form1.StartButton());
    shooter.Cell(55);
    shooter.Save(form1, QStringLiteral("02-board"));

    shooter.Place(0, 2, true);
    shooter.Place(1, 25, false);
    shooter.Option(form1.ShipOption(4));
    shooter.Option(form1.HorizontalOption());
    shooter.Cell(13);
    shooter.Save(form1, QStringLiteral("03-preview-valid"));
    shooter.Cell(61);
    shooter.Save(form1, QStringLiteral("04-preview-off-board"));
    shooter.Option(form1.VerticalOption());
    shooter.Cell(24);
    shooter.Save(form1, QStringLiteral("05-preview-collision"));
    shooter.Click(form1.CancelButton());

    shooter.Place(2, 48, true);
    shooter.Place(3, 80, false);
    shooter.Place(4, 70, true);
    shooter.Place(4, 71, false);
    shooter.Save(form1, QStringLiteral("06-fleet-placed"));
    shooter.Click(form1.OkButton());

    Form2& computer = form1.TheForm2();
    for (int cell = 1; cell <= 100 && computer.isVisible(); cell += 3) {
        IndexedLabel& label = *computer.Board().LBLCella.at(static_cast<std::size_t>(cell));
        shooter.Move(label);
        shooter.Click(label);
        if (cell == 61) {
            shooter.Save(form1, QStringLiteral("07-battle-player"));
            shooter.Save(computer, QStringLiteral("08-battle-computer"));
        }
    }
    for (int cell = 1; cell <= 100 && computer.isVisible(); ++cell) {
        if (!shared.ComputerGrid.at(static_cast<std::size_t>(cell)).shot) {
            shooter.Click(*computer.Board().LBLCella.at(static_cast<std::size_t>(cell)));
        }
    }
    shooter.Save(form1, QStringLiteral("09-end"));
    return 0;
}

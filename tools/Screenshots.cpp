// Plays a short scripted game on the real windows and saves what the player
// sees at each stage as PNG files: the README's pictures, and a quick way to
// look at the layout at any scale (QT_SCALE_FACTOR).
//
//   evoduru-screenshots OUTPUT_DIR
#include "app/DesktopIntegration.h"
#include "computer/Form2.h"
#include "testsupport/GameSession.h"
#include "testsupport/PlayerInput.h"
#include "testsupport/SeededRandom.h"
#include "toolkit/ColourBox.h"
#include "toolkit/GameLook.h"
#include "toolkit/QtGameHost.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleHints>
#include <QTimer>
#include <cstdio>
#include <utility>

namespace {

// Saves the window as it shows now, once everything queued is painted.
class Shooter {
public:
    explicit Shooter(QString directory)
        : directory(std::move(directory)) {}
    void Save(QWidget& window, const QString& name) const {
        QApplication::processEvents();
        const QString path = QDir(directory).filePath(name + QStringLiteral(".png"));
        window.grab().save(path);
        std::printf("%s\n", qPrintable(path));
    }

private:
    QString directory;
};

} // namespace

int main(int argc, char* argv[]) {
    look::PreferGameStyle();
    // The desktop's integration as the game starts it.
    const DesktopIntegration desktop(QtArguments(argc, argv), qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    desktop.TakeDesktopSettings();
    // What the desktop's theme gives a Qt program, once anything it queued
    // has run: none of it should show in the game's windows but its timings.
    QApplication::processEvents();
    const QStyleHints* hints = QGuiApplication::styleHints();
    std::printf("desktop: font %s, window text %s, double click %d ms, cursor blink %d ms\n",
                qPrintable(QApplication::font("QPushButton").toString()),
                qPrintable(QApplication::palette("QLabel").color(QPalette::WindowText).name()),
                hints->mouseDoubleClickInterval(), hints->cursorFlashTime());
    look::Apply();
    const QString directory = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(directory);

    // The messages return at once and are only printed; the end of the
    // program is only counted.
    GameSessionWith<SeededRandom> game(2026);
    game.host.onShow = [](const RecordingHost::Message& message) {
        std::printf("message: %s | %s\n", message.title.c_str(), message.prompt.c_str());
    };
    Form1& form1 = *game.form1;
    const Module1& shared = game.Shared();
    const Shooter shooter(directory);

    shooter.Save(form1, QStringLiteral("01-splash"));
    input::Click(form1.StartButton());
    input::MoveTo(form1, 55);
    shooter.Save(form1, QStringLiteral("02-board"));

    input::Place(form1, 0, 2, true);
    input::Place(form1, 1, 25, false);
    input::SelectShip(form1, 4, true);
    input::MoveTo(form1, 13);
    shooter.Save(form1, QStringLiteral("03-preview-valid"));
    input::MoveTo(form1, 61);
    shooter.Save(form1, QStringLiteral("04-preview-off-board"));
    input::ClickOption(form1.VerticalOption());
    input::MoveTo(form1, 24);
    shooter.Save(form1, QStringLiteral("05-preview-collision"));
    input::Click(form1.CancelButton());

    input::Place(form1, 2, 48, true);
    input::Place(form1, 3, 80, false);
    input::Place(form1, 4, 70, true);
    input::Place(form1, 4, 71, false);
    shooter.Save(form1, QStringLiteral("06-fleet-placed"));
    input::Click(form1.OkButton());

    Form2& computer = game.TheForm2();
    for (int cell = 1; cell <= 100 && computer.isVisible(); cell += 3) {
        input::FireAt(computer, cell);
        if (cell == 61) {
            shooter.Save(form1, QStringLiteral("07-battle-player"));
            shooter.Save(computer, QStringLiteral("08-battle-computer"));
        }
    }
    for (int cell = 1; cell <= 100 && computer.isVisible(); ++cell) {
        if (!shared.ComputerGrid.at(static_cast<std::size_t>(cell)).shot) {
            input::Click(*computer.Board().LBLCella.at(static_cast<std::size_t>(cell)));
        }
    }
    shooter.Save(form1, QStringLiteral("09-end"));

    // A menu open, and a real message box, grabbed and closed from inside its own loop.
    form1.menuBar()->actions().constLast()->menu()->popup(form1.mapToGlobal(QPoint(40, 20)));
    shooter.Save(*form1.menuBar()->actions().constLast()->menu(), QStringLiteral("10-menu"));
    form1.menuBar()->actions().constLast()->menu()->hide();
    QTimer::singleShot(100, [&shooter] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shooter.Save(*box, QStringLiteral("11-message"));
            box->done(0);
        }
    });
    QtGameHost().ShowMessage("Posiziona la nave nella griglia", "Posizione fuori dalla griglia ");
    return 0;
}

// The floor: the least any Qt Widgets program of the game's size pays to
// open. A main window with a menu bar and the same number and kinds of
// controls as the player window (a 10 x 10 board of labels with its
// headers and edges, a fleet frame with options and buttons, a status frame
// with its squares and pictures, a cover), stock widgets in their default
// look, no pictures, no fonts of its own.
#include "app/FirstPaintProbe.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int BoardSide = 10;
constexpr int CellPitch = 24;

void BuildBoard(QWidget* client) {
    for (int k = 0; k < 8; ++k) { // four strips and four outline lines around the board
        auto* edge = new QFrame(client);
        edge->setFrameShape(k % 2 == 0 ? QFrame::HLine : QFrame::VLine);
        edge->setGeometry(k % 2 == 0 ? QRect(16, 8 + (k / 2) * 300, 300, 2)
                                     : QRect(16 + (k / 2) * 300, 8, 2, 300));
    }
    for (int k = 0; k < BoardSide; ++k) {
        auto* column = new QLabel(QString::number(k + 1), client);
        column->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        column->setAlignment(Qt::AlignCenter);
        column->setGeometry(73 + k * CellPitch, 32, 17, 19);
        auto* row = new QLabel(QString(QChar(u'A' + k)), client);
        row->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        row->setAlignment(Qt::AlignCenter);
        row->setGeometry(41, 57 + k * CellPitch, 18, 19);
    }
    for (int column = 0; column < BoardSide; ++column) {
        for (int row = 0; row < BoardSide; ++row) {
            auto* cell = new QLabel(client);
            cell->setFrameStyle(QFrame::Box | QFrame::Plain);
            cell->setGeometry(73 + column * CellPitch, 57 + row * CellPitch, 17, 17);
        }
    }
}

void BuildFleetFrame(QWidget* client) {
    auto* fleet = new QGroupBox(QStringLiteral("Fleet"), client);
    fleet->setGeometry(344, 24, 161, 265);
    for (int k = 0; k < 5; ++k) {
        auto* holder = new QWidget(fleet);
        holder->setGeometry(8, 24 + k * 24, 145, 33);
        auto* option = new QRadioButton(QStringLiteral("Ship %1").arg(k + 1), holder);
        option->setAutoExclusive(false);
        option->setGeometry(8, 8, 121, 17);
    }
    auto* orientation = new QGroupBox(QStringLiteral("Orientation"), fleet);
    orientation->setGeometry(8, 160, 145, 73);
    (new QRadioButton(QStringLiteral("Across"), orientation))->setGeometry(16, 16, 105, 25);
    (new QRadioButton(QStringLiteral("Down"), orientation))->setGeometry(16, 48, 97, 17);
    (new QPushButton(QStringLiteral("Ok"), fleet))->setGeometry(8, 240, 65, 17);
    (new QPushButton(QStringLiteral("Cancel"), fleet))->setGeometry(80, 240, 65, 17);
}

void BuildStatusFrame(QWidget* client) {
    auto* status = new QGroupBox(QStringLiteral("Status"), client);
    status->setGeometry(8, 328, 473, 65);
    constexpr int lengths[] = {2, 3, 3, 4, 5};
    for (int ship = 0; ship < 5; ++ship) {
        for (int k = 0; k < lengths[ship]; ++k) {
            auto* square = new QLabel(status);
            square->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            square->setGeometry(24 + ship * 88 + k * 16, 48, 17, 9);
        }
        (new QLabel(status))->setGeometry(16 + ship * 88, 16, 51, 25);  // ship picture
        (new QLabel(client))->setGeometry(32 + ship * 96, 352, 33, 25); // sunk marker
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("New game"));
    file->addAction(QStringLiteral("Quit"));
    QMenu* move = window.menuBar()->addMenu(QStringLiteral("Move ship"));
    for (int k = 1; k <= 5; ++k) {
        move->addAction(QStringLiteral("Ship %1").arg(k));
    }

    auto* client = new QWidget(&window);
    window.setCentralWidget(client);
    BuildBoard(client);
    BuildFleetFrame(client);
    BuildStatusFrame(client);
    // Like the game's splash, the cover hides what lies under it until the
    // game starts: painting it opaque spares painting the rest.
    auto* cover = new QLabel(client);
    cover->setAutoFillBackground(true);
    cover->setGeometry(0, 0, 521, 409);
    (new QPushButton(QStringLiteral("Start a new game"), cover))->setGeometry(360, 328, 121, 41);
    window.resize(509, 397 + window.menuBar()->sizeHint().height());

    FirstPaintProbe::InstallIfAsked(window);
    window.show();
    return QApplication::exec();
}

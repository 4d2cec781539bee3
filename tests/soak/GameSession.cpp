#include "GameSession.h"

#include <QApplication>
#include <QTest>

GameSession::GameSession(std::uint32_t gameSeed)
    : random(gameSeed) {
    form1 = std::make_unique<Form1>(shared, platform);
    form1->show();
    // Offscreen the window is exposed within the show's own events.
    static_cast<void>(QTest::qWaitForWindowExposed(form1.get()));
    // Qt remembers where the pointer was in the last game; two moves over the
    // splash leave it at the same place, over this window, whatever came before.
    QWidget& splash = form1->Splash();
    QTest::mouseMove(&splash, QPoint(6, 6));
    QTest::mouseMove(&splash, QPoint(4, 4));
}

GameSession::~GameSession() {
    form1.reset();
    QApplication::processEvents();
}

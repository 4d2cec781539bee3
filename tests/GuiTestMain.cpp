// Runs the window tests on Qt's offscreen platform unless told otherwise.
#include "app/TeardownBound.h"
#include "testsupport/OffscreenNotes.h"
#include "toolkit/GameLook.h"

#include <QApplication>
#include <QtGlobal>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    PrepareOffscreenPlatform();
    look::PreferGameStyle();
    QApplication application(argc, argv);
    // The game as it looks where the usual sans-serif is missing.
    look::PreferDialogFamily(qEnvironmentVariable("EVODURU_TEST_DIALOG_FAMILY"));
    look::Apply();
    ::testing::InitGoogleTest(&argc, argv);
    // The tests end as the game does: their verdict stands should Qt's
    // teardown hang (tests/on-wayland).
    const int status = RUN_ALL_TESTS();
    teardown::Bound(status);
    return status;
}

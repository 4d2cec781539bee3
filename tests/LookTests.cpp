// The game's look against what a desktop's theme does to a Qt program: a
// palette and fonts for the whole application, and others for classes of
// controls (labels, buttons, menus), given at start and again later.
#include "GameFixture.h"
#include "computer/Form2.h"
#include "toolkit/GameLook.h"

#include <QApplication>
#include <QMenu>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

namespace {

constexpr std::array<QPalette::ColorGroup, 3> Groups = {QPalette::Active, QPalette::Inactive,
                                                        QPalette::Disabled};

TEST(GameLook, ThePaletteIsFusionsLightOneWithEveryRoleSet) {
    // On a plain desktop Fusion's own palette is the light one.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QPalette fusions = fusion->standardPalette();
    const QPalette game = look::Palette();
    for (const QPalette::ColorGroup group : Groups) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colourRole = static_cast<QPalette::ColorRole>(role);
            if (colourRole == QPalette::NoRole) {
                continue; // no colour: from Qt 6.6 on it cannot even be set
            }
            SCOPED_TRACE(testing::Message() << "group " << group << ", role " << role);
            EXPECT_EQ(game.color(group, colourRole), fusions.color(group, colourRole));
            EXPECT_TRUE(game.isBrushSet(group, colourRole));
        }
    }
}

// A dark desktop with a large serif font, set the way the themes set them.
class DarkDesktop : public GameFixture {
protected:
    static constexpr std::array<const char*, 8> Kinds = {"QLabel",    "QAbstractButton", "QRadioButton",
                                                         "QMenuBar",  "QMenu",           "QLineEdit",
                                                         "QGroupBox", "QMessageBoxLabel"};

    DarkDesktop() {
        QPalette dark(QColor(0x30, 0x30, 0x30));
        dark.setColor(QPalette::WindowText, QColor(0xf0, 0xf0, 0xf0));
        dark.setColor(QPalette::ButtonText, QColor(0xf0, 0xf0, 0xf0));
        dark.setColor(QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
        QFont large(QStringLiteral("DejaVu Serif"), 18, QFont::Bold, true);
        QApplication::setPalette(dark);
        QApplication::setFont(large);
        for (const char* kind : Kinds) {
            QApplication::setPalette(dark, kind);
            QApplication::setFont(large, kind);
        }
        OpenNewGame();
    }
    // The plain desktop again for the tests that follow: a class's palette
    // and font cannot be taken back, only made the application's.
    ~DarkDesktop() override {
        CloseGame();
        QApplication::setPalette(look::Palette());
        QApplication::setFont(look::DialogFont());
        for (const char* kind : Kinds) {
            QApplication::setPalette(look::Palette(), kind);
            QApplication::setFont(look::DialogFont(), kind);
        }
    }

public:
    DarkDesktop(const DarkDesktop&) = delete;
    DarkDesktop& operator=(const DarkDesktop&) = delete;
    DarkDesktop(DarkDesktop&&) = delete;
    DarkDesktop& operator=(DarkDesktop&&) = delete;

protected:
    std::vector<QWidget*> EveryControl() {
        std::vector<QWidget*> controls;
        const std::vector<QWidget*> windows = {form1, &TheForm2(), &form1->FileMenu(),
                                               &form1->MoveShipMenu()};
        for (QWidget* window : windows) {
            controls.push_back(window);
            const QList<QWidget*> children = window->findChildren<QWidget*>();
            controls.insert(controls.end(), children.begin(), children.end());
        }
        return controls;
    }
};

TEST_F(DarkDesktop, ReachesNoControlOfEitherWindowNorOfTheMenus) {
    const QPalette game = look::Palette();
    const QFont dialog = look::DialogFont();
    for (QWidget* control : EveryControl()) {
        SCOPED_TRACE(testing::Message()
                     << control->metaObject()->className() << " \"" << control->accessibleName().toStdString()
                     << "\" in " << control->window()->metaObject()->className());
        for (const QPalette::ColorGroup group : Groups) {
            for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text,
                                                   QPalette::Button, QPalette::Base, QPalette::Highlight}) {
                EXPECT_EQ(control->palette().color(group, role), game.color(group, role)) << "role " << role;
            }
        }
        // Bold and narrowed where the window says so; never the desktop's family, size or slant.
        const QFont font = control->font();
        EXPECT_EQ(font.families(), dialog.families());
        EXPECT_EQ(font.pixelSize(), dialog.pixelSize());
        EXPECT_FALSE(font.italic());
    }
}

TEST_F(DarkDesktop, GivenAgainWhileTheGameRunsReachesNoControlEither) {
    Start();
    QApplication::setFont(QFont(QStringLiteral("DejaVu Serif"), 24), "QLabel");
    QApplication::setPalette(QPalette(Qt::black), "QAbstractButton");
    for (QWidget* control : EveryControl()) {
        const QPalette::ColorGroup group = control->palette().currentColorGroup();
        EXPECT_EQ(control->palette().color(group, QPalette::ButtonText),
                  look::Palette().color(group, QPalette::ButtonText));
        EXPECT_EQ(control->font().pixelSize(), look::DialogFont().pixelSize());
    }
}

} // namespace

// Both windows on a scaled screen. CTest runs this program at QT_SCALE_FACTOR
// 1, 1.5 and 2: the layout stays at its designed places in device-independent
// pixels, the windows paint at the screen's resolution, every caption fits its
// control and the pictures come from their drawings for that resolution.
#include "GameFixture.h"
#include "assets/AssetNames.h"
#include "toolkit/ColourBox.h"
#include "toolkit/FrameBox.h"
#include "toolkit/Pictures.h"
#include "toolkit/RawPicture.h"
#include "toolkit/Twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <cmath>
#include <span>
#include <string>
#include <vector>

namespace {

double ScaleFactor() {
    bool ok = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? factor : 1.0;
}

std::string Describe(const QWidget& widget) {
    QString text = widget.accessibleName();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        text = button->text();
    } else if (const auto* frame = qobject_cast<const FrameBox*>(&widget)) {
        text = frame->Caption();
    } else if (const auto* box = qobject_cast<const ColourBox*>(&widget)) {
        text = box->Caption();
    }
    return std::string(widget.metaObject()->className()) + " \"" + text.toStdString() + "\"";
}

std::string Show(const QSize& size) {
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

// Why the caption (and an option's indicator) does not fit, or empty.
std::string ButtonMisfit(const QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QStyle& style = *button.style();
    const QSize text = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
    QRect contents;
    if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
        if (push->autoDefault() || push->isDefault()) {
            option.features |= QStyleOptionButton::AutoDefaultButton;
        }
        contents = style.subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    } else if (qobject_cast<const QRadioButton*>(&button) != nullptr) {
        const QRect indicator = style.subElementRect(QStyle::SE_RadioButtonIndicator, &option, &button);
        if (!button.rect().contains(indicator)) {
            return "indicator " + Show(indicator.size()) + " does not fit " + Show(button.size());
        }
        contents = style.subElementRect(QStyle::SE_RadioButtonContents, &option, &button);
    } else {
        return "unexpected kind of button";
    }
    if (text.width() > contents.width() || text.height() > contents.height()) {
        return "caption " + Show(text) + " in " + Show(contents.size()) + " inside the style's margins";
    }
    return {};
}

std::string FrameMisfit(const FrameBox& frame) {
    // It must end before the two etched lines of the right edge.
    const QFontMetrics metrics(frame.CaptionFont());
    const int captionRight = FrameBox::CaptionBox(metrics, frame.Caption()).right() + 1;
    if (captionRight > frame.width() - 2 || metrics.height() > frame.height()) {
        return "caption ends at " + std::to_string(captionRight) + " in a frame " + Show(frame.size());
    }
    return {};
}

std::string BoxMisfit(const ColourBox& box) {
    // Inside the widest edge a box draws: the 2 px sunken edge of the headers.
    const QSize inside = box.rect().adjusted(2, 2, -2, -2).size();
    const QSize text = box.fontMetrics().size(0, box.Caption());
    if (text.width() > inside.width() || text.height() > inside.height()) {
        return "caption " + Show(text) + " inside " + Show(inside);
    }
    return {};
}

// Every captioned control of the window, hidden ones included (the start
// button, the markers), with the reason its caption does not fit.
std::vector<std::string> Misfits(const QWidget& window) {
    std::vector<std::string> misfits;
    const auto note = [&](const QWidget& widget, const std::string& why) {
        if (!why.empty()) {
            misfits.push_back(Describe(widget) + ": " + why);
        }
    };
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        // The menu bar's own overflow arrow is Qt's business.
        if (!button->text().isEmpty()) {
            note(*button, ButtonMisfit(*button));
        }
    }
    for (const FrameBox* frame : window.findChildren<FrameBox*>()) {
        note(*frame, FrameMisfit(*frame));
    }
    for (const ColourBox* box : window.findChildren<ColourBox*>()) {
        if (!box->Caption().isEmpty()) {
            note(*box, BoxMisfit(*box));
        }
    }
    return misfits;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += "\n  " + line;
    }
    return text;
}

// What a box at this scale should show: the drawing at its natural size in
// device-independent pixels from the top-left corner, resampled to the
// screen's resolution, over the box's own colour.
QImage Expected(const QPixmap& drawing, const QSize& logical, double factor, const QSize& device,
                const QColor& back) {
    QImage image(device, QImage::Format_RGB32);
    image.fill(back);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRectF(QPointF(0, 0), QSizeF(logical) * factor), drawing, QRectF(drawing.rect()));
    return image;
}

// Mean difference per channel between the shot and a candidate, over the
// pixels where the two candidates differ visibly: the edges of the drawing.
double Difference(const QImage& shot, const QImage& candidate, const QImage& other) {
    const auto distance = [](QRgb p, QRgb q) {
        return std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    };
    double sum = 0;
    int count = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (distance(candidate.pixel(x, y), other.pixel(x, y)) > 48) {
                sum += distance(shot.pixel(x, y), candidate.pixel(x, y)) / 3.0;
                ++count;
            }
        }
    }
    return count == 0 ? 0.0 : sum / count;
}

// Whether a dark line runs along one side of a box (in device pixels) in the
// shot: some row or column within a pixel of the side, dark all along it
// but for the corners.
bool SideDrawn(const QImage& shot, const QRectF& box, Qt::Edge side) {
    const bool across = side == Qt::TopEdge || side == Qt::BottomEdge;
    double edge = box.left();
    if (side == Qt::TopEdge) {
        edge = box.top();
    } else if (side == Qt::BottomEdge) {
        edge = box.bottom() - 1;
    } else if (side == Qt::RightEdge) {
        edge = box.right() - 1;
    }
    const int from = static_cast<int>(std::ceil(across ? box.left() : box.top())) + 2;
    const int to = static_cast<int>(std::floor(across ? box.right() : box.bottom())) - 2;
    for (int line = static_cast<int>(std::floor(edge)) - 1; line <= static_cast<int>(std::ceil(edge));
         ++line) {
        bool dark = true;
        for (int k = from; k < to && dark; ++k) {
            dark = qGray(across ? shot.pixel(k, line) : shot.pixel(line, k)) < 64;
        }
        if (dark) {
            return true;
        }
    }
    return false;
}

int Sign(int value) {
    if (value == 0) {
        return 0;
    }
    return value > 0 ? 1 : -1;
}

class HighDpi : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The board uncovered, one ship down and the next one's preview showing.
        StartWithButton();
        Place(0, 1, true);
        SelectShip(1);
        MoveTo(3);
    }

    // The rest of the standard fleet, "Ok", and the computer window it opens.
    Form2& StartTheBattle() {
        for (int ship = 1; ship < FleetSize; ++ship) {
            Place(ship, 1 + 2 * ship, true);
        }
        StartBattle();
        Form2& computer = TheForm2();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&computer));
        return computer;
    }

    QWidget& Client() const { return *form1->centralWidget(); }

    const double factor = ScaleFactor();
};

TEST_F(HighDpi, WindowsPaintAtTheScreenScale) {
    const auto expectAtScale = [&](QWidget& widget, const char* what) {
        SCOPED_TRACE(what);
        EXPECT_DOUBLE_EQ(widget.devicePixelRatioF(), factor);
        const QPixmap shot = widget.grab();
        EXPECT_DOUBLE_EQ(shot.devicePixelRatio(), factor);
        // Qt rounds the scaled size to whole device pixels.
        EXPECT_EQ(shot.size(), widget.size() * factor);
    };
    expectAtScale(*form1, "player window");
    expectAtScale(Client(), "player window's client area");
    expectAtScale(form1->PlayerCell(55), "player cell 55");
    expectAtScale(form1->ShipPicture(5), "player ship picture 5");

    Form2& computer = StartTheBattle();
    expectAtScale(computer, "computer window");
    expectAtScale(*computer.Board().LBLCella.at(100), "computer cell 100");
    expectAtScale(computer.ShipPicture(0), "computer ship picture 1");
}

// The layout does not move with the scale: spot checks of the twips tables
// (twips / 15, edges rounded), relative to each window's client area.
TEST_F(HighDpi, ControlsKeepTheirDesignedPlaces) {
    struct Place {
        const char* what;
        const QWidget* widget;
        QRect expected;
    };
    const auto check = [](const QWidget& reference, const std::vector<Place>& places) {
        for (const Place& place : places) {
            const QRect actual(place.widget->mapTo(&reference, QPoint(0, 0)), place.widget->size());
            EXPECT_EQ(actual, place.expected) << place.what;
        }
    };
    EXPECT_EQ(Client().size(), QSize(509, 397));
    const BoardControls& board = form1->Board();
    check(Client(), {
                        {"cell 1", board.LBLCella.at(1), {73, 57, 17, 17}},
                        {"cell 33, laid 15 twips left", board.LBLCella.at(33), {144, 107, 17, 17}},
                        {"cell 100, in the raised tenth row", board.LBLCella.at(100), {289, 280, 17, 17}},
                        {"column header 10", board.TXTIdendificatore.at(9), {289, 32, 18, 19}},
                        {"row header D", board.TXTIdeRiga.at(3), {40, 131, 18, 19}},
                        {"bottom strip", board.PCTSfondoGriglia.at(0), {16, 320, 313, 2}},
                        {"LA FLOTTA", &form1->FleetFrame(), {344, 24, 161, 265}},
                        {"Sottomarino", &form1->ShipOption(0), {360, 56, 113, 13}},
                        {"Porta-Aerei", &form1->ShipOption(4), {360, 152, 121, 17}},
                        {"orientation frame", &form1->OrientationFrame(), {352, 184, 145, 73}},
                        {"Orizzontale", &form1->HorizontalOption(), {368, 200, 105, 25}},
                        {"Ok", &form1->OkButton(), {352, 264, 65, 17}},
                        {"Annulla", &form1->CancelButton(), {424, 264, 65, 17}},
                        {"fleet status frame", &form1->StatusFrame(), {8, 328, 473, 65}},
                        {"ship picture 4, over the frame", &form1->ShipPicture(4), {296, 344, 51, 25}},
                        {"leftmost status square of ship 5", &form1->StatusSquare(5, 5), {376, 376, 17, 9}},
                        {"start button", &form1->StartButton(), {360, 328, 121, 41}},
                    });

    Form2& computer = StartTheBattle();
    EXPECT_EQ(computer.size(), QSize(351, 408));
    check(computer, {
                        {"computer cell 1", computer.Board().LBLCella.at(1), {73, 57, 17, 17}},
                        {"computer cell 100", computer.Board().LBLCella.at(100), {289, 280, 17, 17}},
                        {"Flotta COM", computer.findChild<FrameBox*>(), {8, 328, 337, 73}},
                        {"computer ship picture 5", &computer.ShipPicture(4), {288, 352, 51, 25}},
                        {"computer marker 1", &computer.SunkMarker(0), {40, 360, 25, 23}},
                    });
}

TEST_F(HighDpi, EveryCaptionFitsItsControl) {
    const std::vector<std::string> placing = Misfits(*form1);
    EXPECT_TRUE(placing.empty()) << "player window, placing:" << Join(placing);

    Form2& computer = StartTheBattle();
    // The player's cells now carry the numbers of their ships.
    const std::vector<std::string> battle = Misfits(*form1);
    EXPECT_TRUE(battle.empty()) << "player window, battle:" << Join(battle);
    const std::vector<std::string> opponent = Misfits(computer);
    EXPECT_TRUE(opponent.empty()) << "computer window:" << Join(opponent);
}

// With the font the layout was made for, the captions fit as they are: no
// control gets a font of its own but the bold start button, so nothing
// changes there and no other font is loaded at start-up. (The menus, windows
// of their own, hold the window's font as the window does.)
TEST_F(HighDpi, OnlyTheStartCaptionIsNarrowedWithTheUsualFont) {
    if (QFontInfo(QApplication::font()).family() != QStringLiteral("Liberation Sans")) {
        GTEST_SKIP() << "the dialog font is not Liberation Sans here";
    }
    const auto expectUntouched = [&](const QWidget& window) {
        for (const QWidget* widget : window.findChildren<QWidget*>()) {
            if (widget != &form1->StartButton() && !widget->isWindow()) {
                EXPECT_FALSE(widget->testAttribute(Qt::WA_SetFont)) << Describe(*widget);
            }
        }
        for (const FrameBox* frame : window.findChildren<FrameBox*>()) {
            EXPECT_EQ(frame->CaptionFont(), frame->font()) << Describe(*frame);
        }
    };
    expectUntouched(*form1);
    expectUntouched(StartTheBattle());
}

// Above 1x the boxes draw the double-size drawings, brought down to the
// screen's resolution, never the 1x ones blown up; the window icons likewise.
TEST_F(HighDpi, PicturesAndIconsAreDrawnAtTheScreenResolution) {
    const auto expectSharp = [&](ColourBox& box, const QPixmap& normal, const QPixmap& doubled,
                                 const char* what) {
        SCOPED_TRACE(what);
        const QImage shot = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QColor back = box.DisplayColour();
        const QImage fromNormal = Expected(normal, normal.size(), factor, shot.size(), back);
        const QImage fromDoubled = Expected(doubled, normal.size(), factor, shot.size(), back);
        if (factor == 1.0) {
            EXPECT_TRUE(shot == fromNormal) << "not the 1x drawing";
        } else if (factor == 2.0) {
            EXPECT_TRUE(shot == fromDoubled) << "not the double-size drawing";
        } else {
            // Along the drawing's edges, where the two would differ, the shot
            // follows the double-size drawing within a shade of resampling.
            EXPECT_LT(Difference(shot, fromDoubled, fromNormal), 4.0);
        }
    };
    for (int n = 1; n <= FleetSize; ++n) {
        expectSharp(form1->ShipPicture(n), pictures::Ship(n), pictures::Ship2x(n), "player ship picture");
    }
    expectSharp(dynamic_cast<ColourBox&>(form1->SunkMarker(0)), pictures::SunkMarker(),
                pictures::SunkMarker2x(), "player marker");

    const auto expectIcon = [&](const QIcon& icon, std::span<const unsigned char> (*pam)(int size),
                                const char* what) {
        SCOPED_TRACE(what);
        const QPixmap small = icon.pixmap(QSize(16, 16), factor);
        EXPECT_EQ(small.size(), QSize(16, 16) * factor);
        if (factor == 1.0 || factor == 2.0) {
            const QImage drawn = pictures::OverRawPicture(pam(factor == 1.0 ? 16 : 32));
            EXPECT_TRUE(small.toImage().convertToFormat(QImage::Format_ARGB32) ==
                        drawn.convertToFormat(QImage::Format_ARGB32))
                << "not the icon drawn for " << small.width() << " px";
        }
    };
    expectIcon(form1->windowIcon(), assets::PlayerIconPam, "player window icon");

    Form2& computer = StartTheBattle();
    expectIcon(computer.windowIcon(), assets::ComputerIconPam, "computer window icon");
    expectSharp(dynamic_cast<ColourBox&>(computer.ShipPicture(2)), pictures::Ship(3), pictures::Ship2x(3),
                "computer ship picture");
    expectSharp(dynamic_cast<ColourBox&>(computer.SunkMarker(4)), pictures::SunkMarker(),
                pictures::SunkMarker2x(), "computer marker");
}

// A cell's outline is one device pixel on each of its four sides at every
// scale, also where the cell starts half-way through a device pixel (1.5).
TEST_F(HighDpi, CellOutlinesAreClosedOnEverySide) {
    const auto expectClosed = [&](const QImage& shot, const QWidget& reference, const QWidget& cell,
                                  const std::string& what) {
        const QRectF device(QPointF(cell.mapTo(&reference, QPoint(0, 0))) * factor,
                            QSizeF(cell.size()) * factor);
        EXPECT_TRUE(SideDrawn(shot, device, Qt::TopEdge)) << what << ": top";
        EXPECT_TRUE(SideDrawn(shot, device, Qt::BottomEdge)) << what << ": bottom";
        EXPECT_TRUE(SideDrawn(shot, device, Qt::LeftEdge)) << what << ": left";
        EXPECT_TRUE(SideDrawn(shot, device, Qt::RightEdge)) << what << ": right";
    };
    const std::vector<int> cells = {1, 2, 33, 55, 90, 100};
    const QImage player = Client().grab().toImage();
    for (const int cell : cells) {
        expectClosed(player, Client(), form1->PlayerCell(static_cast<CellIndex>(cell)),
                     "player cell " + std::to_string(cell));
    }
    Form2& computer = StartTheBattle();
    const QImage opponent = computer.grab().toImage();
    for (const int cell : cells) {
        expectClosed(opponent, computer, *computer.Board().LBLCella.at(static_cast<std::size_t>(cell)),
                     "computer cell " + std::to_string(cell));
    }
}

// The four lines of the board's outline meet at every corner, at every
// scale: each line covers the pixels of both its ends and stops there.
TEST_F(HighDpi, BoardOutlineIsClosedAtEveryCorner) {
    const auto expectCorners = [&](const BoardControls& board, const std::string& what) {
        QWidget& window = *board.Lines.at(0)->parentWidget();
        const QImage shot = window.grab().toImage();
        // The device pixel under the middle of a logical pixel.
        const auto greyAt = [&](QPoint logical) {
            const QPointF middle = (QPointF(logical) + QPointF(0.5, 0.5)) * factor;
            return qGray(shot.pixel(static_cast<int>(std::floor(middle.x())),
                                    static_cast<int>(std::floor(middle.y()))));
        };
        for (int k = 0; k < board::LineCount; ++k) {
            const TwipsLine line = board::OutlineLine(k);
            const QPoint start(twips::ToPixels(line.x1), twips::ToPixels(line.y1));
            const QPoint end(twips::ToPixels(line.x2), twips::ToPixels(line.y2));
            const QPoint step(Sign(end.x() - start.x()), Sign(end.y() - start.y()));
            const std::string name = what + ", line " + std::to_string(k + 1);
            EXPECT_LT(greyAt(start), 64) << name << ": its start";
            EXPECT_LT(greyAt(end), 64) << name << ": its end";
            EXPECT_GT(greyAt(start - step), 192) << name << ": before its start";
            EXPECT_GT(greyAt(end + step), 192) << name << ": past its end";
        }
    };
    expectCorners(form1->Board(), "player window");
    const Form2& computer = StartTheBattle();
    expectCorners(computer.Board(), "computer window");
}

} // namespace

// The pictures stored as raw pixels, the splash drawn band by band, and the
// caption fits remembered from one start to the next.
#include "assets/AssetNames.h"
#include "toolkit/FitMemory.h"
#include "toolkit/GameLook.h"
#include "toolkit/Pictures.h"
#include "toolkit/RawPicture.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmapCache>
#include <QPushButton>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<unsigned char> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

std::string Little(std::uint32_t value, int size) {
    std::string bytes;
    for (int k = 0; k < size; ++k) {
        bytes.push_back(static_cast<char>((value >> (8 * k)) & 0xFFU));
    }
    return bytes;
}

// The headers of a BMP: width, height (negative: top-down), bits a pixel,
// compression.
std::string BmpHeader(std::int32_t width, std::int32_t height, int bits = 32, std::uint32_t compression = 0) {
    return "BM" + Little(0, 4) + Little(0, 4) + Little(54, 4) + Little(40, 4) +
           Little(static_cast<std::uint32_t>(width), 4) + Little(static_cast<std::uint32_t>(height), 4) +
           Little(1, 2) + Little(static_cast<std::uint32_t>(bits), 2) + Little(compression, 4) +
           std::string(20, '\0');
}

TEST(RawPicture, ReadsItsBmpAndPamAndRefusesAnythingElse) {
    struct Case {
        const char* what;
        std::string header;
        std::string pixels;
        QSize size; // none: refused
        QImage::Format format;
    };
    const std::string bgrx = std::string("\x30\x20\x10\xff\x60\x50\x40\xff", 8);
    const std::string rgba = std::string("\x10\x20\x30\x80", 4);
    const std::string pam = "P7\nWIDTH 1\nHEIGHT 1\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n";
    const std::vector<Case> cases = {
        {"bmp", BmpHeader(2, -1), bgrx, {2, 1}, QImage::Format_RGB32},
        {"bmp, more bytes than pixels", BmpHeader(1, -1), bgrx, {1, 1}, QImage::Format_RGB32},
        {"pam", pam, rgba, {1, 1}, QImage::Format_RGBA8888},
        {"pam, other blanks",
         "P7 WIDTH 1\tHEIGHT 1\r\nDEPTH 4 MAXVAL 255 TUPLTYPE RGB_ALPHA ENDHDR\n",
         rgba,
         {1, 1},
         QImage::Format_RGBA8888},
        {"bmp short of pixels", BmpHeader(2, -1), bgrx.substr(0, 7), {}, QImage::Format_Invalid},
        {"bmp stored bottom-up", BmpHeader(2, 1), bgrx, {}, QImage::Format_Invalid},
        {"24-bit bmp", BmpHeader(2, -1, 24), bgrx, {}, QImage::Format_Invalid},
        {"compressed bmp", BmpHeader(2, -1, 32, 3), bgrx, {}, QImage::Format_Invalid},
        {"bmp of no width", BmpHeader(0, -1), bgrx, {}, QImage::Format_Invalid},
        {"bmp cut in its header", BmpHeader(2, -1).substr(0, 40), "", {}, QImage::Format_Invalid},
        {"pam short of pixels", pam, rgba.substr(0, 3), {}, QImage::Format_Invalid},
        {"pam without alpha",
         "P7\nWIDTH 1\nHEIGHT 1\nDEPTH 3\nMAXVAL 255\nTUPLTYPE RGB\nENDHDR\n",
         rgba,
         {},
         QImage::Format_Invalid},
        {"16-bit pam",
         "P7\nWIDTH 1\nHEIGHT 1\nDEPTH 4\nMAXVAL 65535\nTUPLTYPE RGB_ALPHA\nENDHDR\n",
         rgba + rgba,
         {},
         QImage::Format_Invalid},
        {"pam without its end",
         "P7\nWIDTH 1\nHEIGHT 1\nDEPTH 4\nMAXVAL 255\n",
         "",
         {},
         QImage::Format_Invalid},
        {"pam with no blank after its end",
         "P7\nWIDTH 1\nHEIGHT 1\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR",
         "",
         {},
         QImage::Format_Invalid},
        {"a PPM", "P6\n1 1\n255\n", "\x10\x20\x30", {}, QImage::Format_Invalid},
        {"empty", "", "", {}, QImage::Format_Invalid},
    };
    for (const Case& c : cases) {
        const std::vector<unsigned char> bytes = Bytes(c.header + c.pixels);
        const QImage image = pictures::OverRawPicture(bytes);
        if (!c.size.isValid()) {
            EXPECT_TRUE(image.isNull()) << c.what;
            continue;
        }
        EXPECT_EQ(image.size(), c.size) << c.what;
        EXPECT_EQ(image.format(), c.format) << c.what;
        EXPECT_EQ(image.constBits(), bytes.data() + c.header.size()) << c.what << ": not read in place";
    }
    const std::vector<unsigned char> bmp = Bytes(BmpHeader(2, -1) + bgrx);
    EXPECT_EQ(pictures::OverRawPicture(bmp).pixel(1, 0), qRgb(0x40, 0x50, 0x60));
    const std::vector<unsigned char> alpha = Bytes(pam + rgba);
    EXPECT_EQ(pictures::OverRawPicture(alpha).pixelColor(0, 0), QColor(0x10, 0x20, 0x30, 0x80));
}

TEST(RawPicture, TheGamesOwnAreThere) {
    EXPECT_EQ(pictures::Splash().size(), QSize(521, 409));
    for (const int size : {16, 32}) {
        EXPECT_EQ(pictures::OverRawPicture(assets::PlayerIconPam(size)).size(), QSize(size, size));
        EXPECT_EQ(pictures::OverRawPicture(assets::ComputerIconPam(size)).size(), QSize(size, size));
    }
    EXPECT_TRUE(assets::PlayerIconPam(48).empty());
}

// Drawn band by band, with its pages handed back between the bands, the
// splash comes out as from one drawing of the whole picture, at every scale
// and where only part of it is drawn again.
TEST(Splash, BandByBandIsTheWholePicture) {
    for (const qreal scale : {1.0, 1.5, 2.0}) {
        for (const QRect& clip : {QRect(0, 0, 530, 420), QRect(357, 325, 127, 47)}) {
            QImage whole(QSize(530, 420) * scale, QImage::Format_RGB32);
            whole.fill(Qt::magenta);
            QImage banded = whole;
            {
                QPainter painter(&whole);
                painter.scale(scale, scale);
                painter.setClipRect(clip);
                painter.drawImage(QPoint(2, 3), pictures::Splash().copy());
            }
            {
                QPainter painter(&banded);
                painter.scale(scale, scale);
                painter.setClipRect(clip);
                pictures::DrawSplash(painter, QPoint(2, 3));
            }
            EXPECT_TRUE(banded == whole) << "scale " << scale << ", clip " << clip.width();
        }
    }
    // The pages came back: the picture reads as before.
    EXPECT_EQ(pictures::Splash().pixel(0, 0), pictures::Splash().copy().pixel(0, 0));
}

class CaptionFits : public ::testing::Test {
protected:
    void SetUp() override { look::KnowFits({}); }
    void TearDown() override { look::KnowFits({}); }
    // The fit this process found for the caption, as the build writes it down.
    [[nodiscard]] look::MeasuredFit Found() const {
        static_cast<void>(look::RememberedFittedFont(bold, caption, narrow));
        const std::vector<look::MeasuredFit> known = look::KnownFits();
        EXPECT_EQ(known.size(), 1U);
        return known.empty() ? look::MeasuredFit{} : known.front();
    }

    const QFont bold = look::DialogFont(true);
    const QString caption = QStringLiteral("Inizia una nuova partita");
    const int narrow = 113; // the start button's room for it
};

TEST_F(CaptionFits, AFitKnownBeforehandIsTakenWhileItHolds) {
    const QFont fitted = look::FittedFont(bold, caption, narrow);
    const look::MeasuredFit found = Found();
    EXPECT_EQ(found.stretch, fitted.stretch());
    EXPECT_EQ(found.width, QFontMetrics(fitted).horizontalAdvance(caption));
    EXPECT_EQ(found.face, QFontInfo(fitted).family() + u'/' + QFontInfo(fitted).styleName());

    // Known at a narrower stretch than needed, with its face and width there,
    // it is taken as it is: no stretch is tried.
    QFont other = bold;
    other.setStretch(fitted.stretch() - 4);
    look::KnowFits(std::vector<look::MeasuredFit>{
        {found.key, other.stretch(), found.face, QFontMetrics(other).horizontalAdvance(caption)}});
    EXPECT_EQ(look::RememberedFittedFont(bold, caption, narrow).stretch(), other.stretch());
}

TEST_F(CaptionFits, WhatNoLongerHoldsIsMeasuredAgain) {
    const look::MeasuredFit found = Found();
    const int wide = QFontMetrics(bold).horizontalAdvance(caption);
    const std::vector<look::MeasuredFit> stale = {
        {found.key, found.stretch, found.face, found.width + 1},                      // other metrics
        {found.key, found.stretch, QStringLiteral("Another Sans/Bold"), found.width}, // another face
        {found.key, 100, found.face, wide},                              // measured too wide for the room
        {found.key, 0, found.face, found.width},                         // no stretch at all
        {found.key + u'x', found.stretch - 10, found.face, found.width}, // for something else
    };
    for (const look::MeasuredFit& fit : stale) {
        look::KnowFits(std::vector<look::MeasuredFit>{fit});
        EXPECT_EQ(look::RememberedFittedFont(bold, caption, narrow).stretch(), found.stretch)
            << fit.stretch << " " << fit.face.toStdString() << " " << fit.width;
        const std::vector<look::MeasuredFit> known = look::KnownFits();
        ASSERT_FALSE(known.empty());
        EXPECT_EQ(known.back().width, found.width) << "known as measured from now on";
    }
}

// Buttons that look the same are drawn from one picture in the pixmap cache,
// whichever widgets they are: a new game's windows add none to it. Seen
// through the cache's public calls: it is given room for one button's
// picture and a small one put in first, which, the least recently used,
// it gives up as soon as a second button's picture comes in.
TEST(ButtonPictures, ButtonsThatLookTheSameShareOnePicture) {
    const int limit = QPixmapCache::cacheLimit();
    QPixmapCache::clear();
    QPixmapCache::setCacheLimit(6 * 1024); // KiB: a 1024 px square picture takes 4 MiB
    QPixmap small(16, 16);
    small.fill(Qt::red);
    const QPixmapCache::Key first = QPixmapCache::insert(small);
    const auto drawNewButton = [] {
        QWidget window;
        QPalette black = window.palette(); // as the fleet frame sets its own
        black.setColor(QPalette::WindowText, Qt::black);
        window.setPalette(black);
        QPushButton button(QStringLiteral("Ok"), &window);
        button.setGeometry(0, 0, 1024, 1024);
        static_cast<void>(button.grab());
    };
    for (int game = 0; game < 3; ++game) {
        drawNewButton();
    }
    QPixmap found;
    EXPECT_TRUE(QPixmapCache::find(first, &found)) << "a new button drew a picture of its own";
    QPixmapCache::clear();
    QPixmapCache::setCacheLimit(limit);
}

} // namespace

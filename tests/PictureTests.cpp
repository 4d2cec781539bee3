// The pictures stored as raw pixels, the splash drawn band by band, and the
// caption fits remembered from one start to the next.
// Qt's own test hook: the pixmap cache tells how much it holds.
#define Q_TEST_QPIXMAPCACHE
#include "assets/AssetNames.h"
#include "toolkit/FitMemory.h"
#include "toolkit/GameLook.h"
#include "toolkit/Pictures.h"
#include "toolkit/RawPicture.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmapCache>
#include <QPushButton>
#include <QTemporaryDir>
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
        EXPECT_EQ(pictures::OverRawPicture(assets::playerIconPam(size)).size(), QSize(size, size));
        EXPECT_EQ(pictures::OverRawPicture(assets::computerIconPam(size)).size(), QSize(size, size));
    }
    EXPECT_TRUE(assets::playerIconPam(48).empty());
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
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        look::RememberFitsIn(File());
    }
    void TearDown() override { look::RememberFitsIn({}); }
    [[nodiscard]] QString File() const { return folder.filePath(QStringLiteral("cache/caption-fits")); }
    // A new start: what this process knew is gone, the file stays.
    void StartAgain() const { look::RememberFitsIn(File()); }
    [[nodiscard]] QStringList Lines() const {
        QFile file(File());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    void Write(const QStringList& lines) const {
        QFile file(File());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write((lines.join(u'\n') + u'\n').toUtf8());
    }

    QTemporaryDir folder;
    const QFont bold = look::DialogFont(true);
    const QString caption = QStringLiteral("Inizia una nuova partita");
    const int narrow = 113; // the start button's room for it
};

TEST_F(CaptionFits, TheFitFoundIsRememberedAndTakenAtTheNextStart) {
    const QFont fitted = look::FittedFont(bold, caption, narrow);
    EXPECT_EQ(look::RememberedFittedFont(bold, caption, narrow).stretch(), fitted.stretch());
    ASSERT_EQ(Lines().size(), 1);

    // What the file says is taken when the face and the width it names are
    // still those found: here a narrower stretch than needed, so that it shows.
    QFont other = bold;
    other.setStretch(fitted.stretch() - 4);
    QStringList fields = Lines().front().split(u'\t');
    ASSERT_EQ(fields.size(), 4);
    fields[1] = QString::number(other.stretch());
    fields[3] = QString::number(QFontMetrics(other).horizontalAdvance(caption));
    Write({fields.join(u'\t')});
    StartAgain();
    EXPECT_EQ(look::RememberedFittedFont(bold, caption, narrow).stretch(), other.stretch());
}

TEST_F(CaptionFits, WhatNoLongerHoldsIsMeasuredAgain) {
    const int expected = look::FittedFont(bold, caption, narrow).stretch();
    static_cast<void>(look::RememberedFittedFont(bold, caption, narrow));
    const QStringList fields = Lines().front().split(u'\t');
    ASSERT_EQ(fields.size(), 4);
    const QString key = fields.at(0);
    const QString face = fields.at(2);
    const QStringList stale = {
        key + "\t" + fields.at(1) + "\t" + face + "\t" +
            QString::number(fields.at(3).toInt() + 1),                      // new metrics
        key + "\t" + fields.at(1) + "\tAnother Sans/Bold\t" + fields.at(3), // another face
        key + "\t100\t" + face + "\t" +
            QString::number(QFontMetrics(bold).horizontalAdvance(caption)), // too wide
        key + "\tnarrow\t" + face + "\t" + fields.at(3),                    // garbage
        QStringLiteral("not a fit at all"),
    };
    for (const QString& line : stale) {
        Write({line});
        StartAgain();
        EXPECT_EQ(look::RememberedFittedFont(bold, caption, narrow).stretch(), expected)
            << line.toStdString();
        EXPECT_EQ(Lines().size(), 1) << line.toStdString();
        EXPECT_EQ(Lines().front(), fields.join(u'\t')) << "rewritten as measured";
    }
}

TEST_F(CaptionFits, AFileThatCannotBeWrittenOnlyCostsAMeasurement) {
    QFile blocker(folder.filePath(QStringLiteral("a file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    look::RememberFitsIn(folder.filePath(QStringLiteral("a file/caption-fits")));
    EXPECT_EQ(look::RememberedFittedFont(bold, caption, narrow).stretch(),
              look::FittedFont(bold, caption, narrow).stretch());
}

// Buttons that look the same are drawn from one picture in the pixmap cache,
// whichever widgets they are: a new game's windows add none to it.
TEST(ButtonPictures, ButtonsThatLookTheSameShareOnePicture) {
    QPixmapCache::clear();
    const auto drawNewButton = [] {
        QWidget window;
        QPalette black = window.palette(); // as the fleet frame sets its own
        black.setColor(QPalette::WindowText, Qt::black);
        window.setPalette(black);
        QPushButton button(QStringLiteral("Ok"), &window);
        button.setGeometry(0, 0, 1024, 1024); // 4 MiB: the cache tells its size in MiB
        static_cast<void>(button.grab());
        return QPixmapCache::totalUsed();
    };
    const int first = drawNewButton();
    ASSERT_GE(first, 4);
    EXPECT_EQ(drawNewButton(), first);
    EXPECT_EQ(drawNewButton(), first);
}

} // namespace

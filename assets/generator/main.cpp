// Paints every picture the game shows into a folder, the committed copies in assets/ included:
//
//     make_assets OUTPUT_DIR
//
// The output is deterministic, byte for byte, so remade pictures differ from the committed ones only where
// a drawing changed.

#include "Painters.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QString>
#include <cstdio>
#include <functional>

namespace {

bool save(const QImage& image, const QDir& folder, const QString& name, const char* format,
          int quality = -1) {
    const QString path = folder.filePath(name);
    if (!image.save(path, format, quality)) {
        std::fprintf(stderr, "make_assets: could not write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s (%d x %d)\n", qPrintable(path), image.width(), image.height());
    return true;
}

// A small picture as a 24-bit bitmap and its double-size copy for scaled screens as a PNG. RGB888 makes
// sure no alpha channel sneaks into either.
bool saveBothSizes(const QDir& folder, const QString& name, const std::function<QImage(int scale)>& draw) {
    bool ok = save(draw(1).convertToFormat(QImage::Format_RGB888), folder, name + ".bmp", "BMP");
    ok &= save(draw(2).convertToFormat(QImage::Format_RGB888), folder, name + "@2x.png", "PNG");
    return ok;
}

// Little-endian fields of a BMP header.
void put(QByteArray& bytes, quint32 value, int size) {
    for (int k = 0; k < size; ++k) {
        bytes.append(static_cast<char>((value >> (8 * k)) & 0xFFU));
    }
}

// The splash as the player sees it: the harbour photograph as it came out of its JPEG at quality 90 (the
// picture the game has always shown, its compression included), cut to the 521 x 409 pixels of the box
// that shows it, in raw pixels the game draws straight from its own data: a BMP of 32-bit pixels stored
// top-down, whose bytes are those of an RGB32 image.
bool saveSplash(const QDir& folder) {
    QByteArray compressed;
    QBuffer buffer(&compressed);
    buffer.open(QIODevice::WriteOnly);
    if (!paintSplash().convertToFormat(QImage::Format_RGB32).save(&buffer, "JPG", 90)) {
        std::fprintf(stderr, "make_assets: could not compress the splash\n");
        return false;
    }
    const QImage shown =
        QImage::fromData(compressed, "JPG").copy(0, 0, 521, 409).convertToFormat(QImage::Format_RGB32);
    const auto pixels = static_cast<quint32>(shown.width() * shown.height() * 4);
    QByteArray bmp("BM");
    put(bmp, 14 + 40 + pixels, 4); // file size
    put(bmp, 0, 4);
    put(bmp, 14 + 40, 4); // where the pixels start
    put(bmp, 40, 4);      // BITMAPINFOHEADER
    put(bmp, static_cast<quint32>(shown.width()), 4);
    put(bmp, static_cast<quint32>(-shown.height()), 4); // negative: top-down
    put(bmp, 1, 2);                                     // planes
    put(bmp, 32, 2);                                    // bits a pixel
    put(bmp, 0, 4);                                     // no compression
    put(bmp, pixels, 4);
    put(bmp, 3780, 4); // 96 dpi
    put(bmp, 3780, 4);
    put(bmp, 0, 4);
    put(bmp, 0, 4);
    for (int y = 0; y < shown.height(); ++y) {
        bmp.append(reinterpret_cast<const char*>(shown.constScanLine(y)), qsizetype{shown.width()} * 4);
    }
    const QString path = folder.filePath(QStringLiteral("splash.bmp"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bmp) != bmp.size()) {
        std::fprintf(stderr, "make_assets: could not write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s (%d x %d)\n", qPrintable(path), shown.width(), shown.height());
    return true;
}

// A window icon as the window shows it: raw 32-bit pixels with alpha, a PAM of TUPLTYPE RGB_ALPHA.
bool saveRawIcon(const QImage& icon, const QDir& folder, const QString& name) {
    const QImage pixels = icon.convertToFormat(QImage::Format_RGBA8888);
    const QString path = folder.filePath(name);
    QFile file(path);
    const QByteArray header =
        QStringLiteral("P7\nWIDTH %1\nHEIGHT %2\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n")
            .arg(pixels.width())
            .arg(pixels.height())
            .toLatin1();
    bool ok = file.open(QIODevice::WriteOnly) && file.write(header) == header.size();
    for (int y = 0; ok && y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const char*>(pixels.constScanLine(y));
        ok = file.write(line, qint64{pixels.width()} * 4) == qint64{pixels.width()} * 4;
    }
    if (!ok) {
        std::fprintf(stderr, "make_assets: could not write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s (%d x %d)\n", qPrintable(path), pixels.width(), pixels.height());
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    const QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_assets OUTPUT_DIR\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists()) {
        std::fprintf(stderr, "make_assets: no such folder %s\n", argv[1]);
        return 2;
    }

    bool ok = saveSplash(folder);
    for (int ship = 1; ship <= 5; ++ship) {
        ok &= saveBothSizes(folder, QStringLiteral("ship%1").arg(ship), [ship](int scale) {
            return drawShipPicture(ship, scale);
        });
    }
    ok &= saveBothSizes(folder, QStringLiteral("marker"), drawMarker);
    // The player's icons in PNG are the desktop's; the windows show the raw ones.
    for (int size : {16, 32, 48, 256}) {
        ok &= save(drawPlayerIcon(size), folder, QStringLiteral("icon-player-%1.png").arg(size), "PNG");
    }
    for (int size : {16, 32}) {
        ok &= saveRawIcon(drawPlayerIcon(size), folder, QStringLiteral("icon-player-%1.pam").arg(size));
        ok &= saveRawIcon(drawComputerIcon(size), folder, QStringLiteral("icon-computer-%1.pam").arg(size));
    }
    return ok ? 0 : 1;
}

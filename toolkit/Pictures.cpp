#include "toolkit/Pictures.h"

#include "assets/AssetNames.h"
#include "model/CellIndex.h"
#include "model/Ships.h"
#include "toolkit/RawPicture.h"

#include <QImageReader>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <sys/mman.h>
#include <unistd.h>

namespace pictures {
namespace {

// A BMP or PNG of the game's resources, read by Qt's own reader for the
// format its name gives. Left to guess, the reader would first load every
// image plugin installed to ask whether it knows the file.
QPixmap Load(const QString& path) {
    QImageReader reader(path, path.endsWith(QLatin1String(".png")) ? "png" : "bmp");
    reader.setAutoDetectImageFormat(false);
    QPixmap picture = QPixmap::fromImage(reader.read());
    Q_ASSERT_X(!picture.isNull(), "pictures", qPrintable(path));
    return picture;
}

// A window icon from its raw pixels, at 16 and 32 px.
QIcon RawIcon(std::span<const unsigned char> (*pam)(int size)) {
    QIcon icon;
    for (const int size : {16, 32}) {
        const QImage pixels = OverRawPicture(pam(size));
        Q_ASSERT_X(pixels.width() == size, "pictures", "a window icon's pixels");
        icon.addPixmap(QPixmap::fromImage(pixels));
    }
    return icon;
}

const QPixmap& Cached(const QString& path, QPixmap& slot) {
    if (slot.isNull()) {
        slot = Load(path);
    }
    return slot;
}

std::array<QPixmap, ShipNumberSlots>& ShipSlots() {
    static std::array<QPixmap, ShipNumberSlots> cache;
    return cache;
}

std::array<QPixmap, ShipNumberSlots>& Ship2xSlots() {
    static std::array<QPixmap, ShipNumberSlots> cache;
    return cache;
}

// Hands the whole pages between the two addresses back to the system. They
// are the program's own read-only data: the system drops them from this
// process and maps them again from the file when they are read again.
void HandBack(const uchar* from, const uchar* to) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // NOLINTBEGIN(cppcoreguidelines-pro-type-reinterpret-cast,performance-no-int-to-ptr): page arithmetic
    const std::uintptr_t first = (reinterpret_cast<std::uintptr_t>(from) + page - 1) / page * page;
    const std::uintptr_t last = reinterpret_cast<std::uintptr_t>(to) / page * page;
    if (last > first) {
        madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
    }
    // NOLINTEND(cppcoreguidelines-pro-type-reinterpret-cast,performance-no-int-to-ptr)
}

} // namespace

const QImage& Splash() {
    static const QImage picture = OverRawPicture(assets::SplashBmp());
    Q_ASSERT_X(!picture.isNull(), "pictures", "the splash's pixels");
    return picture;
}

void DrawSplash(QPainter& painter, QPoint topLeft) {
    const QImage& picture = Splash();
    // Bands of a few pages each, drawn whole through a clip so that every
    // pixel comes out as from one drawing of the whole picture, at any scale.
    constexpr int bandRows = 32;
    for (int top = 0; top < picture.height(); top += bandRows) {
        const int rows = std::min(bandRows, picture.height() - top);
        painter.save();
        painter.setClipRect(QRect(topLeft.x(), topLeft.y() + top, picture.width(), rows), Qt::IntersectClip);
        painter.drawImage(topLeft, picture);
        painter.restore();
        HandBack(picture.constBits(), picture.constScanLine(top + rows - 1) + picture.bytesPerLine());
    }
}

const QPixmap& Ship(int shipNumber) {
    return Cached(assets::ShipPicture(Ships.at(Slot(shipNumber - 1)).picture),
                  ShipSlots().at(Slot(shipNumber)));
}

const QPixmap& Ship2x(int shipNumber) {
    return Cached(assets::ShipPicture2x(Ships.at(Slot(shipNumber - 1)).picture),
                  Ship2xSlots().at(Slot(shipNumber)));
}

const QPixmap& SunkMarker() {
    static QPixmap slot;
    return Cached(QString::fromLatin1(assets::Marker), slot);
}

const QPixmap& SunkMarker2x() {
    static QPixmap slot;
    return Cached(QString::fromLatin1(assets::Marker2x), slot);
}

QIcon PlayerIcon() {
    return RawIcon(assets::PlayerIconPam);
}

QIcon ComputerIcon() {
    return RawIcon(assets::ComputerIconPam);
}

} // namespace pictures

#include "toolkit/Pictures.h"

#include "assets/AssetNames.h"
#include "model/Ships.h"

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

QPixmap Load(const QString& path) {
    QPixmap picture(path);
    Q_ASSERT_X(!picture.isNull(), "pictures", qPrintable(path));
    return picture;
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

// The pixels of a binary PPM of 24-bit pixels ("P6", width, height, 255,
// each followed by one blank), read-only over its bytes; null when it is none.
QImage OverPpm(std::span<const unsigned char> ppm) {
    std::size_t at = 0;
    const auto blank = [&] {
        return at < ppm.size() && (ppm[at] == ' ' || ppm[at] == '\n');
    };
    const auto number = [&] {
        while (blank()) {
            ++at;
        }
        int value = 0;
        for (; at < ppm.size() && ppm[at] >= '0' && ppm[at] <= '9' && value < 100000; ++at) {
            value = value * 10 + (ppm[at] - '0');
        }
        return value;
    };
    if (ppm.size() < 2 || ppm[0] != 'P' || ppm[1] != '6') {
        return {};
    }
    at = 2;
    const int width = number();
    const int height = number();
    const int maximum = number();
    const std::size_t bytesPerLine = static_cast<std::size_t>(width) * 3;
    if (width <= 0 || height <= 0 || maximum != 255 || !blank() ||
        ppm.size() - at - 1 < bytesPerLine * static_cast<std::size_t>(height)) {
        return {};
    }
    return {ppm.subspan(at + 1).data(), width, height, static_cast<qsizetype>(bytesPerLine),
            QImage::Format_RGB888};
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
    static const QImage picture = OverPpm(assets::splashPpm());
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
    return Cached(assets::shipPicture(shipNumber), ShipSlots().at(static_cast<std::size_t>(shipNumber)));
}

const QPixmap& Ship2x(int shipNumber) {
    return Cached(assets::shipPicture2x(shipNumber), Ship2xSlots().at(static_cast<std::size_t>(shipNumber)));
}

const QPixmap& SunkMarker() {
    static QPixmap slot;
    return Cached(QString::fromLatin1(assets::marker), slot);
}

const QPixmap& SunkMarker2x() {
    static QPixmap slot;
    return Cached(QString::fromLatin1(assets::marker2x), slot);
}

QIcon PlayerIcon() {
    QIcon icon;
    icon.addFile(QString::fromLatin1(assets::playerIcon16), QSize(16, 16));
    icon.addFile(QString::fromLatin1(assets::playerIcon32), QSize(32, 32));
    return icon;
}

QIcon ComputerIcon() {
    QIcon icon;
    icon.addFile(QString::fromLatin1(assets::computerIcon16), QSize(16, 16));
    icon.addFile(QString::fromLatin1(assets::computerIcon32), QSize(32, 32));
    return icon;
}

} // namespace pictures

#include "toolkit/Pictures.h"

#include "assets/AssetNames.h"
#include "model/Ships.h"

#include <QImage>
#include <QString>
#include <array>
#include <future>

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

std::future<QImage>& SplashDecode() {
    static std::future<QImage> decode;
    return decode;
}

QPixmap& SplashSlot() {
    static QPixmap slot;
    return slot;
}

} // namespace

void StartDecodingSplash() {
    if (!SplashDecode().valid() && SplashSlot().isNull()) {
        // Decoding into a QImage is safe off the GUI thread; the pixmap is
        // made on the GUI thread.
        SplashDecode() =
            std::async(std::launch::async, [] { return QImage(QString::fromLatin1(assets::splash)); });
    }
}

const QPixmap& Splash() {
    QPixmap& slot = SplashSlot();
    if (slot.isNull() && SplashDecode().valid()) {
        slot = QPixmap::fromImage(SplashDecode().get());
    }
    return Cached(QString::fromLatin1(assets::splash), slot);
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

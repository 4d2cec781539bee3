#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <optional>

// The interfaces a Wayland compositor offers, asked over a connection of the
// game's own before Qt makes its: what the compositor does for a window is
// then known before Qt chooses how to draw one. Speaks the few messages of
// the wire protocol it needs (the registry and a sync), so that an X11 start
// loads nothing for it.
namespace compositor {

// The interface names the compositor in WAYLAND_DISPLAY announces, or
// nothing when it cannot be asked: no socket, no answer within a second, or
// a connection handed over in WAYLAND_SOCKET, which is Qt's to take.
[[nodiscard]] std::optional<QList<QByteArray>> Globals();

// The interface names in the compositor's answer to a registry (object 2)
// and a sync (object 3), as far as it has come; done once the sync's
// callback has come. Nothing when the answer is an error or malformed.
struct Answer {
    QList<QByteArray> globals;
    bool done = false;
};
[[nodiscard]] std::optional<Answer> ReadAnswer(QByteArrayView events);

} // namespace compositor

#pragma once

#include <QFont>
#include <QString>
#include <optional>

// Once Qt has started its platform, before any window is made: one line when
// the game's windows would open unreadable, nothing when they can be drawn.
// Qt paints nothing on a screen of fewer than 16 bits of colour (an 8-bit X
// server's windows stay black, with a warning for every paint), and with no
// font at all every caption is a row of boxes.
namespace paintcheck {

// The fewest bits of colour Qt's windows are painted in.
constexpr int LeastDepth = 16;

// `captions` is the font the game writes its captions in: the one a first
// paint loads anyway, so that the check loads no font of its own.
[[nodiscard]] std::optional<QString> Problem(const QFont& captions);

} // namespace paintcheck

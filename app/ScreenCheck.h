#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Once Qt has started its platform, before any window is made: one line when
// the game's windows cannot be shown there as they are drawn, nothing when
// they can. A platform may come up without any screen (linuxfb with no
// framebuffer); a scale factor of zero, below zero, not a number or absurd
// (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS, QT_FONT_DPI, the desktop's own)
// makes windows that X refuses, that cannot be seen, or that take gigabytes.
namespace screencheck {

// The scales the windows and their text may be drawn at.
constexpr double SmallestScale = 0.5;
constexpr double LargestScale = 8.0;

[[nodiscard]] std::optional<QString> Problem(const QByteArray& platform);

} // namespace screencheck

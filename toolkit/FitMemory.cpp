/*
 * Remembers the stretch at which a caption fitted its width, so that FittedFont runs only when no
 * stored result still holds. RememberedFittedFont has Recall try the stored stretch, and on a miss
 * fits afresh and stores the outcome. KnowFits and KnownFits load and hand out the same shared
 * memory as a list.
 */
#include "toolkit/FitMemory.h"

#include "toolkit/GameLook.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <optional>

namespace look {
namespace {

struct Fit {
    int stretch = 100;
    QString face;
    int width = 0;
};

struct Memory {
    QHash<QString, Fit> fits;
    QStringList order; // keys, as they came
};

Memory& TheMemory() {
    static Memory memory;
    return memory;
}

void Know(Memory& memory, const QString& key, const Fit& fit) {
    // A key enters the order once; a newer fit replaces the old one and keeps its place.
    if (!memory.fits.contains(key)) {
        memory.order.append(key);
    }
    memory.fits.insert(key, fit);
}

// Everything the fit depends on besides the fonts installed, which the face
// and the width stand for.
QString KeyOf(const QFont& font, const QString& caption, int available) {
    return QStringLiteral("%1|%2|%3|%4|%5|%6")
        .arg(QString::fromLatin1(qVersion()), font.families().join(u','), font.toString(), caption)
        .arg(available)
        .arg(qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0);
}

Fit Measure(const QFont& font, const QString& caption) {
    const QFontInfo info(font);
    // AnyStretch is 0, which Recall would reject, so it is stored as 100.
    return {font.stretch() == QFont::AnyStretch ? 100 : font.stretch(),
            info.family() + u'/' + info.styleName(), QFontMetrics(font).horizontalAdvance(caption)};
}

std::optional<QFont> Recall(const Memory& memory, const QString& key, QFont font, const QString& caption,
                            int available) {
    const auto found = memory.fits.constFind(key);
    if (found == memory.fits.constEnd() || found->stretch <= 0 || found->stretch > 100) {
        return std::nullopt;
    }
    font.setStretch(found->stretch);
    const Fit now = Measure(font, caption);
    // The stored fit must measure exactly as before. With 118 stored and 120 available, 118 is
    // accepted; 119 means the fonts differ, and the caption is fitted again.
    if (now.face != found->face || now.width != found->width || now.width > available) {
        return std::nullopt;
    }
    return font;
}

} // namespace

void KnowFits(std::span<const MeasuredFit> fits) {
    Memory& memory = TheMemory();
    // Loading replaces all that was known, including fits measured since the start.
    memory = Memory{};
    for (const MeasuredFit& fit : fits) {
        Know(memory, fit.key, {fit.stretch, fit.face, fit.width});
    }
}

std::vector<MeasuredFit> KnownFits() {
    const Memory& memory = TheMemory();
    std::vector<MeasuredFit> fits;
    // Goes by the order list because a QHash has no stable order.
    for (const QString& key : memory.order) {
        const Fit& fit = memory.fits[key];
        fits.push_back({key, fit.stretch, fit.face, fit.width});
    }
    return fits;
}

QFont RememberedFittedFont(const QFont& font, const QString& caption, int available) {
    Memory& memory = TheMemory();
    const QString key = KeyOf(font, caption, available);
    if (std::optional<QFont> recalled = Recall(memory, key, font, caption, available)) {
        return *recalled;
    }
    QFont fitted = FittedFont(font, caption, available);
    // A caption still too wide after fitting is stored too, but Recall refuses it, so it is fitted
    // on each call.
    Know(memory, key, Measure(fitted, caption));
    return fitted;
}

} // namespace look

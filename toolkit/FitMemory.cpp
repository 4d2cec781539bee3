#include "toolkit/FitMemory.h"

#include "toolkit/GameLook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QSaveFile>
#include <QTextStream>
#include <optional>

namespace look {
namespace {

// A caption as it was fitted: the stretch, the face found at that stretch
// and the caption's width in it.
struct Fit {
    int stretch = 100;
    QString face;
    int width = 0;
};

// A remembered fit is one line: key, stretch, face and width, tab-separated.
constexpr QChar Separator = u'\t';
// Old keys (another Qt, another family asked for) are dropped past this many.
constexpr qsizetype MostFits = 16;

struct Memory {
    QString file;
    bool read = false;
    QHash<QString, Fit> fits;
    QStringList order; // keys, oldest first
};

Memory& TheMemory() {
    static Memory memory;
    return memory;
}

void Read(Memory& memory) {
    memory.read = true;
    QFile file(memory.file);
    if (memory.file.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return;
    }
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(Separator);
        bool stretchOk = false;
        bool widthOk = false;
        if (fields.size() != 4) {
            continue;
        }
        const Fit fit{fields.at(1).toInt(&stretchOk), fields.at(2), fields.at(3).toInt(&widthOk)};
        if (stretchOk && widthOk && fit.stretch > 0 && fit.stretch <= 100 &&
            !memory.fits.contains(fields.at(0))) {
            memory.fits.insert(fields.at(0), fit);
            memory.order.append(fields.at(0));
        }
    }
}

void Write(const Memory& memory) {
    if (memory.file.isEmpty() || !QDir().mkpath(QFileInfo(memory.file).absolutePath())) {
        return;
    }
    // Written whole and renamed into place: a start that reads it meanwhile
    // sees the old file or the new one, never half of it.
    QSaveFile file(memory.file);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        return;
    }
    QTextStream out(&file);
    for (const QString& key : memory.order) {
        const Fit& fit = memory.fits[key];
        out << key << Separator << fit.stretch << Separator << fit.face << Separator << fit.width << '\n';
    }
    out.flush();
    static_cast<void>(file.commit()); // not remembered: the next start measures again
}

// Everything the fit depends on besides the fonts installed, which the face
// and the width stand for.
QString KeyOf(const QFont& font, const QString& caption, int available) {
    QString key =
        QStringLiteral("%1|%2|%3|%4|%5|%6")
            .arg(QString::fromLatin1(qVersion()), font.families().join(u','), font.toString(), caption)
            .arg(available)
            .arg(qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0);
    // The fields of a line stay apart whatever the caption holds.
    key.replace(Separator, u' ').replace(u'\n', u' ');
    return key;
}

Fit Measure(const QFont& font, const QString& caption) {
    const QFontInfo info(font);
    return {font.stretch() == QFont::AnyStretch ? 100 : font.stretch(),
            info.family() + u'/' + info.styleName(), QFontMetrics(font).horizontalAdvance(caption)};
}

std::optional<QFont> Recall(Memory& memory, const QString& key, QFont font, const QString& caption,
                            int available) {
    const auto found = memory.fits.constFind(key);
    if (found == memory.fits.constEnd()) {
        return std::nullopt;
    }
    font.setStretch(found->stretch);
    const Fit now = Measure(font, caption);
    if (now.face != found->face || now.width != found->width || now.width > available) {
        return std::nullopt;
    }
    return font;
}

} // namespace

void RememberFitsIn(const QString& file) {
    Memory& memory = TheMemory();
    memory = Memory{};
    memory.file = file;
}

QFont RememberedFittedFont(const QFont& font, const QString& caption, int available) {
    Memory& memory = TheMemory();
    if (!memory.read) {
        Read(memory);
    }
    const QString key = KeyOf(font, caption, available);
    if (std::optional<QFont> recalled = Recall(memory, key, font, caption, available)) {
        return *recalled;
    }
    QFont fitted = FittedFont(font, caption, available);
    if (!memory.fits.contains(key)) {
        memory.order.append(key);
    }
    memory.fits.insert(key, Measure(fitted, caption));
    while (memory.order.size() > MostFits) {
        memory.fits.remove(memory.order.takeFirst());
    }
    Write(memory);
    return fitted;
}

} // namespace look

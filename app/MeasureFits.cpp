// Run by the build, not installed: starts the game's windows once, offscreen,
// with the fonts of the machine that builds the game, and writes down every
// caption fit they measured, as the C++ source of MeasuredFits(), which the
// game is built with (toolkit/FitMemory.h).
//
//   evoduru-measure-fits OUTPUT.cpp
#include "app/GameWindows.h"
#include "model/Random.h"
#include "rules/Game.h"
#include "toolkit/FitMemory.h"
#include "toolkit/GameLook.h"
#include "toolkit/QtGameHost.h"

#include <QApplication>
#include <QSaveFile>
#include <cstdio>

namespace {

// A C++ string literal of the text's UTF-8 bytes, every byte but letters,
// digits and blanks in octal.
QByteArray Literal(const QString& text) {
    QByteArray literal = "\"";
    for (const char byte : text.toUtf8()) {
        const auto code = static_cast<unsigned char>(byte);
        if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') ||
            code == ' ') {
            literal += byte;
        } else {
            literal += '\\';
            literal += QByteArray::number(code, 8).rightJustified(3, '0');
        }
    }
    return literal + '"';
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: evoduru-measure-fits OUTPUT.cpp\n");
        return 2;
    }
    // As the game starts, so that the fonts resolve the same way.
    look::PreferGameStyle();
    const QApplication application(argc, argv);
    look::Apply();
    {
        QtGameHost host;
        ClockSeededRandom random;
        Game game(random, host);
        const GameWindows windows(game);
    }

    QByteArray source =
        "// Written by evoduru-measure-fits as the game was built: the caption fits measured with the\n"
        "// fonts of the machine that built it.\n"
        "#include \"app/MeasuredFits.h\"\n\n"
        "std::span<const look::MeasuredFit> MeasuredFits() {\n"
        "    static const std::vector<look::MeasuredFit> fits = {\n";
    for (const look::MeasuredFit& fit : look::KnownFits()) {
        source += "        {QString::fromUtf8(" + Literal(fit.key) + "), " + QByteArray::number(fit.stretch) +
                  ", QString::fromUtf8(" + Literal(fit.face) + "), " + QByteArray::number(fit.width) + "},\n";
    }
    source += "    };\n    return fits;\n}\n";

    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(source) != source.size() || !file.commit()) {
        std::fprintf(stderr, "evoduru-measure-fits: could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

#pragma once

#include <QApplication>
#include <optional>

// Starts Qt for the game: reads the command line, decides whether a platform
// can start, makes the application object on it and checks its screens.
// Every start that fails ends here, by itself, with one line on standard
// error: returns the exit status then (0 after the help or the version, 1
// when the game cannot start, 2 for a mistake on the command line), and
// nothing once `application` is made and the windows can be shown.
// `captionFont` makes the font the captions are written in, once Qt runs.
std::optional<int> StartQt(int& argc, char** argv, std::optional<QApplication>& application,
                           QFont (*captionFont)());

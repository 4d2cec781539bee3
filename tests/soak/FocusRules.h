#pragma once

#include <string>
#include <vector>

class GameSession;

// The rules of the keyboard's focus on the windows of a session, checked
// after every event beside the game's own: no window's focus rests on a
// control the player cannot reach (covered by the splash, disabled or
// hidden), and each board is at most one Tab stop, its focus cell.
std::vector<std::string> FocusFaults(GameSession& session);

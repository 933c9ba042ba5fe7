#pragma once

#include "support/xserver/XvfbServer.h"

#include <QStringList>

// xdotool on a run's own server, whose only windows are the program's. True when it did what
// it was asked (a search found a window).
bool Xdotool(const XvfbServer& server, const QStringList& arguments);

// Keys to the visible window whose title matches, once it has the focus. They go as a user's
// keys do: keys sent to a window are events of another kind, which a password field ignores.
bool PressIn(const XvfbServer& server, const QString& title, const QStringList& keys);

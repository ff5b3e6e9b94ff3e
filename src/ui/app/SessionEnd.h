#pragma once

namespace ui {

class TForm1;

// Keeps what Exit keeps when the program ends another way: when the desktop session ends the
// settings are written at once (the logout may still be cancelled), and when the system asks the
// program to stop (SIGTERM, SIGHUP, Ctrl+C) it ends as Exit ends it, without questions.
void endWithTheSession(TForm1& table);

} // namespace ui

#pragma once

// Chooses, before Qt starts, how the window reaches the screen: natively on Wayland where there is
// a Wayland session (X11 otherwise, or where Qt's Wayland plug-in is missing), and without an input
// method context when the compositor offers no seat. The user's QT_QPA_PLATFORM and QT_IM_MODULE
// always win.
void chooseWindowSystem();

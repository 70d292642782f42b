#pragma once

#include <QString>

// Makes the folder of one collector run under `parent`: a new folder whose name begins with
// `prefix` and ends in a random part, created exclusively (never one that is already there), that
// no other user may enter. On Windows, a program that runs elevated makes it writable only by the
// administrators group and the system, inherited by the files made inside, so that a process of
// the same user that is not elevated cannot change the script between its write and its run.
// Returns its path; throws std::runtime_error with the system's reason.
QString makeRunFolder(const QString& parent, const QString& prefix);

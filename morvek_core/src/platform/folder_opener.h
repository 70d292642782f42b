#pragma once

#include <QString>

// Shows the local folder `folder` in the system's file manager. False when it is not a folder or
// the system did not take it. Only for folders the program itself wrote to: a folder is opened,
// never run.
bool openFolder(const QString& folder);

#pragma once

#include "app_spec/app_spec.h"

#include <QString>

// The folder that holds the application's settings (see settingsFolder()). Creates nothing.
QString settingsDirectory(const AppSpec& spec);

#pragma once

#include "app_spec/app_spec.h"

// This application's identity, handed to the frame.
const AppSpec& tessaryAppSpec();

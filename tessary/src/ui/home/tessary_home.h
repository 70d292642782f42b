#pragma once

#include "ui/app/morvek_bootstrap.h"

// The home view for the frame: TessaryHome of the Tessary module, with the faces of the cards.
MorvekHome tessaryHome();

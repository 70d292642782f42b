#pragma once

// Gives headings their level for screen readers. A heading declares it beside its role:
//     Text { Accessible.role: Accessible.Heading; Accessible.name: text; property int headingLevel:
//     2 }
// Where Qt passes objects' attributes on (see qt_features.h), the heading's accessible object
// carries the level; elsewhere the heading stays one without a level. Called before any view
// exists, since an item's accessible object is made once.
void installHeadingLevels();

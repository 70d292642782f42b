#pragma once

// Makes standard output and error carry the report's UTF-8 bytes unchanged, so that the same
// inventory gives the same bytes on every platform.
void prepareStandardStreams();

// Whether a screen reader runs, and the help for it: wxHTML's window shows a screen reader no
// text at all, so with one running the help opens in the desktop's web browser, which reads it.
#pragma once

#include <string>

// True while the desktop says a screen reader runs (AT-SPI's ScreenReaderEnabled; Windows'
// SPI_GETSCREENREADER).
bool ScreenReaderRuns();

// Opens `url` in the desktop's web browser; false if it could not be started.
bool OpenInBrowser(const std::string& url);

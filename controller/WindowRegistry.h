#pragma once

namespace syl {

// Registers the entry window of every section that has one with the main window.
void RegisterStandardWindows();

}  // namespace syl

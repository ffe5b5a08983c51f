#pragma once

// Installs the real message box, folder dialog, browser launch and error
// report for the core's shell handlers.
void InstallDesktopShell();

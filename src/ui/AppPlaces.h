#pragma once

#include <QString>

class SettingsStore;

// Where the main window keeps its files. The program passes the user's own
// settings and documents folder; a test passes folders of its own, so that it
// never touches the user's.
struct AppPlaces {
    // Outlives the window.
    SettingsStore &settings;
    // The folder the bills folder is found or made in; empty for the user's documents folder.
    QString documents;
};

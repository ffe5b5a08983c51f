#pragma once

class QTabWidget;
class QWidget;

// Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PageDown and Ctrl+PageUp go to the next or the
// previous page wherever the focus is: the tab widget hears them only from its own
// tab bar once a grid or a text box has taken them for itself.
void addPageKeys(QTabWidget &pages, QWidget &window);

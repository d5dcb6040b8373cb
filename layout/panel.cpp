// The layout logic's reference to the window's controls.
#include "layout/panel.h"

PanelControls *Panel = nullptr;

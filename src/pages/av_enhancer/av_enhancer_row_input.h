#pragma once

#include "enhancer/enhancer_mode.h"

class AVEnhancerListWidgetItem;

// The row's file, duration and channels, as a denoise run copies them; empty for no row.
EnhancerInput enhancer_input(const AVEnhancerListWidgetItem *row);

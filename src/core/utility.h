#pragma once
// The shared helpers that need neither the grid nor scene objects, in one include.
#include "core/utility_collections.h"
#include "core/utility_directions.h"
#include "core/utility_display.h"
#include "core/utility_estimates.h"
#include "core/utility_rings.h"
#include "core/utility_selection.h"

#pragma once

#include "toolkit/FitMemory.h"

#include <span>

// The caption fits measured as the game was built (app/MeasureFits.cpp).
std::span<const look::MeasuredFit> MeasuredFits();

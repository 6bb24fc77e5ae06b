#pragma once
// The year model and the day times of the chosen place, as the documents
// read them; the one place where the documents reach for them.
#include "app/core/day_times.h"
#include "app/core/year_model.h"

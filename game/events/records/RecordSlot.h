#pragma once

// The designer-record loader lives with the life mechanics, whose generation strategies are such
// records; include "game/life/records/RecordSlot.h".
#include "game/life/records/RecordSlot.h"

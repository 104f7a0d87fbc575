#include "game/core/constants.h"

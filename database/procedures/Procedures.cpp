// Anchor of the procedures library: the areas' files register their procedures beside it.
#include "database/procedures/Procedures.h"

#pragma once
// Everything a form needs: include this one header.
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Host.h"
#include "platform/ui/Lists.h"
#include "platform/ui/Types.h"

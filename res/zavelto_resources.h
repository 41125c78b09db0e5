// The program's resources: what its application instance is made from.
#pragma once

#include "platform/resource.h"
#include "res/resource_ids.h"

// Every dialog template, string, bitmap and icon of Zavelto, built into the program.
const ResourceTable& ZaveltoResources();

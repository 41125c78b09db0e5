// Message boxes from the string table, captioned with the application title.
#pragma once

#include "platform/types.h"

constexpr int MESSAGE_TEXT_SIZE = 80;  // at most 79 characters and the terminator

void ShowMessage(UINT id, UINT type);

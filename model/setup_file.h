// The setup file "Zavelto.cfg": IoBase and the table image, 542 bytes, read when the
// panel opens and written when it is destroyed.
#pragma once

constexpr const char* SETUP_FILE_NAME = "Zavelto.cfg";
constexpr int SETUP_FILE_SIZE = 542;

int LoadSetup();  // 1 when the file could be opened, whatever its length
int SaveSetup();  // 1 when the file was written whole

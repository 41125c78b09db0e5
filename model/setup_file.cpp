// The setup file: IoBase low byte first, then the table image, 542 bytes in all.
#include "model/setup_file.h"

#include "model/address.h"
#include "model/output_table.h"
#include "platform/system/file_access.h"

static_assert(SETUP_FILE_SIZE == 2 + TABLE_IMAGE_SIZE);

int LoadSetup() {
    HFILE file = OpenFile(SETUP_FILE_NAME, OF_READ);
    if (file == HFILE_ERROR) return 0;

    // A short file fills what it can; the bytes it does not reach keep what they held,
    // so the counts read are not looked at.
    BYTE base[2] = {LOBYTE(IoBase), HIBYTE(IoBase)};
    _lread(file, base, sizeof base);
    IoBase = CheckIoBase(static_cast<WORD>(base[0] | (base[1] << 8)));

    BYTE* image = OutputTableImage();
    _lread(file, image, TABLE_IMAGE_SIZE);
    // Whatever the file held, every label now ends within its field.
    for (int i = 0; i < OUTPUT_COUNT; ++i) image[ENTRY_SIZE * i + ENTRY_SIZE - 1] = 0;

    _lclose(file);
    return 1;
}

int SaveSetup() {
    // The file layer writes a new file and puts it in place of the old one only when
    // both writes went through whole, so a failed save leaves the previous file intact.
    HFILE file = OpenFile(SETUP_FILE_NAME, OF_CREATE | OF_WRITE);
    if (file == HFILE_ERROR) return 0;

    const BYTE base[2] = {LOBYTE(IoBase), HIBYTE(IoBase)};
    int wroteBase = _lwrite(file, base, sizeof base);
    int wroteImage = _lwrite(file, OutputTableImage(), TABLE_IMAGE_SIZE);
    HFILE closed = _lclose(file);

    return wroteBase == static_cast<int>(sizeof base) && wroteImage == TABLE_IMAGE_SIZE &&
                   closed != HFILE_ERROR
               ? 1
               : 0;
}

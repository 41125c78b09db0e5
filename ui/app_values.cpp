// The application-wide title and instance.
#include "ui/app_values.h"

char AppTitle[APP_TITLE_SIZE] = "";
HINSTANCE AppInstance = 0;

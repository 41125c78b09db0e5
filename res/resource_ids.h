// The numbers by which the program finds its resources and the controls of its dialogs.
#pragma once

// Dialog templates
constexpr int IDD_ABOUT = 1000;
constexpr int IDD_MAIN = 1001;
constexpr int IDD_SETUP = 1002;

// Strings
constexpr int IDS_TITLE = 500;
constexpr int IDS_SAVE_FAILED = 501;
constexpr int IDS_LOAD_FAILED = 502;
// Why the machine refused the card's ports: no right, kernel lockdown, no port access at all.
constexpr int IDS_PORTS_NO_RIGHT = 503;
constexpr int IDS_PORTS_LOCKDOWN = 504;
constexpr int IDS_PORTS_UNSUPPORTED = 505;

// Icon and bitmap
constexpr int IDI_APP = 400;
constexpr int IDB_LOGO = 401;

// Controls. Checkbox IDC_OUTPUT_FIRST + i shows output i (0 to 35).
constexpr int IDC_OUTPUT_FIRST = 100;
constexpr int IDC_LOGO = 140;
constexpr int IDC_ABOUT = 141;
constexpr int IDC_SETUP = 142;
constexpr int IDC_EXIT = 143;
constexpr int IDC_LABEL = 144;
constexpr int IDC_ADDRESS = 145;
constexpr int IDC_OUTPUTS = 146;
constexpr int IDC_SET = 147;

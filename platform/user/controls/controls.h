// The standard controls of the dialog manager: "BUTTON", "STATIC", "EDIT" and "COMBOBOX".
#pragma once

#include "platform/types.h"

// Registers the four control classes; the window layer calls it once before the first
// dialog is created. Calling it again does nothing.
void RegisterControlClasses();

// The window procedures behind the classes, for whoever needs to reach one directly.
LRESULT ButtonWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT StaticWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT EditWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ComboBoxWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

#pragma once
// The window definitions name the classic Windows fonts; these map them onto
// the free fonts installed with the program.

class AppFonts
{
public:
    static void install();
};

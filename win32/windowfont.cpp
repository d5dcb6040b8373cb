// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The face every control of the window is drawn in.
#include "win32/windowfont.h"

namespace {

constexpr wchar_t windowFace[] = L"MS Sans Serif";
// Windows' own scalable face with the metrics of the window's face.
constexpr wchar_t scalableFace[] = L"Microsoft Sans Serif";
constexpr int windowFacePoints = 8;

int CALLBACK noteScalable(const LOGFONTW *, const TEXTMETRICW *, DWORD fontType, LPARAM found)
{
    if (fontType & (TRUETYPE_FONTTYPE | DEVICE_FONTTYPE)) {
        *reinterpret_cast<bool *>(found) = true;
        return 0;
    }
    return 1;
}

// Windows' "MS Sans Serif" is a face of bitmaps in three sizes, which would cut the captions at
// the sizes between them: only a scalable face of that name counts.
bool scales(const wchar_t *face)
{
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(wanted.lfFaceName, face, LF_FACESIZE);
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, noteScalable, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

} // namespace

GdiObject<HFONT> createWindowFont(int dpi)
{
    static const wchar_t *const face = scales(windowFace) ? windowFace : scalableFace;
    // A negative height asks for the character height without the leading: 11 pixels at 96 dpi.
    const int height = -MulDiv(windowFacePoints, dpi, 72);
    return GdiObject<HFONT>(CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                        DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                        DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face));
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The face every control of the window is drawn in.
#include "win32/windowfont.h"

namespace {

constexpr wchar_t windowFace[] = L"MS Sans Serif";
// Windows' own scalable face with the metrics of the window's face.
constexpr wchar_t scalableFace[] = L"Microsoft Sans Serif";
constexpr int windowFacePoints = 8;

// Windows' "MS Sans Serif" is a face of bitmaps in three sizes, which would cut the captions at
// the sizes between them: only a scalable face of that name counts. The face is asked for, not
// looked up among all installed faces, which costs more than the rest of the window's start.
bool scales(const wchar_t *face)
{
    const GdiObject<HFONT> font(CreateFontW(
            0, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face));
    HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, font.get());
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen, &metrics);
    wchar_t found[LF_FACESIZE] = {};
    GetTextFaceW(screen, LF_FACESIZE, found);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return lstrcmpiW(found, face) == 0
            && (metrics.tmPitchAndFamily & (TMPF_VECTOR | TMPF_TRUETYPE));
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

#pragma once

#include <QRect>

// The rubber band's corners, in twips of a canvas or in pixels of its viewport: the designers
// read a panel into it, turn it into pixels to draw the band, and back into twips to place the
// panel where the band was left. Twips become pixels at the viewport's logical resolution.
class ClsRect final
{
public:
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    void setWidth(int ancho) { Right = Left + ancho; }
    int Height() const { return Bottom - Top; }
    void setHeight(int alto) { Bottom = Top + alto; }

    // The rectangle of a panel, and the rectangle to give it back, normalised.
    void SetRectToCtrl(const QRect &rectangulo);
    QRect SetCtrlToRect();

    // Both corners from twips to whole pixels at `dpi`, and back.
    void TwipsToScreen(int dpi);
    void ScreenToTwips(int dpi);

    // Left and right, top and bottom swapped where they run backwards.
    void NormalizeRect();
    bool PtInRect(int x, int y) const;
};

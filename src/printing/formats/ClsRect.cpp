/*
 * Keeps a rectangle as four edges and converts, normalises and hit-tests them.
 */
#include "ClsRect.h"

#include "Twips.h"

#include <utility>

void ClsRect::SetRectToCtrl(const QRect &rectangulo)
{
    Left = rectangulo.left();
    Top = rectangulo.top();
    // QRect::right() is one less than left plus width, so it is not used: left 10 and width 5 give
    // Right 15, and Width() returns 5 again.
    Right = rectangulo.left() + rectangulo.width();
    Bottom = rectangulo.top() + rectangulo.height();
    NormalizeRect();
}

QRect ClsRect::SetCtrlToRect()
{
    NormalizeRect();
    return {Left, Top, Width(), Height()};
}

void ClsRect::TwipsToScreen(int dpi)
{
    Left = Twips::APixeles(Left, dpi);
    Top = Twips::APixeles(Top, dpi);
    Right = Twips::APixeles(Right, dpi);
    Bottom = Twips::APixeles(Bottom, dpi);
}

void ClsRect::ScreenToTwips(int dpi)
{
    Left = Twips::DePixeles(Left, dpi);
    Top = Twips::DePixeles(Top, dpi);
    Right = Twips::DePixeles(Right, dpi);
    Bottom = Twips::DePixeles(Bottom, dpi);
}

void ClsRect::NormalizeRect()
{
    if (Right < Left)
        std::swap(Left, Right);
    if (Bottom < Top)
        std::swap(Top, Bottom);
}

bool ClsRect::PtInRect(int x, int y) const
{
    // Right and bottom edges are outside, so with Left 10 and Right 15, x = 15 misses. A rectangle
    // running backwards contains no point until normalised.
    return Left <= x && x < Right && Top <= y && y < Bottom;
}
